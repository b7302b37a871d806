#pragma once
// One traceable layer of a letter's tracing template: the letter's strokes on it are Bezier
// curves (and extra areas, such as a dot, 2D polygon colliders). In drawing mode the layer shows a
// faint outline of its curves, turns the pointer into ink strokes that show only inside the
// letter's path (stencil), measures how much of the path the strokes covered, and raises Complete
// when the child covered enough of it and touched every extra area. Strokes stay after completion.
//
//   Initialize          binds the layer to its informer (camera, settings, draw sound, bounds),
//                       destroys its strokes and sets its after-completion sorting base; coverage,
//                       the ever-completed flag and the generated outlines, masks and colliders
//                       stay
//   ActivateDrawingMode outlines, colliders and masks made (once), the stencil fill, the start
//                       sound unless the layer ever completed
//   per frame           while in drawing mode: a held pointer on the path draws; leaving the path
//                       ends the stroke; release ends it too
//   completion          painted samples strictly more than _drawingCompleteLengthCoef × all, and
//                       every extra shape hit; it happens _delayAfterCompletion s after the pointer
//                       was released (every input step restarts the wait)
//   DeactivateDrawingMode / completion: outlines fade out and go, colliders go; strokes stay
//
// Main thread only; tween callbacks that outlive the component do nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/common/strokes/Line.h"
#include "games/common/strokes/StrokeCompletion.h"
#include "games/common/strokes/StrokeCoverage.h"
#include "games/common/strokes/StrokePointFeed.h"
#include "games/common/strokes/StrokeSortingOrders.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class BezierCurve;
class BoxCollider2D;
class Camera;
class CapsuleCollider;
class GameObject;
class LineRenderer;
class Material;
class MeshRenderer;
class PolygonCollider2D;
class Renderer;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Alphabet {

class AlphabetDrawingInformer;

namespace detail {
void RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetDrawingLayerComponent : public Platform::MonoBehaviour {
 public:
  using Line = Common::Line;

  AlphabetDrawingLayerComponent() = default;
  ~AlphabetDrawingLayerComponent() override;

  virtual void Initialize(AlphabetDrawingInformer* informer, int layerIndex,
                          int indexAfterCompletion);
  void ActivateDrawingMode();
  // Stops the start sound at once; leaves drawing mode when in it.
  void DeactivateDrawingMode();

  // Raised with the layer on completion.
  Base::Event<AlphabetDrawingLayerComponent&>& Complete() noexcept { return complete_; }
  // The authored completion slot.
  Platform::InspectorEvent<>& OnCompleted() noexcept { return _onCompleted; }

  const Platform::Color& CurrentDrawColor() const noexcept { return CurrentDrawColor_; }
  void SetCurrentDrawColor(const Platform::Color& color) { CurrentDrawColor_ = color; }
  bool IsDrawingMode() const noexcept { return IsDrawingMode_; }
  void SetIsDrawingMode(bool value) { IsDrawingMode_ = value; }
  bool IsHidden() const noexcept { return IsHidden_; }
  void SetIsHidden(bool value) { IsHidden_ = value; }
  bool IsCatchingInput() const noexcept { return IsCatchingInput_; }
  void SetIsCatchingInput(bool value) { IsCatchingInput_ = value; }
  bool IsDragging() const noexcept { return IsDragging_; }
  void SetIsDragging(bool value) { IsDragging_ = value; }
  bool IsDrawingLine() const noexcept { return IsDrawingLine_; }
  void SetIsDrawingLine(bool value) { IsDrawingLine_ = value; }

  float Width() const noexcept { return _width; }
  Platform::LayerMask ContourCollisionLayerMask() const noexcept {
    return {_contourCollisionLayerMask};
  }
  int ContourPointsTotalCount() const noexcept { return coverage_.TotalCount(); }
  const Platform::Ref<Platform::Material>& MaskMaterial() const noexcept { return _maskMaterial; }
  float DrawingFingerWidth() const noexcept { return _drawingFingerWidth; }
  float AreaOutlineWidth() const noexcept { return _areaOutlineWidth; }
  AlphabetDrawingInformer* DrawingInformer() const noexcept { return _drawingInformer; }
  const Platform::Ref<Platform::GameObject>& CurrentCollisionObject() const noexcept {
    return _currentCollisionObject;
  }
  // The layer holds the configuration's MaxLinesCountPerLayer strokes or more.
  bool IsMaxLinesCount() const;

  // Sorting orders (L = layer index, S = the after-completion base).
  int StartingSortingOrderAfterCompletion() const noexcept {
    return orders_.StartingAfterCompletion;
  }
  int OutlineSortingOrderWhenDrawing() const { return orders_.OutlineWhenDrawing(); }
  int SilhouetteSortingOrderWhenDrawing() const { return orders_.SilhouetteWhenDrawing(); }
  int ContourSortingOrderWhenDrawing() const { return orders_.ContourWhenDrawing(); }
  int SilhouetteSortingOrderWhenCompleted() const { return orders_.SilhouetteWhenCompleted(); }
  int SilhouetteSortingOrder() const { return orders_.Silhouette(IsDrawingMode_); }
  int GetLineSortingOrderWhenDrawing(int erasingLayer) const {
    return orders_.LineWhenDrawing(erasingLayer);
  }
  int GetLineSortingOrderWhenCompleted(int erasingLayer) const {
    return orders_.LineWhenCompleted(erasingLayer);
  }
  int GetErasingSortingOrderWhenDrawing(int erasingLayer) const {
    return orders_.ErasingWhenDrawing(erasingLayer);
  }
  int GetErasingSortingOrderWhenCompleted(int erasingLayer) const {
    return orders_.ErasingWhenCompleted(erasingLayer);
  }

  // What tests and the informer look at.
  const std::vector<std::unique_ptr<Line>>& Lines() const noexcept { return _drawlines; }
  const Common::StrokeCoverage& Coverage() const noexcept { return coverage_; }
  const std::vector<bool>& ShapeIsPainted() const noexcept { return _shapeIsPainted; }
  const std::vector<Platform::Ref<Platform::CapsuleCollider>>& Colliders() const noexcept {
    return _colliders;
  }
  const std::vector<Platform::Ref<Platform::Renderer>>& Renderers() const noexcept {
    return _renderers;
  }
  const std::vector<Platform::Ref<Platform::Renderer>>& StencilMaskRenderers() const noexcept {
    return _stencilMaskRenderers;
  }
  const Platform::Ref<Platform::MeshRenderer>& StencilFill255() const noexcept {
    return _stencilFill255;
  }
  const std::vector<Platform::Ref<Platform::BezierCurve>>& Curves() const noexcept {
    return _lines;
  }
  const std::vector<Platform::Ref<Platform::PolygonCollider2D>>& AdditionalShapes() const noexcept {
    return _additionalShapes;
  }
  bool WasCompleted() const noexcept { return _wasCompleted; }
  bool IsCompleted() const noexcept { return _isCompleted; }

 protected:
  // Virtual slots, in their order.
  void OnEnable() override;
  virtual void OnLineDrawingContinue(const Platform::Ref<Platform::GameObject>& hit,
                                     const Platform::Vector2& clickPos);
  virtual void OnLineDrawingStart(const Platform::Ref<Platform::GameObject>& hit, bool isFirstPress,
                                  const Platform::Vector2& clickPos);
  virtual void CheckMaskCreated(int erasingLayer) { (void)erasingLayer; }
  virtual void OnActivateDrawingMode(AlphabetDrawingLayerComponent* previousLayer, bool isUnhidden);
  virtual bool IfCompleted() const;
  virtual void TryComplete();
  virtual void OnDeactivateDrawingMode();
  virtual void StartMovingToDrawingLayer(bool isUnhidden);
  virtual void OnMoveToDrawingLayerTweenerUpdate(float value);
  virtual void OnMoveToDrawingLayerTweenerKilled();
  virtual void CreateAdditionalGeometry();

  void Update() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module);

