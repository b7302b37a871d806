/*
 * Turns pointer input into the paint and erase strokes of one picture layer, and cross-fades those
 * strokes between a drawing and a completed sorting order. Update passes the pointer to TryDraw,
 * which begins, extends or ends the current stroke; the points added feed the coverage that
 * TryComplete tests. _drawlines owns the strokes in the order they were drawn, and _currentLine
 * points into it. The host and the sorting orders have to be bound before strokes or the stencil
 * fill are made. Saved strokes go through the same creation methods, with their erasing layers
 * worked out again from their order.
 */
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"

#include <algorithm>
#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/tasks/ITask.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "games/colouring/layers/LineMask.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Artgame {

using Common::StrokeGeometry;
using Quarn::Engine::EngineUtil;
using Quarn::Engine::TweenUtil;
using Quarn::Sound::SoundUtil;

namespace {

// Below this the colour counts as transparent black and the layer takes no input.
constexpr float kTransparentBlack = 1e-10f;

// Colour and alpha fade together, because the blend starts from clear: (1, 0.5, 0, 1) at 0.5 gives
// (0.5, 0.25, 0, 0.5).
Platform::Color FadedColor(const Platform::Color& color, float value) {
  return Platform::Color::Lerp(Platform::Color::Clear(), color, value);
}

}  // namespace

// ---- one stroke --------------------------------------------------------------------------------

ArtgameDrawingLayerComponent::Line::Line(ArtgameDrawingLayerComponent& layer,
                                         Platform::Ref<Platform::Transform> parentTransform,
                                         const Platform::Color& color, int index, int erasingLayer,
                                         int subIndex, bool isErasing)
    : Common::Line(std::move(parentTransform), color, index, layer.StampStyle(erasingLayer, index)),
      IsErasing(isErasing),
      ErasingLayer(erasingLayer),
      SubIndex(subIndex),
      layer_(&layer) {}

ArtgameDrawingLayerComponent::Line::~Line() = default;

// The renderer that shows this stroke: an erase stroke has its own line renderer, a paint stroke
// the one of the base class. It can be null, which CreateTransitionLines checks.
Platform::Ref<Platform::Renderer> ArtgameDrawingLayerComponent::Line::StrokeRenderer() const {
  if (IsErasing) return ErasingRenderer;
  return Renderer;
}

// The erasing layer is added to the offset, so strokes painted after an erase get a different
// order from those painted before it.
int ArtgameDrawingLayerComponent::Line::SortingOrderDrawing() const {
  return layer_->Orders().ErasingWhenDrawing(PaintOffset() + ErasingLayer);
}

int ArtgameDrawingLayerComponent::Line::SortingOrderCompleted() const {
  return layer_->Orders().ErasingWhenCompleted(PaintOffset() + ErasingLayer);
}

// Rebuilds the whole line from Points, so it can be called after points were added or after the
// last one moved. It does nothing for a paint stroke, which has no erasing renderer. The depth is
// minus the stroke's index: stroke 3 lies at z = -3.
void ArtgameDrawingLayerComponent::Line::RefreshErasingLine() {
  if (!ErasingRenderer) return;
  std::vector<Platform::Vector3> positions;
  positions.reserve(Points.size());
  const float z = -static_cast<float>(Index);
  for (const auto& p : Points) positions.push_back({p.x, p.y, z});
  ErasingRenderer->SetPositionCount(static_cast<int>(positions.size()));
  ErasingRenderer->SetPositions(positions);
}

// Points keeps the values as they were handed in; offset and scale affect only what is shown. With
// offset (100, 50) and scale 0.5, the point (30, 10) is shown at (115, 55).
void ArtgameDrawingLayerComponent::Line::LoadLine(std::span<const Platform::Vector2> points,
                                                  const Platform::Vector2& offset, float scale) {
  Points.assign(points.begin(), points.end());
  if (!IsErasing) {
    CreateBatchLine(layer_->Orders().LineWhenCompleted(ErasingLayer), offset, scale);
    return;
  }
  if (!ErasingRenderer) return;
  std::vector<Platform::Vector3> positions;
  positions.reserve(Points.size());
  const float z = -static_cast<float>(Index);
  for (const auto& p : Points) {
    const Platform::Vector2 placed = offset + p * scale;
    positions.push_back({placed.x, placed.y, z});
  }
  ErasingRenderer->SetPositionCount(static_cast<int>(positions.size()));
  ErasingRenderer->SetPositions(positions);
  ErasingRenderer->SetSortingOrder(layer_->Orders().ErasingWhenCompleted(ErasingLayer));
  // The width shrinks with the points, or an eraser in a thumbnail would rub out too broad a
  // track. It multiplies the current width, so a second load of the same stroke would scale it
  // again.
  ErasingRenderer->SetWidthMultiplier(ErasingRenderer->WidthMultiplier() * scale);
}

void ArtgameDrawingLayerComponent::Line::SetDrawingLayer() {
  if (IsErasing) {
    if (ErasingRenderer) ErasingRenderer->SetSortingOrder(SortingOrderDrawing());
    return;
  }
  SetDrawingLayer(SortingOrderDrawing());
}

void ArtgameDrawingLayerComponent::Line::SetCompletedLayer() {
  if (IsErasing) {
    if (ErasingRenderer) ErasingRenderer->SetSortingOrder(SortingOrderCompleted());
    return;
  }
  SetDrawingLayer(SortingOrderCompleted());
}

