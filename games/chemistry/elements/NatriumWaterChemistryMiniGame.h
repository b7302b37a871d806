#pragma once
// Sodium's instrument in the laboratory: a glass under a valve. While the valve is held the
// inflow rises at _waterIncrease a second (and falls at that rate once let go, so the water
// still rises a little), filling the glass up to full, where the valve counts as let go. A tap
// makes the character jump in; with at least _waterMediumLevel of water it dissolves over
// _waterNatriumLevelIncrease seconds (less water only splashes), then the flush button empties
// the glass (_flushingTime for a full one) and the character goes back to its start:
// Standing → Dissolving → Dissolved → Flushing → Standing. Hints and the tutorial hand lead
// through it. It has no end and reports nothing; the laboratory makes a new one on every visit
// and it destroys itself when hidden.

#include <cstdint>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::App::Chemistry {

class NatriumWaterChemistryMiniGame final : public LaboratoryInstrumentBase {
 public:
  enum class NatriumState : std::int32_t {
    Standing = 0,
    Dissolving = 1,
    Dissolved = 2,
    Flushing = 3
  };

  static constexpr const char* NaWaterLevel = "NaWaterLevel";
  static constexpr const char* NaSwim = "NaSwim";
  static constexpr const char* NaJump = "NaJump";
  static constexpr const char* NaBackToStart = "NaBackToStart";
  static constexpr const char* WaterFlowStrength = "WaterFlowStrength";
  static constexpr const char* WaterCapLevel = "WaterCapLevel";
  static constexpr const char* WaterDischargeButtonEnabled = "WaterDischargeButtonEnabled";
  static constexpr const char* WaterDischargeButtonPressed = "WaterDischargeButtonPressed";
  static constexpr const char* ShowCraneHint = "ShowCraneHint";
  static constexpr const char* ShowButtonHint = "ShowButtonHint";
  // Degrees the valve turns per second at full inflow.
  static constexpr float ValveTurnSpeed = 500.0f;

  NatriumWaterChemistryMiniGame() = default;

  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Custom;
  }
  void Play() override;
  void Show() override;
  void Hide() override;

  void OnValveDragStart();
  void OnValveDragEnd();
  void OnCharacterClick();
  // The asset's event when the jumping character reaches the glass.
  void OnCharacterTouchedWater();
  void OnStandingStart();
  void OnFlushClick();
  void EnableFlushButton(bool withTip);

  NatriumState State() const noexcept { return _natriumState; }
  float WaterLevel() const noexcept { return _waterLevel; }
  float WaterFlowRate() const noexcept { return _waterFlowRate; }
  float Dissolved() const noexcept { return _waterNatriumLevel; }
  bool IsOpeningValve() const noexcept { return _isOpeningValve; }
  bool IsStanding() const noexcept { return _isStanding; }

  // The document's fields.
  float _waterIncrease = 1.0f;
  float _waterMediumLevel = 0.5f;
  float _waterNatriumLevelIncrease = 3.0f;
  float _flushingTime = 2.0f;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Collider2D> _characterCollider;
  Platform::Ref<Platform::Collider2D> _buttonCollider;
  Platform::Ref<Platform::Transform> _valveBone;
  float _valveHintDelay = 6.0f;
  float _buttonHintDelay = 6.0f;
  Platform::Ref<Platform::GameObject> _hand;
  Quarn::Sound::Sound::SoundData _waterFlowSound;
  Quarn::Sound::Sound::SoundData _valveTurnSound;
  Quarn::Sound::Sound::SoundData _waterFlushSound;
  Quarn::Sound::Sound::SoundData _touchedGlassSound;
  Quarn::Sound::Sound::SoundData _touchedWaterSound;
  Quarn::Sound::Sound::SoundData _dissolvedInWaterSound;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  void UpdateStanding(float deltaTime);
  void UpdateFlushing(float deltaTime);
  void UpdateDissolving(float deltaTime);
  void ScheduleHint(float delay, const char* trigger);
  void SetFloat(const char* name, float value) const;
  void SetBool(const char* name, bool value) const;
  void SetTrigger(const char* name) const;
  void ShowHandAt(const Platform::Ref<Platform::Transform>& at);
  void HideHand();
  Platform::Routine Tutorial();

  float _waterLevel = 0.0f;
  float _waterFlowRate = 0.0f;
  float _waterNatriumLevel = 0.0f;
  bool _isOpeningValve = false;
  bool _isStanding = false;
  NatriumState _natriumState = NatriumState::Standing;
  Platform::Tween _hintTween;
  Quarn::Sound::AudioInfo _audioInfo;
  Quarn::Sound::AudioInfo _valveTurnSoundInfo;
  Quarn::Sound::AudioInfo _waterFlowInfo;
};

}  // namespace Velmoor::App::Chemistry
