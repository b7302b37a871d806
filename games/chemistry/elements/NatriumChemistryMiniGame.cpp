/*
 * Counts taps on the crystals and sends the character from one to the next until it can be caught.
 * _tapCount holds the hits on the current crystal and _runCount the runs made so far;
 * OnCrystalClick advances both, and ShowHand works out from _runCount where to point. The tutorial
 * routine is started in Awake and runs beside the taps.
 */
#include "games/chemistry/elements/NatriumChemistryMiniGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

void NatriumChemistryMiniGame::Awake() {
  for (const auto& crystal : _crystals)
    if (crystal) crystal->SetActive(false);
  HideHand();
  StartCoroutine(Tutorial());
}

void NatriumChemistryMiniGame::OnCrystalClick(const Platform::Ref<Platform::GameObject>& crystal) {
  const auto found = std::find(_crystals.begin(), _crystals.end(), crystal);
  if (found == _crystals.end()) {
    Quarn::LogUtil::LogError(*this, "A tapped sodium crystal is not one of the experiment's");
    return;
  }
  const int n = static_cast<int>(found - _crystals.begin()) + 1;
  // The count before this tap is the index, so the first hit plays sound 0. Past the end of the
  // list a tap is silent but still counts.
  if (_tapCount < static_cast<int>(_crystalHitSounds.size()))
    _crystalHitAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(
        _crystalHitSounds[static_cast<std::size_t>(_tapCount)]);
  if (_animator) _animator->SetTrigger(Base::Format(TapCrystalTrigger, n));
  _tapCount += 1;
  if (_tapCount < TapsPerCrystal) return;
  Quarn::Sound::SoundUtil::PlayInstance(_crystalDestroyedSound);
  crystal->SetActive(false);
  // Two runs lead to the third crystal; breaking that one opens the catch instead of starting
  // another run.
  if (_runCount == 2) {
    if (_characterCollider) _characterCollider->SetActive(true);
    return;
  }
  // The handle is kept so that OnStartIdleInCrystal can stop the run sound on arrival.
  _audioInfo = Quarn::Sound::SoundUtil::PlayInstance(_runSound);
  _runCount += 1;
  _tapCount = 0;
  if (_animator) _animator->SetTrigger(NextTrigger);
}

void NatriumChemistryMiniGame::OnStartIdleInCrystal(
    const Platform::Ref<Platform::Object>& /*crystal*/) {
  _audioInfo.Stop();
}

void NatriumChemistryMiniGame::OnCaught() {
  _isCaught = true;
  _finishCall.Kill();
  // The informer is looked up when the delay ends, so the callback holds no reference to this
  // object.
  _finishCall = Platform::Tweens::DelayedCall(_finishDelay, [] {
    if (const auto informer = Platform::Object::FindObjectOfType<ChemistryMiniGameInformer>())
      informer->CommandFinish();
  });
}

void NatriumChemistryMiniGame::ShowHand() {
  // The crystals are visited from the end of the list: after 0, 1 and 2 runs the index is 2, 1 and
  // 0.
  const int index = 2 - _runCount;
  if (!_hand || index < 0 || index >= static_cast<int>(_crystals.size())) return;
  if (const auto& crystal = _crystals[static_cast<std::size_t>(index)])
    _hand->Transform()->SetPosition(crystal->Transform()->Position());
  _hand->SetActive(true);
}

void NatriumChemistryMiniGame::HideHand() {
  if (_hand) _hand->SetActive(false);
}

Platform::Routine NatriumChemistryMiniGame::Tutorial() {
  // The callbacks are called while the routine waits and may find the object gone, so they test
  // self first.
  const Platform::Ref<NatriumChemistryMiniGame> self(this);
  Platform::Routine wait = Velmoor::Onboarding::Tutorial::WaitInactivity(
      HintDelay,
      [self] { return self && (self->_crystalHitAudioInfo.IsPlaying() || self->_isCaught); },
      [self] {
        if (self) self->ShowHand();
      },
      [self] {
        if (self) self->HideHand();
      },
      [self] { return !self || self->_runCount >= 3 || self->_isCaught; });
  co_await std::move(wait);
  HideHand();
}

void NatriumChemistryMiniGame::OnDestroy() {
  _audioInfo.Stop();
  _finishCall.Kill();
}

}  // namespace Velmoor::App::Chemistry
