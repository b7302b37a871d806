/*
 * Reports the low bits of a mask, from bit 0 upwards, to a callback.
 */
#include "framework/core/utilities/BitUtil.h"

#include <algorithm>

namespace Quarn {

void BitUtil::ForeachFlag(std::int32_t value, const Base::Action<std::int32_t, bool>& callback,
                          std::int32_t stop) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Shifting a 32-bit value by 32 or more is undefined.
  const std::int32_t end = std::min<std::int32_t>(32, stop);
  for (std::int32_t i = 0; i < end; ++i) callback(i, ((bits >> i) & 1u) != 0);
}

}  // namespace Quarn
