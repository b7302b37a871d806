#pragma once
// One drawing layer of a colouring picture, the base of the area and line layers. The picture
// view owns its layers and drives them through this surface; the layer reaches the view only
// through IArtgameDrawingLayerHost.
//
//   Initialize            binds the layer to the view, takes its camera, destroys the strokes
//                         and clears the completed flag (the ever-completed flag stays)
//   InitializeThumbnail   binds the view and the indexes only
//   ActivateDrawingMode   stencil fill and silhouettes, camera zoom, strokes back to the drawing
//                         order, the start sound unless the layer ever completed
//   per frame             while in drawing mode and the colour is not transparent black: a held
//                         pointer on a contour collider lays stamps (or an erase line); leaving
//                         the contour or releasing ends the stroke
//   completion            strictly more painted contour points than the share asked for, then
//                         _delayAfterCompletion s with the pointer up; Complete, and the layer
//                         leaves drawing mode
//   DeactivateDrawingMode strokes cross-fade into the completed order (or fade out when hidden)
//   LoadLines / SaveLines the strokes to and from the picture's saved drawing
//   GenerateDrawedLines   the saved strokes rebuilt at a thumbnail's place and scale
//
// Erasing: an erase stroke hides the paint drawn before it through the stencil; every paint
// stroke after an erase stroke goes one erase index (stencil value and drawing order) higher.
//
// Main thread only; tween and sound callbacks that outlive the component do nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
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
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class BezierCurve;
class BoxCollider2D;
class Camera;
class GameObject;
class LineRenderer;
class Material;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Artgame {

class ArtgameLevelData;
class IArtgameDrawingLayerHost;
struct LayerData;
struct LineData;
struct LineMask;

namespace detail {
void RegisterArtgameLayerTypes(Base::Reflection::ModuleBuilder& module);
}

class ArtgameDrawingLayerComponent : public Platform::MonoBehaviour {
 public:
  // The saved format counts a stroke's points in 16 bits: a stroke holds at most this many.
  static constexpr std::size_t MaxPointsPerLine = 65535;

  // One stroke. A paint stroke is the shared stroke engine's stamps and batch, its material's
  // "_StencilMask" its erase index and its stamps at z = −Index; an erase stroke is a line
  // renderer (ErasingRenderer) at the world origin whose material's "_StencilMask" is its erase
  // index + 1 and whose colour is transparent black (what marks it in the saved drawing).
  class Line : public Common::Line {
   public:
    Line(ArtgameDrawingLayerComponent& layer, Platform::Ref<Platform::Transform> parentTransform,
         const Platform::Color& color, int index, int erasingLayer, int subIndex, bool isErasing);
    ~Line();

    // The batch of a paint stroke, the line renderer of an erase stroke.
    Platform::Ref<Platform::Renderer> StrokeRenderer() const;
    // 1 for paint, 0 for an erase stroke.
    int PaintOffset() const noexcept { return IsErasing ? 0 : 1; }
    // D + 1002 + p + e and S + 2 + p + e.
    int SortingOrderDrawing() const;
    int SortingOrderCompleted() const;

    // The erase stroke's line renderer takes Points (z −Index).
    void RefreshErasingLine();
    // Points become `points`; an erase stroke's line goes through offset + point × scale, a
    // paint stroke's batch puts its stamps there; both at the completed drawing order.
    void LoadLine(std::span<const Platform::Vector2> points, const Platform::Vector2& offset,
                  float scale);

    using Common::Line::SetDrawingLayer;
    // The stroke renderer at SortingOrderDrawing / SortingOrderCompleted.
    void SetDrawingLayer();
    void SetCompletedLayer();
    // A copy of the stroke renderer with its own material, for a cross-fade (none while one
    // exists): at the completed order when `completed`, else at the drawing order with the
    // stroke's colour.
    void CreateTransitionLines(bool completed);
    // Paint strokes with a copy: the copy's colour from transparent black to Color by `value`.
    void SetTransitionColor(float value);
    // Paint strokes: the stroke's own colour from transparent black to Color by `value`.
    void SetColorFactor(float value);
    // Paint strokes with a copy: the copy back to Color.
    void ResetColor();
    void DestroyTransition();
    // Stamps, batch or line, and the copy.
    void Destroy();

