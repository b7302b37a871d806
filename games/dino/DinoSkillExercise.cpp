/*
 * Turns the saved level of the pet game into a skill state: Progress reads it from the current
 * account's storage, and GetInfo sets it against TotalSteps.
 */
#include "games/dino/DinoSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Dino {

Skills::SkillExerciseData DinoSkillExercise::GetInfo() { return GetInfo(Progress()); }

Skills::SkillExerciseData DinoSkillExercise::GetInfo(std::int32_t progress) {
  return GetSkillStateForCompleted(progress, TotalSteps);
}

std::int32_t DinoSkillExercise::Progress() const {
  const Platform::Ref<DinoGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  const std::shared_ptr<DinoDataStorage> storage = content->GetStorage(*account);
  if (!storage || !storage->HasSavedData()) return 0;
  const std::shared_ptr<DinoData>& data = storage->Data();
  // The added 1 tells a save at level 0 (1 step) from no save (0 steps); level 20 gives 21.
  return data ? data->PlayerLevel + 1 : 0;
}

}  // namespace Velmoor::App::Dino
