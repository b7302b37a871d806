/*
 * Finds the first configured content that passes a test, and turns a count of completed items into
 * a phase with its bounds and progress. The phase search takes the first threshold above the
 * count, so the levels must be in ascending order.
 */
#include "shell/skills/SkillExercise.h"

#include <algorithm>

#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App::Skills {

Platform::Ref<AppContentBase> SkillExerciseBase::FirstAppContent(
    bool (*isContent)(const AppContentBase& content)) {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return {};
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (content && isContent(*content)) return content;
  return {};
}

SkillExerciseData LevelPhasesSkillExerciseBase::GetSkillStateForCompleted(
    std::int32_t completedCount, std::int32_t totalCount) {
  const auto count = static_cast<std::int32_t>(_levels.size());
  std::int32_t index = count;
  std::int32_t phaseStart = _levels.empty() ? 0 : _levels.back();
  std::int32_t candidate = 0;
  std::int32_t previous = 0;
  // With levels 5 and 10 and a total of 20, 7 completed gives index 1, from 5 to 10; 12 completed
  // passes both, so the phase runs from 10 to the total, 20.
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t threshold = _levels[static_cast<std::size_t>(i)];
    if (threshold > completedCount) {
      index = i;
      candidate = threshold == AllLevels ? totalCount : threshold;
      phaseStart = previous;
      break;
    }
    previous = threshold;
  }
  if (totalCount == 0 && !_levels.empty()) totalCount = _levels.back();

  SkillExerciseData record;
  record.Name = _exerciseName;
  record.SkillExercise = this;
  // The outer max matters for an empty level list, where count - 1 is -1 and the index must still
  // be 0.
  record.Data.PhaseIndex = std::max(0, std::min(index, count - 1));
  record.Data.Progress = std::min(completedCount, totalCount);
  record.Data.PhaseStart = phaseStart;
  record.Data.PhaseEnd = candidate > 0 ? candidate : totalCount;
  record.PhasesCount = count;
  record.ProgressMax = totalCount;
  return record;
}

}  // namespace Velmoor::App::Skills