// Makes a copy of the stroke beside the original, in the completed or the drawing order, so that
// the copy can fade while the original already sits in the other order. A stroke has at most one
// copy: a second call before DestroyTransition changes nothing.
void ArtgameDrawingLayerComponent::Line::CreateTransitionLines(bool completed) {
  const Platform::Ref<Platform::Renderer> renderer = StrokeRenderer();
  if (!renderer || TransitionRenderer) return;
  TransitionRenderer = EngineUtil::Clone(renderer, renderer->Transform()->Parent(), false);
  // The copy gets a material of its own, since SetTransitionColor changes its colour and must not
  // touch the stroke it was made from.
  auto material = Platform::Material::Create(renderer->SharedMaterial());
  if (!material) material = Platform::Material::Create(Platform::Ref<Platform::Shader>());
  TransitionRenderer->SetMaterial(material);
  TransitionRenderer->GameObject()->SetName(
      (IsErasing ? "Transition erasing " : "Transition line ") + std::to_string(Index));
  if (!IsErasing && !completed) material->SetColor(Color);
  TransitionRenderer->SetSortingOrder(completed ? SortingOrderCompleted() : SortingOrderDrawing());
}

// Fades the copy, not the stroke. Erase strokes are left out because they have no colour to fade.
void ArtgameDrawingLayerComponent::Line::SetTransitionColor(float value) {
  if (IsErasing || !TransitionRenderer) return;
  TransitionRenderer->Material()->SetColor(FadedColor(Color, value));
}

// Fades the stroke itself, through the base class; SetTransitionColor is its counterpart for the
// copy.
void ArtgameDrawingLayerComponent::Line::SetColorFactor(float value) {
  if (IsErasing) return;
  SetTransitionToDrawing(value);
}

void ArtgameDrawingLayerComponent::Line::ResetColor() {
  if (IsErasing || !TransitionRenderer) return;
  TransitionRenderer->Material()->SetColor(Color);
}

void ArtgameDrawingLayerComponent::Line::DestroyTransition() {
  if (TransitionRenderer) EngineUtil::DestroyWithGameObject(TransitionRenderer);
  TransitionRenderer = nullptr;
}

// The copy is parented next to the stroke, not under it, so it has to be destroyed separately or
// it would stay on screen.
void ArtgameDrawingLayerComponent::Line::Destroy() {
  Common::Line::Destroy();
  if (ErasingRenderer) EngineUtil::DestroyWithGameObject(ErasingRenderer);
  ErasingRenderer = nullptr;
  DestroyTransition();
}

// ---- life ----------------------------------------------------------------------------------

ArtgameDrawingLayerComponent::~ArtgameDrawingLayerComponent() = default;

// The main camera serves until Initialize puts the host's camera in its place. The bounds collider
// is just a rectangle for ZoomCamera, which reads its position, offset and size, so it is switched
// off to keep it out of the finger's raycasts.
void ArtgameDrawingLayerComponent::OnEnable() {
  _camera = Platform::Camera::Main();
  if (_cameraBounds) _cameraBounds->SetEnabled(false);
}

void ArtgameDrawingLayerComponent::OnDestroy() {
  // The wait goes first, so that the end of the picture's sound can no longer start this layer's
  // sound after it was stopped.
  _startSoundWait.Dispose();
  _startSoundInfo.Stop();
  _completeSoundInfo.Stop();
}

// The orders are computed from these two indices, so this comes before anything that sets a
// sorting order.
void ArtgameDrawingLayerComponent::BindView(IArtgameDrawingLayerHost* drawingInformer,
                                            int layerIndex, int indexAfterCompletion) {
  _drawingInformer = drawingInformer;
  orders_.Set(layerIndex, indexAfterCompletion);
}

// Starts the layer afresh: strokes of an earlier use are destroyed before the new host is bound.
// Without a host the camera is null, and TryDraw then ignores the pointer.
void ArtgameDrawingLayerComponent::Initialize(IArtgameDrawingLayerHost* drawingInformer,
                                              int layerIndex, int indexAfterCompletion) {
  _isCompleted = false;
  DestroyLines();
  BindView(drawingInformer, layerIndex, indexAfterCompletion);
  _camera = drawingInformer != nullptr ? drawingInformer->Camera() : nullptr;
}

void ArtgameDrawingLayerComponent::InitializeThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                                                       int layerIndex, int indexAfterCompletion) {
  BindView(drawingInformer, layerIndex, indexAfterCompletion);
}

void ArtgameDrawingLayerComponent::DestroyLines() {
  for (auto& line : _drawlines) line->Destroy();
  _drawlines.clear();
  // This is a plain pointer to a stroke that was just freed, so it must not outlive the list.
  _currentLine = nullptr;
}

bool ArtgameDrawingLayerComponent::IsMaxLinesCount() const {
  // The saved format counts a layer's strokes in 16 bits, whatever the configuration allows.
  if (_drawlines.size() >= MaxPointsPerLine) return true;
  // Without a host only the limit of the saved format applies.
  return _drawingInformer != nullptr &&
         _drawingInformer->Settings().IsAtStrokeLimit(_drawlines.size());
}

// The look of a stroke's stamps. Without a host the default stroke settings are used, and the
// layer's own point material takes precedence over the one in the settings. The depth follows the
// index, matching the z of the erase lines, so both kinds of stroke stack in the order they were
// drawn.
Common::StrokeStampStyle ArtgameDrawingLayerComponent::StampStyle(int erasingLayer,
                                                                  int index) const {
  Common::StrokeSettings settings;
  if (_drawingInformer != nullptr) settings = _drawingInformer->Settings();
  return {.Width = _width,
          .MeshPointStep = settings.MeshPointStep,
          .MaterialTemplate = _pointMaterial ? _pointMaterial : settings.LineMaterial,
          .StencilMask = erasingLayer,
          .Depth = -static_cast<float>(index)};
}

// The width used for marking coverage. A finger width above 0 replaces the layer's width here,
// while the visible stroke keeps _width, so a layer can count more or less as painted than the
// stroke shows.
float ArtgameDrawingLayerComponent::BrushWidth() const {
  return _drawingFingerWidth > 0.0f ? _drawingFingerWidth : _width;
}

// ---- drawing mode ------------------------------------------------------------------------------

