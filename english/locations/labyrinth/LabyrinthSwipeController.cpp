/*
 * Feeds pointer events from the swipe panel and from added proxies through one set of handlers,
 * which turn them into unit vectors and a stop signal. HandlePointerDown resets the gesture,
 * HandleDrag passes the position and the latest movement to ProcessDirection, and HandleEndDrag
 * raises the stop. ProcessDirection weighs the recent movement against the whole way from the
 * start point, which it shifts at each turn. The trail is moved by the same events but has no
 * influence on the direction.
 */
#include "english/locations/labyrinth/LabyrinthSwipeController.h"

#include <cmath>

#include "base/Errors.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Quarn::Components::Events::PointerEventProxyComponent;

LabyrinthSwipeController::LabyrinthSwipeController(const LabyrinthLocationControllerArgs& args)
    : _args(args) {
  // Without the game's camera the trail follows the screen point (tests run without one).
  if (Quarn::Service::ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName))
    _camera = Quarn::Service::ServiceContainer::GetLayer(WordvaleGameState::WordvaleLayerName)
                  ->TryGetService<MainCamera>();
  // A missing template costs only the trail: HandleBeginDrag returns early and steering goes on.
  if (_args.GameDescription)
    _trailTemplate = Quarn::Engine::AssetProvider::Get(_args.GameDescription->Trail);
  if (const auto& panel = _args.SwipePanel) {
    _panelSubscriptions.push_back(
        panel->PointerDown.Subscribe(this, &LabyrinthSwipeController::HandlePointerDown));
    _panelSubscriptions.push_back(
        panel->BeginDrag.Subscribe(this, &LabyrinthSwipeController::HandleBeginDrag));
    _panelSubscriptions.push_back(
        panel->Drag.Subscribe(this, &LabyrinthSwipeController::HandleDrag));
    _panelSubscriptions.push_back(
        panel->EndDrag.Subscribe(this, &LabyrinthSwipeController::HandleEndDrag));
  } else {
    Quarn::LogUtil::LogError("[Labyrinth] No swipe panel: the piece cannot be steered");
  }
}

LabyrinthSwipeController::~LabyrinthSwipeController() {
  Dispose();
  // The pictures' proxies outlive this controller until the root's destroy takes effect.
  for (auto& subscription : _otherSubscriptions) subscription.Dispose();
}

void LabyrinthSwipeController::AddDragHandlers(
    const Platform::Ref<PointerEventProxyComponent>& proxy) {
  if (!proxy) return;
  // No press is taken from these proxies, so HandlePointerDown's reset and its change to the drag
  // threshold do not happen for them.
  _otherSubscriptions.push_back(
      proxy->BeginDrag.Subscribe(this, &LabyrinthSwipeController::HandleBeginDrag));
  _otherSubscriptions.push_back(proxy->Drag.Subscribe(this, &LabyrinthSwipeController::HandleDrag));
  _otherSubscriptions.push_back(
      proxy->EndDrag.Subscribe(this, &LabyrinthSwipeController::HandleEndDrag));
}

Platform::Vector2 LabyrinthSwipeController::GetDirectionVector(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return {0, 1};
    case Direction::Down:
      return {0, -1};
    case Direction::Left:
      return {-1, 0};
    case Direction::Right:
      return {1, 0};
    case Direction::Stop:
      return {0, 0};
  }
  throw Base::ArgumentOutOfRangeException("direction");
}

LabyrinthSwipeController::Direction LabyrinthSwipeController::GetDirection(Platform::Vector2 v,
                                                                           float minDelta) {
  // The horizontal axis wins only when strictly longer, so a tie goes to the vertical. With
  // minDelta 7, (10, -3) is Right, (8, 8) is Up and (7, 2) is Stop, because 7 is not past the
  // limit.
  if (std::abs(v.x) > minDelta && std::abs(v.x) > std::abs(v.y))
    return v.x > 0 ? Direction::Right : Direction::Left;
  if (std::abs(v.y) > minDelta) return v.y > 0 ? Direction::Up : Direction::Down;
  return Direction::Stop;
}

void LabyrinthSwipeController::Dispose() {
  for (auto& subscription : _panelSubscriptions) subscription.Dispose();
  // Emptying the list leaves the destructor's call nothing to do after an earlier Dispose.
  _panelSubscriptions.clear();
}

void LabyrinthSwipeController::HandlePointerDown(Platform::PointerEventData& data) {
  // The piece moves with the first pixel of a drag.
  data.SetUseDragThreshold(false);
  _startPosition = data.Position();
  _lastDelta = {0, 0};
  _lastDeltaDirection = _lastDirection = Direction::Stop;
}

void LabyrinthSwipeController::HandleBeginDrag(Platform::PointerEventData& data) {
  if (!_trailTemplate || !_args.Root) return;
  // The new trail takes the place of the previous one, which from here on is no longer moved.
  _trail = Platform::Object::Instantiate(_trailTemplate, _args.Root->Transform());
  MoveTrail(data);
}

void LabyrinthSwipeController::HandleDrag(Platform::PointerEventData& data) {
  MoveTrail(data);
  ProcessDirection(data.Position(), data.Delta());
}

void LabyrinthSwipeController::HandleEndDrag(Platform::PointerEventData& data) {
  MoveTrail(data);
  _onStop.Raise();
}

void LabyrinthSwipeController::ProcessDirection(Platform::Vector2 p, Platform::Vector2 dv) {
  Direction cls;
  // Classifies this one movement without a minimum length: (1, 0) is already Right, a tie such as
  // (3, 3) is Up, and only (0, 0) is Stop.
  if (dv.x != 0 && std::abs(dv.x) > std::abs(dv.y))
    cls = dv.x > 0 ? Direction::Right : Direction::Left;
  else
    cls = dv.y > 0 ? Direction::Up : (dv.y < 0 ? Direction::Down : Direction::Stop);
  // Movement in the same class adds up; a change of class starts the sum again from this movement
  // alone.
  if (cls == _lastDeltaDirection) dv = dv + _lastDelta;
  _lastDelta = dv;
  _lastDeltaDirection = cls;
  Direction result;
  // Say the finger went Right from (0, 0) to (50, 0) and then moves up by 4 twice. The first 4
  // gives 16, below 49, and the whole way (50, 4) is still Right. The second makes 8, so 64
  // passes, the result is Up and the start point becomes (50, 0), where the turn began.
  // _minDeltaSqr has to remain the square of _minDelta.
  if (cls != _lastDirection && dv.SqrMagnitude() > _minDeltaSqr) {
    result = cls;
    _startPosition = p - dv;
  } else {
    result = GetDirection(p - _startPosition, _minDelta);
  }
  // Stop is remembered but not raised. While the finger is within the limit of the start point
  // listeners hear nothing, and only the end of the drag raises OnStop.
  _lastDirection = result;
  if (result != Direction::Stop) _onDirectionChanged.Raise(GetDirectionVector(result));
}

Platform::Vector3 LabyrinthSwipeController::WorldPoint(
    const Platform::PointerEventData& data) const {
  const Platform::Vector3 screen{data.Position().x, data.Position().y, 0};
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void LabyrinthSwipeController::MoveTrail(const Platform::PointerEventData& data) {
  if (_trail) _trail->Transform()->SetPosition(WorldPoint(data));
}

}  // namespace Velmoor::App::Wordvale
