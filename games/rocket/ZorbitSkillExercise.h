#pragma once
// The rocket game's skill exercise: its progress is the number of planets with at least one
// completed mission (records with Complited), mapped to phases by the base.

#include <cstdint>

#include "games/rocket/ZorbitGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Zorbit {

class ZorbitSkillExercise final : public Skills::LevelPhasesSkillExercise<ZorbitGameContent> {
 public:
  ZorbitSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using LevelPhasesSkillExerciseBase::GetInfo;

  // Planets of the current account with Complited set; 0 without an account or records.
  std::int32_t CompletedLevels() const;
};

}  // namespace Velmoor::App::Zorbit
