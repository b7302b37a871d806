/*
 * Takes a picture through its drawing layers one at a time, shows the finishing sequence, and can
 * instead present the picture as a scaled thumbnail. OnEnable measures the bounds and collects the
 * layers, so it has to run before StartDrawing or InitializeThumbnail. A layer's completion
 * travels to the controller and back to ActivateNextOrComplete; after the last layer the
 * controller has the view save and play its finale. Progress rests on two indices, the current
 * layer and the furthest one reached, and the latter also decides how much is saved. Delayed steps
 * sit in tween fields that OnDestroy kills.
 */
#include "games/colouring/drawing/ArtgameDrawingInformer.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/geometry/CameraUtil.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/layers/ArtgameCameraZoom.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"

namespace Velmoor::App::Artgame {

using Quarn::Engine::TweenUtil;
using Quarn::Sound::SoundUtil;

namespace {

// The finishing show waits this long before the background fades in.
constexpr float kCompleteSequenceDelay = 1.0f;
// The wait-for-taps mode reports itself this long after it begins.
constexpr float kWaitClickModeEventDelay = 3.0f;
// A finished thumbnail's background fades in over this long.
constexpr float kThumbnailAppearDuration = 1.0f;
// The start and finish sounds fade out over this long when the view goes.
constexpr float kSoundFadeOnDestroy = 0.5f;

// Shares its red, green and blue with kWhite, so a fade between the two changes only the opacity.
const Platform::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A delayed call on game time that does nothing once the view is gone.
template <class F>
Platform::Tween After(ArtgameDrawingInformer* view, float seconds, F action) {
  // The call captures this reference and not the raw pointer, because only the reference can tell
  // later whether the view still exists.
  Platform::Ref<ArtgameDrawingInformer> self(view);
  return Platform::Tweens::DelayedCall(
             seconds,
             [self, action = std::move(action)]() mutable {
               if (self) action(*self);
             },
             false)
      .SetTarget(self);
}

Platform::Tween FadeSprite(const Platform::Ref<Platform::SpriteRenderer>& sprite,
                           const Platform::Color& from, const Platform::Color& to, float duration) {
  // Set at once, so the sprite does not appear in its old colour before the tween's first step.
  // The sprite must exist.
  sprite->SetColor(from);
  return Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite->Color(); },
      [sprite](const Platform::Color& c) { sprite->SetColor(c); }, to, duration);
}

}  // namespace

ArtgameDrawingInformer::ArtgameDrawingInformer() = default;

ArtgameDrawingInformer::~ArtgameDrawingInformer() = default;

Base::Event<>& ArtgameDrawingInformer::EnteredWaitClickModeAfterComplition() {
  return _enteredWaitClickModeAfterComplition;
}

bool ArtgameDrawingInformer::IsCurrentDrawingCompleted() const noexcept {
  return _isCurrentDrawingCompleted;
}

// ---- life ------------------------------------------------------------------------------------

void ArtgameDrawingInformer::OnEnable() {
  // Measured here and kept: the thumbnail later moves and scales the object, and its arithmetic
  // needs the corners from before that.
  if (_boundsCollider)
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, _bottomLeftCorner,
                                                _rightTopCorner);
  // Emptied first, so enabling the view again rebuilds the list instead of doubling it.
  _drawingLayers.clear();
  for (const auto& layer : GameObject()->GetComponentsInChildren<ArtgameDrawingLayerComponent>()) {
    // A layer's position in this list is its index, also in the saved record. A disabled layer
    // takes no index, so switching one off shifts those behind it.
    if (layer->Enabled()) _drawingLayers.push_back(layer);
  }
}

void ArtgameDrawingInformer::OnDestroy() {
  // The subscription goes first, then each pending step, so that nothing scheduled by this view
  // continues after it.
  layerCompleteSubscription_.Dispose();
  TweenUtil::KillAndClear(_startTween);
  TweenUtil::KillAndClear(_completeTween);
  TweenUtil::KillAndClear(_enteredWaitClickModeAfterComplitionTween);
  TweenUtil::KillAndClear(_cameraOrthoTween);
  TweenUtil::KillAndClear(_cameraMoveTween);
  TweenUtil::KillAndClear(_thumbnailTween);
  _startSoundInfo.Stop(kSoundFadeOnDestroy);
  _completeSoundInfo.Stop(kSoundFadeOnDestroy);
}

