#pragma once
// The picture view, on the root of every picture template: it serves as a thumbnail on a room's
// wall (the child's saved colouring, scaled into the slot) and, at full size, for a visit: it
// activates one drawing layer at a time, steps between the layers reached, saves the strokes when
// the last layer is finished, and plays the finishing show.
//
//   StartDrawing(fromStart)  camera fitted to the drawing box, layers initialised; unless from
//                            start a saved drawing loads (a finished one activates no layer);
//                            otherwise the start sound and, _startDelay s later, layer 0
//   a layer's Complete       the next layer opens (the furthest reached grows), or after the
//                            last one OnComplete: the complete sound, then the drawing
//                            controller's OnDrawingCompleted (which saves)
//   forward / back           between the layers reached; forward on the furthest finishes it
//   StartCompleteSequence    tools hidden; 1 s later the coloured background fades in and the
//                            camera zooms to _completeBounds; then "Complete" on the character
//                            and, _completionAnimationDuration s later, the wait for taps, whose
//                            event comes 3 s after. Without _completeBounds the show skips the
//                            zoom and the tap listener: the animation starts once the fade ends.
//   InitializeThumbnail      the saved strokes rebuilt, the picture scaled into the slot
//   destroyed                timers and camera tweens killed, both sounds faded out in 0.5 s
//
// Only a finished picture is saved: leaving earlier keeps the previous save. Main thread only;
// delayed calls do nothing once the view is gone.
//
// CONTRACT: the picture view's owner implements it (and IArtgameDrawingLayerHost for the
// layers); the gallery's pictures and the state's learning-plan entry use the members below and
// they keep these signatures.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/binding/IBindit.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class BoxCollider2D;
class EventTrigger;
class GameObject;
class PointerEventData;
class SkeletonAnimator;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Artgame {

class ArtgameController;
class ArtgameDrawingController;
class ArtgameDrawingLayerComponent;
class ArtgameDrawingView;

namespace detail {
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class ArtgameDrawingInformer : public MonoControllerInformerBase<ArtgameDrawingController>,
                               public IArtgameDrawingLayerHost,
                               public UIBinding::Base::IBindingContext {
 public:
  using BinditRef = UIBinding::Base::BinditRef;

  ArtgameDrawingInformer();
  ~ArtgameDrawingInformer() override;

  // Raised 3 s after the finished picture begins waiting for taps.
  Base::Event<>& EnteredWaitClickModeAfterComplition();
  // True once this visit saved a finished picture.
  bool IsCurrentDrawingCompleted() const noexcept;

  // Also takes the controller's game controller.
  void Initialize(std::shared_ptr<ArtgameDrawingController> controller) override;
  void StartDrawing(bool fromStart);
  void StartCompleteSequence(bool isViewing);

  // The thumbnail on the wall: the saved drawing scaled into the slot at `position` of `size`.
  void InitializeThumbnail(const std::shared_ptr<ArtgameController>& gameController,
                           const std::shared_ptr<ArtgameLevelData>& levelData,
                           const Platform::Vector2& position, const Platform::Vector2& size);
  void StartThumbnailCompleteSequence();
  void OnEnterFromEducationThumbnail();

  // ---- the visit ------------------------------------------------------------------------------

  // Loads the saved strokes of each layer; false when the record holds no layer.
  bool LoadDrawing(const ArtgameLevelData& levelData);
  // Nothing for an index outside the layers or the current one.
  void ActivateLayerDrawing(int layerIndex);
  void ActivateNextOrComplete();
  // The picture's record: the strokes of the layers reached, the corner, the finished mark
  // (never cleared); then the save file is flushed.
  void SaveDrawing(bool isCompleted);
  virtual void StartCompleteAnimation();
  virtual void OnComplete();
  void EnterWaitClickMode();
  void OnBackgroundClick();
  // The current layer's colour; nothing while no layer is current.
  void SetDrawColor(const Platform::Color& color);
  void CommandForwardStep();
  void CommandBackStep();
  // Kept for the toolbar's binding; strokes are not undone one by one.
  void CommandEraseLastLine() {}

  // ---- the thumbnail --------------------------------------------------------------------------

  void CreateThumbnailContours(const ArtgameLevelData& levelData);
  void TurnOffThumbnail();
  void TurnOffCompleted();
  void TurnOffThumbnailCompleted();

  // ---- what the layers ask (IArtgameDrawingLayerHost) ------------------------------------------

  Platform::Ref<Platform::Camera> Camera() const override;
  Common::StrokeSettings Settings() const override;
  Platform::Ref<Quarn::Sound::Sound> DrawSound() const override { return _drawSound; }
  Platform::Ref<Platform::BoxCollider2D> BoundsCollider() const override { return _boundsCollider; }
  bool IsEraseMode() const override;
  float StartDelay() const override { return _startDelay; }
  const Quarn::Sound::AudioInfo& StartSoundInfo() const override { return _startSoundInfo; }
  Platform::Vector2 Position() const override { return _position; }
  Platform::Vector3 CameraInitialPosition() const override;
  float CameraOrthoSize() const override;
  void StartZoom(const Platform::Vector2& bottomLeft, const Platform::Vector2& topRight,
                 float duration, std::function<void()> onComplete) override;
  void StartZoom(float orthoSize, const Platform::Vector3& position, float duration,
                 std::function<void()> onComplete) override;

  // ---- a binding context whose target is stored as given --------------------------------------

  bool IsTargetSettable() const override { return true; }
  BinditRef Target() const override { return target_; }
  void SetTarget(BinditRef target) override;
  TargetChangedEvent& TargetChanged() override { return targetChanged_; }

  // ---- state ----------------------------------------------------------------------------------

  std::shared_ptr<ArtgameController> GameController() const { return _gameController.lock(); }
  // None when no layer is current.
  Platform::Ref<ArtgameDrawingLayerComponent> CurrentDrawingLayer() const;
  const std::vector<Platform::Ref<ArtgameDrawingLayerComponent>>& DrawingLayers() const noexcept {
    return _drawingLayers;
  }
  int CurrentLayerIndex() const noexcept { return _currentLayerIndex; }
  int MaxAllowedLayerIndex() const noexcept { return _maxAllowedLayerIndex; }
  bool IsDrawingLine() const;
  // The saved record's finished mark for the controller's picture.
  bool IsCompleted() const;
  // This view's own: loaded finished, or finished now.
  bool IsPictureCompleted() const noexcept { return _isCompleted; }
  bool IsThumbnail() const noexcept { return _isThumbnail; }
  const Platform::Vector2& BottomLeftCorner() const noexcept { return _bottomLeftCorner; }
  const Platform::Vector2& RightTopCorner() const noexcept { return _rightTopCorner; }
  Platform::Vector2 BottomLeftCornerWorld() const;
  Platform::Vector2 RightTopCornerWorld() const;
  const Platform::Ref<Platform::BoxCollider2D>& CompleteBounds() const noexcept {
    return _completeBounds;
  }
  const Platform::Ref<Platform::EventTrigger>& CompleteBoundsTrigger() const noexcept {
    return _completeBoundsTrigger;
  }
  const std::shared_ptr<ArtgameLevelData>& LevelData() const noexcept { return _levelData; }
  Platform::InspectorEvent<>& OnStartState() noexcept { return _onStartState; }
  Platform::InspectorEvent<>& OnCompletedState() noexcept { return _onCompletedState; }
  Platform::InspectorEvent<>& OnThumbnailState() noexcept { return _onThumbnailState; }
  Platform::InspectorEvent<>& OnThumbnailCompletedState() noexcept {
    return _onThumbnailCompletedState;
  }
  std::int32_t Index() const noexcept { return _index; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);

  void InitializeLayers(bool forThumbnail);
  void OnLayerComplete();
  int CompletedOrderOf(const Platform::Ref<ArtgameDrawingLayerComponent>& layer) const;
  void ShowCompletedBackground();
  void SetCharacterActive();
  void FireCharacterTrigger(const char* trigger);
  // The saved record of the controller's picture, created when missing; none without a save.
  std::shared_ptr<ArtgameLevelData> PictureRecord() const;
  // The visit's toolbar; none for a thumbnail or before the view opened.
  Platform::Ref<ArtgameDrawingView> Toolbar() const;

  // Serialized.
  Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
  float _startDelay = 0.0f;
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _drawSound;
  Platform::Ref<Quarn::Sound::Sound> _completeSound;
  Platform::Ref<Platform::SpriteRenderer> _thumbnailBackground;
  Platform::Ref<Platform::GameObject> _completedBackground;
  Platform::Ref<Platform::BoxCollider2D> _boundsCollider;
  Platform::Ref<Platform::BoxCollider2D> _completeBounds;
  Platform::InspectorEvent<> _onStartState;
  Platform::InspectorEvent<> _onCompletedState;
  Platform::InspectorEvent<> _onThumbnailState;
  Platform::InspectorEvent<> _onThumbnailCompletedState;
  float _drawingToPictureDuration = 2.0f;
  float _completionAnimationDuration = 3.0f;
  std::vector<Platform::Ref<ArtgameDrawingLayerComponent>> _layerOrder;
  std::int32_t _index = 0;

  // Runtime.
  Base::Event<> _enteredWaitClickModeAfterComplition;
  std::weak_ptr<ArtgameController> _gameController;
  bool _isCompleted = false;
  Platform::Vector2 _bottomLeftCorner;
  Platform::Vector2 _rightTopCorner;
  Platform::Vector2 _position;
  Platform::Vector2 _size;
  std::vector<Platform::Ref<ArtgameDrawingLayerComponent>> _drawingLayers;
  bool _isCurrentDrawingCompleted = false;
  Quarn::Sound::AudioInfo _startSoundInfo;
  Quarn::Sound::AudioInfo _completeSoundInfo;
  bool _isThumbnail = false;
  int _currentLayerIndex = -1;
  int _maxAllowedLayerIndex = 0;
  Platform::Tween _startTween;
  Platform::Tween _completeTween;
  Platform::Tween _enteredWaitClickModeAfterComplitionTween;
  Platform::Tween _cameraOrthoTween;
  Platform::Tween _cameraMoveTween;
  Platform::Tween _thumbnailTween;
  Platform::Ref<Platform::EventTrigger> _completeBoundsTrigger;
  std::shared_ptr<ArtgameLevelData> _levelData;
  Base::Subscription layerCompleteSubscription_;
  BinditRef target_;
  TargetChangedEvent targetChanged_;
};

}  // namespace Velmoor::App::Artgame
