#pragma once
// Runs one sticker of a tracing level: the child connects its numbered dots along the contour,
// outline after outline. A stroke grows with the finger; close enough to enough control points it
// completes the segment (a sound and the next number spoken); one that wanders off the contour
// turns red and stops counting. Lifted, the stroke glides onto the contour. A fully traced
// outline reveals its mask and the next outline starts with continued numbering; after the last
// the picture shows and the level controller hears of it.
//
// Terms: S numbered dots per outline, M = ControlMiddlePointCount, T = S × M the closing control
// point; segment s runs from control point s × M to (s + 1) × M; control point i sits on contour
// sample 3i. The sticker's progress lives in the level's saved record and is written after every
// stroke, so a level left midway resumes with its traced dots. Each outline completes exactly
// once, also when it was restored fully traced. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "games/numbers/level/NumbersControllerInitArgs.h"
#include "games/numbers/sticker/ControlPointController.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class AudioSource;
class Camera;
class LineRenderer;
class ParticleSystem;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App::Numbers {

class NumbersRootInformer;
class NumbersStickerController;

// One stroke: its particle line, its points and their colours, the control points it marked.
class DrawingState {
 public:
  DrawingState(Platform::Ref<Platform::ParticleSystem> drawingLine, std::int32_t startSegmentIndex,
               Platform::Color32 drawingColor);

  // One particle per point, never expiring while the stroke is shown; nothing once the line is
  // gone.
  void Draw(float scale);
  // Opaque red once broken, else the drawing colour.
  void AddPoint(const Platform::Vector3& point);
  bool DrawIsBroken() const noexcept { return _drawIsBroken; }
  // True turns every existing colour opaque red.
  void SetDrawIsBroken(bool broken);

  Platform::Ref<Platform::ParticleSystem> DrawingLine;
  std::vector<Platform::Vector3> Points;
  std::vector<Platform::Color32> Colors;
  std::vector<std::shared_ptr<ControlPointController>> MarkedControlPoints;
  std::int32_t StartSegmentIndex = 0;
  bool OnContour = false;

 private:
  bool _drawIsBroken = false;
  Platform::Color32 _drawingColor;
};

// One stroke point laid onto the contour (and, when the outline completes, flown into the mask).
struct DrawPoint {
  std::int32_t Index = 0;
  std::int32_t IndexInDrawingState = 0;
  std::shared_ptr<DrawingState> State;
  std::int32_t AttachedControlPointIndex = 0;
  Platform::Vector3 StartPosition;
  Platform::Vector3 FinishPosition;
  Platform::Color StartColor;
  Platform::Color FinishColor;
  float StartTime = 0.0f;
  float FlyDurationTime = 0.0f;
};

struct OutlinePrecalculatedData {
  std::int32_t TotalControlPoints = 0;
  float MaxCountourSegmentLength = 0.0f;
  // 3T + 1 samples; the first and the last are the same place.
  std::vector<Platform::Vector3> CountourPoints;
};

class NumbersStickerController final : public ControllerBase<NumbersStickerInformer> {
 public:
  using StickerAction = Base::Action<NumbersStickerController&>;
  using CompletedAction = Base::Action<NumbersStickerController&, bool>;
  using OutlineChangedAction =
      Base::Action<NumbersStickerController&, const std::vector<std::int32_t>&>;

  static constexpr std::int32_t MicroSegmentsInSegment = 3;

  explicit NumbersStickerController(Platform::Ref<NumbersStickerInformer> informer);
  ~NumbersStickerController() override;

  using ControllerBase<NumbersStickerInformer>::Initialize;
  void Init(const NumbersControllerInitArgs& initArgs, const NumbersLevelObject& levelObject,
            const Platform::Ref<NumbersRootInformer>& rootInformer, StickerAction onClick,
            CompletedAction onCompleted, OutlineChangedAction onOutlineChanged,
            Base::Func<bool> hasCompletedFirstSegment);