void ArtgameDrawingInformer::Initialize(std::shared_ptr<ArtgameDrawingController> controller) {
  // Taken before the controller is moved into the base call, after which the local pointer is
  // empty. Without a controller the earlier game controller stays.
  if (controller) _gameController = controller->GameController();
  MonoControllerInformerBase::Initialize(std::move(controller));
}

void ArtgameDrawingInformer::SetTarget(BinditRef target) {
  // The new target is stored before the event is raised, so a handler that asks the view sees the
  // new one and gets the old one from the event.
  BinditRef old = std::exchange(target_, std::move(target));
  targetChanged_.Raise(*this, UIBinding::Base::TargetChange(std::move(old), target_));
}

// ---- the visit -------------------------------------------------------------------------------

void ArtgameDrawingInformer::StartDrawing(bool fromStart) {
  // Puts the view into its drawing state first, then either resumes the saved strokes or begins at
  // layer 0.
  const auto controller = Controller();
  if (const auto game = GameController(); game && !game->IsLearningPlanSubState) {
    Brisola::Analytics::NewBrisolaAnalyticTracker::SetAppPauseCloseRef(
        Base::Format("artgame_level_{0}_game_{1}", controller ? controller->RoomId() : 0, _index));
  }
  // The finished background and the thumbnail parts may still be showing from an earlier use, so
  // they go before the start state is announced.
  TurnOffCompleted();
  TurnOffThumbnail();
  if (const auto camera = Camera())
    Quarn::Engine::CameraUtil::SetBounds(camera, _bottomLeftCorner, _rightTopCorner);
  _onStartState.Invoke();

  // Reset before loading, which raises it to the furthest saved layer.
  _maxAllowedLayerIndex = 0;
  // Layers need their index and this view before LoadLines or ActivateDrawingMode is called on
  // them.
  InitializeLayers(false);

  if (!fromStart) {
    // A record without layers makes LoadDrawing return false, and the visit goes on as a fresh
    // start with the start sound and delay.
    if (const auto record = PictureRecord(); record && LoadDrawing(*record)) return;
  }

  _startSoundInfo = SoundUtil::PlayInstance(_startSound);
  if (_startDelay > 0.0f) {
    _startTween = After(this, _startDelay,
                        [](ArtgameDrawingInformer& view) { view.ActivateLayerDrawing(0); });
  } else {
    ActivateLayerDrawing(0);
  }
}

void ArtgameDrawingInformer::InitializeLayers(bool forThumbnail) {
  for (std::size_t i = 0; i < _drawingLayers.size(); ++i) {
    const auto& layer = _drawingLayers[i];
    if (!layer) continue;
    // A layer has two numbers: its place in the drawing sequence and its place in _layerOrder.
    // They are independent of each other.
    const int order = CompletedOrderOf(layer);
    if (forThumbnail)
      layer->InitializeThumbnail(this, static_cast<int>(i), order);
    else
      layer->Initialize(this, static_cast<int>(i), order);
  }
}

// Position in _layerOrder, or -1 for a layer that is not listed there.
int ArtgameDrawingInformer::CompletedOrderOf(
    const Platform::Ref<ArtgameDrawingLayerComponent>& layer) const {
  const auto found = std::find(_layerOrder.begin(), _layerOrder.end(), layer);
  return found == _layerOrder.end() ? -1 : static_cast<int>(found - _layerOrder.begin());
}

bool ArtgameDrawingInformer::LoadDrawing(const ArtgameLevelData& levelData) {
  // Taken over even when there are no layers and the method reports that nothing was loaded.
  _isCompleted = levelData.IsCompleted;
  if (levelData.Layers.empty()) return false;
  const int saved = static_cast<int>(levelData.Layers.size());
  const int layers = static_cast<int>(_drawingLayers.size());
  // Limited by both sides: 2 saved layers of 4 allow index 1, while 5 saved layers for a picture
  // with 3 allow index 2 and the surplus is ignored.
  _maxAllowedLayerIndex = std::min(saved - 1, layers - 1);
  for (int i = 0; i < std::min(saved, layers); ++i) {
    if (const auto& layer = _drawingLayers[static_cast<std::size_t>(i)])
      layer->LoadLines(levelData.Layers[static_cast<std::size_t>(i)], _isCompleted);
  }
  // A finished picture gets no active layer, and both step buttons are blocked. An unfinished one
  // resumes at the furthest layer reached.
  if (_isCompleted) {
    if (const auto toolbar = Toolbar()) {
      toolbar->IsBackAllowed->SetValue(false);
      toolbar->IsForwardAllowed->SetValue(false);
    }
  } else {
    ActivateLayerDrawing(_maxAllowedLayerIndex);
  }
  return true;
}

