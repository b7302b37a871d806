#pragma once
// ColorNumber: a digit-picture number that lights up: the number path's tile. Lit, its sprite
// takes the active colour; dark, the default colour.

#include "classroom/numbers/Number.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::App::Classroom {

class ColorNumber : public Number {
 public:
  ColorNumber() = default;

  // Logged and skipped when the template left the sprite renderer out.
  void SetActive(bool active);
  bool IsActive() const noexcept { return _isActive; }

  // ---- the view template's fields (beside Number's _numbers and _sprite) --------------------
  // The dark tile's colour.
  Platform::Color _defaultColor = Platform::Color::White();
  // The lit tile's colour.
  Platform::Color _activeColor = Platform::Color::White();

 private:
  bool _isActive = false;
};

}  // namespace Velmoor::App::Classroom
