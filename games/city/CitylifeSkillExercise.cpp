/*
 * Turns the account's placement records into one completed count and hands it to the base class
 * for the phase calculation. Missing content, account or records all count as zero progress.
 */
#include "games/city/CitylifeSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Citylife {

Skills::SkillExerciseData CitylifeSkillExercise::GetInfo() {
  return LevelPhasesSkillExerciseBase::GetInfo(CompletedPlacements());
}

std::int32_t CitylifeSkillExercise::CompletedPlacements() const {
  const Platform::Ref<CitylifeGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  const std::shared_ptr<CitylifeLevelStorage> records = content->GetLevelStorage(*account);
  return records ? CountCompleted(*records) : 0;
}

std::int32_t CitylifeSkillExercise::CountCompleted(CitylifeLevelStorage& records) {
  std::int32_t completed = 0;
  // A row counts once even with both flags set: of three rows, one with Complited, one with
  // CompletedOnce and one with neither, the result is 2.
  for (const auto& row : records.Levels())
    if (row.Data && (row.Data->Complited || row.Data->CompletedOnce)) ++completed;
  return completed;
}

}  // namespace Velmoor::App::Citylife