void ArtgameDrawingInformer::ActivateLayerDrawing(int layerIndex) {
  // Checked before the listener goes: the current layer keeps reporting its completion.
  if (layerIndex == _currentLayerIndex) return;
  // The bounds check comes before any state changes, so a wrong index leaves the current layer
  // active and still listened to.
  if (layerIndex < 0 || layerIndex >= static_cast<int>(_drawingLayers.size())) {
    Quarn::LogUtil::LogError(*this,
                             Base::Format("The picture has no drawing layer {0}", layerIndex));
    return;
  }
  // Dropped before the layers switch, so nothing the old layer reports while being deactivated can
  // advance the picture.
  layerCompleteSubscription_.Dispose();
  _currentLayerIndex = layerIndex;

  ArtgameDrawingLayerComponent* previous = nullptr;
  for (int j = 0; j < static_cast<int>(_drawingLayers.size()); ++j) {
    if (j == layerIndex) continue;
    const auto& other = _drawingLayers[static_cast<std::size_t>(j)];
    if (!other) continue;
    // Earlier layers stay visible and later ones are hidden: at index 1 of 4, layer 0 shows while
    // 2 and 3 do not.
    other->SetIsHidden(j > layerIndex);
    // Read before the deactivation below, since that call takes the layer out of drawing mode.
    const bool wasDrawing = other->IsDrawingMode();
    other->DeactivateDrawingMode(false);
    if (wasDrawing) previous = other.Get();
  }

  const auto& layer = _drawingLayers[static_cast<std::size_t>(layerIndex)];
  if (!layer) return;
  // The new layer is given the one that was being drawn on, or null when there was none, as on the
  // first activation.
  layer->ActivateDrawingMode(previous);
  Platform::Ref<ArtgameDrawingInformer> self(this);
  layerCompleteSubscription_ = layer->Complete().Subscribe([self](ArtgameDrawingLayerComponent&) {
    if (self) self->OnLayerComplete();
  });

  if (Controller()) {
    if (const auto toolbar = Toolbar()) {
      // With layer 2 the furthest reached, layer 1 allows both directions, layer 2 only back and
      // layer 0 only forward.
      toolbar->IsBackAllowed->SetValue(layerIndex > 0);
      toolbar->IsForwardAllowed->SetValue(layerIndex < _maxAllowedLayerIndex);
      // Comes after the switch, so a colour sent through SetDrawColor lands on the new layer and
      // not on the one just left.
      toolbar->SetRandomDrawColor();
    }
  }
}

void ArtgameDrawingInformer::OnLayerComplete() {
  // One completion may advance the picture once; a second report from the same layer would
  // otherwise skip the layer after it.
  layerCompleteSubscription_.Dispose();
  // With a controller the step takes the detour through it and returns to ActivateNextOrComplete;
  // without one the view advances itself.
  if (const auto controller = Controller())
    controller->OnDrawingLayerComplete();
  else
    ActivateNextOrComplete();
}

void ArtgameDrawingInformer::ActivateNextOrComplete() {
  const int next = _currentLayerIndex + 1;
  if (next < static_cast<int>(_drawingLayers.size())) {
    // Raised before the activation, which compares against it to decide whether the forward button
    // is allowed.
    _maxAllowedLayerIndex = std::max(_maxAllowedLayerIndex, next);
    ActivateLayerDrawing(next);
    return;
  }
  // No next layer will deactivate the last one, so it is taken out of drawing mode here before the
  // completion is announced.
  if (const auto current = CurrentDrawingLayer(); current && current->IsDrawingMode())
    current->DeactivateDrawingMode(false);
  OnComplete();
}

void ArtgameDrawingInformer::CommandForwardStep() {
  // Stepping needs a current layer: nothing during the start delay or on a finished picture.
  const auto current = CurrentDrawingLayer();
  if (!current) return;
  // Ends the layer's own waiting to complete, so that it does not advance the picture a second
  // time after this step.
  current->StopCompleteWaiting();
  // At the furthest layer a forward step counts as finishing it: with 4 layers and 2 the furthest,
  // stepping from 1 returns to 2, from 2 opens 3, and from 3 completes the picture.
  if (_currentLayerIndex == _maxAllowedLayerIndex)
    ActivateNextOrComplete();
  else
    ActivateLayerDrawing(std::min(_maxAllowedLayerIndex, _currentLayerIndex + 1));
}

