#pragma once
// Fluorine's instrument in the laboratory: the character stands by the water and a tap makes it
// react ("Tap"; the asset plays the blowing, with OnBlowStart and OnBlowEnd around it, and calls
// OnStandingStart when it stands ready again). Each time the instrument comes into the middle of
// the carousel the tutorial hand is due 4 s later, unless the character is tapped or the
// instrument slides away first. Hidden, it destroys itself like the other elements' instruments
// (the laboratory makes a new one on every visit). It has no end and reports nothing.

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::App::Chemistry {

class FluorineWaterChemistryMiniGame final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* TapTrigger = "Tap";
  static constexpr float HandDelay = 4.0f;

  FluorineWaterChemistryMiniGame() = default;

  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Custom;
  }
  void Play() override;
  void Pause() override;
  void StartLostFocus() override;
  void Hide() override;

  void OnStandingStart();
  void OnCharacterClick();
  void OnBlowStart();
  void OnBlowEnd();

  bool IsStanding() const noexcept { return _isStanding; }
  bool IsHandPending() const { return _helpWaitingTween.IsActive(); }
  bool IsBlowing() const { return _blowInfo.IsPlaying(); }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Collider2D> _characterCollider;
  Quarn::Sound::Sound::SoundData _blowSound;
  Platform::Ref<Platform::GameObject> _hand;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  void HideHand();

  bool _isStanding = false;
  Platform::Tween _helpWaitingTween;
  Quarn::Sound::AudioInfo _blowInfo;
};

}  // namespace Velmoor::App::Chemistry
