#pragma once
// Lets the child draw a free path with one finger: while the finger moves, copies of a small
// marker template are laid along its track, never closer than Distance, and the path is reported
// through BeginDraw (its first point), Draw (every further point) and EndDraw (the drag ended).
// The controller does not judge the path: its owner matches it to an item (AssignedItem of the
// DrawState, T being the owner's item type), then snaps it onto a curve (AlignPath) or throws it
// away (DestroyPath). A looped drawing sound is heard only while moves keep coming.
//
// A path lives from a pointer-down while unlocked until its owner destroys it, its align step
// removes it or the controller is disposed; a new pointer-down never removes the previous one.
// Locked, a press clears the current path: the raw events still come, nothing is laid and no
// EndDraw is raised. IsDragDisabled ignores the input area entirely (the OnHandle operations
// still work). Disposal ends the sound, removes every path still owned and kills running align
// animations. Main thread only.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/IDraggableController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::DrawPath {

class MarwenDrawPathHierarchy final : public Platform::MonoBehaviour {
 public:
  static constexpr float DefaultDistance = 0.05f;

  MarwenDrawPathHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  Platform::Ref<Platform::GameObject> DrawPrefab;
  float Distance = DefaultDistance;
  Platform::Ref<Platform::AudioClip> DrawingSound;
};

namespace detail {
// The authored spacing, or the default (logged) when it is not above 0: every sample would lay a
// point and a fast move would never be filled in.
inline float ValidDistance(float distance, const char* owner) {
  if (distance > 0.0f && std::isfinite(distance)) return distance;
  Quarn::LogUtil::LogError(std::string("[") + owner + "] Distance " + std::to_string(distance) +
                           " is not above 0; using " +
                           std::to_string(MarwenDrawPathHierarchy::DefaultDistance));
  return MarwenDrawPathHierarchy::DefaultDistance;
}

inline Platform::Vector3 ScreenPosition(const Platform::PointerEventData& data) {
  return Platform::Vector3(data.Position().x, data.Position().y, 0.0f);
}
}  // namespace detail

