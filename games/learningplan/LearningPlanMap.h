#pragma once
// The map's rules, apart from its scene objects: the path sampled at 501 points, the sample
// nearest to a button, the cat's walk time and where a cat off screen jumps before it walks, a
// level button's state, a step's progress and where the help hand goes. A saved level or cat
// position past a shorter plan is clamped for indexing here; the save keeps what it holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::LearningPlan {

// A level button's look and tap behaviour.
enum class ButtonState : std::int32_t { None = 0, Completed = 1, Available = 2, Locked = 3 };

struct StepProgress {
  std::int32_t IslandsCount = 0;
  std::int32_t CompletedIslands = 0;
  float Progress = 0.0f;

  bool operator==(const StepProgress&) const = default;
};

struct LearningPlanMap {
  static constexpr float PathStep = 0.002f;
  static constexpr float OffScreenMargin = 0.1f;

  // Points at 0, 0.002, 0.004, … while the parameter, summed in single precision, stays below 1.
  static std::vector<Platform::Vector3> SamplePath(
      const Base::Func<Platform::Vector3, float>& pointAt);
  // The index of the sample nearest to `point` (squared distance; the first of equals); 0 for
  // no samples.
  static std::size_t NearestSample(const std::vector<Platform::Vector3>& samples,
                                   const Platform::Vector3& point);
  // The curve parameter of that sample.
  static float PathPointOffset(std::size_t sampleIndex) {
    return PathStep * static_cast<float>(sampleIndex);
  }
  // max(length × |from − to| × 0.25, 0.5) seconds.
  static float WalkDuration(float curveLength, float from, float to);
  // Level i of `count` with the saved level (clamped to the plan) and the debug switch.
  static ButtonState StateOf(std::size_t i, std::int64_t savedLevel, std::size_t count,
                             bool openAll);
  // A step holding the flat levels first ≤ i < end, with the saved level.
  static StepProgress ProgressOf(std::size_t first, std::size_t end, std::int64_t savedLevel);
  // Whether a viewport x lies beyond the screen's edge by more than a tenth of its width.
  static bool IsOffScreen(float viewportX);
  // The level a cat standing off screen jumps to before it walks, so that the walk starts just
  // beyond the visible edge: from the cat's level the index moves towards the screen while its
  // button (`buttonViewportX[i]`, one per level that has a button) is off screen, then takes one
  // step back. None when the cat is on screen, no button on that side is on screen, or the step
  // back leaves the `levelCount` levels.
  static std::optional<std::size_t> OffScreenJump(float catViewportX, std::size_t catLevel,
                                                  const std::vector<float>& buttonViewportX,
                                                  std::size_t levelCount);
  // The button the help hand goes to: the saved level's while it is a level of the plan, else
  // `offScreen[pick(n)]` for the n buttons off screen (none when there are none); `pick` answers
  // 0 <= i < n.
  static std::optional<std::size_t> HelpHandButton(std::int64_t savedLevel, std::size_t itemCount,
                                                   const std::vector<std::size_t>& offScreen,
                                                   const Base::Func<int, int>& pick);
};

}  // namespace Velmoor::App::LearningPlan
