#pragma once
// The bedtime stories skill exercise: its progress is the number of stories played to the end
// ("CompletedStories"), not of those opened.

#include <cstdint>

#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesSkillExercise final
    : public Skills::LevelPhasesSkillExercise<BedtimeStoriesGameContent> {
 public:
  BedtimeStoriesSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using Skills::LevelPhasesSkillExerciseBase::GetInfo;

  // The finished stories of the current child's save; 0 without one.
  std::int32_t CompletedCount() const;
};

}  // namespace Velmoor::App::BedtimeStories