void ArtgameDrawingInformer::CommandBackStep() {
  // The furthest index is left as it is, so the child can step forward again. On the first layer,
  // or with none active, nothing happens.
  if (_currentLayerIndex > 0) ActivateLayerDrawing(_currentLayerIndex - 1);
}

void ArtgameDrawingInformer::SetDrawColor(const Platform::Color& color) {
  // Without a current layer the colour is dropped here; the view does not remember it.
  if (const auto layer = CurrentDrawingLayer()) layer->SetCurrentDrawColor(color);
}

void ArtgameDrawingInformer::OnComplete() {
  _completeSoundInfo = SoundUtil::PlayInstance(_completeSound);
  // This is the view's own flag. The saved record receives its flag in SaveDrawing, which the
  // controller calls further on.
  _isCompleted = true;
  _onCompletedState.Invoke();
  if (const auto controller = Controller()) controller->OnDrawingCompleted();
}

void ArtgameDrawingInformer::SaveDrawing(bool isCompleted) {
  // Records what the caller asked for, even when the save below turns out to be impossible.
  _isCurrentDrawingCompleted = isCompleted;
  const auto record = PictureRecord();
  const auto game = GameController();
  const auto storage = game ? game->Storage() : nullptr;
  if (!record || !storage) {
    Quarn::LogUtil::LogError(*this, "The picture cannot be saved: the game's save is gone");
    return;
  }
  record->DrawingPosition = Vector2ShortSerializer(_bottomLeftCorner);
  // Counts up to the furthest layer reached, not the current one: after stepping back from layer 2
  // to layer 0, three layers are still saved. LoadDrawing turns that 3 back into index 2.
  const int count = std::max(_maxAllowedLayerIndex + 1, 0);
  std::vector<LayerData> layers(static_cast<std::size_t>(count));
  for (int i = 0; i < count && i < static_cast<int>(_drawingLayers.size()); ++i) {
    // A missing layer leaves an empty entry, which keeps the later layers at their own indices.
    if (const auto& layer = _drawingLayers[static_cast<std::size_t>(i)])
      layer->SaveLines(layers[static_cast<std::size_t>(i)]);
  }
  // The new list is complete before it replaces the old one in the record.
  record->Layers = std::move(layers);
  // Once set, the flag stays: saving an unfinished redraw does not take the completion away.
  record->IsCompleted = record->IsCompleted || isCompleted;
  // Last, when the position, strokes and flag are all in the record.
  storage->FlushBuffers();
}

// ---- the finishing show ----------------------------------------------------------------------

void ArtgameDrawingInformer::StartCompleteSequence(bool isViewing) {
  // For viewing, the camera limits are set here; after drawing they are still those set by
  // StartDrawing.
  if (isViewing) {
    if (const auto camera = Camera())
      Quarn::Engine::CameraUtil::SetBounds(camera, _bottomLeftCorner, _rightTopCorner);
  }
  _onCompletedState.Invoke();
  if (const auto toolbar = Toolbar()) toolbar->HideDrawingTools();

  // Each waiting stage of the show uses this one field, so killing it stops the stage that is
  // pending. Starting the show again therefore restarts its delay.
  TweenUtil::KillAndClear(_completeTween);
  // The stages follow one another: 1 second of waiting, the fade and zoom over
  // _drawingToPictureDuration, the animation over _completionAnimationDuration, then the wait for
  // taps.
  _completeTween = After(this, kCompleteSequenceDelay, [](ArtgameDrawingInformer& view) {
    view.ShowCompletedBackground();
    view.SetCharacterActive();
    if (view._completeBounds) {
      Platform::Vector2 bottomLeft, topRight;
      // Measured only now, after the delay, from the frame's place at this moment.
      Quarn::Engine::GeometryUtil::GetWorldBounds(view._completeBounds, bottomLeft, topRight);
      Platform::Ref<ArtgameDrawingInformer> self(&view);
      // Given the same duration as the background's fade, so picture and camera arrive together
      // and the animation follows.
      view.StartZoom(bottomLeft, topRight, view._drawingToPictureDuration, [self] {
        if (self) self->StartCompleteAnimation();
      });
      return;
    }
    // Without a frame there is nowhere to zoom: the animation starts once the fade has ended.
    Quarn::LogUtil::LogWarning(view, "The picture has no _completeBounds: no zoom to its frame");
    view._completeTween = After(&view, view._drawingToPictureDuration,
                                [](ArtgameDrawingInformer& v) { v.StartCompleteAnimation(); });
  });
}

