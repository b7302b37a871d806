#pragma once
// MixedNumber: one number shown in one of four forms, each a child widget: a ten frame, hands,
// dice or a simple number (also used for the form Count, "no form"). Only the child of the
// current form is active. Unlike the other widgets it takes its current number again, passing it
// to the child of the current form (which may be another child than before).
//
// It takes a value the child of the current form takes (that child's minimum, and its own
// rules), so a value the child refuses changes nothing; without that child (or a form) it
// refuses with a logged error. A template whose start form is not Count shows its start number
// in that form when it wakes.

#include <cstdint>

#include "classroom/numbers/NumberBase.h"

namespace Velmoor::App::Classroom {

class MixedNumber : public NumberBase {
 public:
  enum class Type : std::int32_t { TenFrame = 0, Hands = 1, Dice = 2, Number = 3, Count = 4 };

  MixedNumber() = default;

  bool CheckNumber(std::int32_t value) const override;
  // Sets the form, then the number.
  void SetInfo(Type type, std::int32_t number);

  Type CurrentType() const noexcept { return _currentType; }
  void SetCurrentType(Type type) noexcept { _currentType = type; }
  const Platform::Ref<NumberBase>& TenFrame() const noexcept { return _tenFrame; }
  const Platform::Ref<NumberBase>& Hands() const noexcept { return _hands; }
  const Platform::Ref<NumberBase>& Dice() const noexcept { return _dice; }
  const Platform::Ref<NumberBase>& SimpleNumber() const noexcept { return _simpleNumber; }
  // The child now shown; none before the first number.
  const Platform::Ref<NumberBase>& Current() const noexcept { return _current; }

  Platform::Ref<NumberBase> _tenFrame;
  Platform::Ref<NumberBase> _hands;
  Platform::Ref<NumberBase> _dice;
  Platform::Ref<NumberBase> _simpleNumber;
  std::int32_t _number = -1;
  Type _type = Type::Count;

 protected:
  // The minimum of the child of the current form; 1 without one.
  std::int32_t _minValue() const override;
  void Awake() override;
  void SetNumber(std::int32_t value) override;
  // The child for a form (the simple number for Number and Count).
  const Platform::Ref<NumberBase>& ChildFor(Type type) const;

 private:
  Platform::Ref<NumberBase> _current;
  Type _currentType = Type::Count;
};

}  // namespace Velmoor::App::Classroom
