#pragma once
// The excavator game's scene view. Each foundation block of the chosen building waits in turn,
// blinking white; a tap on it brings the scoop down onto its top, then block and scoop sink
// DigDepth into the ground. The controller picks the blocks (random order) and completes the
// game; this view shows one block at a time:
//
//   OfferBlock(block)      blinking, tappable, its own material kept aside
//   DigCurrentBlock(done)  the tap: blink off, material back, scoop down, block down, done()
//   OnExit()               anything waiting or running is undone, clones and sounds gone
//
// DigDepth and GroundMaterial are also read by the mixer, the crane and the placement loader.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class EventTrigger;
class Material;
class Renderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class ExcavatorCitylifeMinigameController;
class GroundBlockBehaviour;

class ExcavatorCitylifeMinigameInformer final
    : public MonoControllerInformerBase<ExcavatorCitylifeMinigameController>,
      public ICitylifeMinigameInformer {
 public:
  static constexpr float kBlinkPeriod = 0.3f;
  static constexpr float kHintDelay = 4.0f;
  static constexpr float kHintRaise = 1.5f;
  static constexpr float kHintDistance = 2.0f;
  static constexpr float kHintScale = 0.3f;

  // The mini-game contract.
  void OnExit() override;
  bool IsCompleted(const CitylifeLevelData& record) const override;

  // The excavator at its stand, the start sound, the idle hint.
  void StartView(const Platform::Vector3& excavatorPosition,
                 const Platform::Quaternion& excavatorRotation);
  void OfferBlock(const Platform::Ref<GroundBlockBehaviour>& block);
  // The waiting block is dug; `onDug` runs when it is down. Nothing without a waiting block.
  void DigCurrentBlock(Base::Action<> onDug);
  // The press trigger's target on the waiting block.
  void OnPartClicked();

  const Platform::Ref<GroundBlockBehaviour>& CurrentBlock() const noexcept { return _currentBlock; }
  const Platform::Ref<Platform::GameObject>& Excavator() const noexcept { return _excavator; }
  const Platform::Ref<Platform::GameObject>& Scoop() const noexcept { return _scoop; }
  const Platform::Ref<Platform::Material>& FlashMaterial() const noexcept { return _flashMaterial; }

  // The template's fields.
  // The screen's template (an ExcavatorMinigameViewInformer).
  Platform::Ref<Platform::GameObject> UI;
  Platform::Ref<Platform::GameObject> _excavatorAnimator;
  Platform::Ref<Platform::GameObject> _hook;
  float _scoopHeight = 2.0f;
  float _scoopSpeed = 0.5f;
  float DigDepth = 1.0f;
  float _digDuration = 0.6f;
  Platform::Ref<Platform::Material> GroundMaterial;
  Platform::Ref<Quarn::Sound::Sound> _startBuildingSound;
  Platform::Ref<Quarn::Sound::Sound> _startPutBlockSound;
  Platform::Ref<Quarn::Sound::Sound> _endPutBlockSound;

 protected:
  void OnDestroy() override;

 private:
  void StopBlink();
  void ReleaseWaitingBlock();
  Platform::Routine IdleHint();

  Platform::Ref<Platform::GameObject> _excavator;
  Platform::Ref<Platform::GameObject> _scoop;
  Quarn::Sound::AudioInfo _startBuildingSoundInfo;
  Quarn::Sound::AudioInfo _startPutBlockSoundInfo;
  Quarn::Sound::AudioInfo _endPutBlockSoundInfo;
  Platform::Ref<GroundBlockBehaviour> _currentBlock;
  Platform::Ref<Platform::EventTrigger> _pressTrigger;
  std::vector<Platform::Ref<Platform::Renderer>> _currentRenderers;
  Platform::Ref<Platform::Material> _originalMaterial;
  Platform::Ref<Platform::Material> _flashMaterial;
  Platform::Tween _blinkTween;
  Platform::Tween _digTween;
  bool _exited = false;
};

}  // namespace Velmoor::App::Citylife