  // Called by the level controller.
  void OnLevelStarted();
  void OnLevelContinued();
  void AssignOnShowBackgroundHandler(Base::Action<> onBeginShow, Base::Action<> onShown);
  void ReinitIfNeeded();
  Platform::Bounds GetBounds() const;
  Platform::Vector3 GetInformerPosition() const;
  void Scale(float scale);
  float CurrentScale() const noexcept { return _scale; }
  void SetMaximized(bool maximized);
  void ShowControlPointsAndArrow(float duration);
  void HideControlPointsAndArrow(float duration);
  void OnLevelCompleted();
  void Close();
  void DisableClick() { _clickEnabled = false; }
  void EnableClick() { _clickEnabled = true; }
  void SetClickEnabled(bool enabled) { _clickEnabled = enabled; }
  void SetEnableDrawing(bool enabled) { _drawingEnabled = enabled; }
  bool HasCompletedFirstSegment() const { return _completedCount >= 1 || _currentSegmentIndex > 0; }

  // The sticker's saved record, created when missing.
  NumbersLevelStickerData& Data();
  std::int32_t LevelObjectId() const noexcept { return _levelObject.ID; }
  // The level as a tracing level; none before Init.
  Platform::Ref<NumbersLevel> CurrentLevel() const;
  bool IsCompleted() const noexcept { return _completed; }
  bool IsMaximized() const noexcept { return _isMaximized; }
  std::int32_t CurrentSegmentIndex() const noexcept { return _currentSegmentIndex; }
  std::int32_t CompletedOutlines() const noexcept { return _completedCount; }
  const std::vector<std::shared_ptr<ControlPointController>>& ControlPoints() const noexcept {
    return _controlPointControllers;
  }
  const std::vector<Platform::Vector3>& ContourPoints() const noexcept { return _contourPoints; }
  const std::vector<std::shared_ptr<DrawingState>>& DrawingStates() const noexcept {
    return _drawingStates;
  }
  const std::shared_ptr<DrawingState>& CurrentDrawingState() const noexcept {
    return _currentDrawingState;
  }
  // This sticker's own MaxContourSegmentLenght: the shared configuration is never written.
  float MaxContourSegmentLenght() const noexcept { return _maxContourSegmentLenght; }

  // Pointer input from the view's event trigger (public for the tests).
  void OnPointerClicked(const Platform::PointerEventData& data);
  void BeginDragDrawPoint(const Platform::PointerEventData& data);
  void Drag(const Platform::PointerEventData& data);
  void EndDrag(const Platform::PointerEventData& data);

  // ---- contour lines, masks and finishing effects (NumbersStickerControllerEffects.cpp) -------
  void GenerateCountourAndMaskMeshes();
  Platform::Ref<Platform::LineRenderer> GenerateContour(
      const std::vector<Platform::Vector3>& points,
      const Platform::Ref<Platform::GameObject>& lineTemplate, std::int32_t sortingOrder);
  void ShowHighlightRenderer();
  void HideHighlightRenderer();
  void ShowStickerMask(std::int32_t maskIndex, bool withAnimation);
  void PlayFlyParticles();
  void PlayObjectFinish(float duration);
  const std::vector<Platform::Ref<Platform::LineRenderer>>& CountourLineRenderers() const noexcept {
    return _countourLineRenderers;
  }
  const Platform::Ref<Platform::LineRenderer>& HighlightLineRenderer() const noexcept {
    return _highlightLineRenderer;
  }