void ArtgameDrawingInformer::ShowCompletedBackground() {
  if (!_completedBackground) return;
  _completedBackground->SetActive(true);
  // Includes inactive children, so sprites switched off inside the background are given their fade
  // as well.
  for (const auto& sprite :
       _completedBackground->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    FadeSprite(sprite, kClearWhite, kWhite, _drawingToPictureDuration);
  }
}

void ArtgameDrawingInformer::StartCompleteAnimation() {
  // Without a skeleton the show ends here, and the wait for taps is not entered from it.
  if (!_skeletonAnimator) return;
  SetCharacterActive();
  FireCharacterTrigger("Complete");
  // Waits for a set duration and not for the animator's own end, so the value has to match the
  // length of the animation.
  _completeTween = After(this, _completionAnimationDuration,
                         [](ArtgameDrawingInformer& view) { view.EnterWaitClickMode(); });
}

void ArtgameDrawingInformer::EnterWaitClickMode() {
  // Entering the mode again restarts the 3 seconds, so the event is not raised twice in quick
  // succession.
  TweenUtil::KillAndClear(_enteredWaitClickModeAfterComplitionTween);
  _enteredWaitClickModeAfterComplitionTween = After(
      this, kWaitClickModeEventDelay,
      [](ArtgameDrawingInformer& view) { view._enteredWaitClickModeAfterComplition.Raise(); });
  // An existing trigger means the handler is already attached; adding it again would answer one
  // tap twice.
  if (!_completeBounds || _completeBoundsTrigger) return;
  // TurnOffCompleted had switched this collider off, and a disabled collider receives no taps.
  _completeBounds->SetEnabled(true);
  _completeBoundsTrigger = Quarn::Engine::EngineUtil::GetOrAddComponent<Platform::EventTrigger>(
      _completeBounds->GameObject());
  Platform::Ref<ArtgameDrawingInformer> self(this);
  Velmoor::Lib::Extensions::Extensions::AssignEventHandler<Platform::PointerEventData>(
      _completeBoundsTrigger, Platform::EventTriggerType::PointerClick,
      [self](const std::shared_ptr<Platform::PointerEventData>&) {
        if (self) self->OnBackgroundClick();
      });
}

void ArtgameDrawingInformer::OnBackgroundClick() {
  // Each tap sends the same trigger that the finishing show used.
  if (!_skeletonAnimator) return;
  SetCharacterActive();
  FireCharacterTrigger("Complete");
}

void ArtgameDrawingInformer::SetCharacterActive() {
  if (_skeletonAnimator) _skeletonAnimator->GameObject()->SetActive(true);
}

void ArtgameDrawingInformer::FireCharacterTrigger(const char* trigger) {
  if (!_skeletonAnimator) return;
  // A skeleton without an Animator component ignores the trigger.
  if (const auto animator = _skeletonAnimator->GetComponent<Platform::Animator>())
    animator->SetTrigger(trigger);
}

// ---- the thumbnail ---------------------------------------------------------------------------

void ArtgameDrawingInformer::InitializeThumbnail(
    const std::shared_ptr<ArtgameController>& gameController,
    const std::shared_ptr<ArtgameLevelData>& levelData, const Platform::Vector2& position,
    const Platform::Vector2& size) {
  // A picture never saved shows as an empty, unfinished one.
  _levelData = levelData ? levelData : std::make_shared<ArtgameLevelData>();
  TurnOffCompleted();
  _gameController = gameController;
  if (_thumbnailBackground) _thumbnailBackground->GameObject()->SetActive(true);
  // Position and size must be stored before CreateThumbnailContours, which computes the scale and
  // placement from them.
  _position = position;
  _size = size;
  _isThumbnail = true;

  // As in a visit, the layers are prepared before they are asked to generate anything.
  InitializeLayers(true);
  CreateThumbnailContours(*_levelData);

  SetCharacterActive();
  _onThumbnailState.Invoke();
  // The flag is up to date only because CreateThumbnailContours has just copied it from the
  // record, so this test has to stay after that call.
  if (!_isCompleted) {
    TurnOffThumbnailCompleted();
  } else {
    _onThumbnailCompletedState.Invoke();
    FireCharacterTrigger("Idle");
  }
}

