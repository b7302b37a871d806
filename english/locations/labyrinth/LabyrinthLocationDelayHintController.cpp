/*
 * Reveals two hint objects after independent delays and keeps a line of points drawn from the
 * moving piece to a target. Start and StartRayHint each arm a one-shot timer; when the ray's timer
 * fires, ShowRayHint also subscribes UpdatePositions to the engine's update event, and HideRayHint
 * undoes both. The timer callbacks hold only a weak pointer, so the controller must already be
 * owned by a shared_ptr when a timer is armed, or the hint will not show.
 */
#include "english/locations/labyrinth/LabyrinthLocationDelayHintController.h"

#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

LabyrinthLocationDelayHintController::LabyrinthLocationDelayHintController(
    LabyrinthLocationDelayHintArgs args)
    : _args(std::move(args)) {
  if (_args.RayHintGameObject)
    _rayHintLineRenderer =
        _args.RayHintGameObject->GetComponentInChildren<Platform::LineRenderer>(true);
  if (!_rayHintLineRenderer)
    Quarn::LogUtil::LogError("[Labyrinth] The ray hint has no line renderer");
  if (_args.SwipeHintGameObject) _args.SwipeHintGameObject->SetActive(false);
  if (_args.RayHintGameObject) _args.RayHintGameObject->SetActive(false);
  if (Quarn::Service::ServiceContainer::HasLayer(LayerName))
    _eventService =
        Quarn::Service::ServiceContainer::GetLayer(LayerName)->TryGetService<EngineEventProxy>();
  if (!_eventService)
    Quarn::LogUtil::LogError(
        "[Labyrinth] No EngineEventProxy in layer 'LabyrinthLayer': the ray stays still");
  // UpdatePositions hands over an array of this fixed size each time, so the count is set once.
  if (_rayHintLineRenderer) _rayHintLineRenderer->SetPositionCount(PositionCount);
}

LabyrinthLocationDelayHintController::~LabyrinthLocationDelayHintController() {
  // The update subscription refers to a plain this and must not outlive the object. The two hint
  // objects are destroyed by Dispose, not here.
  _swipeHintSequence.Kill();
  _rayHintSequence.Kill();
  _updated.Dispose();
}

void LabyrinthLocationDelayHintController::Start() {
  _swipeHintSequence =
      Platform::Tweens::DelayedCall(_args.SwipeHintDelay, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->ShowSwipeHint();
      });
}

void LabyrinthLocationDelayHintController::Restart() {
  if (_args.SwipeHintGameObject) _args.SwipeHintGameObject->SetActive(false);
  // Without this the earlier wait would go on and show the hint too soon.
  _swipeHintSequence.Kill();
  Start();
}

void LabyrinthLocationDelayHintController::StartRayHint(Platform::Vector3 endPosition) {
  // A new target cancels the old wait and hides a ray already showing, so it gets the full delay.
  HideRayHint();
  _endPosition = endPosition;
  UpdatePositions();
  _rayHintSequence = Platform::Tweens::DelayedCall(_args.RayHintDelay, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->ShowRayHint();
  });
}

void LabyrinthLocationDelayHintController::HideRayHint() {
  _rayHintSequence.Kill();
  if (_args.RayHintGameObject) _args.RayHintGameObject->SetActive(false);
  _updated.Dispose();
}

void LabyrinthLocationDelayHintController::Dispose() {
  if (_args.SwipeHintGameObject) Platform::Object::Destroy(_args.SwipeHintGameObject);
  if (_args.RayHintGameObject) Platform::Object::Destroy(_args.RayHintGameObject);
  _swipeHintSequence.Kill();
  _rayHintSequence.Kill();
  _updated.Dispose();
}

void LabyrinthLocationDelayHintController::ShowSwipeHint() {
  if (_args.SwipeHintGameObject) _args.SwipeHintGameObject->SetActive(true);
}

void LabyrinthLocationDelayHintController::ShowRayHint() {
  if (_args.RayHintGameObject) _args.RayHintGameObject->SetActive(true);
  _updated.Dispose();
  if (_eventService)
    _updated = _eventService->Updated().Subscribe(
        this, &LabyrinthLocationDelayHintController::UpdatePositions);
  // The piece may have moved during the wait, so the line is refreshed without waiting for the
  // next update.
  UpdatePositions();
}

void LabyrinthLocationDelayHintController::UpdatePositions() {
  const Platform::Vector2 piece = _args.LabyrinthPlayerController
                                      ? _args.LabyrinthPlayerController->Position()
                                      : Platform::Vector2{};
  const Platform::Vector3 s{piece.x, piece.y + 0.194f, 0};
  const Platform::Vector3 v{_endPosition.x - s.x, _endPosition.y - s.y, _endPosition.z};
  const float length = v.Magnitude();
  // A target on the start point gives a zero direction instead of a division by zero.
  const Platform::Vector3 u = length > 0.00001f ? v / length : Platform::Vector3{};
  // The line is lengthened by 0.1, and i / 21 stops at 20/21. For a target 2 units away the full
  // length is 2.1, so the points lie 0.1 apart and the last one is 2 units out, on the target.
  for (int i = 0; i < PositionCount; ++i)
    _positions[static_cast<std::size_t>(i)] =
        s + (v + u * 0.1f) * (static_cast<float>(i) / PositionCount);
  if (_rayHintLineRenderer) _rayHintLineRenderer->SetPositions(_positions);
}

}  // namespace Velmoor::App::Wordvale
