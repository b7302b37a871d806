#pragma once
// NumberBase: the shared base of the number widgets, the scene components that show one whole
// number as pictures, text, dots, ten-frame cells or hands. It owns the current number (-1 until
// the first accepted value), decides which values the widget takes and tells listeners about a
// change:
//
//   SetCurrentNumber(v): when CheckNumber(v) refuses, nothing happens; else SetNumber(v) shows it
//   and Changed fires with the widget and v.
//
// By default a widget takes any value from _minValue() up that differs from the current one.
// Widgets that show pictures by index also refuse, with a logged error, a value they have no
// picture for, so a bad value from a caller leaves the widget as it was.

#include <cstdint>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Classroom {

class NumberBase : public Platform::MonoBehaviour {
 public:
  NumberBase() = default;

  virtual std::int32_t CurrentNumber() const { return _currentNumber; }
  virtual void SetCurrentNumber(std::int32_t value);
  std::int32_t MinValue() const { return _minValue(); }
  virtual bool CheckNumber(std::int32_t value) const;

  // The widget and its new number.
  Base::Event<NumberBase&, std::int32_t> Changed;

 protected:
  virtual std::int32_t _minValue() const { return 1; }
  // Shows the value and stores it; called only for accepted values.
  virtual void SetNumber(std::int32_t value);

  std::int32_t _currentNumber = -1;
};

// A number that a lesson can place and point at (a two-digit picture or a lit text).
class INumberWithPosition {
 public:
  virtual ~INumberWithPosition() = default;
  virtual std::int32_t CurrentNumber() const = 0;
  virtual void SetCurrentNumber(std::int32_t value) = 0;
  virtual Platform::Vector3 Position() const = 0;
};

// Shows nothing: a drop target's number, any value but the current one.
class DropPointNumber : public NumberBase {
 public:
  DropPointNumber() = default;

 protected:
  std::int32_t _minValue() const override;
};

}  // namespace Velmoor::App::Classroom