void ArtgameDrawingInformer::CreateThumbnailContours(const ArtgameLevelData& levelData) {
  _isCompleted = levelData.IsCompleted;
  const Platform::Vector2 drawing = _rightTopCorner - _bottomLeftCorner;
  // Written as a negated comparison so that a NaN size is refused along with zero and negative
  // ones. The division below relies on it.
  if (!(drawing.x > 0.0f) || !(drawing.y > 0.0f)) {
    Quarn::LogUtil::LogError(*this, "The picture's _boundsCollider spans no area: no thumbnail");
    return;
  }
  // The smaller ratio fits the whole picture and keeps its proportions: 20 by 10 into 4 by 4 gives
  // 0.2 and 0.4, so 0.2 is used and the result is 4 by 2.
  const float scale = std::min(_size.x / drawing.x, _size.y / drawing.y);
  const auto transform = Transform();
  const Platform::Vector3 old = transform->Position();
  // Scales the distance from the bottom left corner and adds the target: with that corner at -10,
  // scale 0.2 and target 3, an object at 0 moves to 5, and the corner itself would land on 3.
  transform->SetPosition({(old.x - _bottomLeftCorner.x) * scale + _position.x,
                          (old.y - _bottomLeftCorner.y) * scale + _position.y, old.z});
  transform->SetLocalScale({scale, scale, scale});

  const Platform::Vector2 offset = (_bottomLeftCorner - _position) * scale;
  for (std::size_t i = 0; i < _drawingLayers.size(); ++i) {
    // Layers beyond the saved ones get null and not an empty layer. The pointer refers into
    // levelData and is meant for this call only.
    const LayerData* saved = i < levelData.Layers.size() ? &levelData.Layers[i] : nullptr;
    if (const auto& layer = _drawingLayers[i])
      layer->GenerateThumbnail(this, levelData, saved, offset, scale);
  }
}

void ArtgameDrawingInformer::StartThumbnailCompleteSequence() {
  if (_thumbnailBackground) {
    _thumbnailBackground->GameObject()->SetActive(true);
    // An earlier fade is stopped first, as two tweens on one sprite would both set its colour.
    TweenUtil::KillAndClear(_thumbnailTween);
    _thumbnailTween = FadeSprite(_thumbnailBackground, Platform::Color::Clear(), kWhite,
                                 kThumbnailAppearDuration);
  }
  SetCharacterActive();
  for (const auto& layer : _drawingLayers) {
    if (layer) layer->StartAppearing();
  }
}

void ArtgameDrawingInformer::OnEnterFromEducationThumbnail() {
  // Relies on the flag left by the last load, completion or thumbnail set-up; the record is not
  // read again here.
  if (!_isCompleted) {
    TurnOffThumbnailCompleted();
    return;
  }
  _onThumbnailCompletedState.Invoke();
  FireCharacterTrigger("Idle");
}

void ArtgameDrawingInformer::TurnOffThumbnail() {
  if (_thumbnailBackground) _thumbnailBackground->GameObject()->SetActive(false);
  // Only the collider is switched off. The corners measured in OnEnable stay valid for the camera
  // limits and the save.
  if (_boundsCollider) _boundsCollider->SetEnabled(false);
}

void ArtgameDrawingInformer::TurnOffCompleted() {
  if (_completedBackground) _completedBackground->SetActive(false);
  if (_completeBounds) _completeBounds->SetEnabled(false);
}

void ArtgameDrawingInformer::TurnOffThumbnailCompleted() {
  for (const auto& particles :
       GameObject()->GetComponentsInChildren<Platform::ParticleSystem>(true))
    particles->GameObject()->SetActive(false);
}

// ---- what the layers ask ---------------------------------------------------------------------

Platform::Ref<Platform::Camera> ArtgameDrawingInformer::Camera() const {
  const auto controller = Controller();
  // Comes through the controller, so a view without one, such as a thumbnail never given a
  // controller, has no camera.
  return controller ? controller->Camera() : Platform::Ref<Platform::Camera>();
}

