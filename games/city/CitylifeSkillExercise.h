#pragma once
// The city game's skill exercise: its progress is the number of placements whose record has
// Complited or CompletedOnce (a rebuilt placement still counts), mapped to phases by the base.

#include <cstdint>

#include "games/city/CitylifeGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Citylife {

class CitylifeSkillExercise final : public Skills::LevelPhasesSkillExercise<CitylifeGameContent> {
 public:
  CitylifeSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using LevelPhasesSkillExerciseBase::GetInfo;

  // Placements of the current account with a completed building now or before.
  std::int32_t CompletedPlacements() const;
  // The same count over a records controller.
  static std::int32_t CountCompleted(CitylifeLevelStorage& records);
};

}  // namespace Velmoor::App::Citylife
