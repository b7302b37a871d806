/*
 * Walks steps, islands and descriptors in nested order to give a flat list, per-step counts and a
 * reverse lookup. The three walks must pass over the same things, null steps and islands without a
 * stored list, or the counts would no longer add up to the flat list's length.
 */
#include "shell/learningplan/Step.h"

#include <algorithm>

namespace Velmoor::App::LearningPlan {

std::vector<DescriptorRef> Step::Island::LevelDescriptors() const {
  return _levelDescriptors.Items().value_or(std::vector<DescriptorRef>{});
}

std::vector<DescriptorRef> LearningPlanLevels::Flatten(const std::vector<StepRef>& steps) {
  std::vector<DescriptorRef> levels;
  for (const StepRef& step : steps) {
    if (!step) continue;
    for (const Step::Island& island : step->Islands()) {
      const std::vector<DescriptorRef> items = island.LevelDescriptors();
      levels.insert(levels.end(), items.begin(), items.end());
    }
  }
  return levels;
}

std::vector<std::size_t> LearningPlanLevels::LevelsPerStep(const std::vector<StepRef>& steps) {
  std::vector<std::size_t> counts;
  counts.reserve(steps.size());
  for (const StepRef& step : steps) {
    std::size_t count = 0;
    // A null step still gets its 0, which keeps the counts parallel to the steps: 2 levels, null,
    // 3 levels give {2, 0, 3}.
    if (step) {
      for (const Step::Island& island : step->Islands()) count += island.LevelDescriptors().size();
    }
    counts.push_back(count);
  }
  return counts;
}

std::optional<std::size_t> LearningPlanLevels::StepOf(
    const std::vector<StepRef>& steps, const ILearningPlanLevelDescriptor* descriptor) {
  if (descriptor == nullptr) return std::nullopt;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (!steps[s]) continue;
    for (const Step::Island& island : steps[s]->Islands()) {
      for (const DescriptorRef& item : island.LevelDescriptors())
        if (item.Get() == descriptor) return s;
    }
  }
  return std::nullopt;
}

// The sign is tested before the cast, which would turn a negative index into a huge one, and the
// count before `count - 1` can wrap. With count 5, -3 gives 0 and 9 gives 4.
std::size_t LearningPlanLevels::ClampIndex(std::int64_t index, std::size_t count) {
  if (count == 0 || index <= 0) return 0;
  return std::min(static_cast<std::size_t>(index), count - 1);
}

}  // namespace Velmoor::App::LearningPlan