void ArtgameDrawingLayerComponent::ActivateDrawingMode(
    ArtgameDrawingLayerComponent* previousLayer) {
  // Read before the flag is cleared: a layer that was hidden fades in without copies, see
  // StartMovingToDrawingLayer.
  const bool isUnhidden = IsHidden_;
  IsHidden_ = false;
  IsCatchingInput_ = true;
  // Set before OnActivateDrawingMode, because the stencil fill made there takes its order from
  // this flag.
  IsDrawingMode_ = true;
  OnActivateDrawingMode(previousLayer, isUnhidden);
  if (IfCompleted() || _wasCompleted) return;
  PlayStartSound();
}

// Plays the layer's start sound now or, for the first layer of a picture whose own start sound is
// still playing, 0.1 seconds after that sound ends. A wait or delay from an earlier call is
// dropped first, so the sound cannot start twice.
void ArtgameDrawingLayerComponent::PlayStartSound() {
  _startSoundWait.Dispose();
  TweenUtil::KillAndClear(_startSoundTween);
  const IArtgameDrawingLayerHost* view = _drawingInformer;
  const bool followsPictureStart = view != nullptr && orders_.LayerIndex == 0 &&
                                   view->StartDelay() <= 0.0f &&
                                   view->StartSoundInfo().Task() != nullptr;
  // A picture's start sound that already ended would never report its end again.
  if (!followsPictureStart || !view->StartSoundInfo().IsPlaying()) {
    _startSoundInfo = SoundUtil::PlayInstance(_startSound);
    return;
  }
  Platform::Ref<ArtgameDrawingLayerComponent> self(this);
  // If the picture's sound is cancelled instead of ending, the layer's sound is not played at all.
  // The reference is checked in both callbacks, as the component may be gone by the time they run.
  _startSoundWait = view->StartSoundInfo().Task()->End().Subscribe(
      [self](Reo::ITask&, const Base::Any&, bool isCancelled) {
        if (!self) return;
        self->_startSoundWait.Dispose();
        if (isCancelled) return;
        self->_startSoundTween = Platform::Tweens::DelayedCall(0.1f, [self] {
                                   if (self)
                                     self->_startSoundInfo =
                                         SoundUtil::PlayInstance(self->_startSound);
                                 }).SetTarget(self);
      });
}

// The start sound and its wait are stopped even when the layer is not in drawing mode. The flag
// then lets OnDeactivateDrawingMode run once per activation, also when OnComplete has already left
// the mode.
void ArtgameDrawingLayerComponent::DeactivateDrawingMode(bool isHardExit) {
  _startSoundWait.Dispose();
  TweenUtil::KillAndClear(_startSoundTween);
  _startSoundInfo.Stop();
  if (!IsDrawingMode_) return;
  IsDrawingMode_ = false;
  OnDeactivateDrawingMode(isHardExit);
}

void ArtgameDrawingLayerComponent::StopCompleteWaiting() { _completeWaitingTween.Cancel(); }

void ArtgameDrawingLayerComponent::OnActivateDrawingMode(
    ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden) {
  CreateAdditionalGeometry();
  CreateDrawingSiloutte();
  ZoomCamera(previousLayer);
  if (!_drawlines.empty()) {
    TryComplete();
    StartMovingToDrawingLayer(isUnhidden);
  }
}

// Zooms to this layer's bounds if it has any. If it has none but the previous layer had, the
// camera returns to its initial size and position; if neither has, it stays where it is.
void ArtgameDrawingLayerComponent::ZoomCamera(ArtgameDrawingLayerComponent* previousLayer) {
  if (_drawingInformer == nullptr) return;
  constexpr float kZoomDuration = 0.5f;
  if (_cameraBounds) {
    const Platform::Vector3 position = _cameraBounds->Transform()->Position();
    const Platform::Vector2 centre =
        Platform::Vector2{position.x, position.y} + _cameraBounds->Offset();
    // Position (10, 5), offset (2, 0) and size (8, 6) give the centre (12, 5) and the corners (8,
    // 2) and (16, 8).
    const Platform::Vector2 half = _cameraBounds->Size() * 0.5f;
    _drawingInformer->StartZoom(centre - half, centre + half, kZoomDuration, nullptr);
  } else if (previousLayer != nullptr && previousLayer->_cameraBounds) {
    _drawingInformer->StartZoom(_drawingInformer->CameraOrthoSize(),
                                _drawingInformer->CameraInitialPosition(), kZoomDuration, nullptr);
  }
}

// A hard exit leaves the strokes as they are, with no fade. Otherwise a hidden layer fades its
// strokes away, and a visible one moves them to the completed order.
void ArtgameDrawingLayerComponent::OnDeactivateDrawingMode(bool isHardExit) {
  if (_drawlines.empty() || isHardExit) return;
  if (IsHidden_)
    FadeLinesOut();
  else
    StartMovingToCompletedLayer();
}

// The fade starts at the last alpha reached, not at 1, so hiding a layer whose strokes were still
// fading in at 0.4 continues from 0.4 without a jump.
void ArtgameDrawingLayerComponent::FadeLinesOut() {
  TweenUtil::KillAndClear(_transitionTweener);
  Platform::Ref<ArtgameDrawingLayerComponent> self(this);
  _transitionTweener = Platform::Tweens::To([self] { return self ? self->_linesLastAlpha : 0.0f; },
                                            [self](float value) {
                                              if (!self) return;
                                              self->_linesLastAlpha = value;
                                              for (auto& line : self->_drawlines)
                                                line->SetColorFactor(value);
                                            },
                                            0.0f, 1.0f)
                           .SetTarget(self);
}

