#pragma once
// AnimatedMixedNumber: a MixedNumber whose three pattern forms each have an animator with the
// triggers "Show" and "Hide". Show, Hide and SetTriggger act on the animator of the current form
// (TenFrame, Hands, Dice); with another form, or a missing animator, nothing happens.

#include <string>

#include "classroom/numbers/MixedNumber.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom {

class AnimatedMixedNumber : public MixedNumber {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";

  AnimatedMixedNumber() = default;

  void Show();
  void Hide();
  // Sets `trigger` on the animator of the current form.
  void SetTriggger(const std::string& trigger);
  // The animator of the current form; none for another form.
  Platform::Ref<Platform::Animator> CurrentAnimator() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The animators of the ten-frame, hands and dice forms. Each may be absent (that form then
  // appears and disappears without animation).
  Platform::Ref<Platform::Animator> _tenFrameAnimator;
  Platform::Ref<Platform::Animator> _handsAnimator;
  Platform::Ref<Platform::Animator> _diceAnimator;
};

}  // namespace Velmoor::App::Classroom
