/*
 * Simulates a water tank in which calcium leaves a deposit. Crane taps raise the water level
 * through a tween, ReportCalciumInWater marks the element as immersed, and Update then grows the
 * deposit up to a limit set by the water. Once the deposit is nearly full, the discharge button
 * drains the tank and resets the cycle. Water level, deposit level and the immersed flag are
 * shared by tweens, Update, animators and the tutorial, so a change to one affects them all.
 */
#include "games/chemistry/elements/CalciumWaterChemistryMiniGame.h"

#include <algorithm>
#include <utility>

#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"

namespace Velmoor::App::Chemistry {

namespace {

using Extensions = Velmoor::Lib::Extensions::Extensions;
using Calcium = CalciumWaterChemistryMiniGame;

constexpr float kBurstSeconds = 2.0f;
// Level gained per second at full flow. As the flow falls from 1 during the 2 s burst, one tap
// adds less than 0.2.
constexpr float kBurstFill = 0.1f;
constexpr float kValveTurn = 30.0f;
constexpr float kValveSeconds = 0.5f;
constexpr float kDischargeSeconds = 1.0f;
constexpr float kFullCalcification = 0.99f;
constexpr float kCalcifyingWater = 0.1f;
constexpr float kCraneActivity = 0.1f;

int CalciumHash(const char* name) { return Platform::Animator::StringToHash(name); }

void StartLoop(const Platform::Ref<BlendableVolumeChanger>& sound) {
  if (!sound) return;
  if (const auto source = sound->AudioSource()) source->Play();
}

void Blend(const Platform::Ref<BlendableVolumeChanger>& sound, float volume) {
  if (sound) sound->SetBlendVolume(0, volume);
}

}  // namespace

float CalciumWaterChemistryMiniGame::MaxCalcifiedLevelForWaterLevel() const {
  // Water at 0.2 allows a deposit of 0.5; from 0.4 upwards the full 1 is allowed, so the tank need
  // not be full.
  return std::min(2.5f * _waterCapLevel, 1.0f);
}

void CalciumWaterChemistryMiniGame::Start() {
  LaboratoryInstrumentBase::Start();
  HideHand();
  const Platform::Ref<Calcium> self(this);
  if (_craneButton) {
    _craneUp = _craneButton->PointerUp.Subscribe([self](Platform::PointerEventData& data) {
      if (self) self->ClickOnCrane(data);
    });
  }
  if (_waterDischargeButton) {
    _dischargeClick =
        _waterDischargeButton->PointerClick.Subscribe([self](Platform::PointerEventData& data) {
          if (self) self->ClickOnWaterDischargeButton(data);
        });
  }
  StartCoroutine(Tutorial());
}

void CalciumWaterChemistryMiniGame::Show() {
  LaboratoryInstrumentBase::Show();
  // Counting from the moment of showing gives the player a whole interval before the first crane
  // hint.
  _clickOnCraneTime = Platform::Time::Time();
  // These sources are started once here; Update then only changes their volume, with 0 for
  // silence.
  StartLoop(_calcifiedSound);
  StartLoop(_waterFlowSound);
  StartLoop(_rotateSound);
}

void CalciumWaterChemistryMiniGame::Hide() {
  LaboratoryInstrumentBase::Hide();
  // The tweens write to this object, so they are stopped before it is destroyed.
  _waterSequence.Kill();
  _waterDischargeSequence.Kill();
  Platform::Object::Destroy(GameObject());
}

// Sets only the flag: the deposit starts growing in Update, and the tutorial leaves its second
// phase when it sees it.
void CalciumWaterChemistryMiniGame::ReportCalciumInWater() { _calciumInWater = true; }

void CalciumWaterChemistryMiniGame::UpdateAnimator(
    const Platform::Ref<Platform::Animator>& animator) {
  // The hashes are computed on the first call and shared by all instances.
  static const int flow = CalciumHash(WaterFlowStrength), level = CalciumHash(WaterCapLevel),
                   calcified = CalciumHash(CalcifiedLevel),
                   discharge = CalciumHash(WaterDischargeButtonEnabled);
  Extensions::TrySetFloat(animator, flow, _waterFlowStrength);
  Extensions::TrySetFloat(animator, level, _waterCapLevel);
  Extensions::TrySetFloat(animator, calcified, _calcifiedLevel);
  Extensions::TrySetBool(animator, discharge, _calcifiedLevel > kFullCalcification);
}

void CalciumWaterChemistryMiniGame::RefreshAnimators() {
  if (ElementAnimators) UpdateAnimators(*ElementAnimators);
}

void CalciumWaterChemistryMiniGame::ClickOnCrane(Platform::PointerEventData& /*data*/) {
  // A full tank ignores the crane; only the discharge lowers the level again.
  if (_waterCapLevel >= 1.0f) return;
  _clickOnCraneTime = Platform::Time::Time();
  // A new tap replaces the running burst, so quick taps restart the flow at 1 and do not add up.
  _waterSequence.Kill();
  _waterFlowStrength = 1.0f;
  const Platform::Ref<Calcium> self(this);
  Platform::Sequence sequence = Platform::Tweens::Sequence().Append(Platform::Tweens::To(
      [self](float value) {
        if (!self) return;
        self->_waterFlowStrength = value;
        // Scaling by frame time keeps the gain independent of the frame rate: strength 0.5 over a
        // 0.02 s frame adds 0.5 * 0.1 * 0.02 = 0.001.
        self->_waterCapLevel = std::clamp(
            self->_waterCapLevel + value * kBurstFill * Platform::Time::DeltaTime(), 0.0f, 1.0f);
        self->RefreshAnimators();
      },
      1.0f, 0.0f, kBurstSeconds));
  if (_valveBone) {
    // Join turns the valve during the first 0.5 s of the flow, and the appended turn brings it
    // back after the 2 s burst. Both are relative, so in a finished sequence they cancel out.
    sequence.Join(Platform::Tweens::LocalRotate(_valveBone, Platform::Vector3(0, 0, -kValveTurn),
                                                kValveSeconds, Platform::RotateMode::FastBeyond360)
                      .SetRelative());
    sequence.Append(Platform::Tweens::LocalRotate(_valveBone, Platform::Vector3(0, 0, kValveTurn),
                                                  kValveSeconds,
                                                  Platform::RotateMode::FastBeyond360)
                        .SetRelative());
  }
  _waterSequence = sequence.SetTarget(Platform::Ref<Platform::Object>(GameObject()));
  RefreshAnimators();
}

void CalciumWaterChemistryMiniGame::ClickOnWaterDischargeButton(
    Platform::PointerEventData& /*data*/) {
  if (!_calciumInWater || _calcifiedLevel < kFullCalcification) return;
  // Clearing the flag at once blocks a second tap during the drain, stops Update from growing the
  // deposit and ends the tutorial's last phase.
  _calciumInWater = false;
  _clickOnCraneTime = Platform::Time::Time();
  StartLoop(_releaseWaterSound);
  _waterDischargeSequence.Kill();
  const Platform::Ref<Calcium> self(this);
  _waterDischargeSequence = Platform::Tweens::Sequence()
                                .Append(Platform::Tweens::To(
                                    [self](float value) {
                                      if (!self) return;
                                      self->_waterCapLevel = value;
                                      // The draining water fades with its level; the inflow's
                                      // sound is the frame's own (silent without inflow).
                                      Blend(self->_releaseWaterSound,
                                            self->VolumeMultiplyer * value);
                                      self->RefreshAnimators();
                                    },
                                    _waterCapLevel, 0.0f, kDischargeSeconds))
                                .AppendCallback([self] {
                                  if (!self) return;
                                  if (self->_releaseWaterSound)
                                    if (const auto source = self->_releaseWaterSound->AudioSource())
                                      source->Stop();
                                  self->_calciumInWater = false;
                                  // The deposit is cleared only after the drain, so it stays
                                  // visible while the water falls.
                                  self->_calcifiedLevel = 0.0f;
                                  self->RefreshAnimators();
                                  if (self->_animator) {
                                    self->_animator->SetTrigger(CaBackToStart);
                                    // A jump trigger still pending would otherwise fire after the
                                    // return to the start.
                                    self->_animator->ResetTrigger(CaJump);
                                  }
                                })
                                .SetTarget(Platform::Ref<Platform::Object>(GameObject()));
}

void CalciumWaterChemistryMiniGame::Update() {
  Blend(InstrumentAudioSource ? InstrumentAudioSource->GetComponent<BlendableVolumeChanger>()
                              : Platform::Ref<BlendableVolumeChanger>(),
        VolumeMultiplyer);
  // Any flow is heard at 0.3 or more: strength 0.5 gives 0.65 before the multiplier, while no flow
  // gives silence.
  const float flowVolume =
      _waterFlowStrength > 0.0f ? (0.7f * _waterFlowStrength + 0.3f) * VolumeMultiplyer : 0.0f;
  Blend(_waterFlowSound, flowVolume);
  Blend(_rotateSound, flowVolume);
  // Immersion alone is not enough; the water must also stand above 0.1 before the deposit grows or
  // is heard.
  const bool calcifying = _calciumInWater && _waterCapLevel > kCalcifyingWater;
  Blend(_calcifiedSound, calcifying ? (0.7f * _calcifiedLevel + 0.3f) * VolumeMultiplyer : 0.0f);

  const float now = Platform::Time::Time();
  if (calcifying && 2.5f * _waterCapLevel > _calcifiedLevel) {
    const float m = MaxCalcifiedLevelForWaterLevel();
    // Holds the deposit low until the water allows a nearly full one. Water at 0.2 gives m = 0.5
    // and a cap of 0.2 + 0.15 * 0.5 = 0.275; water at 0.4 gives m = 1 and a cap of 1.
    const float cap = (m > 0.2f && m < kFullCalcification) ? 0.2f + 0.15f * m : m;
    _calcifiedLevel =
        std::clamp(_calcifiedLevel + CalcificationSpeed * Platform::Time::DeltaTime(), 0.0f, cap);
    RefreshAnimators();
    _clickOnDischargeWaterButtonTime = now;
  }
  if (_waterCapLevel < 1.0f && now > _clickOnCraneTime + HintInterval) {
    // Restarting the time makes the hint come once per interval and not on every frame.
    _clickOnCraneTime = now;
    if (_animator) _animator->SetTrigger(ShowCraneHint);
  }
  if (_calciumInWater && _calcifiedLevel >= 1.0f &&
      now > _clickOnDischargeWaterButtonTime + HintInterval) {
    _clickOnDischargeWaterButtonTime = now;
    if (_animator) _animator->SetTrigger(ShowButtonHint);
  }
}

void CalciumWaterChemistryMiniGame::ShowHandAt(const Platform::Ref<Platform::Transform>& at) {
  if (!_hand) return;
  // Without a target the hand appears where it last stood.
  if (at) _hand->Transform()->SetPosition(at->Position());
  _hand->SetActive(true);
}

void CalciumWaterChemistryMiniGame::HideHand() {
  if (_hand) _hand->SetActive(false);
}

Platform::Routine CalciumWaterChemistryMiniGame::Tutorial() {
  using Velmoor::Onboarding::Tutorial;
  const Platform::Ref<Calcium> self(this);
  const auto hide = [self] {
    if (self) self->HideHand();
  };
  Platform::Routine fill = Tutorial::WaitInactivity(
      6.0f,
      [self] { return self && Platform::Time::Time() - self->_clickOnCraneTime < kCraneActivity; },
      [self] {
        if (self && self->_craneButton) self->ShowHandAt(self->_craneButton->Transform());
      },
      hide, [self] { return !self || self->MaxCalcifiedLevelForWaterLevel() >= 1.0f; });
  co_await std::move(fill);
  // The phase may end while the hand is showing. The two later phases pass no hide step at all, so
  // this call after each of them is what removes it.
  HideHand();
  Platform::Routine jump = Tutorial::WaitInactivity(
      5.0f, {},
      [self] {
        if (self) self->ShowHandAt(self->_elementNotInWater);
      },
      {}, [self] { return !self || self->_calciumInWater; });
  co_await std::move(jump);
  HideHand();
  Platform::Routine discharge = Tutorial::WaitInactivity(
      8.0f, {},
      [self] {
        if (self && self->_waterDischargeButton)
          self->ShowHandAt(self->_waterDischargeButton->Transform());
      },
      {}, [self] { return !self || !self->_calciumInWater; });
  co_await std::move(discharge);
  HideHand();
}

void CalciumWaterChemistryMiniGame::OnDestroy() {
  // Covers destruction that did not go through Hide. The subscriptions are released here too,
  // since the buttons would otherwise keep calling handlers of a destroyed object.
  _waterSequence.Kill();
  _waterDischargeSequence.Kill();
  _craneUp.Dispose();
  _dischargeClick.Dispose();
}

}  // namespace Velmoor::App::Chemistry