 private:
  // ---- tracing (NumbersStickerController.cpp) ----
  void FirstInit();
  void InitOutline(std::int32_t outlineIndex, std::int32_t startNumber);
  OutlinePrecalculatedData CreatePrecalculatedData(const StickerOutlineConfig& outline,
                                                   float curveLength) const;
  std::int32_t GetStickerStartNumber();
  void ResetSticker();
  void UpdateControlPointVisualStates(float duration, bool excludeFirst);
  void AddPointAndCheck(const Platform::Vector3& point);
  void MarkNearestPoints();
  void ArrangePoints(float duration);
  void CompleteStickerIfNeeded(float duration);
  void OnLevelCompletedPreviousTime();
  void DestroyMoveHand();
  // Removes the hand object only; the routine itself ends when it finds the hand gone.
  void RemoveMoveHandObject();
  static Platform::Routine ShowMoveHandRoutine(std::weak_ptr<NumbersStickerController> weak);
  Platform::Vector3 ScreenToWorld(const Platform::PointerEventData& data) const;
  const NumbersGameConfig& Config() const;
  std::int32_t OutlineCount() const;
  const StickerOutlineConfig* CurrentOutline() const;
  // S, the numbered dots of the current outline (0 without a usable outline).
  std::int32_t DotCount() const;
  bool HasFirstSegmentCompleted() const;
  void FlushData();
  std::weak_ptr<NumbersStickerController> Self();
  // The deferred part of an outline's completion, once the stroke has settled.
  void FinishOutline(float duration);
  void StartNextOutline();
  void SpeakNumber(std::int32_t number);
  void FadeOutStroke(const std::shared_ptr<DrawingState>& stroke);

  std::optional<NumbersControllerInitArgs> _initArgs;
  NumbersLevelObject _levelObject;
  Platform::Ref<Platform::Camera> _numbersCamera;
  Platform::Ref<Platform::AudioSource> _numbersAudioSource;
  Platform::Ref<Platform::AudioSource> _drawingAudioSource;
  StickerAction _onClick;
  CompletedAction _onCompleted;
  OutlineChangedAction _onOutlineChanged;
  Base::Func<bool> _hasCompletedFirstSegment;

  std::vector<std::shared_ptr<ControlPointController>> _controlPointControllers;
  std::vector<Platform::Vector3> _contourPoints;
  std::vector<OutlinePrecalculatedData> _outlinePrecalculatedData;
  std::int32_t _currentSegmentIndex = 0;
  std::int32_t _completedCount = 0;
  std::shared_ptr<DrawingState> _currentDrawingState;
  std::vector<std::shared_ptr<DrawingState>> _drawingStates;
  std::vector<DrawPoint> _drawPoints;
  Platform::Tween _arrangePointsTween;
  float _arrangePointsTweenTime = 0.0f;
  bool _isMaximized = false;
  bool _clickEnabled = false;
  bool _drawingEnabled = false;
  bool _completed = false;
  Platform::Ref<Platform::ParticleSystem> _drawingParticleSystem;
  float _scale = 1.0f;
  std::optional<Platform::Bounds> _zoomAreaBounds;
  std::int32_t _objectsSortingLayerID = 0;
  float _maxContourSegmentLenght = 0.005f;
  Platform::Coroutine _showHandRoutine;
  Platform::Ref<Platform::GameObject> _moveHand;
  Platform::Tween _stopDrawingSoundTween;
  std::vector<Base::Subscription> _backgroundSubscriptions;
  // Set once the current outline is fully traced and its completion has begun, so that a stroke
  // ending before the next outline is set up cannot complete it again.
  bool _outlineCompletionStarted = false;
  // The current stroke has had its pointer up (a second button's events must not extend it).
  bool _drawingStateEnded = true;

  // ---- effects (NumbersStickerControllerEffects.cpp) ----
  std::vector<Platform::Ref<Platform::LineRenderer>> _countourLineRenderers;
  Platform::Ref<Platform::LineRenderer> _highlightLineRenderer;
  Platform::Tween _highlightLineRendererTween;
  Platform::Tween _flyParticlesTween;
  Platform::Tween _showShowStickerMaskTween;
  // The pieces of the masks built so far, in polygon coordinates (world × 1000).
  std::vector<std::vector<std::vector<std::int64_t>>> _maskPieces;
};

}  // namespace Velmoor::App::Numbers
