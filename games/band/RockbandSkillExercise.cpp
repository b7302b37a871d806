/*
 * Supplies the base class's level-based GetInfo with the player level read from the current
 * account's storage at each call.
 */
#include "games/band/RockbandSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Rockband {

Skills::SkillExerciseData RockbandSkillExercise::GetInfo() { return GetInfo(SavedLevel()); }

std::int32_t RockbandSkillExercise::SavedLevel() const {
  const Platform::Ref<RockbandGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  // A missing content, account, storage or record each reads as level 0, the same as no progress.
  if (!content || !account) return 0;
  const std::shared_ptr<RockbandStorage> storage = content->GetStorage(*account);
  if (!storage) return 0;
  const std::shared_ptr<RockbandStateData>& data = storage->Data();
  return data ? data->Level : 0;
}

}  // namespace Velmoor::App::Rockband
