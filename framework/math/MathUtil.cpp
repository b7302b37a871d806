#include "framework/math/MathUtil.h"

namespace Quarn::MathUtil {

std::int32_t NextPowerOfTwo(std::int32_t value) {
  // Unsigned steps give the 32-bit wrap-around of value - 1 and of the final + 1.
  auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1u);
  v |= v >> 1;  // sign-filling shifts: negative inputs smear to -1 and end at 0
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

}  // namespace Quarn::MathUtil