    bool IsErasing;
    int ErasingLayer;
    int SubIndex;
    Platform::Ref<Platform::LineRenderer> ErasingRenderer;
    Platform::Ref<Platform::Renderer> TransitionRenderer;

   private:
    ArtgameDrawingLayerComponent* layer_;
  };

  ArtgameDrawingLayerComponent() = default;
  ~ArtgameDrawingLayerComponent() override;

  // ---- called by the picture view ------------------------------------------------------------

  virtual void Initialize(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                          int indexAfterCompletion);
  virtual void InitializeThumbnail(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                                   int indexAfterCompletion);
  void ActivateDrawingMode(ArtgameDrawingLayerComponent* previousLayer);
  // Stops the start sound at once; leaves drawing mode when in it.
  void DeactivateDrawingMode(bool isHardExit);
  // Cancels a pending completion wait.
  void StopCompleteWaiting();

  // Raised with the layer on completion.
  Base::Event<ArtgameDrawingLayerComponent&>& Complete() noexcept { return complete_; }
  // The authored completion slot.
  Platform::InspectorEvent<>& OnCompleted() noexcept { return _onCompleted; }

  // The completed flag becomes the picture's, then the strokes are rebuilt in the completed
  // order. The running erase index and flag stay.
  void LoadLines(const LayerData& layerData, bool isCompleted);
  // Lines becomes one record per stroke, in order.
  void SaveLines(LayerData& layerData) const;
  // Nothing here; the derived layers build their thumbnails.
  virtual void GenerateThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                                 const ArtgameLevelData& levelData, const LayerData* layerData,
                                 const Platform::Vector2& bottomLeftCorner, float scale);
  // Paint strokes fade in from transparent black over 5 s.
  virtual void StartAppearing();

