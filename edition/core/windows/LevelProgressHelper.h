#pragma once
// The edition's star rule, shared by the level map (a stored record) and the result view (a run
// just finished): under 50 % successful activities one star, from 50 % to under 80 % two, from
// 80 % three. The percentage is truncated first, so 79.9 % is still two stars; a level always
// earns at least one, also a level without activities.

#include <cstdint>

namespace Velmoor::Marwen::Core {

struct LevelProgressHelper {
  static std::int32_t GetStars(std::int32_t completed, std::int32_t total);
};

}  // namespace Velmoor::Marwen::Core