// Fades the strokes in from 0 over five seconds, replacing a running fade. With no fade running
// they are set to 0 at once, so they are not seen in full before the tween's first update.
void ArtgameDrawingLayerComponent::StartAppearing() {
  if (_transitionTweener.IsActive()) {
    TweenUtil::KillAndClear(_transitionTweener);
  } else {
    for (auto& line : _drawlines) line->SetColorFactor(0.0f);
  }
  Platform::Ref<ArtgameDrawingLayerComponent> self(this);
  _transitionTweener = Platform::Tweens::To(
                           [self](float value) {
                             if (!self) return;
                             self->_linesLastAlpha = value;
                             for (auto& line : self->_drawlines) line->SetColorFactor(value);
                           },
                           0.0f, 1.0f, 5.0f)
                           .SetTarget(self);
}

// ---- moving between the orders ---------------------------------------------------------------

void ArtgameDrawingLayerComponent::StartMovingToCompletedLayer() {
  // The running fade's end cleans up its own copies, so it goes before the new copies are made.
  TweenUtil::KillAndClear(_transitionTweener);
  // The copy of the stencil fill keeps the old order for the fading copies of the strokes, while
  // the original moves on. The copy must read the order before the original's is changed below.
  if (_stencilFill255 && !_stencilFill255Transition) {
    _stencilFill255Transition = EngineUtil::Clone(_stencilFill255, Transform(), false);
    _stencilFill255Transition->SetSortingOrder(_stencilFill255->SortingOrder());
    _stencilFill255Transition->GameObject()->SetName(_stencilFill255->GameObject()->Name() +
                                                     " transition");
  }
  if (_stencilFill255) _stencilFill255->SetSortingOrder(orders_.StencilFillTransition());
  // The strokes drop to the completed order at once. Their copies stay in the drawing order at
  // full colour and fade out, so the change of order is not seen as a jump.
  for (auto& line : _drawlines) {
    line->CreateTransitionLines(false);
    line->SetCompletedLayer();
  }
  Platform::Ref<ArtgameDrawingLayerComponent> self(this);
  _transitionTweener = Platform::Tweens::To(
                           [self](float value) {
                             if (self) self->StartMovingToCompletedTweenerUpdate(value);
                           },
                           1.0f, 0.0f, _toCompleteDuration)
                           .SetTarget(self)
                           .OnKill([self] {
                             // The cleanup hangs on the kill and so also runs when a new fade cuts
                             // this one short. This clears the handle of the fade that ended; that
                             // is why a new fade kills the old one before it stores its own tween.
                             if (!self) return;
                             self->_transitionTweener = nullptr;
                             self->StartMovingToCompletedTweenerKilled();
                           });
}

void ArtgameDrawingLayerComponent::StartMovingToCompletedTweenerUpdate(float value) {
  for (auto& line : _drawlines) line->SetTransitionColor(value);
}

// Runs at the end of the fade or when it is cut short. It copes with a missing fill copy and with
// strokes that have no copy.
void ArtgameDrawingLayerComponent::StartMovingToCompletedTweenerKilled() {
  if (_stencilFill255Transition) EngineUtil::DestroyWithGameObject(_stencilFill255Transition);
  _stencilFill255Transition = nullptr;
  for (auto& line : _drawlines) {
    line->ResetColor();
    line->DestroyTransition();
  }
}

// The reverse of StartMovingToCompletedLayer: the strokes go to the drawing order and fade in
// there, while copies left in the completed order fade out. A layer that was hidden had nothing
// visible in the completed order, so it gets no copies and its strokes simply fade in.
void ArtgameDrawingLayerComponent::StartMovingToDrawingLayer(bool isUnhidden) {
  TweenUtil::KillAndClear(_transitionTweener);
  if (!isUnhidden) {
    for (auto& line : _drawlines) line->CreateTransitionLines(true);
    if (_stencilFill255 && !_stencilFill255Transition) {
      _stencilFill255Transition = EngineUtil::Clone(_stencilFill255, Transform(), false);
      _stencilFill255Transition->SetSortingOrder(orders_.StencilFillTransition());
      _stencilFill255Transition->GameObject()->SetName(_stencilFill255->GameObject()->Name() +
                                                       " transition");
    }
  }
  if (_stencilFill255) _stencilFill255->SetSortingOrder(orders_.StencilFillBackToDrawing());
  if (_drawlines.empty()) {
    // Nothing to fade, but strokes drawn from now on are fully visible, so a later FadeLinesOut
    // has to start from 1.
    _linesLastAlpha = 1.0f;
    return;
  }
  for (auto& line : _drawlines) line->SetDrawingLayer();
  Platform::Ref<ArtgameDrawingLayerComponent> self(this);
  _transitionTweener = Platform::Tweens::To(
                           [self](float value) {
                             if (self) self->OnMoveToDrawingLayerTweenerUpdate(value);
                           },
                           0.0f, 1.0f, _toDrawingDuration)
                           .SetTarget(self)
                           .OnKill([self] {
                             if (!self) return;
                             self->_transitionTweener = nullptr;
                             self->OnMoveToDrawingLayerTweenerKilled();
                           });
}

// Strokes and copies cross over: at 0.25 a stroke has a quarter of its colour and its copy three
// quarters. The value is kept so that FadeLinesOut can take over from it.
void ArtgameDrawingLayerComponent::OnMoveToDrawingLayerTweenerUpdate(float value) {
  _linesLastAlpha = value;
  for (auto& line : _drawlines) {
    line->SetColorFactor(value);
    line->SetTransitionColor(1.0f - value);
  }
}

void ArtgameDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled() {
  if (_stencilFill255Transition) EngineUtil::DestroyWithGameObject(_stencilFill255Transition);
  _stencilFill255Transition = nullptr;
  for (auto& line : _drawlines) {
    line->DestroyTransition();
    // A fade that was cut short leaves the strokes part-way, so they are brought to full strength
    // here.
    line->SetColorFactor(1.0f);
  }
}

