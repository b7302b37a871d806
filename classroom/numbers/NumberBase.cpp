/*
 * Every change goes through the virtual CheckNumber before SetNumber.
 */
#include "classroom/numbers/NumberBase.h"

#include <limits>

namespace Velmoor::App::Classroom {

void NumberBase::SetCurrentNumber(std::int32_t value) {
  if (!CheckNumber(value)) return;
  SetNumber(value);
  // Raised last, so a listener that reads the widget finds the new number already stored.
  Changed.Raise(*this, value);
}

bool NumberBase::CheckNumber(std::int32_t value) const {
  return value != CurrentNumber() && value >= _minValue();
}

void NumberBase::SetNumber(std::int32_t value) { _currentNumber = value; }

// The lowest int32 lets the range test pass for every value; a first −1 is still refused, being
// the starting number.
std::int32_t DropPointNumber::_minValue() const { return std::numeric_limits<std::int32_t>::min(); }

}  // namespace Velmoor::App::Classroom
