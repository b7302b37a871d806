/*
 * Counts the finished pictures in the account's saved state and hands the number to the inherited
 * phase calculation.
 */
#include "games/colouring/data/ArtgameSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Artgame {

Skills::SkillExerciseData ArtgameSkillExercise::GetInfo() {
  return GetInfo(CompletedPicturesCount());
}

// Content, account, storage and state are checked in turn, and a missing one counts as no
// progress. Entries without data are skipped.
std::int32_t ArtgameSkillExercise::CompletedPicturesCount() const {
  const Platform::Ref<ArtgameGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  const std::shared_ptr<ArtgameStorage> storage = content->GetStorage(*account);
  if (!storage) return 0;
  const std::shared_ptr<ArtgameStateData>& state = storage->Data();
  if (!state) return 0;
  std::int32_t completed = 0;
  for (const auto& entry : state->LevelsData)
    if (entry.Data && entry.Data->IsCompleted) ++completed;
  return completed;
}

}  // namespace Velmoor::App::Artgame
