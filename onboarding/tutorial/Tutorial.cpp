/*
 * Shows, delays and removes a pointing hand, and watches for a player who does nothing. It keeps
 * no state of its own: the hand and the delay live in the caller's slots, which these functions
 * fill and empty.
 */
#include "onboarding/tutorial/Tutorial.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Onboarding {

void Tutorial::ShowTutorialHand(Platform::Ref<Platform::GameObject>& hand,
                                const Platform::Ref<Platform::GameObject>& handTemplate,
                                const Platform::Vector3& position,
                                const Platform::Ref<Platform::Transform>& parent,
                                std::optional<float> scale) {
  if (hand) {
    hand->Transform()->SetParent(parent, true);
  } else if (handTemplate) {
    hand = parent ? Quarn::Engine::EngineUtil::Clone(handTemplate, parent)
                  : Quarn::Engine::EngineUtil::Clone(handTemplate);
  } else {
    hand = {};
    Quarn::LogUtil::LogError("Tutorial hand template is missing");
    return;
  }
  // Activation comes before the trigger, because the animator lookup skips inactive objects.
  hand->SetActive(true);
  hand->Transform()->SetPosition(position);
  if (scale) hand->Transform()->SetLocalScale(Platform::Vector3(*scale, *scale, *scale));
  if (const auto animator = hand->GetComponentInChildren<Platform::Animator>())
    animator->SetTrigger(ShowTrigger);
}

void Tutorial::StartWaiting(Platform::Tween& delayTween, Base::Action<> onShow, float delay) {
  delayTween.Kill();
  delayTween = Platform::Tweens::DelayedCall(delay, std::move(onShow), true);
}

void Tutorial::HideHand(Platform::Ref<Platform::GameObject>& hand, Platform::Tween& delayTween) {
  // The delay goes first, so that a pending hint can't bring up a new hand after this one is
  // destroyed.
  delayTween.Kill();
  if (hand) Platform::Object::Destroy(hand);
  hand = {};
}

Platform::Routine Tutorial::WaitInactivity(float delay, Base::Func<bool> isActivity,
                                           Base::Action<> onInactivity, Base::Action<> onActivity,
                                           Base::Func<bool> isStop) {
  float endTime = Platform::Time::Time() + delay;
  bool inactive = false;
  co_await Platform::NextFrame{};
  while (true) {
    if (isActivity && isActivity()) {
      inactive = false;
      endTime = Platform::Time::Time() + delay;
      if (onActivity) onActivity();
    } else if (Platform::Time::Time() >= endTime && !inactive) {
      // With a delay of 4 started at time 10, the first idle frame at or after 14 reports once.
      // Activity at 20 clears the flag and moves the next report to 24.
      inactive = true;
      if (onInactivity) onInactivity();
    }
    // Tested after activity, so a frame with both activity and stop calls onActivity twice.
    if (isStop && isStop()) {
      if (onActivity) onActivity();
      co_return;
    }
    co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::Onboarding
