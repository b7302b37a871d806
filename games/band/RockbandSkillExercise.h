#pragma once
// The band game's skill exercise: its progress is the saved player level ("Level"), which stands
// for the number of completed levels, through the phase thresholds set in the asset.

#include <cstdint>

#include "games/band/RockbandGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Rockband {

class RockbandSkillExercise final : public Skills::LevelPhasesSkillExercise<RockbandGameContent> {
 public:
  RockbandSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using Skills::LevelPhasesSkillExerciseBase::GetInfo;

 private:
  std::int32_t SavedLevel() const;
};

}  // namespace Velmoor::App::Rockband
