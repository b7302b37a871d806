#pragma once
// The river boat game's skill exercise, measured in levels: the saved CurrentLevelId, or the
// last threshold of the phases once the game has been completed.

#include <cstdint>

#include "games/river_boat/BambooGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Bamboo {

class BambooSkillExercise final : public Skills::LevelPhasesSkillExercise<BambooGameContent> {
 public:
  BambooSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using LevelPhasesSkillExerciseBase::GetInfo;

 private:
  std::int32_t Progress();
};

}  // namespace Velmoor::App::Bamboo