  const Platform::Color& CurrentDrawColor() const noexcept { return CurrentDrawColor_; }
  void SetCurrentDrawColor(const Platform::Color& color) { CurrentDrawColor_ = color; }
  bool IsHidden() const noexcept { return IsHidden_; }
  void SetIsHidden(bool value) { IsHidden_ = value; }
  bool IsDrawingMode() const noexcept { return IsDrawingMode_; }
  bool IsCatchingInput() const noexcept { return IsCatchingInput_; }
  bool IsDragging() const noexcept { return IsDragging_; }
  bool IsDrawingLine() const noexcept { return IsDrawingLine_; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  // Set by the first completion of this layer object, never cleared.
  bool WasCompleted() const noexcept { return _wasCompleted; }
  int LayerIndex() const noexcept { return orders_.LayerIndex; }
  const std::string& SkeletonBone() const noexcept { return _skeletonBone; }

  float Width() const noexcept { return _width; }
  float AreaOutlineWidth() const noexcept { return _areaOutlineWidth; }
  float DrawingFingerWidth() const noexcept { return _drawingFingerWidth; }
  float ToCompleteDuration() const noexcept { return _toCompleteDuration; }
  float ToDrawingDuration() const noexcept { return _toDrawingDuration; }
  Platform::LayerMask ContourCollisionLayerMask() const noexcept {
    return {_contourCollisionLayerMask};
  }
  const Platform::Ref<Platform::Material>& MaskMaterial() const noexcept { return _maskMaterial; }
  const Platform::Ref<Platform::Material>& EraseLineMaterial() const noexcept {
    return _eraseLineMaterial;
  }
  const Platform::Ref<Platform::LineRenderer>& ContourLinePrefab() const noexcept {
    return _countourLinePrefab;
  }
  const Platform::Ref<Platform::BoxCollider2D>& CameraBounds() const noexcept {
    return _cameraBounds;
  }
  IArtgameDrawingLayerHost* DrawingInformer() const noexcept { return _drawingInformer; }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  int ContourPointsTotalCount() const noexcept { return coverage_.TotalCount(); }
  // The layer holds the configured MaxLinesCountPerLayer strokes or more (or 65535, the most a
  // saved layer can count).
  bool IsMaxLinesCount() const;

  // ---- drawing orders (D = 1000 × LayerIndex, S = StartingSortingOrderAfterCompletion) --------

  int StartingSortingOrderAfterCompletion() const noexcept {
    return orders_.StartingAfterCompletion;
  }
  int OutlineSortingOrderWhenDrawing() const { return orders_.OutlineWhenDrawing(); }
  int SilhouetteSortingOrderWhenDrawing() const { return orders_.SilhouetteWhenDrawing(); }
  int ContourSortingOrderWhenDrawing() const { return orders_.ContourWhenDrawing(); }
  int SilhouetteSortingOrderWhenCompleted() const { return orders_.SilhouetteWhenCompleted(); }
  int SilhouetteSortingOrder() const { return orders_.Silhouette(IsDrawingMode_); }
  int GetErasingSortingOrderWhenDrawing(int erasingLayer) const {
    return orders_.ErasingWhenDrawing(erasingLayer);
  }
  int GetErasingSortingOrderWhenCompleted(int erasingLayer) const {
    return orders_.ErasingWhenCompleted(erasingLayer);
  }
  int GetLineSortingOrderWhenDrawing(int erasingLayer) const {
    return orders_.LineWhenDrawing(erasingLayer);
  }
  int GetLineSortingOrderWhenCompleted(int erasingLayer) const {
    return orders_.LineWhenCompleted(erasingLayer);
  }

  // ---- what tests and the view look at --------------------------------------------------------

  const std::vector<std::unique_ptr<Line>>& Lines() const noexcept { return _drawlines; }
  Line* CurrentLine() const noexcept { return _currentLine; }
  const Platform::Ref<Platform::MeshRenderer>& StencilFill255() const noexcept {
    return _stencilFill255;
  }
  const Platform::Ref<Platform::MeshRenderer>& StencilFill255Transition() const noexcept {
    return _stencilFill255Transition;
  }
  const Common::StrokeCoverage& Coverage() const noexcept { return coverage_; }
  // The running erase index E and the was-erasing flag W.
  int CurrentErasingLayer() const noexcept { return _erasingLayer; }
  bool WasErasing() const noexcept { return _wasErasing; }
  float LinesLastAlpha() const noexcept { return _linesLastAlpha; }
  const Platform::Tween& TransitionTweener() const noexcept { return _transitionTweener; }
  bool IsCompleteWaiting() const { return _completeWaitingTween.IsPending(); }
  // The handles of the layer's last start and complete sounds.
  const Quarn::Sound::AudioInfo& StartSoundInfo() const noexcept { return _startSoundInfo; }
  const Quarn::Sound::AudioInfo& CompleteSoundInfo() const noexcept { return _completeSoundInfo; }

 protected:
  // ---- virtual slots, in their order ----------------------------------------------------------

  // Takes the scene's camera and switches the camera-bounds collider off.
  void OnEnable() override;
  // The finger moved on while drawing: the point goes to the current stroke.
  virtual void OnLineDrawingContinue(const Platform::Ref<Platform::GameObject>& hit,
                                     const Platform::Vector2& point);
  // The draw sound, then BeginLine under the layer with sub-area 0.
  virtual void OnLineDrawingStart(const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode,
                                  bool isFirstPress, const Platform::Vector2& point);
  virtual void OnEraseModeStarted() {}
  virtual void CheckMaskCreated(int erasingLayer) { (void)erasingLayer; }
  // Feeds one finger point into a stroke: stamps or the erase line, and coverage. A stroke that
  // holds MaxPointsPerLine points takes no more: when it is the current stroke it ends there (the
  // next frame on a contour starts a new one).
  virtual void AddPointToLine(Line& line, const Platform::Vector2& point);
  virtual void OnActivateDrawingMode(ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden);
  // (StartAppearing and GenerateThumbnail, public above, come here in the slot order.)
  virtual bool IfCompleted() const;
  virtual void TryComplete();
  virtual void OnDeactivateDrawingMode(bool isHardExit);
  virtual void StartMovingToCompletedLayer();
  virtual void StartMovingToCompletedTweenerUpdate(float value);
  virtual void StartMovingToCompletedTweenerKilled();
  virtual void StartMovingToDrawingLayer(bool isUnhidden);
  virtual void OnMoveToDrawingLayerTweenerUpdate(float value);
  virtual void OnMoveToDrawingLayerTweenerKilled();
  // The stencil fill over the view's drawing box (made once), at its order for the state.
  virtual void CreateAdditionalGeometry();
  virtual void CreateDrawingSiloutte() {}
  // A saved stroke rebuilt under the layer (sub-area 0) in the completed order and appended.
  virtual void LoadLine(const LineData& lineData, int index, int erasingLayer);
  // A saved stroke rebuilt at the view's thumbnail Position, relative to the saved drawing's
  // corner, at `scale`, and appended.
  virtual void LoadThumbnailLine(const ArtgameLevelData& levelData, const LineData& lineData,
                                 int index, int erasingLayer, float scale);

  void Update() override;
  void OnDestroy() override;

  // ---- offered to the derived layers ----------------------------------------------------------

  // A paint stroke (CheckMaskCreated first) or an erase stroke ("Erasing_" + e under `parent`).
  std::unique_ptr<Line> CreateLine(const Platform::Ref<Platform::Transform>& parent,
                                   const Platform::Color& color, int erasingLayer, int index,
                                   int subIndex);
  std::unique_ptr<Line> CreateErasingLine(const Platform::Ref<Platform::Transform>& parent,
                                          int erasingLayer, int index, int subIndex);
  // The start of a stroke without the draw sound: erase bookkeeping, the stroke under `parent`
  // appended as the current one, its start on the contour's edge unless a first press, its first
  // point.
  Line& BeginLine(const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode,
                  bool isFirstPress, const Platform::Vector2& point,
                  const Platform::Ref<Platform::Transform>& parent, int subIndex);
  // Ends the current stroke: an exit point when nothing is under the finger, the batch, the
  // draw sound stopped.
  void OnLineDrawingEnd(const Platform::Ref<Platform::GameObject>& hit,
                        const Platform::Vector2& point);
  // Appends a stroke (loaded or made) to the list.
  Line& AppendLine(std::unique_ptr<Line> line);
  // The 2D collider's object at the point, else the 3D collider's under the pointer.
  Platform::Ref<Platform::GameObject> GetRaycastedObject(const Platform::Vector2& point) const;
  // trunc(curve length), at least its point count + 1.
  static int GetLineSegments(Platform::BezierCurve& curve);
  // `segments` points (closed) or one more (open) at fractions i ÷ segments; a closed curve of
  // more than 2 points first gets its last control point on its first.
  static std::vector<Platform::Vector3> CreatePointsFromCurve(Platform::BezierCurve& curve,
                                                              int segments, bool closed);
  // The visible parts of a curve between the gaps of `masks`, in mask order.
  static std::vector<std::vector<Platform::Vector3>> CreatePointsFromCurve(
      Platform::BezierCurve& curve, std::span<const LineMask> masks, int segments);
  // A clone of the contour-line template under `parent` through `points` (when given), at the
  // order, its width times widthScale, its own material at alpha 0.
  Platform::Ref<Platform::LineRenderer> GenerateContour(
      const Platform::Ref<Platform::Transform>& parent, std::span<const Platform::Vector3> points,
      int sortingOrder, float widthScale) const;
  // A thumbnail's strokes: the completed flag, the stencil fill, each saved stroke through
  // LoadThumbnailLine.
  void GenerateDrawedLines(IArtgameDrawingLayerHost* drawingInformer,
                           const ArtgameLevelData& levelData, const LayerData* layerData,
                           const Platform::Vector2& bottomLeftCorner, float scale);
  // The erase index each saved stroke was drawn with: 0, one more at every paint stroke that
  // directly follows an erase stroke.
  static std::vector<int> ErasingLayersOf(const LayerData& layerData);
  // A saved stroke's record (paint, or erase for alpha 0) under `parent`, not yet built.
  std::unique_ptr<Line> CreateSavedLine(const LineData& lineData,
                                        const Platform::Ref<Platform::Transform>& parent, int index,
                                        int erasingLayer, int subIndex);
  // The view's thumbnail corner (the origin without a view).
  Platform::Vector2 ThumbnailPosition() const;
  // Moves the camera (through the view) to the camera bounds, or back to rest.
  void ZoomCamera(ArtgameDrawingLayerComponent* previousLayer);

  // Contour coverage, filled by the derived layers: one array of world points per contour, one
  // flag per point, and the count the completion share is taken of. "Exists" means non-empty.
  std::vector<std::vector<Platform::Vector2>>& ContourPoints2DWorld() noexcept {
    return coverage_.MutablePoints();
  }
  std::vector<std::vector<bool>>& ContourPoints2DWorldPainted() noexcept {
    return coverage_.MutablePainted();
  }
  void SetContourPointsTotalCount(int count) noexcept { coverage_.SetTotalCount(count); }
  std::vector<std::unique_ptr<Line>>& MutableLines() noexcept { return _drawlines; }
  void SetCurrentLine(Line* line) noexcept { _currentLine = line; }
  const Platform::Ref<Platform::GameObject>& CurrentCollisionObject() const noexcept {
    return _currentCollisionObject;
  }
  Quarn::Sound::AudioInfo& DrawSoundInfo() noexcept { return _drawSoundInfo; }
  void SetIsCompleted(bool value) noexcept { _isCompleted = value; }
  // The view and the indexes (both initialisations).
  void BindView(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                int indexAfterCompletion);
  const Common::StrokeSortingOrders& Orders() const noexcept { return orders_; }
  Common::StrokeStampStyle StampStyle(int erasingLayer, int index) const;

 private:
  friend void detail::RegisterArtgameLayerTypes(Base::Reflection::ModuleBuilder& module);

  void TryDraw(bool stopDrag, bool isFirstPress);
  // The batch, the draw sound stopped, no current stroke.
  void EndCurrentLine();
  void OnComplete();
  void PlayStartSound();
  void FadeLinesOut();
  Platform::Vector2 WorldPoint(const Platform::Vector3& screenPoint) const;
  float BrushWidth() const;
  void DestroyLines();

  // Serialized.
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _completeSound;
  Platform::Ref<Platform::Material> _pointMaterial;
  Platform::Ref<Platform::Material> _maskMaterial;
  Platform::Ref<Platform::Material> _eraseLineMaterial;
  float _width = 0.0f;
  Platform::Ref<Platform::LineRenderer> _countourLinePrefab;
  // A one-layer mask, stored as its bits.
  std::int32_t _contourCollisionLayerMask = 0;
  Platform::Ref<Platform::BoxCollider2D> _cameraBounds;
  float _delayAfterCompletion = 1.0f;
  std::string _skeletonBone;
  float _areaOutlineWidth = 1.0f;
  float _drawingCompleteLengthCoef = 1.0f;
  float _drawingFingerWidth = 0.0f;
  float _toCompleteDuration = 1.0f;
  float _toDrawingDuration = 1.0f;
  Platform::InspectorEvent<> _onCompleted;

  // Runtime.
  IArtgameDrawingLayerHost* _drawingInformer = nullptr;
  Common::StrokeSortingOrders orders_;
  bool IsHidden_ = false;
  bool IsCatchingInput_ = false;
  bool IsDrawingMode_ = false;
  bool IsDragging_ = false;
  bool IsDrawingLine_ = false;
  bool _isCompleted = false;
  bool _wasCompleted = false;
  Platform::Color CurrentDrawColor_{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<std::unique_ptr<Line>> _drawlines;
  Line* _currentLine = nullptr;
  Platform::Ref<Platform::Camera> _camera;
  Common::StrokeCoverage coverage_;
  int _erasingLayer = 0;
  bool _wasErasing = false;
  Platform::Vector2 _lastPoint;
  Common::StrokePointFeed feed_{0.5f, 0.05f};
  Platform::Ref<Platform::GameObject> _currentCollisionObject;
  bool _isButtonPressed = false;
  Quarn::Sound::AudioInfo _startSoundInfo;
  Quarn::Sound::AudioInfo _drawSoundInfo;
  Quarn::Sound::AudioInfo _completeSoundInfo;
  Platform::Tween _transitionTweener;
  Platform::Tween _startSoundTween;
  // The wait for the picture's start sound to end, before the first layer's.
  Base::Subscription _startSoundWait;
  Common::StrokeCompletion _completeWaitingTween;
  float _linesLastAlpha = 1.0f;
  Platform::Ref<Platform::MeshRenderer> _stencilFill255;
  Platform::Ref<Platform::MeshRenderer> _stencilFill255Transition;
  Base::Event<ArtgameDrawingLayerComponent&> complete_;
};

}  // namespace Velmoor::App::Artgame
