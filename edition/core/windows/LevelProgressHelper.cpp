#include "edition/core/windows/LevelProgressHelper.h"

namespace Velmoor::Marwen::Core {

std::int32_t LevelProgressHelper::GetStars(std::int32_t completed, std::int32_t total) {
  // 64-bit so that no stored count can overflow the product.
  const std::int64_t percent = total == 0 ? 0 : static_cast<std::int64_t>(completed) * 100 / total;
  if (percent < 50) return 1;
  if (percent > 79) return 3;
  return 2;
}

}  // namespace Velmoor::Marwen::Core
