/*
 * Walks the child through the level screen as one long coroutine, TutorialCoroutine, which moves
 * on when two flags are raised from outside it. The FAQ listener sets _faqPressed and the gold
 * button's click handler sets _buttonPressed. The screen's mode, lock and focus are changed
 * between phrases so that they match what is being explained. Stopping the tutorial also has to
 * clear what lives beyond the coroutine: the hand, the repeated explanation step and the listener.
 * Accepting is separate and only delays the base class's handling.
 */
#include "classroom/activities/placement/MathTutorialGate.h"

#include <utility>

#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/events/BaseEventData.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Mode = ClassroomLevelViewInformer::Mode;

namespace {

constexpr const char* kGatePhraseIntro = "Classroom_Tutorial_1";
constexpr const char* kGatePhraseFaq = "Classroom_Tutorial_2";
constexpr const char* kGatePhraseGoldButton = "Classroom_Tutorial_3";
constexpr const char* kGatePhraseAccept = "Classroom_Tutorial_6";
constexpr const char* kGatePhraseGoodbye = "Classroom_Tutorial_7";
constexpr float kGateNextHandInactivity = 10.0f;
constexpr float kGateNextHandShowTime = 1.5f;

}  // namespace

void MathTutorialGate::GoldButtonClickHandler(std::shared_ptr<Platform::BaseEventData>) {
  _buttonPressed = true;
  if (_button) Quarn::Engine::TweenUtil::PingObject(_button, PingScale);
  // With the collider off a second tap cannot reach the button. The flag set above is what
  // releases the waiting tutorial.
  SetButtonColliderEnabled(false);
  if (_buttonFX) _buttonFX->SetActive(false);
}

void MathTutorialGate::SetButtonColliderEnabled(bool enabled) {
  if (!_button) return;
  if (const auto collider = _button->GetComponent<Platform::Collider2D>()) {
    collider->SetEnabled(enabled);
  }
}

void MathTutorialGate::DropFaqListener() { _faqSubscription.Dispose(); }

Routine MathTutorialGate::TutorialCoroutine() {
  const Ref<MathTutorialGate> self(this);
  const auto screen = ViewController();

  // Keeps the gold button from being pressed before its turn; it is switched on again only after
  // the FAQ step.
  SetButtonColliderEnabled(false);
  if (screen) screen->SetMode(Mode::HiddenExceptExit);
  Routine intro = PlayLocalizedSoundRoutine(kGatePhraseIntro, {}, false, false, PhrasePause);
  co_await std::move(intro);

  if (screen) screen->FocusFaqButton(true);
  // The flag and any listener of an earlier run are cleared first, so an old press cannot skip
  // this step and one press is not handled twice.
  _faqPressed = false;
  DropFaqListener();
  if (screen && screen->Informer()) {
    // Subscribed before the phrase starts, so a press that arrives during the phrase is remembered
    // and the wait after it ends at once.
    _faqSubscription =
        screen->Informer()->OnFAQPressed().Subscribe([self](ClassroomLevelViewInformer&) {
          if (!self) return;
          self->_faqPressed = true;
          self->DropFaqListener();
        });
  } else {
    Quarn::LogUtil::LogError(*this, "No level screen to press the FAQ button on.");
  }
  Routine faq = PlayLocalizedSoundRoutine(kGatePhraseFaq, {}, false, false, PhrasePause);
  co_await std::move(faq);

  if (screen) screen->SetScreenLocked(false);
  Platform::WaitUntil faqPressed{[self] { return !self || self->_faqPressed; }};
  co_await std::move(faqPressed);
  if (screen) screen->SetScreenLocked(true);

  // Cuts off whatever is still being said, so the gold button phrase does not have to wait or
  // overlap. The screen stays locked just for this change.
  StopPlayingAllPhrases();
  if (screen) screen->SetScreenLocked(false);
  Routine goldButton = PlayLocalizedSoundRoutine(kGatePhraseGoldButton);
  co_await std::move(goldButton);

  if (screen) screen->FocusFaqButton(false);
  // After an earlier press this whole block is passed over without a log entry; only a missing
  // button is reported.
  if (_button && !_buttonPressed) {
    if (_buttonFX) _buttonFX->SetActive(true);
    Quarn::Engine::TweenUtil::PingObject(_button, PingScale);
    SetButtonColliderEnabled(true);
    const auto pressed = [self] { return !self || self->_buttonPressed; };
    Routine explain =
        WaitActivity(ExplanationRepeat, pressed,
                     Base::Func<Routine>([self]() -> Routine { return self->ExplanationStep(); }),
                     Base::Action<>([self] {
                       if (self) self->StopHelpHand();
                     }),
                     0.0f);
    co_await std::move(explain);
    // Holds the tutorial until the press itself, however early the repeated explanation hands
    // control back. If the press has already happened, it passes straight through.
    Platform::WaitUntil buttonPressed{pressed};
    co_await std::move(buttonPressed);
  } else if (!_button) {
    Quarn::LogUtil::LogError(*this, "No gold button: the tutorial goes on to the accept button.");
  }

  StopPlayingAllPhrases();
  StopHelpHand();
  if (screen) {
    screen->ShowNextButtonHelpHand(true);
    screen->SetMode(Mode::Normal);
  }
  Routine accept = PlayLocalizedSoundRoutine(kGatePhraseAccept);
  co_await std::move(accept);

  // The steady hand is taken away before the timed one starts, so the two do not show together.
  if (screen) screen->ShowNextButtonHelpHand(false);
  StartWaitingNextHelpHand(kGateNextHandInactivity, kGateNextHandShowTime);
}

// One round lasts 3.2 s (0.2 + 3), well inside the 10 s repeat. The position is read when the hand
// appears, so a button that has moved is still pointed at.
Routine MathTutorialGate::ExplanationStep() {
  co_await Platform::WaitSeconds{ExplanationDelay};
  if (_button) ShowHelpHand(_button->Transform()->Position());
  co_await Platform::WaitSeconds{ExplanationShowTime};
  StopHelpHand();
}

bool MathTutorialGate::StopTutorialCoroutine() {
  // The base is asked first because its answer tells whether there was a hand or a repeated step
  // to stop. The listener is dropped in either case.
  const bool running = ClassroomActivityBase::StopTutorialCoroutine();
  if (running) {
    StopMovingHand();
    // The explanation step runs beside the tutorial: it would show the hand again.
    StopWaitActivity();
  }
  // A tutorial stopped before the FAQ press must not leave its listener on the level screen.
  DropFaqListener();
  return running;
}

void MathTutorialGate::UpdateResult(Base::Action<> onComplete) {
  // The result and the phrase name are set at once, so both are in place during the 7 s before the
  // base handles the accept. Stopping the delayed routine in that time would also drop onComplete.
  Result().Result = ResultType::Completed;
  GoodbyePhraseSuccess = kGatePhraseGoodbye;
  StartCoroutine(DelayedUpdateResult(std::move(onComplete)));
}

Routine MathTutorialGate::DelayedUpdateResult(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{CallbackDelay};
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

void MathTutorialGate::OnDestroy() {
  DropFaqListener();
  ClassroomActivityBase::OnDestroy();
}

}  // namespace Velmoor::App::Classroom
