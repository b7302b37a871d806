/*
 * Measures the exercise from the current account's saved record, read afresh on each request.
 * Without content, account or record the progress is 0.
 */
#include "games/river_boat/flow/BambooSkillExercise.h"

#include <algorithm>

#include "games/river_boat/flow/BambooData.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Bamboo {

Skills::SkillExerciseData BambooSkillExercise::GetInfo() { return GetInfo(Progress()); }

std::int32_t BambooSkillExercise::Progress() {
  const Platform::Ref<BambooGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  const auto controller =
      std::dynamic_pointer_cast<Rarerar::Data::ContentDataController<BambooData>>(
          content->GetContentData(*account));
  const std::shared_ptr<BambooData> data = controller ? controller->Data() : nullptr;
  if (!data) return 0;
  // Tested before the level ID, because finishing the game sets CurrentLevelId back to 0. With
  // thresholds 3, 6 and 9 a completed game reports 9.
  if (data->IsCompleted) return _levels.empty() ? 0 : _levels.back();
  return std::max(data->CurrentLevelId, 0);
}

}  // namespace Velmoor::App::Bamboo
