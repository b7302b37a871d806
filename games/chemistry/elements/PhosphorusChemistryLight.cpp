/*
 * Toggles the lamp between light and dark, telling the animator and the asset's events, and uses a
 * delayed call to the same toggle to bring the light back. _lightIsOn also decides whether the
 * element answers a tap and when the hint is over.
 */
#include "games/chemistry/elements/PhosphorusChemistryLight.h"

#include <utility>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

void PhosphorusChemistryLight::Start() {
  LaboratoryInstrumentBase::Start();
  if (_hand) _hand->SetActive(false);
}

void PhosphorusChemistryLight::Play() {
  LaboratoryInstrumentBase::Play();
  // On an inactive object the routine is not started, and this Play goes without a hint.
  if (GameObject()->ActiveInHierarchy()) StartCoroutine(ProcessTutorial());
}

Platform::Routine PhosphorusChemistryLight::ProcessTutorial() {
  const Platform::Ref<PhosphorusChemistryLight> self(this);
  Platform::Routine wait = Velmoor::Onboarding::Tutorial::WaitInactivity(
      HandDelay, {},
      [self] {
        if (self && self->_hand) self->_hand->SetActive(true);
      },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(false);
      },
      [self] { return !self || !self->_lightIsOn; });
  co_await std::move(wait);
}

void PhosphorusChemistryLight::Hide() {
  LaboratoryInstrumentBase::Hide();
  Platform::Object::Destroy(GameObject());
}

void PhosphorusChemistryLight::ClickOnLight() {
  _lightIsOn = !_lightIsOn;
  if (!_lightIsOn) {
    _onLightOffEvent.Invoke();
    if (_animator) {
      _animator->SetFloat(DarknessParamName, 1.0f);
      _animator->SetBool(LampOnParamName, false);
    }
    _lightOffTween.Kill();
    const Platform::Ref<PhosphorusChemistryLight> self(this);
    // The delayed call toggles rather than sets, so switching on by hand must cancel it: off at 0
    // s and on at 3 s would otherwise go dark again at 8 s with the default delay.
    _lightOffTween = Platform::Tweens::DelayedCall(_lightsOffDelay, [self] {
      if (self) self->ClickOnLight();
    });
    return;
  }
  _lightOffTween.Kill();
  if (_animator) {
    _animator->SetBool(LampOnParamName, true);
    _animator->SetFloat(DarknessParamName, 0.0f);
  }
  _onLightOnEvent.Invoke();
}

void PhosphorusChemistryLight::ClickOnChar() {
  // Taps in the dark, or during a running phrase, are dropped and not queued.
  if (!_lightIsOn || _phraseAudioInfo.IsPlaying()) return;
  if (_animator) _animator->SetTrigger(TapTrigger);
  _phraseAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(_phosphorusPhraseClip);
}

void PhosphorusChemistryLight::OnDestroy() { _lightOffTween.Kill(); }

}  // namespace Velmoor::App::Chemistry
