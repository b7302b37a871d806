/*
 * Turns the current account's completed element records into a count and lets the base class build
 * the exercise data from it.
 */
#include "games/chemistry/ChemistrySkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Chemistry {

Skills::SkillExerciseData ChemistrySkillExercise::GetInfo() {
  return LevelPhasesSkillExerciseBase::GetInfo(CompletedLevels());
}

std::int32_t ChemistrySkillExercise::CompletedLevels() const {
  const Platform::Ref<ChemistryGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  // Content, account and records can each be absent; any gap reads as zero progress, not as an
  // error.
  if (!content || !account) return 0;
  const std::shared_ptr<ChemistryLevelStorage> records = content->GetLevelStorage(*account);
  if (!records) return 0;
  return static_cast<std::int32_t>(records->GetCompetedLevels().size());
}

}  // namespace Velmoor::App::Chemistry