Common::StrokeSettings ArtgameDrawingInformer::Settings() const {
  Common::StrokeSettings settings;
  const auto game = GameController();
  // Without a game controller or configuration the settings keep their default values.
  if (const auto config = game ? game->Config() : Platform::Ref<ArtgameConfig>()) {
    settings.LineMaterial = config->LineMaterial();
    settings.MeshPointStep = config->MeshPointStep();
    settings.MaxLinesCountPerLayer = config->MaxLinesCountPerLayer();
  }
  return settings;
}

bool ArtgameDrawingInformer::IsEraseMode() const {
  const auto controller = Controller();
  return controller && controller->IsEraseMode();
}

Platform::Vector3 ArtgameDrawingInformer::CameraInitialPosition() const {
  const auto game = GameController();
  // The gallery's stored starting position is preferred, because the camera's present one may
  // already be zoomed or moved.
  if (game && game->Informer()) return game->Informer()->CameraInitialPosition();
  const auto camera = Camera();
  return camera ? camera->Transform()->Position() : Platform::Vector3();
}

float ArtgameDrawingInformer::CameraOrthoSize() const {
  const auto game = GameController();
  if (game && game->Informer()) return game->Informer()->CameraOrthoSize();
  const auto camera = Camera();
  // With neither gallery nor camera a size of 5 is returned, so callers get a usable non-zero
  // value.
  return camera ? camera->OrthographicSize() : 5.0f;
}

void ArtgameDrawingInformer::StartZoom(const Platform::Vector2& bottomLeft,
                                       const Platform::Vector2& topRight, float duration,
                                       std::function<void()> onComplete) {
  // Both overloads hand over the same two tween fields, which OnDestroy kills, so a zoom still
  // running ends with the view.
  ArtgameCameraZoom::StartZoom(Camera(), _cameraOrthoTween, _cameraMoveTween, bottomLeft, topRight,
                               duration, std::move(onComplete));
}

void ArtgameDrawingInformer::StartZoom(float orthoSize, const Platform::Vector3& position,
                                       float duration, std::function<void()> onComplete) {
  ArtgameCameraZoom::StartZoom(Camera(), _cameraOrthoTween, _cameraMoveTween, orthoSize, position,
                               duration, std::move(onComplete));
}

// ---- state -----------------------------------------------------------------------------------

Platform::Ref<ArtgameDrawingLayerComponent> ArtgameDrawingInformer::CurrentDrawingLayer() const {
  // Covers the time before the first activation as well as finished pictures, when no layer is
  // current; callers test the result.
  if (_currentLayerIndex < 0 || _currentLayerIndex >= static_cast<int>(_drawingLayers.size()))
    return nullptr;
  return _drawingLayers[static_cast<std::size_t>(_currentLayerIndex)];
}

bool ArtgameDrawingInformer::IsDrawingLine() const {
  const auto layer = CurrentDrawingLayer();
  return layer && layer->IsDrawingLine();
}

bool ArtgameDrawingInformer::IsCompleted() const {
  // Asks the saved record and not _isCompleted, so a redraw of a picture finished earlier still
  // counts as completed.
  const auto record = PictureRecord();
  return record && record->IsCompleted;
}

std::shared_ptr<ArtgameLevelData> ArtgameDrawingInformer::PictureRecord() const {
  const auto controller = Controller();
  const auto game = GameController();
  const auto storage = game ? game->Storage() : nullptr;
  // The controller is needed as well as the storage, since the picture's name, the key of the
  // record, comes from it.
  if (!controller || !storage) return nullptr;
  return storage->Get(controller->PictureName());
}

Platform::Ref<ArtgameDrawingView> ArtgameDrawingInformer::Toolbar() const {
  const auto controller = Controller();
  return controller ? controller->View : Platform::Ref<ArtgameDrawingView>();
}

Platform::Vector2 ArtgameDrawingInformer::BottomLeftCornerWorld() const {
  // Measured afresh on each call, unlike the stored _bottomLeftCorner, so it follows a view that
  // was moved or scaled. Without a collider the vector's default value is returned.
  Platform::Vector2 bottomLeft, topRight;
  if (_boundsCollider)
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, bottomLeft, topRight);
  return bottomLeft;
}

Platform::Vector2 ArtgameDrawingInformer::RightTopCornerWorld() const {
  Platform::Vector2 bottomLeft, topRight;
  if (_boundsCollider)
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, bottomLeft, topRight);
  return topRight;
}

}  // namespace Velmoor::App::Artgame
