/*
 * Selecting a marker turns its animator's object on and starts the delay that ends in ShowHand,
 * while deselecting turns the object off and cancels that delay.
 */
#include "games/rocket/map/ZorbitMapLevelControlComponent.h"

#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapLevelControlComponent::SetSelected(bool isSelected) {
  if (_selected) _selected->GameObject()->SetActive(isSelected);
  if (!isSelected) {
    // Without this, a marker deselected during the delay would still bring up its hand.
    if (_handTween.IsActive()) _handTween.Kill();
    return;
  }
  const Platform::Ref<ZorbitMapLevelControlComponent> self(this);
  Onboarding::Tutorial::StartWaiting(
      _handTween,
      [self] {
        if (self) self->ShowHand();
      },
      HandDelay);
}

void ZorbitMapLevelControlComponent::ShowHand() {
  if (_helpHand) _helpHand->SetActive(true);
}

void ZorbitMapLevelControlComponent::OnDestroy() {
  if (_handTween.IsActive()) _handTween.Kill();
}

}  // namespace Velmoor::App::Zorbit
