/*
 * Runs a glass that is filled, jumped into and flushed, with Update advancing whichever step
 * _natriumState names. Player and animation events set flags, colliders, triggers and the state;
 * the per-frame methods turn these into levels, sounds and animator parameters. _waterLevel is how
 * full the glass is and _waterNatriumLevel how far the character has dissolved, both from 0 to 1.
 * OnStandingStart begins a round, from Awake and again once a flush has emptied the glass. The
 * Tutorial coroutine moves the hand on its own, by watching the same fields.
 */
#include "games/chemistry/elements/NatriumWaterChemistryMiniGame.h"

#include <algorithm>
#include <utility>

#include "framework/engine/sound/SoundUtil.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

namespace {

using Natrium = NatriumWaterChemistryMiniGame;
using Quarn::Sound::SoundUtil;

void SetCollider(const Platform::Ref<Platform::Collider2D>& collider, bool enabled) {
  if (collider) collider->SetEnabled(enabled);
}

}  // namespace

void NatriumWaterChemistryMiniGame::Awake() {
  HideHand();
  SetCollider(_buttonCollider, false);
  OnStandingStart();
}

// A missing animator just drops the write in these three wrappers, so levels and states work
// without one.
void NatriumWaterChemistryMiniGame::SetFloat(const char* name, float value) const {
  if (_animator) _animator->SetFloat(name, value);
}

void NatriumWaterChemistryMiniGame::SetBool(const char* name, bool value) const {
  if (_animator) _animator->SetBool(name, value);
}

void NatriumWaterChemistryMiniGame::SetTrigger(const char* name) const {
  if (_animator) _animator->SetTrigger(name);
}

// Killing the pending call leaves one hint waiting at a time. The lambda keeps the bare trigger
// pointer until the delay is over, so the text must live that long, as the class's string
// constants do.
void NatriumWaterChemistryMiniGame::ScheduleHint(float delay, const char* trigger) {
  _hintTween.Kill();
  const Platform::Ref<Natrium> self(this);
  _hintTween = Platform::Tweens::DelayedCall(delay, [self, trigger] {
    if (self) self->SetTrigger(trigger);
  });
}

// Leaves _waterLevel alone: a flush has already brought it to 0. The collider must come back on
// here because both the jump and the flush switch it off.
void NatriumWaterChemistryMiniGame::OnStandingStart() {
  _isStanding = true;
  _waterNatriumLevel = 0.0f;
  SetFloat(NaWaterLevel, 0.0f);
  _natriumState = NatriumState::Standing;
  SetCollider(_characterCollider, true);
  ScheduleHint(_valveHintDelay, ShowCraneHint);
}

void NatriumWaterChemistryMiniGame::Show() {
  LaboratoryInstrumentBase::Show();
  if (_natriumState == NatriumState::Standing) ScheduleHint(_valveHintDelay, ShowCraneHint);
}

void NatriumWaterChemistryMiniGame::Hide() {
  LaboratoryInstrumentBase::Hide();
  _waterFlowInfo.Stop();
  Platform::Object::Destroy(GameObject());
}

void NatriumWaterChemistryMiniGame::Play() {
  LaboratoryInstrumentBase::Play();
  StartCoroutine(Tutorial());
}

void NatriumWaterChemistryMiniGame::OnValveDragStart() { _isOpeningValve = true; }

void NatriumWaterChemistryMiniGame::OnValveDragEnd() { _isOpeningValve = false; }

// The state stays Standing during the jump, so the valve keeps working until
// OnCharacterTouchedWater decides. Clearing _isStanding ends the tutorial's jump step and later
// makes UpdateFlushing send the character back.
void NatriumWaterChemistryMiniGame::OnCharacterClick() {
  _isStanding = false;
  SetTrigger(NaJump);
  SetCollider(_characterCollider, false);
}

void NatriumWaterChemistryMiniGame::OnCharacterTouchedWater() {
  // With the default threshold of 0.5, a level of 0.5 dissolves the character, 0.3 gives the water
  // sound and 0 the glass sound; the last two leave the state at Standing.
  if (_waterLevel >= _waterMediumLevel) {
    _audioInfo = SoundUtil::PlayInstance(_dissolvedInWaterSound);
    _natriumState = NatriumState::Dissolving;
    SetBool(NaSwim, true);
    return;
  }
  SoundUtil::PlayInstance(_waterLevel > 0.0f ? _touchedWaterSound : _touchedGlassSound);
}

void NatriumWaterChemistryMiniGame::EnableFlushButton(bool withTip) {
  SetCollider(_buttonCollider, true);
  SetBool(WaterDischargeButtonEnabled, true);
  if (withTip) ScheduleHint(_buttonHintDelay, ShowButtonHint);
}

void NatriumWaterChemistryMiniGame::OnFlushClick() {
  SetCollider(_characterCollider, false);
  SetCollider(_buttonCollider, false);
  _hintTween.Kill();
  SetTrigger(WaterDischargeButtonPressed);
  _natriumState = NatriumState::Flushing;
  // Inflow and flush share this handle, so the old sound must stop before the handle is
  // overwritten.
  _waterFlowInfo.Stop();
  _waterFlowInfo = SoundUtil::PlayInstance(_waterFlushSound);
}

void NatriumWaterChemistryMiniGame::Update() {
  const float deltaTime = Platform::Time::DeltaTime();
  switch (_natriumState) {
    case NatriumState::Flushing:
      UpdateFlushing(deltaTime);
      break;
    case NatriumState::Dissolving:
      UpdateDissolving(deltaTime);
      break;
    case NatriumState::Dissolved:
      break;
    case NatriumState::Standing:
      UpdateStanding(deltaTime);
      break;
  }
}

