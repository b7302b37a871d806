/*
 * Plays show and hide animations by firing a trigger on the animator that belongs to the current
 * type, looked up anew at each call.
 */
#include "classroom/activities/summative/AnimatedMixedNumber.h"

#include "platform/animation/Animator.h"

namespace Velmoor::App::Classroom {

void AnimatedMixedNumber::Show() { SetTriggger(ShowTrigger); }

void AnimatedMixedNumber::Hide() { SetTriggger(HideTrigger); }

void AnimatedMixedNumber::SetTriggger(const std::string& trigger) {
  if (const Platform::Ref<Platform::Animator> animator = CurrentAnimator()) {
    animator->SetTrigger(trigger);
  }
}

Platform::Ref<Platform::Animator> AnimatedMixedNumber::CurrentAnimator() const {
  switch (CurrentType()) {
    case Type::TenFrame:
      return _tenFrameAnimator;
    case Type::Hands:
      return _handsAnimator;
    case Type::Dice:
      return _diceAnimator;
    // Types without an animator here give null, which SetTriggger skips silently.
    default:
      return nullptr;
  }
}

}  // namespace Velmoor::App::Classroom
