/*
 * Counts the current account's completed planets from the level save and hands that number to the
 * base, which turns it into the exercise's data.
 */
#include "games/rocket/ZorbitSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Zorbit {

Skills::SkillExerciseData ZorbitSkillExercise::GetInfo() {
  return LevelPhasesSkillExerciseBase::GetInfo(CompletedLevels());
}

std::int32_t ZorbitSkillExercise::CompletedLevels() const {
  const Platform::Ref<ZorbitGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  const std::shared_ptr<ZorbitLevelStorage> records = content->GetLevelStorage(*account);
  if (!records) return 0;
  std::int32_t completed = 0;
  // Counts planets, not missions: a planet with CompletedCount 3 adds 1, and a row without Data
  // adds nothing.
  for (const auto& row : records->Levels())
    if (row.Data && row.Data->Complited) ++completed;
  return completed;
}

}  // namespace Velmoor::App::Zorbit
