#pragma once
// The chemistry game's skill exercise: its progress is the number of elements whose record is
// completed, mapped to phases by the base.

#include <cstdint>

#include "games/chemistry/ChemistryGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Chemistry {

class ChemistrySkillExercise final : public Skills::LevelPhasesSkillExercise<ChemistryGameContent> {
 public:
  ChemistrySkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using LevelPhasesSkillExerciseBase::GetInfo;

  // Elements of the current account with Complited set; 0 without an account or records.
  std::int32_t CompletedLevels() const;
};

}  // namespace Velmoor::App::Chemistry
