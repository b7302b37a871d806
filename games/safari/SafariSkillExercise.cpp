/*
 * Reports the skill's progress by reading the count of completed levels from the save file on each
 * call.
 */
#include "games/safari/SafariSkillExercise.h"

#include "games/safari/flow/SafariSave.h"

namespace Velmoor::App::Safari {

std::int32_t SafariSkillExercise::CompletedCount(const std::string& savePath) {
  const std::shared_ptr<SafariStateData> data = SafariSaveFile::DeserializeFile(savePath);
  // A save without data and one without a level list both count as 0.
  if (!data || !data->CompletedLevels) return 0;
  return static_cast<std::int32_t>(data->CompletedLevels->size());
}

Skills::SkillExerciseData SafariSkillExercise::GetInfo() {
  const Platform::Ref<TrekwoodContent> content = GetContentInternal();
  // Without content there is no save path to read, so the count is 0.
  return GetInfo(content ? CompletedCount(content->SaveFilePath()) : 0);
}

}  // namespace Velmoor::App::Safari
