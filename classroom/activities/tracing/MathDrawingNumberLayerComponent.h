#pragma once
// MathDrawingNumberLayerComponent: the drawing layer of one digit. The digit's strokes are contour
// curves (one per stroke, in stroke order); each activation turns them into rows of contour
// points. While the layer catches input, every frame's pointer is one input step (TryDraw):
//   - a stroke starts only on a new press within half the finger width of a contour's first
//     point, on a contour that has no stroke yet;
//   - it grows while the finger stays within half the finger width of ground it has covered;
//     leaving it, leaving the contour's colliders, lifting the finger or the layer leaving
//     drawing mode ends the stroke;
//   - the finger covers contour points of the stroke's own contour; the layer is completed when
//     more than DrawingCompleteLengthCoef of all its points are covered, and reports that once
//     per activation (to the lesson, _onCompleted and with its complete sound).
// Strokes are drawn as stamps that are merged into one renderer when the stroke ends.
//
// Forced steps (the lesson's demonstration) skip validation and only continue a stroke in
// progress; they never start one, as a stroke without a contour would cover nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BezierCurve;
class Camera;
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class MathDrawingNumberActivity;
class MathDrawingNumberLine;

class MathDrawingNumberLayerComponent : public Platform::MonoBehaviour {
 public:
  MathDrawingNumberLayerComponent();
  ~MathDrawingNumberLayerComponent() override;

  // ---- the lesson's calls --------------------------------------------------------------------
  virtual void Initialize(const Platform::Ref<MathDrawingNumberActivity>& activity);
  void ActivateDrawingMode(bool isCatchingInput);
  void DeactivateDrawingMode();
  void Clear();
  void ResetIncompleteLines();
  void ResetCompletion();
  bool TryDrawFromScreenPos(bool stopDrag, bool isFirstPress, const Platform::Vector3& screenPoint,
                            bool forced);
  // One input step at a world point; true when the point was drawn.
  bool TryDraw(bool stopDrag, bool isFirstPress, const Platform::Vector2& worldPoint, bool forced);

  virtual bool IsCompleted() const;
  virtual bool IsPartiallyCompleted() const;
  float CompletedRate() const;
  std::int32_t CompleteLinesCount() const;
  bool IsMaxLinesCount() const;
  const std::vector<std::unique_ptr<MathDrawingNumberLine>>& Lines() const noexcept {
    return _drawLines;
  }
  float Width() const noexcept { return _width; }
  float DrawingFingerWidth() const noexcept { return _drawingFingerWidth; }
  void SetDrawingFingerWidth(float width) noexcept { _drawingFingerWidth = width; }
  std::int32_t ContourPointsTotalCount() const noexcept { return _contourPointsTotalCount; }
  const Platform::Ref<Platform::SpriteRenderer>& FilledSprite() const noexcept {
    return _filledSprite;
  }
  const Platform::Ref<MathDrawingNumberActivity>& DrawingActivity() const noexcept {
    return _activity;
  }
  const Platform::Ref<Platform::GameObject>& CurrentCollisionObject() const noexcept {
    return _currentCollisionObject;
  }
  // Per contour, its points and their covered flags (empty until built).
  const std::vector<std::vector<Platform::Vector2>>& ContourPoints() const noexcept {
    return _contourPoints2DWorld;
  }
  const std::vector<std::vector<bool>>& ContourPointsPainted() const noexcept {
    return _contourPoints2DWorldPainted;
  }
  std::int32_t CoveredPointsCount() const;

  bool IsCatchingInput = false;
  bool IsDrawingProhibited = false;
  bool IsDrawingMode = false;
  bool IsDragging = false;
  bool IsDrawingLine = false;
  bool CanDraw() const noexcept { return IsCatchingInput && !IsDrawingProhibited; }

  // Every input step: layer, stopDrag, isFirstPress, world point, forced.
  Base::Event<MathDrawingNumberLayerComponent&, bool, bool, Platform::Vector2, bool> OnTryDraw;

  // ---- the digit template's fields --------------------------------------------------------
  std::vector<Platform::Ref<Platform::BezierCurve>> _lines;
  float _width = 1.0f;
  float _drawingFingerWidth = 0.0f;
  float _lineSegmentation = 0.5f;
  Platform::LayerMask _contourCollisionLayerMask;
  float _drawingCompleteLengthCoef = 1.0f;
  Platform::Ref<Platform::Material> _maskMaterial;
  Platform::Ref<Platform::SpriteRenderer> _filledSprite;
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _completeSound;
  Platform::InspectorEvent<> _onCompleted;

 protected:
  void Update() override;
  void OnDestroy() override;
  virtual void OnLineDrawingContinue(const Platform::Ref<Platform::GameObject>& hit,
                                     const Platform::Vector2& point);
  virtual void OnLineDrawingStart(const Platform::Ref<Platform::GameObject>& hit,
                                  std::int32_t contour, bool isFirstPress,
                                  const Platform::Vector2& point);

 private:
  float FingerWidth() const noexcept {
    return _drawingFingerWidth > 0.0f ? _drawingFingerWidth : _width;
  }
  void BuildContourPoints();
  Platform::Ref<Platform::GameObject> HitTest(const Platform::Vector2& point) const;
  bool IsOnContour(const Platform::Ref<Platform::GameObject>& hit) const;
  // The contour the point may draw on (-1 when none).
  std::int32_t Validate(const Platform::Vector2& point) const;
  bool ContourHasLine(std::int32_t contour) const;
  void AddPoint(const Platform::Vector2& point);
  void Cover(const Platform::Vector2& from, const Platform::Vector2& to);
  void CoverAround(std::int32_t contour, const Platform::Vector2& point);
  void EndLine(const Platform::Ref<Platform::GameObject>& hit, const Platform::Vector2& point);
  // Stops the brush and the draw sound and merges the stroke in progress; the lesson is not told.
  void FinishLine();
  void TryComplete();
  void DestroyLines();
  std::int32_t CoveredCount(std::size_t contour) const;
  float CompleteCoef() const noexcept { return _drawingCompleteLengthCoef; }

  Platform::Ref<MathDrawingNumberActivity> _activity;
  Platform::Ref<Platform::Camera> _camera;
  std::vector<std::vector<Platform::Vector2>> _contourPoints2DWorld;
  std::vector<std::vector<bool>> _contourPoints2DWorldPainted;
  std::vector<std::int32_t> _contourPointsCount;
  std::int32_t _contourPointsTotalCount = 0;
  bool _contourBuilt = false;
  std::vector<std::unique_ptr<MathDrawingNumberLine>> _drawLines;
  MathDrawingNumberLine* _currentLine = nullptr;
  bool _isCompleted = false;
  bool _wasCompleted = false;
  bool _wasPressed = false;
  Platform::Vector2 _lastInputPoint;
  Platform::Vector2 _lastDrawPoint;
  bool _isLastPointFloating = false;
  Platform::Ref<Platform::GameObject> _currentCollisionObject;
  Quarn::Sound::AudioInfo _startSoundInfo;
  Quarn::Sound::AudioInfo _drawSoundInfo;
  Quarn::Sound::AudioInfo _completeSoundInfo;
};

}  // namespace Velmoor::App::Classroom