// The fill is made once, to the size of the host's bounds, and kept. Later calls, on activation or
// on loading, only adjust its order to the current mode.
void ArtgameDrawingLayerComponent::CreateAdditionalGeometry() {
  const int order = orders_.StencilFill(IsDrawingMode_);
  if (!_stencilFill255) {
    const auto bounds = _drawingInformer ? _drawingInformer->BoundsCollider() : nullptr;
    _stencilFill255 = StrokeGeometry::CreateStencilFill(
        Transform(), StrokeGeometry::WorldRect(bounds), _maskMaterial, order);
  }
  _stencilFill255->SetSortingOrder(order);
}

// ---- input -------------------------------------------------------------------------------------

void ArtgameDrawingLayerComponent::Update() {
  if (!IsDrawingMode_) return;
  const Platform::Color& c = CurrentDrawColor_;
  if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kTransparentBlack) return;
  const Platform::Vector3 pointer = Platform::Input::MousePosition();
  const bool held = Platform::Input::GetMouseButton(0) || Platform::Input::TouchCount() > 0;
  if (held) {
    IsDragging_ = true;
    // A press is the first one only in the frame in which it begins. BeginLine uses this to tell a
    // tap on the contour from a finger that slid onto it.
    TryDraw(false, !_isButtonPressed);
    // Stored after TryDraw, which still needs the pointer position of the previous frame. It is in
    // screen coordinates.
    _lastPoint = {pointer.x, pointer.y};
    _isButtonPressed = true;
  } else {
    IsDragging_ = false;
    _isButtonPressed = false;
    // After release one more call ends the stroke; later frames without a touch do not reach
    // TryDraw, so a completion wait started by that call can run out.
    if (IsDrawingLine_) TryDraw(true, false);
    _lastPoint = {pointer.x, pointer.y};
  }
}

// Needs a camera; TryDraw and BeginLine check for one before they call it.
Platform::Vector2 ArtgameDrawingLayerComponent::WorldPoint(
    const Platform::Vector3& screenPoint) const {
  const Platform::Vector3 world = _camera->ScreenToWorldPoint(screenPoint);
  return {world.x, world.y};
}

Platform::Ref<Platform::GameObject> ArtgameDrawingLayerComponent::GetRaycastedObject(
    const Platform::Vector2& point) const {
  return StrokeGeometry::GetRaycastedObject(_camera, point, Platform::Input::MousePosition());
}

// One step of drawing, for a held or a just released pointer. A pointer on the contour layer
// continues the current stroke or begins one, unless the layer is full; anything else ends the
// current stroke.
void ArtgameDrawingLayerComponent::TryDraw(bool stopDrag, bool isFirstPress) {
  if (!_camera) return;
  // Any further drawing puts off a pending completion. TryComplete below starts the wait anew once
  // no stroke is being drawn.
  _completeWaitingTween.Cancel();
  const Platform::Vector2 point = WorldPoint(Platform::Input::MousePosition());
  const auto hit = GetRaycastedObject(point);
  const int contourLayer = EngineUtil::ToLayer(_contourCollisionLayerMask);
  if (!stopDrag && hit && hit->Layer() == contourLayer) {
    IsDrawingLine_ = true;
    if (_currentLine != nullptr) {
      OnLineDrawingContinue(hit, point);
    } else if (!IsMaxLinesCount()) {
      const bool isEraseMode = _drawingInformer != nullptr && _drawingInformer->IsEraseMode();
      OnLineDrawingStart(hit, isEraseMode, isFirstPress, point);
    }
  } else {
    IsDrawingLine_ = false;
    if (_currentLine != nullptr) OnLineDrawingEnd(hit, point);
  }
  // Set last, because OnLineDrawingEnd compares against the object of the previous frame.
  _currentCollisionObject = hit;
  TryComplete();
}

void ArtgameDrawingLayerComponent::OnLineDrawingContinue(const Platform::Ref<Platform::GameObject>&,
                                                         const Platform::Vector2& point) {
  if (_currentLine != nullptr) AddPointToLine(*_currentLine, point);
}

// In the base layer strokes sit directly under the layer, with sub-index 0.
void ArtgameDrawingLayerComponent::OnLineDrawingStart(
    const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode, bool isFirstPress,
    const Platform::Vector2& point) {
  if (_drawingInformer != nullptr)
    _drawSoundInfo = SoundUtil::PlayInstance(_drawingInformer->DrawSound());
  BeginLine(hit, isEraseMode, isFirstPress, point, Transform(), 0);
}

// Creates a stroke, makes it the current one and gives it its first point. The caller chooses the
// parent and the sub-index, and has checked that the layer still has room.
ArtgameDrawingLayerComponent::Line& ArtgameDrawingLayerComponent::BeginLine(
    const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode, bool isFirstPress,
    const Platform::Vector2& point, const Platform::Ref<Platform::Transform>& parent,
    int subIndex) {
  // The first paint stroke after an erase opens a new erasing layer, so that the earlier erase
  // does not cut into it. Paint, erase, erase, paint gives the layers 0, 0, 0, 1 when counting
  // starts at 0. ErasingLayersOf has to count the same way.
  if (isEraseMode) {
    if (!_wasErasing) OnEraseModeStarted();
    _wasErasing = true;
  } else if (_wasErasing) {
    _wasErasing = false;
    ++_erasingLayer;
  }
  const int index = static_cast<int>(_drawlines.size());
  auto made = isEraseMode ? CreateErasingLine(parent, _erasingLayer, index, subIndex)
                          : CreateLine(parent, CurrentDrawColor_, _erasingLayer, index, subIndex);
  made->IsErasing = isEraseMode;
  Line& line = AppendLine(std::move(made));
  _currentLine = &line;
  Platform::Vector2 start = point;
  if (!isFirstPress && _camera) {
    // The finger slid onto the contour: the stroke starts where it first met the hit object.
    start = Quarn::Vector2Util::GetFirstPoint(
        WorldPoint({_lastPoint.x, _lastPoint.y, 0.0f}), point,
        [this, &hit](Platform::Vector2 sample) { return GetRaycastedObject(sample) == hit; }, 1.0f);
  }
  // The feed needs its starting position before the first point is added.
  feed_.SetLastDrawPoint(start);
  AddPointToLine(line, start);
  return line;
}

