/*
 * Turns pointer input into strokes on one layer of the template and decides when that layer is
 * done. In drawing mode Update polls the pointer and TryDraw casts it against the colliders laid
 * along the curves, starting, extending or ending the current stroke; AddPointToLine then stamps
 * the stroke and marks the coverage that TryComplete tests. Activation builds colliders, outlines
 * and shape fills, and deactivation takes them away, while strokes, stencil masks and coverage
 * stay for a later turn. Initialize has to come first, as it supplies the camera without which
 * TryDraw does nothing.
 */
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Alphabet {

using Common::StrokeGeometry;
using Quarn::Engine::EngineUtil;
using Quarn::Engine::TweenUtil;
using Quarn::Sound::SoundUtil;

namespace {

std::vector<Platform::Vector2> Flat(const std::vector<Platform::Vector3>& points) {
  std::vector<Platform::Vector2> flat;
  flat.reserve(points.size());
  for (const auto& p : points) flat.push_back({p.x, p.y});
  return flat;
}

}  // namespace

AlphabetDrawingLayerComponent::~AlphabetDrawingLayerComponent() = default;

void AlphabetDrawingLayerComponent::OnEnable() {
  if (_cameraBounds) _cameraBounds->SetEnabled(false);
}

void AlphabetDrawingLayerComponent::OnDestroy() {
  _startSoundInfo.Stop();
  _completeSoundInfo.Stop();
}

void AlphabetDrawingLayerComponent::Initialize(AlphabetDrawingInformer* informer, int layerIndex,
                                               int indexAfterCompletion) {
  _camera = informer ? informer->Camera() : nullptr;
  // Only _isCompleted is reset. _wasCompleted stays, so a layer traced again plays neither its
  // start nor its completion sound a second time.
  _isCompleted = false;
  for (auto& line : _drawlines) line->Destroy();
  _drawlines.clear();
  _currentLine = nullptr;
  orders_.Set(layerIndex, indexAfterCompletion);
  _drawingInformer = informer;
}

// Strokes of earlier turns count too, since _drawlines keeps them until Initialize; without an
// informer there is no limit.
bool AlphabetDrawingLayerComponent::IsMaxLinesCount() const {
  return _drawingInformer != nullptr &&
         _drawingInformer->Settings().IsAtStrokeLimit(_drawlines.size());
}

Common::StrokeStampStyle AlphabetDrawingLayerComponent::StampStyle() const {
  Common::StrokeSettings settings;
  if (_drawingInformer != nullptr) settings = _drawingInformer->Settings();
  return {.Width = _width,
          .MeshPointStep = settings.MeshPointStep,
          .MaterialTemplate = _pointMaterial ? _pointMaterial : settings.LineMaterial};
}

// ---- drawing mode ------------------------------------------------------------------------------

void AlphabetDrawingLayerComponent::ActivateDrawingMode() {
  // Read before the flag is cleared, because StartMovingToDrawingLayer makes a transition copy of
  // the fill only for a layer that was already visible.
  const bool wasHidden = IsHidden_;
  IsHidden_ = false;
  IsCatchingInput_ = true;
  IsDrawingMode_ = true;
  OnActivateDrawingMode(nullptr, wasHidden);
  CreateDrawingSilhouette();
  // IfCompleted turns false once _isCompleted is set, so the _wasCompleted test is what keeps an
  // already finished layer silent.
  if (IfCompleted() || _wasCompleted) return;
  _startSoundInfo = SoundUtil::PlayInstance(_startSound);
}

void AlphabetDrawingLayerComponent::DeactivateDrawingMode() {
  _startSoundInfo.Stop();
  // The start sound stops in either case, but a second call must not start the fade again.
  if (!IsDrawingMode_) return;
  IsDrawingMode_ = false;
  OnDeactivateDrawingMode();
}

void AlphabetDrawingLayerComponent::OnActivateDrawingMode(AlphabetDrawingLayerComponent*,
                                                          bool isUnhidden) {
  // The masks and the fill must exist before StartMovingToDrawingLayer, which clones them.
  CreateAdditionalGeometry();
  if (!_drawlines.empty()) {
    TryComplete();
    StartMovingToDrawingLayer(isUnhidden);
  }

  // Outlines still fading out from an earlier turn go now, so that their fade cannot take the
  // new ones with it.
  TweenUtil::KillAndClear(_contourTransparentTweener);
  EngineUtil::ClearAndDestroyGameObjects(_renderers);
  _renderers.reserve(_lines.size() + _additionalShapes.size());
  const int colliderLayer = EngineUtil::ToLayer(_contourCollisionLayerMask);
  // Half the stroke width plus a tolerance: a _width of 0.4 and an _areaOutlineWidth of 0.1 give a
  // radius of 0.3.
  const float colliderRadius = _width * 0.5f + _areaOutlineWidth;
  for (const auto& curve : _lines) {
    if (!curve) continue;
    // CreateDrawingSilhouette samples with the same arguments, so the path the finger can touch
    // and the path to be covered agree. A length of 7.8 is cut to 7.
    const auto samples = Common::StrokeCoverage::CreatePointsFromCurve(
        *curve, std::trunc(curve->Length()), _lineSegmentation);
    if (_contourLinePrefab) {
      auto outline = StrokeGeometry::GenerateContour(_contourLinePrefab, Transform(), samples,
                                                     Common::StrokeSortingOrders::Outline(), 1.0f);
      _renderers.push_back(outline);
    }
    // Made even without an outline prefab, so the curve can be traced though no outline shows.
    auto colliders = StrokeGeometry::GenerateColliders(Transform(), GameObject()->Name(), samples,
                                                       colliderRadius, colliderLayer);
    _colliders.insert(_colliders.end(), colliders.begin(), colliders.end());
  }

  // The flags share their indexes with _additionalShapes and start false on each activation, so
  // shapes have to be touched again.
  _shapeIsPainted.assign(_additionalShapes.size(), false);
  for (std::size_t k = 0; k < _additionalShapes.size(); ++k) {
    if (!_additionalShapes[k]) continue;
    auto fill = StrokeGeometry::CreateShapeMesh(Transform(), _additionalShapes[k], _shapeMaterial,
                                                "Shape render" + std::to_string(k),
                                                Common::StrokeSortingOrders::ShapeFill());
    StrokeGeometry::SetAlpha(fill, 0.0f);
    _renderers.push_back(fill);
  }
  FadeContours(1.0f, false);
}

void AlphabetDrawingLayerComponent::OnDeactivateDrawingMode() {
  FadeContours(0.0f, true);
  // The colliders go at once, while the outlines stay until the fade has ended.
  EngineUtil::ClearAndDestroyGameObjects(_colliders);
}

void AlphabetDrawingLayerComponent::FadeContours(float to, bool destroyWhenDone) {
  TweenUtil::KillAndClear(_contourTransparentTweener);
  if (_renderers.empty()) return;
  // The first renderer's alpha is the starting value for the whole set, so a fade that interrupts
  // another goes on from where that one stood.
  const float from = StrokeGeometry::Alpha(_renderers.front());
  Platform::Ref<AlphabetDrawingLayerComponent> self(this);
  _contourTransparentTweener = Platform::Tweens::To(
                                   [self](float alpha) {
                                     if (self) self->SetContourAlpha(alpha);
                                   },
                                   from, to, 1.0f)
                                   .SetTarget(self);
  if (destroyWhenDone) {
    _contourTransparentTweener.OnComplete([self] {
      if (!self) return;
      EngineUtil::ClearAndDestroyGameObjects(self->_renderers);
    });
  }
}

void AlphabetDrawingLayerComponent::SetContourAlpha(float alpha) {
  for (const auto& renderer : _renderers) StrokeGeometry::SetAlpha(renderer, alpha);
}

void AlphabetDrawingLayerComponent::CreateDrawingSilhouette() {
  // Built once and kept, so a later activation does not lose what has been painted.
  if (coverage_.IsBuilt()) return;
  for (const auto& curve : _lines) {
    if (!curve) continue;
    coverage_.AddContour(Flat(Common::StrokeCoverage::CreatePointsFromCurve(
        *curve, std::trunc(curve->Length()), _lineSegmentation)));
  }
  coverage_.MarkBuilt();
}

void AlphabetDrawingLayerComponent::CreateAdditionalGeometry() {
  if (!_stencilFill255) {
    const auto bounds = _drawingInformer ? _drawingInformer->BoundsCollider() : nullptr;
    _stencilFill255 =
        StrokeGeometry::CreateStencilFill(Transform(), StrokeGeometry::WorldRect(bounds),
                                          _maskMaterial, orders_.StencilFill(IsDrawingMode_));
  }
  _stencilFill255->SetSortingOrder(orders_.StencilFill(IsDrawingMode_));

  if (masksCreated_) {
    for (const auto& mask : _stencilMaskRenderers) {
      if (!mask) continue;
      mask->GameObject()->SetActive(true);
      mask->SetSortingOrder(SilhouetteSortingOrder());
    }
    return;
  }
  masksCreated_ = true;
  const int order = orders_.MaskCreated(IsDrawingMode_);
  for (std::size_t j = 0; j < _lines.size(); ++j) {
    if (!_lines[j] || !_contourLinePrefab) continue;
    // Masks are sampled by the curve's own resolution, unlike the outlines and the coverage, which
    // use its length.
    const auto points = Common::StrokeCoverage::CreatePointsFromCurve(
        *_lines[j], static_cast<float>(_lines[j]->Resolution()), _lineSegmentation);
    auto mask =
        StrokeGeometry::GenerateContour(_contourLinePrefab, Transform(), points, order, 1.0f);
    mask->GameObject()->SetName("Line stencil Mask " + std::to_string(j));
    // The same sum as the collider radius in OnActivateDrawingMode; change both together, or the
    // masked area and the touchable one drift apart.
    mask->SetWidthMultiplier(_width * 0.5f + _areaOutlineWidth);
    StrokeGeometry::SetStencilMaterial(mask, _maskMaterial, StrokeGeometry::StencilPathValue);
    _stencilMaskRenderers.push_back(mask);
  }
  for (std::size_t k = 0; k < _additionalShapes.size(); ++k) {
    if (!_additionalShapes[k]) continue;
    auto mask = StrokeGeometry::CreateShapeMesh(Transform(), _additionalShapes[k], _maskMaterial,
                                                "Shape stencil Mask " + std::to_string(k), order);
    // Curves and shapes carry the same stencil value, so together they form one region.
    StrokeGeometry::SetStencilMaterial(mask, _maskMaterial, StrokeGeometry::StencilPathValue);
    _stencilMaskRenderers.push_back(mask);
  }
}

// ---- moving back to the drawing orders ---------------------------------------------------------

void AlphabetDrawingLayerComponent::StartMovingToDrawingLayer(bool isUnhidden) {
  TweenUtil::KillAndClear(_transitionTweener);
  // A copy of the fill holds the transition order while the original moves to its drawing order; a
  // layer coming out of hiding needs none.
  if (!isUnhidden && _stencilFill255) {
    _stencilFill255Transition = EngineUtil::Clone(_stencilFill255, Transform(), false);
    _stencilFill255Transition->SetSortingOrder(orders_.StencilFillTransition());
    _stencilFill255Transition->GameObject()->SetName(_stencilFill255->GameObject()->Name() +
                                                     " transition");
  }
  if (_stencilFill255) _stencilFill255->SetSortingOrder(orders_.StencilFillBackToDrawing());
  if (!_drawlines.empty()) {
    for (auto& line : _drawlines) line->SetDrawingLayer(orders_.LineWhenDrawing(0));
    Platform::Ref<AlphabetDrawingLayerComponent> self(this);
    _transitionTweener = Platform::Tweens::To(
                             [self](float value) {
                               if (self) self->OnMoveToDrawingLayerTweenerUpdate(value);
                             },
                             0.0f, 1.0f, _toDrawingDuration)
                             .SetTarget(self)
                             .OnKill([self] {
                               // The cleanup hangs on the kill, not on completion, so a transition
                               // that is cut short also removes its mask copies.
                               if (!self) return;
                               self->_transitionTweener = nullptr;
                               self->OnMoveToDrawingLayerTweenerKilled();
                             });
  }
  if (_stencilMaskRenderersTransition.empty()) {
    for (const auto& mask : _stencilMaskRenderers) {
      if (!mask) continue;
      auto copy = EngineUtil::Clone(mask, Transform(), false);
      copy->GameObject()->SetName(mask->GameObject()->Name() + " transition");
      copy->SetSortingOrder(orders_.MaskTransition());
      _stencilMaskRenderersTransition.push_back(copy);
    }
  }
}

void AlphabetDrawingLayerComponent::OnMoveToDrawingLayerTweenerUpdate(float value) {
  for (auto& line : _drawlines) line->SetTransitionToDrawing(value);
}

void AlphabetDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled() {
  EngineUtil::ClearAndDestroyGameObjects(_stencilMaskRenderersTransition);
  // The originals take over the order of the copies just destroyed.
  for (const auto& mask : _stencilMaskRenderers)
    if (mask) mask->SetSortingOrder(orders_.MaskTransition());
}

// ---- input -------------------------------------------------------------------------------------

void AlphabetDrawingLayerComponent::Update() {
  if (!IsDrawingMode_) return;
  const Platform::Vector3 pointer = Platform::Input::MousePosition();
  const bool held = Platform::Input::GetMouseButton(0) || Platform::Input::TouchCount() > 0;
  if (held) {
    IsDragging_ = true;
    // The second argument is true only in the first held frame, where a stroke starts at the
    // pointer itself.
    TryDraw(false, !_isButtonPressed);
    // Updated after TryDraw, because OnLineDrawingStart needs the pointer position of the previous
    // frame. It is kept in screen coordinates.
    _lastPoint = {pointer.x, pointer.y};
    _isButtonPressed = true;
  } else {
    IsDragging_ = false;
    _isButtonPressed = false;
    if (IsDrawingLine_) TryDraw(true, false);
    _lastPoint = {pointer.x, pointer.y};
  }
}

Platform::Vector2 AlphabetDrawingLayerComponent::WorldPoint(
    const Platform::Vector3& screenPoint) const {
  const Platform::Vector3 world = _camera->ScreenToWorldPoint(screenPoint);
  return {world.x, world.y};
}

Platform::Ref<Platform::GameObject> AlphabetDrawingLayerComponent::GetRaycastedObject(
    const Platform::Vector2& pos) const {
  return StrokeGeometry::GetRaycastedObject(_camera, pos, Platform::Input::MousePosition());
}

void AlphabetDrawingLayerComponent::TryDraw(bool stopDrag, bool isFirstPress) {
  if (!_camera) return;
  // Handled input cancels a pending completion and TryComplete below starts the wait afresh, so
  // _delayAfterCompletion counts from the last such input. With 0.5 s, a short tap beside the path
  // 0.3 s into the wait puts completion 0.5 s after its last held frame, not 0.2 s.
  _completeWaitingTween.Cancel();
  const Platform::Vector2 clickPos = WorldPoint(Platform::Input::MousePosition());
  const auto hit = GetRaycastedObject(clickPos);
  const int contourLayer = EngineUtil::ToLayer(_contourCollisionLayerMask);
  if (!stopDrag && hit && hit->Layer() == contourLayer) {
    // Set even when the stroke limit keeps a new line from starting; TryComplete then waits until
    // the pointer leaves the path or is released.
    IsDrawingLine_ = true;
    if (_currentLine != nullptr)
      OnLineDrawingContinue(hit, clickPos);
    else if (!IsMaxLinesCount())
      OnLineDrawingStart(hit, isFirstPress, clickPos);
  } else {
    IsDrawingLine_ = false;
    if (_currentLine != nullptr) OnLineDrawingEnd(hit, clickPos);
  }
  // Updated last: OnLineDrawingEnd compares its samples with the object hit in the previous call.
  _currentCollisionObject = hit;
  TryComplete();
}

void AlphabetDrawingLayerComponent::MarkShapeIfHit(const Platform::Ref<Platform::GameObject>& hit) {
  if (!hit) return;
  for (std::size_t k = 0; k < _additionalShapes.size(); ++k) {
    if (_additionalShapes[k] && _additionalShapes[k]->GameObject() == hit) {
      if (k < _shapeIsPainted.size()) _shapeIsPainted[k] = true;
      return;
    }
  }
}

void AlphabetDrawingLayerComponent::OnLineDrawingStart(
    const Platform::Ref<Platform::GameObject>& hit, bool isFirstPress,
    const Platform::Vector2& clickPos) {
  MarkShapeIfHit(hit);
  if (_drawingInformer != nullptr)
    _drawSoundInfo = SoundUtil::PlayInstance(_drawingInformer->DrawSound());
  CheckMaskCreated(0);
  _drawlines.push_back(std::make_unique<Line>(Transform(), CurrentDrawColor_,
                                              static_cast<int>(_drawlines.size()), StampStyle()));
  // The line is owned through a unique_ptr, so this pointer stays valid when the vector grows.
  _currentLine = _drawlines.back().get();
  Platform::Vector2 start = clickPos;
  if (!isFirstPress) {
    // The finger slid onto the path: the stroke starts where it first met the same object.
    start = Quarn::Vector2Util::GetFirstPoint(
        WorldPoint({_lastPoint.x, _lastPoint.y, 0.0f}), clickPos,
        [this, &hit](Platform::Vector2 sample) { return GetRaycastedObject(sample) == hit; }, 1.0f);
  }
  feed_.SetLastDrawPoint(start);
  AddPointToLine(*_currentLine, start);
}

void AlphabetDrawingLayerComponent::OnLineDrawingContinue(
    const Platform::Ref<Platform::GameObject>& hit, const Platform::Vector2& clickPos) {
  AddPointToLine(*_currentLine, clickPos);
  MarkShapeIfHit(hit);
}

void AlphabetDrawingLayerComponent::OnLineDrawingEnd(const Platform::Ref<Platform::GameObject>& hit,
                                                     const Platform::Vector2& clickPos) {
  MarkShapeIfHit(hit);
  Line& line = *_currentLine;
  // Only a stroke that ended over nothing is extended; one that ended by release on the path or on
  // another object keeps its last point.
  if (!hit && !line.Points.empty()) {
    // The stroke runs on to where the finger left the object it was on.
    line.Points.push_back(Quarn::Vector2Util::GetLastPoint(
        line.Points.back(), clickPos,
        [this](Platform::Vector2 sample) {
          return GetRaycastedObject(sample) == _currentCollisionObject;
        },
        1.0f));
  }
  line.CompleteDrawing(orders_.Batched());
  // Cleared so that the next stroke does not start with this one's speed as its volume.
  feed_.ResetSpeed();
  _drawSoundInfo.Stop(0.0f);
  _currentLine = nullptr;
}

void AlphabetDrawingLayerComponent::AddPointToLine(Line& line, const Platform::Vector2& point) {
  // The finger width affects only the coverage; the stamps keep _width. With _width 0.4 and
  // _drawingFingerWidth 0.6, the coverage brush is 0.6; with a finger width of 0 it is 0.4.
  const float brush = _drawingFingerWidth > 0.0f ? _drawingFingerWidth : _width;
  const int stampOrder = orders_.Stamps(IsDrawingMode_);
  const auto step = feed_.Add(line.Points, point, Platform::Time::DeltaTime());
  // The first point has no predecessor, so it is marked as a segment from the point to itself and
  // stamped alone.
  if (step.FirstPoint) {
    coverage_.MarkPaintedPoint(point, point, true, brush);
    line.CreatePoint(point, stampOrder);
    return;
  }
  // Volume follows speed: 0.3 plays at 0.3, and 2.5 is capped at 1.
  if (_drawSoundInfo.IsPlaying() && _drawSoundInfo.Source())
    _drawSoundInfo.Source()->SetVolume(std::clamp(feed_.DrawSpeed(), 0.0f, 1.0f));
  if (step.GenerateStamps) line.GenerateDrawingLine(stampOrder);
  // The whole segment is passed, not just its end, so a fast move between two frames leaves no
  // gap.
  if (step.Mark) coverage_.MarkPaintedPoint(step.From, step.To, true, brush);
}

// ---- completion --------------------------------------------------------------------------------

bool AlphabetDrawingLayerComponent::IfCompleted() const {
  // The method answers whether completion is newly reached, so it is false for a layer that is
  // already complete.
  if (_isCompleted) return false;
  return Common::StrokeCompletion::IsReached(coverage_, _drawingCompleteLengthCoef,
                                             _shapeIsPainted);
}

void AlphabetDrawingLayerComponent::TryComplete() {
  // A stroke in progress holds completion back; the call at the end of TryDraw tests again once it
  // has ended.
  if (!IfCompleted() || _isCompleted || IsDrawingLine_) return;
  if (_delayAfterCompletion <= 0.0f) {
    OnComplete();
    return;
  }
  _completeWaitingTween.Start(_delayAfterCompletion,
                              Platform::Ref<AlphabetDrawingLayerComponent>(this), [this] {
                                // The layer may have been deactivated during the wait, and then it
                                // must not complete.
                                if (IsDrawingMode_) OnComplete();
                              });
}

void AlphabetDrawingLayerComponent::OnComplete() {
  if (!_wasCompleted) _completeSoundInfo = SoundUtil::PlayInstance(_completeSound);
  _wasCompleted = true;
  // Both flags are set before the event, so a listener that calls back finds the layer complete
  // and cannot complete it again.
  _isCompleted = true;
  complete_.Raise(*this);
  _onCompleted.Invoke();
  // A listener of Complete may already have ended drawing mode, as the informer does after the
  // last layer; the check avoids a second fade.
  if (IsDrawingMode_) {
    IsDrawingMode_ = false;
    OnDeactivateDrawingMode();
  }
}

}  // namespace Velmoor::App::Alphabet