void NatriumWaterChemistryMiniGame::UpdateFlushing(float deltaTime) {
  // With the default 2 s, a 0.1 s frame takes off 0.05, so a half-full glass needs 1 s. A time of
  // zero or less subtracts the whole level at once.
  _waterLevel -= _flushingTime > 0.0f ? deltaTime / _flushingTime : _waterLevel;
  if (_waterLevel <= 0.0f) {
    _waterFlowInfo.Stop();
    _waterLevel = 0.0f;
    SetFloat(NaWaterLevel, 0.0f);
    SetBool(WaterDischargeButtonEnabled, false);
    SetBool(NaSwim, false);
    // A character already standing needs no way back, but the glass must be ready to fill
    // again: staying in Flushing would repeat this end every frame until the next tap.
    if (!_isStanding) SetTrigger(NaBackToStart);
    OnStandingStart();
  }
  SetFloat(WaterCapLevel, _waterLevel);
}

void NatriumWaterChemistryMiniGame::UpdateDissolving(float deltaTime) {
  // With the default 3 s, a 0.03 s frame adds 0.01. The clamp gives the test below an exact 1 to
  // end on; a duration of zero or less finishes in one frame.
  _waterNatriumLevel =
      _waterNatriumLevelIncrease > 0.0f
          ? std::min(1.0f, _waterNatriumLevel + deltaTime / _waterNatriumLevelIncrease)
          : 1.0f;
  SetFloat(NaWaterLevel, _waterNatriumLevel);
  if (_waterNatriumLevel < 1.0f) return;
  _audioInfo.Stop();
  _natriumState = NatriumState::Dissolved;
  SetBool(NaSwim, false);
  EnableFlushButton(true);
}

// The valve changes the rate and the rate fills the glass. With _waterIncrease 1, holding for 1 s
// brings the rate to 1 and the level to about 0.5; after letting go, the inflow takes another
// second to die down and adds roughly 0.5 more.
void NatriumWaterChemistryMiniGame::UpdateStanding(float deltaTime) {
  const float before = _waterFlowRate;
  if (_isOpeningValve) {
    if (!_waterFlowInfo.IsPlaying()) _waterFlowInfo = SoundUtil::PlayInstance(_waterFlowSound);
    if (_waterLevel < 1.0f)
      _waterFlowRate = std::min(1.0f, _waterFlowRate + deltaTime * _waterIncrease);
  } else if (_waterFlowRate > 0.0f) {
    _waterFlowRate = std::max(0.0f, _waterFlowRate - deltaTime * _waterIncrease);
  }
  if (_waterFlowRate == 0.0f) _waterFlowInfo.Stop();
  // At a steady rate the valve neither turns nor sounds, though water keeps running.
  const bool changed = _waterFlowRate != before;
  if (changed && _waterFlowRate > 0.0f) {
    if (!_valveTurnSoundInfo.IsPlaying())
      _valveTurnSoundInfo = SoundUtil::PlayInstance(_valveTurnSound);
    if (_valveBone) {
      const float turn = _waterFlowRate * ValveTurnSpeed * deltaTime;
      _valveBone->Rotate(Platform::Vector3(0.0f, 0.0f, _waterFlowRate > before ? -turn : turn));
    }
  } else {
    _valveTurnSoundInfo.Stop();
  }
  // The frame in which the rate drops to 0 must still pass here, or the animator would keep the
  // last positive WaterFlowStrength.
  if (_waterFlowRate > 0.0f || changed) {
    _waterLevel = std::min(1.0f, _waterLevel + _waterFlowRate * deltaTime);
    if (_waterLevel >= 1.0f) _isOpeningValve = false;
    SetFloat(WaterFlowStrength, _waterFlowRate);
    SetFloat(WaterCapLevel, _waterLevel);
  }
}

void NatriumWaterChemistryMiniGame::ShowHandAt(const Platform::Ref<Platform::Transform>& at) {
  if (!_hand) return;
  if (at) _hand->Transform()->SetPosition(at->Position());
  _hand->SetActive(true);
}

void NatriumWaterChemistryMiniGame::HideHand() {
  if (_hand) _hand->SetActive(false);
}

// The steps run strictly in turn: valve, character, flush button. Each step's last lambda says
// when it is done, and also ends it once the object is gone.
Platform::Routine NatriumWaterChemistryMiniGame::Tutorial() {
  using Velmoor::Onboarding::Tutorial;
  const Platform::Ref<Natrium> self(this);
  Platform::Routine valve = Tutorial::WaitInactivity(
      6.0f, [self] { return self && self->_valveTurnSoundInfo.IsPlaying(); },
      [self] {
        if (self) self->ShowHandAt(self->_valveBone);
      },
      [self] {
        if (self) self->HideHand();
      },
      [self] { return !self || self->_waterLevel > 0.0f; });
  co_await std::move(valve);
  HideHand();
  Platform::Routine jump = Tutorial::WaitInactivity(
      5.0f, {},
      [self] {
        if (self && self->_characterCollider)
          self->ShowHandAt(self->_characterCollider->Transform());
      },
      {}, [self] { return !self || !self->_isStanding; });
  co_await std::move(jump);
  HideHand();
  Platform::Routine flush = Tutorial::WaitInactivity(
      8.0f, {},
      [self] {
        if (self && self->_buttonCollider) self->ShowHandAt(self->_buttonCollider->Transform());
      },
      {}, [self] { return !self || self->_waterLevel < self->_waterMediumLevel; });
  co_await std::move(flush);
  HideHand();
}

void NatriumWaterChemistryMiniGame::OnDestroy() {
  _waterFlowInfo.Stop();
  _valveTurnSoundInfo.Stop();
  _audioInfo.Stop();
  _hintTween.Kill();
}

}  // namespace Velmoor::App::Chemistry
