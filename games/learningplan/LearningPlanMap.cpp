/*
 * Works out the map's numbers from passed-in values alone, keeping nothing between calls. Path
 * samples feed the nearest-sample search, whose index gives the curve parameter that walk times
 * are reckoned from. A saved level equal to the level count is clamped to the last level for
 * button states, but step progress and the help hand take it as it is.
 */
#include "games/learningplan/LearningPlanMap.h"

#include <algorithm>
#include <cmath>

#include "shell/learningplan/Step.h"

namespace Velmoor::App::LearningPlan {

std::vector<Platform::Vector3> LearningPlanMap::SamplePath(
    const Base::Func<Platform::Vector3, float>& pointAt) {
  std::vector<Platform::Vector3> samples;
  samples.reserve(501);
  // The float sum is still just under 1 at the 501st point; another step or an integer counter
  // could change the number of samples.
  for (float t = 0.0f; t < 1.0f; t += PathStep) samples.push_back(pointAt(t));
  return samples;
}

std::size_t LearningPlanMap::NearestSample(const std::vector<Platform::Vector3>& samples,
                                           const Platform::Vector3& point) {
  std::size_t best = 0;
  float bestDistance = 0.0f;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Platform::Vector3 d = samples[i] - point;
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

float LearningPlanMap::WalkDuration(float curveLength, float from, float to) {
  // Length 20 from 0.2 to 0.6 gives 20 × 0.4 × 0.25 = 2 seconds; a walk of no distance still gets
  // 0.5.
  return std::max(curveLength * std::fabs(from - to) * 0.25f, 0.5f);
}

ButtonState LearningPlanMap::StateOf(std::size_t i, std::int64_t savedLevel, std::size_t count,
                                     bool openAll) {
  if (openAll) return ButtonState::Available;
  const std::size_t level = LearningPlanLevels::ClampIndex(savedLevel, count);
  if (i > level) return ButtonState::Locked;
  if (i < level) return ButtonState::Completed;
  return ButtonState::Available;
}

StepProgress LearningPlanMap::ProgressOf(std::size_t first, std::size_t end,
                                         std::int64_t savedLevel) {
  StepProgress progress;
  progress.IslandsCount = static_cast<std::int32_t>(end - first);
  // An empty step leaves with zero progress before the next test could call it complete.
  if (end <= first) return progress;
  if (savedLevel >= static_cast<std::int64_t>(end)) {
    progress.CompletedIslands = progress.IslandsCount;
    progress.Progress = 1.0f;
  } else if (savedLevel >= static_cast<std::int64_t>(first)) {
    // With first 4 and end 8, a saved level of 6 gives 2 of 4 and 0.5; a saved 3 leaves both at
    // zero.
    progress.CompletedIslands =
        static_cast<std::int32_t>(savedLevel - static_cast<std::int64_t>(first));
    progress.Progress =
        static_cast<float>(progress.CompletedIslands) / static_cast<float>(progress.IslandsCount);
  }
  return progress;
}

bool LearningPlanMap::IsOffScreen(float viewportX) {
  return viewportX < -OffScreenMargin || viewportX > 1.0f + OffScreenMargin;
}

std::optional<std::size_t> LearningPlanMap::OffScreenJump(float catViewportX, std::size_t catLevel,
                                                          const std::vector<float>& buttonViewportX,
                                                          std::size_t levelCount) {
  if (!IsOffScreen(catViewportX)) return std::nullopt;
  const std::int64_t d = catViewportX < -OffScreenMargin ? -1 : 1;
  const auto buttons = static_cast<std::int64_t>(std::min(buttonViewportX.size(), levelCount));
  auto index = static_cast<std::int64_t>(catLevel);
  // The bounds are tested before the read. With buttons at -1.2, -0.8, -0.3, 0.2 and a cat at
  // level 1 (x -0.8), d is -1, the index climbs to 3, and the step back gives level 2.
  while (index >= 0 && index < buttons &&
         IsOffScreen(buttonViewportX[static_cast<std::size_t>(index)]))
    index -= d;
  const std::int64_t back = index + d;
  if (index < 0 || index >= buttons || back < 0 || back >= static_cast<std::int64_t>(levelCount))
    return std::nullopt;
  return static_cast<std::size_t>(back);
}

std::optional<std::size_t> LearningPlanMap::HelpHandButton(
    std::int64_t savedLevel, std::size_t itemCount, const std::vector<std::size_t>& offScreen,
    const Base::Func<int, int>& pick) {
  if (savedLevel >= 0 && savedLevel < static_cast<std::int64_t>(itemCount))
    return static_cast<std::size_t>(savedLevel);
  if (offScreen.empty()) return std::nullopt;
  const int drawn = pick(static_cast<int>(offScreen.size()));
  // An answer of `pick` outside the list yields no button instead of a read past its end.
  if (drawn < 0 || static_cast<std::size_t>(drawn) >= offScreen.size()) return std::nullopt;
  return offScreen[static_cast<std::size_t>(drawn)];
}

}  // namespace Velmoor::App::LearningPlan
