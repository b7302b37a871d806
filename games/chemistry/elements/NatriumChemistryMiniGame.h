#pragma once
// Sodium's experiment: the character hides in one crystal after another (from the last of
// _crystals to the first). Three taps break a crystal ("Tap_crystall_<n>" with n its place in
// the array from 1, a hit sound per tap), the character runs on ("next") and settles in the next
// one (the asset's OnStartIdleInCrystal); after the third crystal, nine taps in all, the
// character can be tapped (OnCaught) and _finishDelay seconds later the host learns that the
// element is caught. The taps count for the experiment, not for a crystal. The tutorial hand
// points at the crystal to tap after 6 s without a hit.

#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Chemistry {

class NatriumChemistryMiniGame final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* TapCrystalTrigger = "Tap_crystall_{0}";
  static constexpr const char* NextTrigger = "next";
  static constexpr int TapsPerCrystal = 3;
  static constexpr float HintDelay = 6.0f;

  NatriumChemistryMiniGame() = default;

  void OnCrystalClick(const Platform::Ref<Platform::GameObject>& crystal);
  // The crystal is not read: the asset's animation event passes none.
  void OnStartIdleInCrystal(const Platform::Ref<Platform::Object>& crystal);
  void OnCaught();

  int RunCount() const noexcept { return _runCount; }
  int TapCount() const noexcept { return _tapCount; }
  bool IsCaught() const noexcept { return _isCaught; }
  bool IsRunSoundPlaying() const { return _audioInfo.IsPlaying(); }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::GameObject> _characterCollider;
  std::vector<Platform::Ref<Platform::GameObject>> _crystals;
  Platform::Ref<Platform::GameObject> _hand;
  Quarn::Sound::Sound::SoundData _runSound;
  std::vector<Quarn::Sound::Sound::SoundData> _crystalHitSounds;
  Quarn::Sound::Sound::SoundData _crystalDestroyedSound;
  float _finishDelay = 3.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Routine Tutorial();
  void ShowHand();
  void HideHand();

  Quarn::Sound::AudioInfo _audioInfo;
  Quarn::Sound::AudioInfo _crystalHitAudioInfo;
  int _runCount = 0;
  int _tapCount = 0;
  bool _isCaught = false;
  Platform::Tween _finishCall;
};

}  // namespace Velmoor::App::Chemistry
