#pragma once
// Phosphorus on the burner's plate: in the open air it burns with the burner's heat
// ("FireIntensity"); under the glass it turns red instead ("RedIntensity"). One rate moves at a
// time: a switch first lets the other fall to 0.05 (smoothed over 0.1 s). A tap lifts the glass
// or, while nothing burns, makes the element speak. The burning loop plays above 0.2 and never
// outlives the burner's focus or the element. The rates freeze while the burner is paused or
// sliding.

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class AudioClip;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

class ChemistryBurner;

class PhosphorusChemistryBurner final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* FireIntensityParamName = "FireIntensity";
  static constexpr const char* RedIntensityParamName = "RedIntensity";
  static constexpr const char* GlassTrigger = "Glass";
  static constexpr const char* TapTrigger = "Tap";
  static constexpr float SmoothTime = 0.1f;
  // A rate at or below this lets the other one move.
  static constexpr float SwitchRate = 0.05f;
  static constexpr float SoundRate = 0.2f;
  static constexpr float QuietRate = 0.1f;

  PhosphorusChemistryBurner() = default;

  // Bound in the asset.
  void OnInGlass();
  void OnOutOfGlass();
  void OnCharClick();

  float BurningRate() const noexcept { return _burningRate; }
  float RedRate() const noexcept { return _redRate; }
  bool IsInGlass() const noexcept { return _isInGlass; }
  bool IsBurningSoundPlaying() const { return _burningAudioInfo.IsPlaying(); }
  bool IsPhrasePlaying() const { return _phraseAudioInfo.IsPlaying(); }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::GameObject> _glassButton;
  Platform::Ref<Platform::AudioClip> _burningSound;
  Platform::Ref<Platform::AudioClip> _phosphorusPhraseClip;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopBurning();

  float _burningRate = 0.0f;
  float _redRate = 0.0f;
  bool _isInGlass = false;
  float _velocity = 0.0f;
  Platform::Ref<ChemistryBurner> _burner;
  Quarn::Sound::AudioInfo _phraseAudioInfo;
  Quarn::Sound::AudioInfo _burningAudioInfo;
  Base::Subscription _lostFocus;
};

}  // namespace Velmoor::App::Chemistry
