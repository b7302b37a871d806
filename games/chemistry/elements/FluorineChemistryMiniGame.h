#pragma once
// Fluorine's experiment: the character sits in a tube and the child turns a handle, turn after
// turn, to push it out. The handle stays off until the asset says the character is in the tube
// (OnStartRotatingHandler, which also shows the tip). "TubePush" follows the turn: the first
// movement the right way jumps it to _pushParamStart and the rest of the push runs on to 1 at
// _targetRotationAngle (four turns clockwise: 3.5 turns give 0.9); turning the wrong way leaves
// it at the raw, negative ratio. Once the push is complete the handle goes off and the character
// can be tapped; the asset plays the catch and calls OnCatched, and _finishDelay seconds later
// the host learns that the element is caught. The push sound plays only while the knob is held.

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Chemistry {

class RotatorHandlerUI;

class FluorineChemistryMiniGame final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* ShowTip = "ShowTip";
  static constexpr const char* TubePush = "TubePush";

  FluorineChemistryMiniGame() = default;

  void OnStartRotatingHandler();
  void OnCatched();

  bool IsPushComplete() const noexcept { return _pushComplete; }
  bool IsPushSoundPlaying() const { return _audioInfo.IsPlaying(); }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::GameObject> _characterCollider;
  Platform::Ref<RotatorHandlerUI> _rotator;
  Quarn::Sound::Sound::SoundData _pushCharSound;
  float _pushParamStart = 0.2f;
  float _targetRotationAngle = -1440.0f;
  float _finishDelay = 3.0f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CompletePush();

  Quarn::Sound::AudioInfo _audioInfo;
  float _lastRotation = 0.0f;
  bool _pushComplete = false;
  Platform::Tween _finishCall;
};

}  // namespace Velmoor::App::Chemistry
