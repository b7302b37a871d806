/*
 * Plays the leaves' skeletal animations and turns press and release on a click area into a tap.
 * The functions keep no state of their own: the caller owns the two subscription tokens, and the
 * leaf's current scale is the only trace of a press.
 */
#include "games/alphabet/minigames/detail/Leaves.h"

#include <string>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Alphabet::detail {

void PlayLeafAnimation(const Platform::Ref<Platform::SkeletonAnimation>& animation,
                       std::string_view name, bool loop) {
  // A missing component or one without an animation state returns without a log entry; only an
  // exception from the calls below is logged.
  if (!animation || !animation->AnimationState()) return;
  try {
    animation->AnimationState()->SetAnimation(0, name, loop);
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("Leaf animation: ") + error.what());
  }
}

void PlayLeafStart(const Platform::Ref<Platform::SkeletonAnimation>& animation) {
  if (!animation || !animation->AnimationState()) return;
  try {
    animation->AnimationState()->SetAnimation(0, kLeafStart, false);
    // Queued behind "Start" on the same track, so it has to come second.
    animation->AnimationState()->AddAnimation(0, kLeafIdle, true, 0.0f);
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("Leaf animation: ") + error.what());
  }
}

void SubscribeLeafTap(const Platform::Ref<Lib::Util::SimpleDraggableBehaviour>& clickArea,
                      const Platform::Ref<Platform::Transform>& leaf, Base::Action<> onTap,
                      Base::Subscription& down, Base::Subscription& up) {
  // The old subscriptions go before the null check, so a call without a click area still
  // unsubscribes.
  down.Dispose();
  up.Dispose();
  if (!clickArea) return;
  down = clickArea->PointerDown.Subscribe([leaf](Platform::PointerEventData&) {
    if (leaf) leaf->SetLocalScale(leaf->LocalScale() * kLeafPressScale);
  });
  up =
      clickArea->PointerUp.Subscribe([leaf, onTap = std::move(onTap)](Platform::PointerEventData&) {
        if (!leaf) return;
        // Undoes the press by division, so it works from any size: a leaf at 2.0 is pressed to 1.9
        // and returns to 2.0. The size is restored before onTap runs, and a leaf that is gone
        // gives no tap.
        leaf->SetLocalScale(leaf->LocalScale() / kLeafPressScale);
        if (onTap) onTap();
      });
}

void SetClickAreaEnabled(const Platform::Ref<Lib::Util::SimpleDraggableBehaviour>& clickArea,
                         bool enabled) {
  if (clickArea) clickArea->SetEnabled(enabled);
}

}  // namespace Velmoor::App::Alphabet::detail
