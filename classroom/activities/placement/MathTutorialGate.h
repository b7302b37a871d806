#pragma once
// MathTutorialGate: the lesson without a task that teaches the classroom's level screen (it runs
// as "MathTutorial" in front of a placement level). Phrases introduce it, point at the FAQ
// button until the child presses it, light the gold button in the scene until the child presses
// that, then point at the accept button. CheckResult is always Completed, so the accept button
// is there at once; any accept completes the lesson, and the runner's callback follows 7 s later
// (while the goodbye phrase "Classroom_Tutorial_7" plays).
//
// The tutorial (TutorialCoroutine, started at every reset without waiting for an explanation):
// gold button off, buttons HiddenExceptExit, "Classroom_Tutorial_1" → FAQ focused,
// "Classroom_Tutorial_2", wait (screen unlocked) for the FAQ press → "Classroom_Tutorial_3", FAQ
// unfocused, the gold button's effect, ping and collider on; the help hand at it for 3 s, 0.2 s
// after and then every 10 s until it is pressed → the accept-button hand, buttons Normal,
// "Classroom_Tutorial_6" → the accept-button hand every 10 s for 1.5 s.
//
// _buttonPressed is never cleared: a later reset of the same object goes straight on to the
// accept button, and the pressed gold button stays off (no effect, no collider). The FAQ-pressed
// listener is dropped when it fires, and also when the tutorial is stopped or the lesson destroyed
// before it fired. Main thread only.

#include <memory>

#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/Routine.h"

namespace Platform {
class BaseEventData;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathTutorialGate : public ClassroomActivityBase {
 public:
  static constexpr float PhrasePause = 0.3f;
  static constexpr float PingScale = 0.2f;
  static constexpr float ExplanationDelay = 0.2f;
  static constexpr float ExplanationShowTime = 3.0f;
  static constexpr float ExplanationRepeat = 10.0f;
  static constexpr float CallbackDelay = 7.0f;

  MathTutorialGate() = default;

  ResultType CheckResult() override { return ResultType::Completed; }
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Bound in the view template to a press on the gold button (an event trigger's PointerClick).
  void GoldButtonClickHandler(std::shared_ptr<Platform::BaseEventData> eventData);

  bool ButtonPressed() const noexcept { return _buttonPressed; }
  bool FaqPressed() const noexcept { return _faqPressed; }

  // ---- the view template's fields ---------------------------------------------------------
  // The gold button; its 2D collider takes the press. May be absent (logged; the tutorial goes on
  // to the accept button).
  Platform::Ref<Platform::GameObject> _button;
  // The effect shown around the gold button while it waits to be pressed. May be absent.
  Platform::Ref<Platform::GameObject> _buttonFX;

 protected:
  void Activate() override {}
  void Deactivate() override {}
  bool IsTutorialWaitExplanation() const override { return false; }
  void OnDestroy() override;

 private:
  Platform::Routine ExplanationStep();
  // The goodbye phrase plays meanwhile.
  Platform::Routine DelayedUpdateResult(Base::Action<> onComplete);
  void SetButtonColliderEnabled(bool enabled);
  void DropFaqListener();

  bool _buttonPressed = false;
  // The FAQ button has been pressed since the tutorial began listening.
  bool _faqPressed = false;
  Base::Subscription _faqSubscription;
};

}  // namespace Velmoor::App::Classroom
