#include "platform/engine/math/Vector2Int.h"

#include <limits>

#include "base/Errors.h"

namespace Platform {

int detail::CheckedDiv(int a, int b) {
  if (b == 0) throw Base::ArgumentException("Attempted to divide by zero.");
  if (b == -1 && a == std::numeric_limits<int>::min()) {
    throw Base::OverflowException("Arithmetic operation resulted in an overflow.");
  }
  return a / b;
}

int& Vector2Int::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw Base::IndexOutOfRangeException(
          "Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
  }
}

int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

}  // namespace Platform