// The list holds pointers to the strokes, so the reference returned and _currentLine stay valid
// when the list grows.
ArtgameDrawingLayerComponent::Line& ArtgameDrawingLayerComponent::AppendLine(
    std::unique_ptr<Line> line) {
  _drawlines.push_back(std::move(line));
  return *_drawlines.back();
}

std::unique_ptr<ArtgameDrawingLayerComponent::Line> ArtgameDrawingLayerComponent::CreateLine(
    const Platform::Ref<Platform::Transform>& parent, const Platform::Color& color,
    int erasingLayer, int index, int subIndex) {
  CheckMaskCreated(erasingLayer);
  return std::make_unique<Line>(*this, parent, color, index, erasingLayer, subIndex, false);
}

std::unique_ptr<ArtgameDrawingLayerComponent::Line> ArtgameDrawingLayerComponent::CreateErasingLine(
    const Platform::Ref<Platform::Transform>& parent, int erasingLayer, int index, int subIndex) {
  // Alpha 0 is what marks an erase stroke in the saved drawing.
  auto line = std::make_unique<Line>(*this, parent, Platform::Color::Clear(), index, erasingLayer,
                                     subIndex, true);
  auto object = Platform::GameObject::Create("Erasing_" + std::to_string(erasingLayer));
  object->Transform()->SetParent(parent, true);
  auto renderer = object->AddComponent<Platform::LineRenderer>();
  renderer->SetSortingOrder(IsDrawingMode_ ? orders_.ErasingWhenDrawing(0)
                                           : orders_.ErasingWhenCompleted(0));
  // The stencil value is one above the erasing layer. An erase in layer 0 passes 1, which is also
  // the mask value of the strokes painted after it, as they belong to layer 1.
  StrokeGeometry::SetStencilMaterial(renderer, _eraseLineMaterial, erasingLayer + 1);
  renderer->SetNumCapVertices(4);
  renderer->SetWidthMultiplier(_width);
  renderer->SetUseWorldSpace(false);
  renderer->SetPositionCount(0);
  line->ErasingRenderer = renderer;
  return line;
}

void ArtgameDrawingLayerComponent::AddPointToLine(Line& line, const Platform::Vector2& point) {
  // Painting marks coverage and erasing passes false, so erased parts have to be painted again
  // before the layer can complete.
  const bool mark = !line.IsErasing;
  // The point limit matters only when this call would add a point. While the feed is dragging, the
  // last point just follows the finger, and a point that coincides with the last one is let
  // through as well.
  const bool appends = line.Points.empty() || !feed_.IsDrawDrag();
  if (appends && line.Points.size() >= MaxPointsPerLine &&
      (point - line.Points.back()).SqrMagnitude() >= 1e-10f) {
    // The saved format cannot count more points: the stroke ends, and the finger still on the
    // contour starts the next one in the next frame.
    if (&line == _currentLine) EndCurrentLine();
    return;
  }
  const int stampOrder = IsDrawingMode_ ? orders_.LineWhenDrawing(line.ErasingLayer)
                                        : orders_.LineWhenCompleted(line.ErasingLayer);
  const auto step = feed_.Add(line.Points, point, Platform::Time::DeltaTime());
  // The first point has no predecessor, so it is marked from itself to itself and gets a single
  // stamp instead of a stretch of them.
  if (step.FirstPoint) {
    coverage_.MarkPaintedPoint(point, point, mark, BrushWidth());
    if (line.IsErasing)
      line.RefreshErasingLine();
    else
      line.CreatePoint(point, stampOrder);
    return;
  }
  // The drawing sound follows the speed of the finger: a speed of 0.3 gives volume 0.3, and
  // anything above 1 plays at full volume.
  if (_drawSoundInfo.IsPlaying() && _drawSoundInfo.Source())
    _drawSoundInfo.Source()->SetVolume(std::clamp(feed_.DrawSpeed(), 0.0f, 1.0f));
  if (step.GenerateStamps) {
    if (line.IsErasing)
      line.RefreshErasingLine();
    else
      line.GenerateDrawingLine(stampOrder);
  }
  if (step.Mark) coverage_.MarkPaintedPoint(step.From, step.To, mark, BrushWidth());
}

// Ends the stroke. An extra point is added only when the finger is over nothing at all: if it was
// lifted on the contour or moved onto another object, the stroke stops at its last point.
void ArtgameDrawingLayerComponent::OnLineDrawingEnd(const Platform::Ref<Platform::GameObject>& hit,
                                                    const Platform::Vector2& point) {
  if (_currentLine == nullptr) return;
  Line& line = *_currentLine;
  if (!hit && !line.Points.empty() && line.Points.size() < MaxPointsPerLine && _camera) {
    // The stroke runs on to where the finger left the object it was on.
    line.Points.push_back(Quarn::Vector2Util::GetLastPoint(
        line.Points.back(), point,
        [this](Platform::Vector2 sample) {
          return GetRaycastedObject(sample) == _currentCollisionObject;
        },
        1.0f));
  }
  EndCurrentLine();
}

// Needs a current stroke. The finished stroke stays in _drawlines and keeps the drawing order,
// since the layer is still being drawn on.
void ArtgameDrawingLayerComponent::EndCurrentLine() {
  Line& line = *_currentLine;
  if (line.IsErasing)
    // The line shows the points that are saved: the last one, which followed the finger, too.
    line.RefreshErasingLine();
  else
    line.CompleteDrawing(orders_.LineWhenDrawing(line.ErasingLayer));
  feed_.ResetSpeed();
  _drawSoundInfo.Stop(0.0f);
  _currentLine = nullptr;
}