  void TryDraw(bool stopDrag, bool isFirstPress);
  void OnLineDrawingEnd(const Platform::Ref<Platform::GameObject>& hit,
                        const Platform::Vector2& clickPos);
  void AddPointToLine(Line& line, const Platform::Vector2& point);
  void MarkShapeIfHit(const Platform::Ref<Platform::GameObject>& hit);
  void OnComplete();
  void CreateDrawingSilhouette();
  Common::StrokeStampStyle StampStyle() const;
  void SetContourAlpha(float alpha);
  void FadeContours(float to, bool destroyWhenDone);
  Platform::Vector2 WorldPoint(const Platform::Vector3& screenPoint) const;
  Platform::Ref<Platform::GameObject> GetRaycastedObject(const Platform::Vector2& pos) const;

  // Serialized.
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _completeSound;
  Platform::Ref<Platform::Material> _pointMaterial;
  Platform::Ref<Platform::Material> _maskMaterial;
  Platform::Ref<Platform::Material> _shapeMaterial;
  float _width = 0.0f;
  float _lineSegmentation = 1.0f;
  Platform::Ref<Platform::LineRenderer> _contourLinePrefab;
  // A one-layer mask, stored as its bits.
  std::int32_t _contourCollisionLayerMask = 0;
  Platform::Ref<Platform::BoxCollider2D> _cameraBounds;
  float _delayAfterCompletion = 1.0f;
  float _areaOutlineWidth = 1.0f;
  float _drawingCompleteLengthCoef = 1.0f;
  float _drawingFingerWidth = 0.0f;
  float _toDrawingDuration = 1.0f;
  Platform::InspectorEvent<> _onCompleted;
  Platform::Ref<Platform::MeshRenderer> _stencilFill255;
  std::vector<Platform::Ref<Platform::BezierCurve>> _lines;
  std::vector<Platform::Ref<Platform::PolygonCollider2D>> _additionalShapes;

