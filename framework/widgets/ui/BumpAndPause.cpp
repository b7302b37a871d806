/*
 * Each component builds a looping pause-then-animate sequence when enabled and keeps its handle,
 * so that disabling can stop it. Enabling again starts from a fresh pause.
 */
#include "framework/widgets/ui/BumpAndPause.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Engine::UI {

namespace {
// Loops of the library are counted in an int; this many is endless in practice.
constexpr int kPracticallyEndless = 2147483647;
}  // namespace

// One loop lasts _pause + _bumpDuration: 3 + 3 = 6 seconds with the defaults, and the pause comes
// first.
void BumpAndPause::OnEnable() {
  _tween =
      Platform::Tweens::Sequence()
          .AppendInterval(_pause)
          .Append(Platform::Tweens::PunchScale(Transform(), {_bumpPunch, _bumpPunch, _bumpPunch},
                                               _bumpDuration, _bumpTimes, _elasticity))
          .SetLoops(kPracticallyEndless, Platform::LoopType::Restart);
}

void BumpAndPause::OnDisable() { TweenUtil::TryKill(_tween); }

// With the default pause a loop takes 3 + 1 = 4 seconds.
void ShakeAndPause::OnEnable() {
  _tween = Platform::Tweens::Sequence()
               .AppendInterval(_pause)
               .Append(Platform::Tweens::ShakeScale(Transform(), 1.0f, 1.1f, 5, 90.0f, true))
               .SetLoops(kPracticallyEndless, Platform::LoopType::Restart);
}

void ShakeAndPause::OnDisable() { TweenUtil::TryKill(_tween); }

}  // namespace Quarn::Engine::UI
