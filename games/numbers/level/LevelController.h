#pragma once
// Runs a tracing level: a background picture with number stickers. The child taps a sticker, the
// camera zooms onto it for the tracing and back out when it is done (or on back). Each finished
// sticker is saved at once; after the last one the level plays its finale and leaves by itself,
// through the background's target circle, after the level's auto-exit time. A tutorial hand
// points at the next unfinished sticker until the child first taps the screen.
//
// Life: the game state constructs it with the game's view, calls Initialize once, HideHand when
// it deactivates the level and Close once. A level whose saved record has progress continues
// (camera at the origin, the stickers' continued events, the hand at once); otherwise it starts
// fresh, level id 0 scrolling the camera down from one screen height above. Closing kills the
// pending camera moves, finishes a running zoom-out at once and stops the automatic exit.
//
// The 2 s hand delay, the finale's 1 s and the auto-exit wait run in real time; every delayed
// step checks that the controller still lives. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/numbers/NumbersLevel.h"
#include "games/numbers/level/LevelControllerBase.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App::Numbers {

class NumbersBackgroundInformer;
class NumbersStickerController;
class NumbersStickerInformer;

class LevelController : public LevelControllerBase {
 public:
  // The zoomed camera's reference orthographic size: a sticker's control-point scale is the
  // zoomed size divided by it.
  static constexpr float NormalOrthoSize = 2.217445f;
  static constexpr float ScrollInDuration = 2.5f;
  static constexpr float ZoomDuration = 1.0f;
  static constexpr float HandDelay = 2.0f;
  static constexpr float FinaleDelay = 1.0f;
  static constexpr float SoundVolume = 0.5f;

  explicit LevelController(Platform::Ref<NumbersViewInformer> informer);
  ~LevelController() override;

  void Close() override;
  using LevelControllerBase::Initialize;
  void Initialize(const NumbersControllerInitArgs& initArgs) override;
  void HideHand() override;

  // The record's level as a tracing level; none before Initialize.
  Platform::Ref<NumbersLevel> CurrentLevel() const;
  // One per level object whose sticker template has a view, in the level's order.
  const std::vector<std::shared_ptr<NumbersStickerController>>& StickerControllers()
      const noexcept {
    return _stickerControllers;
  }
  const std::vector<Platform::Ref<NumbersStickerInformer>>& StickerInformers() const noexcept {
    return _stickerInformers;
  }

  // The sticker callbacks (public so that a test can stand in for a sticker).
  void OnStickerClicked(NumbersStickerController& sticker);
  void OnStickerCompleted(NumbersStickerController& sticker, bool withAnimation,
                          const NumbersLevelObject& levelObject);
  void OnOutlineChanged(NumbersStickerController& sticker,
                        const std::vector<std::int32_t>& markedControlPoints);
  // Any sticker of the level has a completed outline or is past its first segment.
  bool HasCompletedFirstSegment() const;

  void ZoomOut(NumbersStickerController& sticker);
  void TryShowHelpHand();
  void OnBackButtonClicked();
  // Completes the sticker as if the child had finished it, with animation. No game code calls it.
  void CompleteSticker(NumbersStickerController& sticker);

  // ---- state, for the tests ----
  const std::shared_ptr<NumbersStickerController>& ActiveSticker() const noexcept {
    return _activeSticker;
  }
  const std::vector<NumbersLevelObject>& CompletedLevelObjects() const noexcept {
    return _completedLevelObjects;
  }
  const Platform::Ref<NumbersBackgroundInformer>& Background() const noexcept {
    return _backgroundGameObject;
  }
  const Platform::Vector3& SavedCameraPosition() const noexcept { return _savedCameraPosition; }
  float SavedOrthographicSize() const noexcept { return _savedOrthographicSize; }
  bool IsClosed() const noexcept { return _closed; }
  const Platform::Tween& CameraTween() const noexcept { return _cameraTween; }
  const Platform::Tween& ZoomSequence() const noexcept { return _zoomSequence; }
  const Platform::Tween& WaitHandTween() const noexcept { return _waitHandTween; }

 private:
  std::weak_ptr<LevelController> Weak();
  std::shared_ptr<NumbersStickerController> SharedOf(const NumbersStickerController& sticker) const;
  bool IsActive(const NumbersStickerController& sticker) const;
  bool ViewExists() const { return static_cast<bool>(informer_); }
  void CreateStickers();
  void SetClickEnabled(bool enabled);
  void PlaySound(const Platform::Ref<Platform::AudioClip>& clip, float volume) const;
  void OnNotLastObjectCompleted();
  void OnAllObjectsCompleted();
  void PlayFinale();
  void CheckClick();

  std::vector<std::shared_ptr<NumbersStickerController>> _stickerControllers;
  std::vector<Platform::Ref<NumbersStickerInformer>> _stickerInformers;
  std::vector<NumbersLevelObject> _completedLevelObjects;
  std::shared_ptr<NumbersStickerController> _activeSticker;
  Platform::Vector3 _savedCameraPosition;
  float _savedOrthographicSize = 0.0f;
  bool _closed = false;
  Platform::Ref<NumbersBackgroundInformer> _backgroundGameObject;
  Platform::Ref<Platform::AudioClip> _paperShowenSound;
  Platform::Ref<Platform::AudioClip> _zoomInSound;
  Platform::Ref<Platform::AudioClip> _zoomOutSound;
  std::vector<Platform::Ref<Platform::AudioClip>> _hedgehogSounds;
  Platform::Tween _cameraTween;
  Platform::Tween _stickerClickedTween;
  Platform::Tween _waitHandTween;
  Platform::Tween _zoomSequence;
  Base::Subscription _checkClick;
};

}  // namespace Velmoor::App::Numbers
