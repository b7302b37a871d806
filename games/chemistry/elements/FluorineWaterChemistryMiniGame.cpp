/*
 * Switches between standing ready and reacting, with the character's collider following: on in
 * OnStandingStart, off from a tap until the next one. The hand's waiting tween and the blow sound
 * run on after the call that started them, so the ways out end them: Pause stops the sound,
 * StartLostFocus and Hide kill the tween, OnDestroy does both.
 */
#include "games/chemistry/elements/FluorineWaterChemistryMiniGame.h"

#include "framework/engine/sound/SoundUtil.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Chemistry {

void FluorineWaterChemistryMiniGame::Awake() { OnStandingStart(); }

void FluorineWaterChemistryMiniGame::OnStandingStart() {
  _isStanding = true;
  if (_characterCollider) _characterCollider->SetEnabled(true);
}

void FluorineWaterChemistryMiniGame::OnCharacterClick() {
  _isStanding = false;
  if (_animator) _animator->SetTrigger(TapTrigger);
  if (_characterCollider) _characterCollider->SetEnabled(false);
  HideHand();
}

void FluorineWaterChemistryMiniGame::Play() {
  LaboratoryInstrumentBase::Play();
  // The callback runs seconds later, so it tests this reference before touching the hand.
  const Platform::Ref<FluorineWaterChemistryMiniGame> self(this);
  Velmoor::Onboarding::Tutorial::StartWaiting(
      _helpWaitingTween,
      [self] {
        if (self && self->_hand) self->_hand->SetActive(true);
      },
      HandDelay);
}

void FluorineWaterChemistryMiniGame::StartLostFocus() {
  LaboratoryInstrumentBase::StartLostFocus();
  HideHand();
}

void FluorineWaterChemistryMiniGame::Pause() {
  LaboratoryInstrumentBase::Pause();
  _blowInfo.Stop();
}

void FluorineWaterChemistryMiniGame::Hide() {
  LaboratoryInstrumentBase::Hide();
  _helpWaitingTween.Kill();
  // The laboratory makes a new copy on every visit; a hidden one would only pile up.
  Platform::Object::Destroy(GameObject());
}

// Stops a blow that is still sounding before its handle is overwritten.
void FluorineWaterChemistryMiniGame::OnBlowStart() {
  _blowInfo.Stop();
  _blowInfo = Quarn::Sound::SoundUtil::PlayInstance(_blowSound);
}

void FluorineWaterChemistryMiniGame::OnBlowEnd() { _blowInfo.Stop(); }

// Hiding alone is not enough: a hint still waiting would bring the hand up after the tap.
void FluorineWaterChemistryMiniGame::HideHand() {
  if (_hand) _hand->SetActive(false);
  _helpWaitingTween.Kill();
}

void FluorineWaterChemistryMiniGame::OnDisable() { _blowInfo.Stop(); }

void FluorineWaterChemistryMiniGame::OnDestroy() {
  _blowInfo.Stop();
  _helpWaitingTween.Kill();
}

}  // namespace Velmoor::App::Chemistry
