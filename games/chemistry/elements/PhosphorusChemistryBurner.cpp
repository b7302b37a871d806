/*
 * Moves two rates, burning and red, towards the heat of the burner found among the parents, and
 * feeds them to the animator and the burning sound. The glass flag, set by animation events and
 * taps, picks which rate may grow; Update does the rest each frame.
 */
#include "games/chemistry/elements/PhosphorusChemistryBurner.h"

#include <limits>

#include "framework/engine/sound/SoundUtil.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace Velmoor::App::Chemistry {

namespace {

// No speed limit applies, hence the infinity. Both rates can share one velocity because a frame
// moves just one of them.
float Smooth(float current, float target, float& velocity) {
  return Platform::Mathf::SmoothDamp(
      current, target, velocity, PhosphorusChemistryBurner::SmoothTime,
      std::numeric_limits<float>::infinity(), Platform::Time::DeltaTime());
}

}  // namespace

void PhosphorusChemistryBurner::Start() {
  _burner = GetComponentInParent<ChemistryBurner>(true);
  // Without a burner Update returns at once, so both rates stay at 0.
  if (!_burner) return;
  const Platform::Ref<PhosphorusChemistryBurner> self(this);
  _lostFocus = _burner->OnStartLostFocus.Subscribe([self](LaboratoryInstrumentBase&) {
    if (self) self->StopBurning();
  });
}

void PhosphorusChemistryBurner::OnInGlass() {
  _isInGlass = true;
  if (_glassButton) _glassButton->SetActive(false);
}

void PhosphorusChemistryBurner::OnOutOfGlass() {
  _isInGlass = false;
  if (_glassButton) _glassButton->SetActive(true);
}

void PhosphorusChemistryBurner::OnCharClick() {
  if (_isInGlass) {
    OnOutOfGlass();
    if (_animator) _animator->SetTrigger(GlassTrigger);
    return;
  }
  // At a rate of 0.15 the element is already too hot to speak, yet still too low for the loop to
  // start.
  if (_burningRate > QuietRate || _phraseAudioInfo.IsPlaying()) return;
  if (_animator) _animator->SetTrigger(TapTrigger);
  _phraseAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(_phosphorusPhraseClip);
}

void PhosphorusChemistryBurner::Update() {
  if (!_burner || _burner->IsPaused() || _burner->IsChangingFocus()) return;
  const float heat = _burner->HeatIntensity();
  if (_isInGlass) {
    // Going under the glass at 0.8, the burning rate first falls to 0.05 or less and is then left
    // there while the red rate climbs to the heat.
    if (_burningRate > SwitchRate)
      _burningRate = Smooth(_burningRate, 0.0f, _velocity);
    else
      _redRate = Smooth(_redRate, heat, _velocity);
  } else {
    if (_redRate > SwitchRate)
      _redRate = Smooth(_redRate, 0.0f, _velocity);
    else
      _burningRate = Smooth(_burningRate, heat, _velocity);
  }
  const bool playing = _burningAudioInfo.IsPlaying();
  // Losing focus stops the loop but not the rate, so a rate still above SoundRate starts it again
  // once Update gets past its first check.
  if (_burningRate > SoundRate && !playing) {
    _burningAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(
        _burningSound, Platform::Vector3(0, 0, 0), std::nullopt, true);
  } else if (_burningRate <= SoundRate && playing) {
    StopBurning();
  }
  if (_animator) {
    _animator->SetFloat(FireIntensityParamName, _burningRate);
    _animator->SetFloat(RedIntensityParamName, _redRate);
  }
}

void PhosphorusChemistryBurner::StopBurning() { _burningAudioInfo.Stop(); }

void PhosphorusChemistryBurner::OnDestroy() {
  StopBurning();
  _lostFocus.Dispose();
}

}  // namespace Velmoor::App::Chemistry