template <class TAssignedItem>
class MarwenDrawPathController final : public Quarn::Disposable::DisposableBase,
                                       public Context::Activities::DraggableControllerBase {
 public:
  // Points closer than this to the previous kept one are removed after an align.
  static constexpr float ThinOutSqr = 0.0009f;
  static constexpr float AlignSeconds = 0.5f;
  static constexpr float SoundFadeSeconds = 0.2f;

  class DrawState final : public Quarn::Disposable::DisposableBase {
   public:
    DrawState() { Points.reserve(100); }
    ~DrawState() override {
      if (!IsDisposed()) Dispose();
    }

    Platform::Vector3 CurrentPosition;
    // Free for the owner (a rejected path); never read here.
    bool Interrupted = false;
    std::vector<Platform::Ref<Platform::GameObject>> Points;
    // Free for the owner (the item the path was matched to); never read here.
    TAssignedItem AssignedItem{};

    // The state owns the point: disposing the state destroys it.
    void AddPoint(Platform::Ref<Platform::GameObject> point) {
      Points.push_back(point);
      AddDisposable(std::move(point));
    }
  };

  MarwenDrawPathController(Platform::Ref<MarwenDrawPathHierarchy> hierarchy,
                           Platform::Ref<Platform::Camera> camera)
      : _hierarchy(std::move(hierarchy)), _camera(std::move(camera)) {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::HasLayer(MarwenLayerId))
      _marwenContext =
          ServiceContainer::GetLayer(MarwenLayerId)->TryGetService<MarwenContextProvider>();
    if (!_marwenContext)
      Quarn::LogUtil::LogError(
          "[MarwenDrawPathController] No edition context: the path is drawn without its sound");
    distance_ = detail::ValidDistance(
        _hierarchy ? _hierarchy->Distance : MarwenDrawPathHierarchy::DefaultDistance,
        "MarwenDrawPathController");
    if (!_hierarchy) {
      Quarn::LogUtil::LogError("[MarwenDrawPathController] No hierarchy: nothing can be drawn");
      return;
    }
    if (const auto& area = _hierarchy->DraggableBehaviour) {
      // The controller's own handlers take the place of any others.
      area->PointerDown.Clear();
      area->BeginDrag.Clear();
      area->Drag.Clear();
      area->EndDrag.Clear();
      area->PointerUp.Clear();
      AddDisposable(area->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
        if (_isDragDisabled) return;
        data.SetUseDragThreshold(false);
        OnHandlePointerDown(detail::ScreenPosition(data));
      }));
      AddDisposable(area->BeginDrag.Subscribe([this](Platform::PointerEventData& data) {
        if (!_isDragDisabled) OnHandleBeginDrag(detail::ScreenPosition(data));
      }));
      AddDisposable(area->Drag.Subscribe([this](Platform::PointerEventData& data) {
        if (_isDragDisabled) return;
        _dragEvent.Raise(detail::ScreenPosition(data));
        OnHandleDrag(detail::ScreenPosition(data));
      }));
      AddDisposable(area->EndDrag.Subscribe([this](Platform::PointerEventData& data) {
        if (!_isDragDisabled) OnHandleEndDrag(detail::ScreenPosition(data));
      }));
      AddDisposable(area->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
        if (!_isDragDisabled) OnHandlePointerUp(detail::ScreenPosition(data), data.Dragging());
      }));
    }
    if (_marwenContext && _marwenContext->SoundPlayer() && _hierarchy->DrawingSound) {
      _drawingSoundController = AddDisposable(_marwenContext->SoundPlayer()->Create(
          _hierarchy->DrawingSound, MarwenSoundPlayer::Channel::Sound));
      _drawingSoundController->Play(true);
      _drawingSoundController->SetVolume(0.0f, 0.0f);
    }
  }
  ~MarwenDrawPathController() override {
    if (!IsDisposed()) Dispose();
  }

  Base::Event<DrawState&> BeginDraw;
  Base::Event<DrawState&> Draw;
  Base::Event<DrawState&> EndDraw;

  void SetLocked(bool locked) { _locked = locked; }
  bool Locked() const noexcept { return _locked; }
  float Distance() const noexcept { return distance_; }
  // The current path; none while locked or before the first press.
  const std::shared_ptr<DrawState>& CurrentDrawState() const noexcept { return _drawState; }
  const std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController>& DrawingSound() const noexcept {
    return _drawingSoundController;
  }

  // Rejects the current path: its points go.
  void DestroyPath() {
    if (!_drawState) {
      Quarn::LogUtil::LogError("[MarwenDrawPathController] DestroyPath without a current path");
      return;
    }
    _drawState->Dispose();
  }

  // Snaps the current path onto the curve in 0.5 s, its points spread evenly from the first
  // anchor to the last; then removes it when the item was already connected, or thins it out.
  void AlignPath(Platform::Ref<Platform::BezierCurve> curve, bool alreadyCompleted) {
    if (!_drawState) {
      Quarn::LogUtil::LogError("[MarwenDrawPathController] AlignPath without a current path");
      return;
    }
    if (!curve) {
      Quarn::LogUtil::LogError("[MarwenDrawPathController] AlignPath without a curve");
      return;
    }
    std::vector<Platform::Ref<Platform::GameObject>> points = _drawState->Points;
    const std::size_t n = points.size();
    std::vector<Platform::Vector3> start(n), delta(n);
    for (std::size_t i = 0; i < n; ++i) {
      start[i] = points[i] ? points[i]->Transform()->Position() : Platform::Vector3();
      // A single point has no spacing: it goes to the first anchor.
      const float fraction = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
      delta[i] = curve->GetPointAt(fraction) - start[i];
    }
    Platform::Sequence sequence = Platform::Tweens::Sequence();
    sequence.Append(Platform::Tweens::To(
        [points, start, delta](float value) {
          for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i]) points[i]->Transform()->SetPosition(start[i] + delta[i] * value);
        },
        0.0f, 1.0f, AlignSeconds));
    sequence.AppendCallback([points, alreadyCompleted] {
      if (alreadyCompleted) {
        for (const auto& point : points)
          if (point) Platform::Object::Destroy(point);
        return;
      }
      if (points.empty()) return;
      Platform::Vector3 reference =
          points[0] ? points[0]->Transform()->Position() : Platform::Vector3();
      for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i]) continue;
        const Platform::Vector3 position = points[i]->Transform()->Position();
        if ((position - reference).SqrMagnitude() < ThinOutSqr)
          Platform::Object::Destroy(points[i]);
        else
          reference = position;
      }
    });
    AddDisposable(Platform::Tween(sequence));
  }

  // ---- IDraggableController ----

  void OnHandlePointerDown(const Platform::Vector3& position) override {
    _pointerDown.Raise(position);
    if (_locked) {
      _drawState = nullptr;
      return;
    }
    _lastPointerPosition = Platform::Vector2(position.x, position.y);
    _lastDrawnPosition.reset();
    _drawState = AddDisposable(std::make_shared<DrawState>());
    DrawLineTo(position);
  }
  void OnHandleBeginDrag(const Platform::Vector3& position) override {
    _beginDrag.Raise(position);
    if (_drawState) DrawLineTo(position);
  }
  void OnHandleDrag(const Platform::Vector3& position) override {
    if (_drawState) DrawLineTo(position);
  }
  void OnHandleEndDrag(const Platform::Vector3& position) override {
    _endDrag.Raise(position);
    if (!_drawState) return;
    DrawLineTo(position);
    const std::shared_ptr<DrawState> state = _drawState;
    EndDraw.Raise(*state);
  }
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override {
    _pointerUp.Raise(position, isDragging);
    if (!isDragging) OnHandleDrag(position);
  }

 private:
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const {
    return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
  }

  void DrawLineTo(const Platform::Vector3& screenPosition) {
    const Platform::Vector3 start =
        _lastDrawnPosition
            ? *_lastDrawnPosition
            : ToWorld(Platform::Vector3(_lastPointerPosition.x, _lastPointerPosition.y, 0.0f));
    const Platform::Vector3 end = ToWorld(screenPosition);
    DrawPoint(start);
    const Platform::Vector3 line = end - start;
    const auto k = static_cast<long long>(std::floor(line.Magnitude() / distance_));
    for (long long j = 1; j < k; ++j)
      DrawPoint(start + line * (static_cast<float>(j) / static_cast<float>(k)));
    DrawPoint(end);
    if (_drawingSoundController) {
      _drawingSoundController->SetVolume(1.0f, 0.0f);
      _drawingSoundController->SetVolume(0.0f, SoundFadeSeconds);
    }
  }

  void DrawPoint(const Platform::Vector3& position) {
    // A handler may have rejected the path on the way.
    const std::shared_ptr<DrawState> state = _drawState;
    if (!state || state->IsDisposed()) return;
    if (_lastDrawnPosition &&
        Platform::Vector3::Distance(*_lastDrawnPosition, position) < distance_)
      return;
    if (!_hierarchy->DrawPrefab) return;
    const Platform::Ref<Platform::GameObject> point = Platform::Object::Instantiate(
        _hierarchy->DrawPrefab, _hierarchy->GameObject()->Transform()->Parent(), true);
    point->Transform()->SetPosition(position);
    _lastDrawnPosition = position;
    state->CurrentPosition = position;
    state->AddPoint(point);
    if (state->Points.size() == 1)
      BeginDraw.Raise(*state);
    else
      Draw.Raise(*state);
  }

  Platform::Ref<MarwenDrawPathHierarchy> _hierarchy;
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<MarwenContextProvider> _marwenContext;
  std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> _drawingSoundController;
  Platform::Vector2 _lastPointerPosition;
  std::optional<Platform::Vector3> _lastDrawnPosition;
  std::shared_ptr<DrawState> _drawState;
  bool _locked = false;
  float distance_ = MarwenDrawPathHierarchy::DefaultDistance;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawPath
