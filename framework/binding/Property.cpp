/*
 * Turns a property's float reading into a clamped 32-bit integer and logs readings that fail.
 */
#include "framework/binding/Property.h"

#include <cmath>
#include <limits>

#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Base {

std::optional<std::int32_t> Property<void>::ValueToInt() const {
  const std::optional<float> number = ValueToFloat();
  if (!number || std::isnan(*number)) return std::nullopt;
  constexpr float kLimit = 2147483648.0f;  // 2^31
  // The bounds are tested before the cast because converting an out-of-range float is undefined:
  // 3e9 gives 2147483647, while -2.7 reaches the cast and gives -2.
  if (*number <= -kLimit) return std::numeric_limits<std::int32_t>::min();
  if (*number >= kLimit) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(*number);
}

void Property<void>::LogNoNumber(const std::optional<std::string>& text) const {
  Quarn::LogUtil::LogError(static_cast<const Quarn::ILogMessenger&>(*this),
                           "Can not convert " + text.value_or(std::string()) + " to float!");
}

}  // namespace UIBinding::Base
