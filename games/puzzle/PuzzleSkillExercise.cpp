/*
 * Turns the puzzle's saved records into skill progress, with both GetInfo forms taking the total
 * from one count.
 */
#include "games/puzzle/PuzzleSkillExercise.h"

#include <memory>

#include "games/puzzle/PuzzleLevelData.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Puzzle {

Skills::SkillExerciseData PuzzleSkillExercise::GetInfo() {
  const Counts counts = CountRows();
  return GetSkillStateForCompleted(counts.completed, counts.rows);
}

Skills::SkillExerciseData PuzzleSkillExercise::GetInfo(std::int32_t progress) {
  // The caller's progress replaces the counted completions; the total still comes from the
  // records.
  return GetSkillStateForCompleted(progress, CountRows().rows);
}

PuzzleSkillExercise::Counts PuzzleSkillExercise::CountRows() const {
  const Platform::Ref<PuzzleGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  // Without content or account the counts stay 0 of 0.
  if (!content || !account) return {};
  const auto records =
      std::dynamic_pointer_cast<Rarerar::Data::LevelDataController<PuzzleLevelData>>(
          content->GetContentLevelData(*account));
  if (!records) return {};
  Counts counts;
  for (const auto& row : records->Levels()) {
    // A row adds to the total before the filter, so level 33 raises rows but not completed.
    ++counts.rows;
    if (row.Data && row.Data->Complited && IsCounted(row.LevelId)) ++counts.completed;
  }
  return counts;
}

}  // namespace Velmoor::App::Puzzle
