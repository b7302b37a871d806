#pragma once
// The child's experience state in the pet game, for the game as a whole (not per dinosaur). The
// game controller owns it and writes it to the save's PlayerLevel and PlayerExpirience.

#include <cstdint>

namespace Velmoor::App::Dino {

class DinoPlayer {
 public:
  // Levels completed; the level table's length is the highest level.
  std::int32_t Level = 0;
  // Experience inside the current level. One award completes at most one level, so after a
  // large award it may stay at or above the next threshold until the next award.
  std::int32_t Expirience = 0;

  bool operator==(const DinoPlayer&) const = default;
};

}  // namespace Velmoor::App::Dino
