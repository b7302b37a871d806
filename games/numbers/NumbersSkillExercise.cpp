/*
 * Counts completed levels from the account's saved records and turns the pair of numbers into the
 * exercise state; both GetInfo overloads share the counting in CountRows.
 */
#include "games/numbers/NumbersSkillExercise.h"

#include <memory>

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Numbers {

Skills::SkillExerciseData NumbersSkillExercise::GetInfo() {
  const Counts counts = CountRows();
  return GetSkillStateForCompleted(counts.completed, counts.rows);
}

// Takes the completed number from the caller; only the total comes from the records.
Skills::SkillExerciseData NumbersSkillExercise::GetInfo(std::int32_t progress) {
  return GetSkillStateForCompleted(progress, CountRows().rows);
}

NumbersSkillExercise::Counts NumbersSkillExercise::CountRows() const {
  const Platform::Ref<NumbersGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return {};
  const auto records =
      std::dynamic_pointer_cast<Rarerar::Data::LevelDataController<NumbersLevelData>>(
          content->GetContentLevelData(*account));
  // Missing or differently typed records give 0 of 0.
  if (!records) return {};
  Counts counts;
  for (const auto& row : records->Levels()) {
    ++counts.rows;
    // A row without data still counts towards the total.
    if (row.Data && row.Data->Complited) ++counts.completed;
  }
  return counts;
}

}  // namespace Velmoor::App::Numbers
