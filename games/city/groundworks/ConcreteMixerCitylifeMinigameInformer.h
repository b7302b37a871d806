#pragma once
// The concrete mixer game's scene view. One pit at a time: the block sits in its pit with the
// concrete material, and a see-through copy blinks green at ground level over it. While the
// child holds a finger on the copy the mixer's pipe comes down and the block rises in step with
// a countdown of a whole number of seconds (drawn from _minFingerHold to _maxFingerHold); lifting
// the finger or sliding it off pauses both and lifts the pipe. A label over the pit shows the
// seconds left, a started second counting whole. At zero the pit is full and the controller
// offers the next one.
//
// ConcreteMaterial is also read by the placement loader (filled pits) and the crane.

#include <memory>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/FloatElapsed.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class EventTrigger;
class Material;
class MeshRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class ConcreteMixerCitylifeMinigameController;
class ConcreteMixerMinigameViewInformer;
class GroundBlockBehaviour;

class ConcreteMixerCitylifeMinigameInformer final
    : public MonoControllerInformerBase<ConcreteMixerCitylifeMinigameController>,
      public ICitylifeMinigameInformer {
 public:
  static constexpr float kBlinkPeriod = 0.3f;
  static constexpr float kCopyAlpha = 0.3f;
  static constexpr float kHintDelay = 4.0f;
  static constexpr float kHintDistance = 2.0f;
  static constexpr float kHintScale = 0.3f;

  // The mini-game contract.
  void OnExit() override;
  bool IsCompleted(const CitylifeLevelData& record) const override;

  // The mixer at its stand, the start sound, the dig depth the pits have, the idle hint.
  void StartView(const Platform::Vector3& mixerPosition, const Platform::Quaternion& mixerRotation,
                 float digDepth);
  void OfferBlock(const Platform::Ref<GroundBlockBehaviour>& block);
  // The pointer trigger of the blinking copy.
  void OnCopyPointerEnter() { _isInCountdownPress = true; }
  void OnCopyPointerExit() { _isInCountdownPress = false; }

  const Platform::Ref<GroundBlockBehaviour>& CurrentBlock() const noexcept { return _currentBlock; }
  const Platform::Ref<Platform::GameObject>& BlinkingBlock() const noexcept {
    return _blinkingBlock;
  }
  const Platform::Ref<Platform::GameObject>& Mixer() const noexcept { return _mixer; }
  const Platform::Ref<Platform::GameObject>& Pipe() const noexcept { return _pipe; }
  const Quarn::FloatRemaining& Countdown() const noexcept { return _countdownElapsed; }
  bool IsMixing() const noexcept { return _isMixing; }
  bool IsInCountdownPress() const noexcept { return _isInCountdownPress; }
  const Platform::Ref<Platform::Material>& OriginalMaterial() const noexcept {
    return _originalMaterial;
  }

  // The template's fields.
  // The screen's template (a ConcreteMixerMinigameViewInformer).
  Platform::Ref<Platform::GameObject> UI;
  Platform::Ref<Platform::GameObject> _concreteMixerAnimator;
  Platform::Ref<Platform::Material> ConcreteMaterial;
  Platform::Ref<Platform::Material> _concreteBlinkingMaterial;
  Platform::Ref<Platform::GameObject> _hook;
  float _pipeHeight = 2.0f;
  float _pipeSpeed = 0.4f;
  int _minFingerHold = 2;
  int _maxFingerHold = 9;
  // Read by nothing in the game.
  float DigDuration = 0.0f;
  Platform::Ref<Quarn::Sound::Sound> _startBuildingSound;
  Platform::Ref<Quarn::Sound::Sound> _startPutBlockSound;
  Platform::Ref<Quarn::Sound::Sound> _endPutBlockSound;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Platform::Routine IdleHint();
  bool IsHolding() const;
  Platform::Vector3 WorkingPoint() const;
  Platform::Ref<ConcreteMixerMinigameViewInformer> Screen() const;
  void ShowLabelAt(const Platform::Vector3& world, bool first);
  void StartMixing();
  void StopMixing();
  void FinishPit();
  void StopBlink();

  Platform::Ref<Platform::GameObject> _mixer;
  Quarn::Sound::AudioInfo _startBuildingSoundInfo;
  Quarn::Sound::AudioInfo _startPutBlockSoundInfo;
  Quarn::Sound::AudioInfo _endPutBlockSoundInfo;
  float _digDepth = 0.0f;
  Platform::Ref<Platform::GameObject> _pipe;
  Platform::Ref<GroundBlockBehaviour> _currentBlock;
  Platform::Ref<Platform::Material> _originalMaterial;
  Platform::Ref<Platform::Material> _blinkingMaterial;
  Platform::Tween _blinkTween;
  bool _isInCountdownPress = false;
  Quarn::FloatRemaining _countdownElapsed;
  std::vector<Platform::Ref<Platform::MeshRenderer>> _renderers;
  Platform::Tween _pipeTween;
  Platform::Bounds _currentBounds;
  Platform::Vector3 _startDigginPos;
  Platform::Vector3 _pipeWorkingPos;
  bool _isMixing = false;
  Platform::Ref<Platform::GameObject> _blinkingBlock;
  bool _exited = false;
};

}  // namespace Velmoor::App::Citylife
