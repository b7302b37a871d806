#pragma once
// Decimal digits of binary floating-point values: the shortest text that reads back to the same
// value, and the exact decimal expansion (every double has a finite one), from which rounding
// to any position is exact: 2.675 is 2.67499999999999982236431605997495353221893310546875 and
// rounds to "2.67".

#include "base/detail/NumberFormatter.h"

namespace Base::detail {

// Both take a finite, non-zero value and fill Digits and Scale; the sign is the caller's.
void ShortestDigits(double value, NumberBuffer& number);
void ShortestDigits(float value, NumberBuffer& number);
void ExactDigits(double value, NumberBuffer& number);

}  // namespace Base::detail
