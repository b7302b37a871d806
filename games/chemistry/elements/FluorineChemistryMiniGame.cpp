/*
 * Turns the handle's total rotation into the push animation and, at the target angle, makes way
 * for the catch. The rotator's enabled flag is the gate: Awake clears it, OnStartRotatingHandler
 * sets it, and CompletePush clears it again, after which Update returns early.
 */
#include "games/chemistry/elements/FluorineChemistryMiniGame.h"

#include "framework/engine/sound/SoundUtil.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/RotatorHandlerUI.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

void FluorineChemistryMiniGame::Awake() {
  if (_rotator) _rotator->SetEnabled(false);
}

void FluorineChemistryMiniGame::OnStartRotatingHandler() {
  if (!_rotator) return;
  _rotator->SetEnabled(true);
  if (_animator) _animator->SetBool(ShowTip, true);
  _lastRotation = _rotator->TotalRotation;
}

void FluorineChemistryMiniGame::Update() {
  if (!_rotator || !_rotator->Enabled()) return;
  const float total = _rotator->TotalRotation;
  const float target = _targetRotationAngle;
  const bool held = _rotator->IsHavingInput();
  if (held) {
    if (!_audioInfo.IsPlaying()) _audioInfo = Quarn::Sound::SoundUtil::PlayInstance(_pushCharSound);
  } else if (_audioInfo.IsPlaying()) {
    _audioInfo.Stop();
  }
  // This value stands for a wrong-way turn; for a right-way one the write further down replaces it
  // in the same frame.
  if (_animator) _animator->SetFloat(TubePush, target != 0.0f ? total / target : 0.0f);
  // The push runs the way the target lies: a turn the other way never completes it.
  const bool rightWay = target < 0.0f ? total < 0.0f : total > 0.0f;
  // The tip stays until the held handle has moved from the rotation noted in
  // OnStartRotatingHandler.
  if (held && total != _lastRotation) {
    _lastRotation = total;
    if (_animator) _animator->SetBool(ShowTip, false);
  }
  // Halfway to -1440, a total of -720 gives 0.2 + 0.8 × 0.5 = 0.6.
  if (rightWay && _animator)
    _animator->SetFloat(TubePush, _pushParamStart + (1.0f - _pushParamStart) * total / target);
  const bool complete = target < 0.0f ? total <= target : total >= target;
  if (complete) CompletePush();
}

// The sound is stopped here because Update no longer reaches its own Stop once the rotator is off.
void FluorineChemistryMiniGame::CompletePush() {
  _pushComplete = true;
  _audioInfo.Stop();
  _rotator->SetEnabled(false);
  if (_characterCollider) _characterCollider->SetActive(true);
}

// Killing the earlier call makes a second catch within the delay restart it instead of raising the
// event twice.
void FluorineChemistryMiniGame::OnCatched() {
  _finishCall.Kill();
  _finishCall = Platform::Tweens::DelayedCall(_finishDelay, [] {
    if (const auto informer = Platform::Object::FindObjectOfType<ChemistryMiniGameInformer>())
      informer->OnElementCatched.Raise(informer);
  });
}

void FluorineChemistryMiniGame::OnDestroy() {
  _audioInfo.Stop();
  _finishCall.Kill();
}

}  // namespace Velmoor::App::Chemistry
