#pragma once
// The river boat game's saved progress of the current child, stored as one JSON record under the
// keys "CurrentLevelId", "MaxLevelId" and "IsCompleted" (that order).

#include <cstdint>

#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Bamboo {

class BambooData : public Rarerar::Data::DataBase {
 public:
  bool operator==(const BambooData&) const = default;

  // The level whose chunk comes first at the next game start.
  std::int32_t CurrentLevelId = 0;
  // Levels whose ID is below it are passed: no gift again, their rewards shown at start.
  std::int32_t MaxLevelId = 0;
  // Set once the game has been completed; play never clears it.
  bool IsCompleted = false;
};

}  // namespace Velmoor::App::Bamboo
