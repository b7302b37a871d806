#pragma once
// Draws the child's stroke over a shape as a trail of pen dots and checks it, move by move,
// against the checkpoints of the current contour with tolerance zones around them. When the
// finger lifts it reports the whole shape (Completed), one more contour (NotCompleted) or a
// broken stroke (Broken: the stroke left the zones, or was lifted before the contour's end; it
// turns red at once and progress goes back to the first contour).
//
// Progress (contour, checkpoint) survives between strokes; a stroke that finished a contour goes
// on with the next one as soon as it comes near that contour's first checkpoint, also without
// lifting the finger. A check looks only at the checkpoints next to the current one and advances
// at most one. Dots of earlier strokes stay until disposal; HideAndDispose lets go of the draw
// zone at once and fades the dots out first. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "edition/kit/ContourController.h"
#include "edition/kit/IDraggableController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

// The three tolerance zones, as squared distances (0.36 is a radius of 0.6).
class DrawByContourAccuracySettings {
 public:
  float DrawZoneSizeSqr = 0.36f;
  float FirstPointZoneSqr = 1.44f;
  float LastPointZoneSqr = 3.2400002f;

  DrawByContourAccuracySettings Clone() const { return *this; }
  friend DrawByContourAccuracySettings operator*(float coefficient,
                                                 const DrawByContourAccuracySettings& settings) {
    DrawByContourAccuracySettings scaled = settings.Clone();
    scaled.DrawZoneSizeSqr *= coefficient;
    scaled.FirstPointZoneSqr *= coefficient;
    scaled.LastPointZoneSqr *= coefficient;
    return scaled;
  }
  bool operator==(const DrawByContourAccuracySettings&) const = default;
};

class DrawByContourController final : public Quarn::Disposable::DisposableBase,
                                      public Context::Activities::DraggableControllerBase {
 public:
  enum class DrawResult : std::int32_t { NotCompleted = 0, Completed = 1, Broken = 2 };

  // Spacing of the checks along a move and the least gap between two pen dots.
  static constexpr float CheckStep = 0.05f;
  static constexpr float PenGap = 0.07f;

  DrawByContourController(ContourController& contour,
                          Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> drawZone,
                          Platform::Ref<Platform::GameObject> pen,
                          Platform::Ref<Platform::Camera> camera,
                          DrawByContourAccuracySettings accuracySettings, bool allowFinishPainting);
  ~DrawByContourController() override;

  Base::Event<DrawResult> DrawCompleted;
  Base::Event<> Drawing;
  Base::Event<> DrawBegan;

  bool Broken() const noexcept { return _broken; }
  void SetBroken(bool value);
  const Platform::Color& Color() const noexcept { return _currentColor; }
  std::int32_t CompletedContours() const;
  std::int32_t ContourIndex() const noexcept { return _contourIndex; }
  std::int32_t PointIndex() const noexcept { return _pointIndex; }
  std::vector<Platform::Vector3> GetPoints() const;
  void SetAccuracy(const DrawByContourAccuracySettings& settings) { _accuracySettings = settings; }
  const DrawByContourAccuracySettings& Accuracy() const noexcept { return _accuracySettings; }
  void HideAndDispose(float duration);

  // ---- IDraggableController ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  // Ends the stroke.
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  // Not listened to: throws Base::NotImplementedException.
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  void DrawLine(const Platform::Vector3& from, const Platform::Vector3& to);
  void LayPen(const Platform::Vector3& position);
  void Check(const Platform::Vector3& position);
  void EndStroke();
  const std::vector<Platform::Vector3>& Contour(std::int32_t index) const;

  ContourController* _contour;
  Platform::Ref<Platform::GameObject> _pen;
  Platform::Ref<Platform::Camera> _camera;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _points;
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> _dragSubscription;
  bool _allowFinishPainting;
  DrawByContourAccuracySettings _accuracySettings;
  Platform::Vector3 _lastPosition;
  std::int32_t _contourIndex = 0;
  std::int32_t _pointIndex = 0;
  Platform::Color _currentColor;
  std::optional<Platform::Vector3> _lastDrawnPosition;
  bool _broken = false;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject
