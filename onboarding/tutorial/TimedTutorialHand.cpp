/*
 * Drives one hint hand through the Tutorial helpers, keeping its place as a world position. A
 * delayed show reads that position when it fires, so a SetTarget made during the wait still
 * counts.
 */
#include "onboarding/tutorial/TimedTutorialHand.h"

#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Onboarding {

void TimedTutorialHand::SetTarget(Platform::Ref<Platform::Transform> target) {
  if (!target) return;
  // Copies the position once: the hand doesn't follow a target that moves later.
  _targetPosition = target->Position();
  if (_hand) _hand->Transform()->SetPosition(_targetPosition);
}

void TimedTutorialHand::ShowWithDelay(float delay) {
  Tutorial::StartWaiting(
      _delay,
      [self = Platform::Ref<TimedTutorialHand>(this)] {
        if (self)
          Tutorial::ShowTutorialHand(self->_hand, self->_helpHandPrefab, self->_targetPosition,
                                     self->Transform());
      },
      delay);
}

void TimedTutorialHand::Hide() {
  // Forgets the temporary hide, so that a later ShowIfWasShowed doesn't switch on a hand that
  // HideTemporary never touched.
  _wasShowed = false;
  Tutorial::HideHand(_hand, _delay);
}

void TimedTutorialHand::HideAndShowWithDelay(float delay) {
  Hide();
  ShowWithDelay(delay);
}

void TimedTutorialHand::HideTemporary() {
  if (!_hand) return;
  _wasShowed = _hand->ActiveInHierarchy();
  _hand->SetActive(false);
}

void TimedTutorialHand::ShowIfWasShowed() {
  if (_hand && _wasShowed) _hand->SetActive(true);
}

void TimedTutorialHand::OnEnable() { _onEnabledEvent.Invoke(); }

// The delay would otherwise outlive the component; its callback checks, but the timer need not run.
void TimedTutorialHand::OnDestroy() { _delay.Kill(); }

}  // namespace Velmoor::Onboarding