// ---- completion --------------------------------------------------------------------------------

bool ArtgameDrawingLayerComponent::IfCompleted() const {
  if (_isCompleted) return false;
  return Common::StrokeCompletion::CoverageReached(coverage_, _drawingCompleteLengthCoef);
}

// Completes the layer at once or after the configured delay, but not while a stroke is being
// drawn. The finger has to leave the contour or be lifted first.
void ArtgameDrawingLayerComponent::TryComplete() {
  if (!IfCompleted() || _isCompleted || IsDrawingLine_) return;
  if (_delayAfterCompletion <= 0.0f) {
    OnComplete();
    return;
  }
  _completeWaitingTween.Start(_delayAfterCompletion,
                              Platform::Ref<ArtgameDrawingLayerComponent>(this), [this] {
                                // The layer may have left drawing mode during the wait, as
                                // DeactivateDrawingMode does not cancel it.
                                if (IsDrawingMode_) OnComplete();
                              });
}

// The sound plays only the first time. Both flags are set before the listeners are called, so they
// already see a completed layer.
void ArtgameDrawingLayerComponent::OnComplete() {
  if (!_wasCompleted) _completeSoundInfo = SoundUtil::PlayInstance(_completeSound);
  _wasCompleted = true;
  _isCompleted = true;
  complete_.Raise(*this);
  _onCompleted.Invoke();
  // Checked after the listeners: if one of them has already deactivated the layer, the fade to the
  // completed order is not started a second time.
  if (IsDrawingMode_) {
    IsDrawingMode_ = false;
    OnDeactivateDrawingMode(false);
  }
}

// ---- saved strokes -----------------------------------------------------------------------------

void ArtgameDrawingLayerComponent::LoadLines(const LayerData& layerData, bool isCompleted) {
  // Set before the strokes are loaded, so that a layer saved as completed does not complete again.
  _isCompleted = isCompleted;
  CreateAdditionalGeometry();
  const std::vector<int> erasingLayers = ErasingLayersOf(layerData);
  for (std::size_t i = 0; i < layerData.Lines.size(); ++i)
    LoadLine(layerData.Lines[i], static_cast<int>(i), erasingLayers[i]);
}

// Replaces what the layer data held. The order of the strokes matters, because the erasing layer
// is not written and is derived from that order on loading.
void ArtgameDrawingLayerComponent::SaveLines(LayerData& layerData) const {
  layerData.Lines.clear();
  layerData.Lines.reserve(_drawlines.size());
  for (const auto& line : _drawlines) {
    LineData& saved = layerData.Lines.emplace_back();
    saved.SubIndex = line->SubIndex;
    saved.Color = line->Color;
    saved.Points.assign(line->Points.begin(), line->Points.end());
  }
}

// One entry per saved stroke, by the rule of BeginLine: the number rises at the first paint stroke
// after one or more erase strokes. Erase, paint, paint, erase, paint gives 0, 1, 1, 1, 2.
std::vector<int> ArtgameDrawingLayerComponent::ErasingLayersOf(const LayerData& layerData) {
  std::vector<int> erasingLayers;
  erasingLayers.reserve(layerData.Lines.size());
  int erasingLayer = 0;
  bool afterErasing = false;
  for (const LineData& line : layerData.Lines) {
    const bool isErasing = line.IsErasing();
    if (!isErasing && afterErasing) ++erasingLayer;
    erasingLayers.push_back(erasingLayer);
    afterErasing = isErasing;
  }
  return erasingLayers;
}

namespace {

// The origin is subtracted before any scaling, so that a thumbnail scales around the picture's
// position.
std::vector<Platform::Vector2> SavedPoints(const LineData& lineData,
                                           const Platform::Vector2& origin) {
  std::vector<Platform::Vector2> points;
  points.reserve(lineData.Points.size());
  for (const auto& p : lineData.Points) points.push_back(p.ToVector2() - origin);
  return points;
}

}  // namespace

// Builds the empty stroke for a saved one; the caller still has to fill in the points and append
// it. An erase stroke ignores the saved colour, as CreateErasingLine sets its own.
std::unique_ptr<ArtgameDrawingLayerComponent::Line> ArtgameDrawingLayerComponent::CreateSavedLine(
    const LineData& lineData, const Platform::Ref<Platform::Transform>& parent, int index,
    int erasingLayer, int subIndex) {
  auto line = lineData.IsErasing()
                  ? CreateErasingLine(parent, erasingLayer, index, subIndex)
                  : CreateLine(parent, lineData.Color.ToColor(), erasingLayer, index, subIndex);
  line->IsErasing = lineData.IsErasing();
  return line;
}

void ArtgameDrawingLayerComponent::LoadLine(const LineData& lineData, int index, int erasingLayer) {
  auto line = CreateSavedLine(lineData, Transform(), index, erasingLayer, 0);
  line->LoadLine(SavedPoints(lineData, {0.0f, 0.0f}), {0.0f, 0.0f}, 1.0f);
  AppendLine(std::move(line));
}

// With the picture at (100, 100), the thumbnail at (10, 10) and scale 0.5, a stroke point at (140,
// 120) becomes (40, 20) after the subtraction and is shown at (30, 20).
void ArtgameDrawingLayerComponent::LoadThumbnailLine(const ArtgameLevelData& levelData,
                                                     const LineData& lineData, int index,
                                                     int erasingLayer, float scale) {
  auto line = CreateSavedLine(lineData, Transform(), index, erasingLayer, 0);
  line->LoadLine(SavedPoints(lineData, levelData.DrawingPosition.ToVector2()), ThumbnailPosition(),
                 scale);
  AppendLine(std::move(line));
}

