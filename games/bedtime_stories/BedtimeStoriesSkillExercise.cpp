/*
 * Turns the length of the child's completed story list into skill progress.
 */
#include "games/bedtime_stories/BedtimeStoriesSkillExercise.h"

namespace Velmoor::App::BedtimeStories {

Skills::SkillExerciseData BedtimeStoriesSkillExercise::GetInfo() {
  // The overload taking a count is the base's, which this override would hide without the header's
  // using declaration.
  return GetInfo(CompletedCount());
}

std::int32_t BedtimeStoriesSkillExercise::CompletedCount() const {
  const Platform::Ref<BedtimeStoriesGameContent> content = GetContentInternal();
  if (!content) return 0;
  const auto storage = content->GetStorage();
  if (!storage || !storage->Data()) return 0;
  return static_cast<std::int32_t>(storage->Data()->CompletedStories.size());
}

}  // namespace Velmoor::App::BedtimeStories
