#pragma once
// One pattern of flight objects: lines of tokens, one token per lane, that the flight places
// ahead of the rocket (from the last line to the first) once the rocket has flown past
// ActivateDistance. The token vocabulary belongs to the flight lanes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Zorbit {

class ZorbitFlightObjectsPatternConfig final : public Platform::ScriptableObject {
 public:
  struct Line {
    // Distance to the next line placed.
    float NextLineDistance = 0.0f;
    // Tokens separated by "-", one per lane.
    std::string Objects;
  };

  ZorbitFlightObjectsPatternConfig() = default;

  // The document's fields. Patterns are tried in descending Priority; an eligible one is taken
  // with probability Chance (0 to 1).
  std::int32_t Priority = 0;
  std::int32_t ActivateDistance = 0;
  float Chance = 0.0f;
  // Free distance after the pattern's last line.
  float NextPatternDistance = 0.0f;
  std::vector<Line> Lines;
};

}  // namespace Velmoor::App::Zorbit