Platform::Vector2 ArtgameDrawingLayerComponent::ThumbnailPosition() const {
  return _drawingInformer != nullptr ? _drawingInformer->Position() : Platform::Vector2{};
}

// The base layer adds nothing of its own to a thumbnail; layer kinds with shapes override this,
// while the strokes come from GenerateDrawedLines.
void ArtgameDrawingLayerComponent::GenerateThumbnail(IArtgameDrawingLayerHost*,
                                                     const ArtgameLevelData&, const LayerData*,
                                                     const Platform::Vector2&, float) {}

void ArtgameDrawingLayerComponent::GenerateDrawedLines(IArtgameDrawingLayerHost* drawingInformer,
                                                       const ArtgameLevelData& levelData,
                                                       const LayerData* layerData,
                                                       const Platform::Vector2&, float scale) {
  // A null host keeps the one bound earlier.
  if (drawingInformer != nullptr) _drawingInformer = drawingInformer;
  _isCompleted = true;
  CreateAdditionalGeometry();
  // A layer without saved data still gets its stencil fill and counts as completed.
  if (layerData == nullptr) return;
  const std::vector<int> erasingLayers = ErasingLayersOf(*layerData);
  for (std::size_t i = 0; i < layerData->Lines.size(); ++i)
    LoadThumbnailLine(levelData, layerData->Lines[i], static_cast<int>(i), erasingLayers[i], scale);
}

// ---- curves and contours -----------------------------------------------------------------------

int ArtgameDrawingLayerComponent::GetLineSegments(Platform::BezierCurve& curve) {
  // About one segment per unit of length, but at least one more than the curve has points, so
  // short curves keep their shape. Length 12.7 with 4 points gives 12; length 2.3 with 4 points
  // gives 5. A length that is not finite counts as 0, as it cannot be converted to an integer.
  const float length = curve.Length();
  const int byLength = std::isfinite(length) ? static_cast<int>(std::trunc(length)) : 0;
  return std::max(byLength, static_cast<int>(curve.Points().size()) + 1);
}

std::vector<Platform::Vector3> ArtgameDrawingLayerComponent::CreatePointsFromCurve(
    Platform::BezierCurve& curve, int segments, bool closed) {
  // Closing changes the caller's curve: its last point is moved onto the first. Curves of two
  // points or fewer are left alone, as they would collapse.
  if (closed && curve.Points().size() > 2) {
    auto points = curve.Points();
    points.back().position = points.front().position;
    curve.SetPoints(std::move(points));
  }
  const int n = std::max(segments, 1);
  // A closed curve leaves out its end, which would repeat the start. Four segments give the
  // positions 0, 0.25, 0.5 and 0.75; an open curve adds 1.
  const int count = closed ? n : n + 1;
  std::vector<Platform::Vector3> result;
  result.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    result.push_back(curve.GetPointAt(static_cast<float>(i) / static_cast<float>(n)));
  return result;
}

namespace {

// Samples one stretch of the curve evenly, both ends included, so it returns one point more than
// there are pieces. The number of pieces must be at least 1, which PiecesOf ensures.
std::vector<Platform::Vector3> CurvePart(Platform::BezierCurve& curve, float start, float length,
                                         int pieces) {
  std::vector<Platform::Vector3> part;
  part.reserve(static_cast<std::size_t>(pieces) + 1);
  for (int i = 0; i <= pieces; ++i)
    part.push_back(
        curve.GetPointAt(start + length / static_cast<float>(pieces) * static_cast<float>(i)));
  return part;
}

// A stretch gets its share of the segments of the whole curve, rounded down but at least 1: of 20
// segments, a length of 0.25 gets 5 and a length of 0.01 gets 1.
int PiecesOf(float length, int segments) {
  const float pieces = std::trunc(length * static_cast<float>(segments));
  return std::isfinite(pieces) ? std::max(static_cast<int>(pieces), 1) : 1;
}

}  // namespace

// Cuts the masked stretches out of the curve and returns the points of what remains, one list per
// part. Positions run from 0 to 1 along the curve, and the masks must be sorted by Start, as the
// position only moves forward. Masks of (start 0, length 0.25) and (start 0.5, length 0.125) leave
// 0.25 to 0.5 and 0.625 to 1; with 20 segments these get 5 and 7 pieces.
std::vector<std::vector<Platform::Vector3>> ArtgameDrawingLayerComponent::CreatePointsFromCurve(
    Platform::BezierCurve& curve, std::span<const LineMask> masks, int segments) {
  std::vector<std::vector<Platform::Vector3>> parts;
  float position = 0.0f;
  for (const LineMask& mask : masks) {
    // A mask at the very start has no visible part before it, so it only moves the position on.
    if (mask.Start == 0.0f) {
      position += mask.Length;
    } else if (mask.Length != 0.0f) {
      parts.push_back(CurvePart(curve, position, mask.Start - position,
                                PiecesOf(mask.Start - position, segments)));
      position = mask.Start + mask.Length;
    }
  }
  // The rest after the last mask, or the whole curve when there are no masks. A mask that reaches
  // the end leaves nothing to add.
  if (position < 1.0f)
    parts.push_back(
        CurvePart(curve, position, 1.0f - position, PiecesOf(1.0f - position, segments)));
  return parts;
}

// Returns null after logging an error when the layer has no line template, so callers have to
// check the result.
Platform::Ref<Platform::LineRenderer> ArtgameDrawingLayerComponent::GenerateContour(
    const Platform::Ref<Platform::Transform>& parent, std::span<const Platform::Vector3> points,
    int sortingOrder, float widthScale) const {
  if (!_countourLinePrefab) {
    Quarn::LogUtil::LogError("Colouring layer " + GameObject()->Name() +
                             " has no contour line template");
    return nullptr;
  }
  return StrokeGeometry::GenerateContour(_countourLinePrefab, parent, points, sortingOrder,
                                         widthScale);
}

}  // namespace Velmoor::App::Artgame
