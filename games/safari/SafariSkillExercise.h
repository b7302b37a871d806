#pragma once
// The safari game's skill exercise, measured in completed levels: the length of CompletedLevels
// in the location save (0 without a readable one).

#include <cstdint>

#include "games/safari/TrekwoodContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Safari {

class SafariSkillExercise final : public Skills::LevelPhasesSkillExercise<TrekwoodContent> {
 public:
  SafariSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using LevelPhasesSkillExerciseBase::GetInfo;

  // The completed levels of the save at that path.
  static std::int32_t CompletedCount(const std::string& savePath);
};

}  // namespace Velmoor::App::Safari
