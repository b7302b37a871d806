#pragma once
// When a stroke layer completes: strictly more than coef × all its contour samples painted and
// every extra area touched (none needed when there are none). Completion then waits `delay`
// seconds; every input step kills the wait and the next check starts it again, so it only runs
// out once the pointer is released and left alone.

#include <span>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Common {

class StrokeCoverage;

class StrokeCompletion {
 public:
  static bool IsReached(const StrokeCoverage& coverage, float coef,
                        std::span<const bool> shapesPainted);
  // std::vector<bool> has no span.
  template <class Flags>
  static bool IsReached(const StrokeCoverage& coverage, float coef, const Flags& shapesPainted) {
    if (!CoverageReached(coverage, coef)) return false;
    for (bool painted : shapesPainted)
      if (!painted) return false;
    return true;
  }
  static bool CoverageReached(const StrokeCoverage& coverage, float coef);

  // Kills a pending wait and forgets it.
  void Cancel();
  bool IsPending() const;
  // Unless one is pending: `onElapsed` after `delay` s (a delayed call's unscaled time) while
  // `owner` lives.
  void Start(float delay, Platform::Ref<Platform::Object> owner, Base::Action<> onElapsed);

 private:
  Platform::Tween wait_;
};

}  // namespace Velmoor::App::Common
