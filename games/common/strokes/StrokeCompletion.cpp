/*
 * Tests whether a stroke layer is painted enough, and separately runs one delayed call, held in
 * wait_, before completion is reported. IsPending reads that handle, so Start does nothing while a
 * wait is active.
 */
#include "games/common/strokes/StrokeCompletion.h"

#include "framework/engine/TweenUtil.h"
#include "games/common/strokes/StrokeCoverage.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Common {

bool StrokeCompletion::IsReached(const StrokeCoverage& coverage, float coef,
                                 std::span<const bool> shapesPainted) {
  if (!CoverageReached(coverage, coef)) return false;
  for (bool painted : shapesPainted)
    if (!painted) return false;
  return true;
}

bool StrokeCompletion::CoverageReached(const StrokeCoverage& coverage, float coef) {
  return coverage.IsCovered(coef);
}

void StrokeCompletion::Cancel() { Quarn::Engine::TweenUtil::KillAndClear(wait_); }

bool StrokeCompletion::IsPending() const { return wait_ && wait_.IsActive(); }

void StrokeCompletion::Start(float delay, Platform::Ref<Platform::Object> owner,
                             Base::Action<> onElapsed) {
  if (IsPending()) return;
  // The owner holds this wait: the tween's target stops it silently once the owner is gone.
  wait_ = Platform::Tweens::DelayedCall(delay, [this, owner, onElapsed = std::move(onElapsed)] {
    // Cleared before the callback, so that onElapsed can already start a new wait.
    wait_ = nullptr;
    if (owner) onElapsed();
  });
  wait_.SetTarget(owner).OnKill([this] {
    // Only an inactive handle is dropped; if wait_ already holds a newer active wait, that one
    // stays.
    if (!wait_.IsActive()) wait_ = nullptr;
  });
}

}  // namespace Velmoor::App::Common