  // Runtime.
  Common::StrokeCoverage coverage_;
  std::vector<bool> _shapeIsPainted;
  std::vector<std::unique_ptr<Line>> _drawlines;
  Line* _currentLine = nullptr;
  std::vector<Platform::Ref<Platform::CapsuleCollider>> _colliders;
  std::vector<Platform::Ref<Platform::Renderer>> _renderers;
  std::vector<Platform::Ref<Platform::Renderer>> _stencilMaskRenderers;
  std::vector<Platform::Ref<Platform::Renderer>> _stencilMaskRenderersTransition;
  Platform::Ref<Platform::MeshRenderer> _stencilFill255Transition;
  bool IsHidden_ = false;
  bool IsCatchingInput_ = false;
  bool IsDrawingMode_ = false;
  bool IsDragging_ = false;
  bool IsDrawingLine_ = false;
  bool _wasCompleted = false;
  bool _isCompleted = false;
  bool _isButtonPressed = false;
  bool masksCreated_ = false;
  Common::StrokePointFeed feed_;
  Common::StrokeSortingOrders orders_;
  Platform::Vector2 _lastPoint;
  Platform::Ref<Platform::GameObject> _currentCollisionObject;
  Platform::Color CurrentDrawColor_{1.0f, 1.0f, 1.0f, 1.0f};
  Platform::Ref<Platform::Camera> _camera;
  AlphabetDrawingInformer* _drawingInformer = nullptr;
  Quarn::Sound::AudioInfo _startSoundInfo;
  Quarn::Sound::AudioInfo _drawSoundInfo;
  Quarn::Sound::AudioInfo _completeSoundInfo;
  Platform::Tween _transitionTweener;
  Common::StrokeCompletion _completeWaitingTween;
  Platform::Tween _contourTransparentTweener;
  Base::Event<AlphabetDrawingLayerComponent&> complete_;
};

}  // namespace Velmoor::App::Alphabet
