#pragma once
// LabyrinthSwipeController: turns finger drags on the location's swipe panel into one of four
// directions. A press sets the start point; each drag move classifies its movement, moves in one
// direction accumulate, and a turn is taken once the accumulated movement in the new direction
// passes 7 pixels; otherwise the direction follows the whole way from the turning point. The
// direction is raised on every drag move that gives one (also when it did not change); the
// finger's lift raises OnStop. Each drag start leaves a finger trail in the scene (the trail
// template removes itself).
//
// Drags on the pictures and icons steer too (AddDragHandlers), keeping the last press's start
// point. Dispose unsubscribes from the swipe panel only; the other proxies go with the root.

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/labyrinth/LabyrinthDescription.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Wordvale {

class MainCamera;

class LabyrinthSwipeController final : public Base::IDisposable {
 public:
  enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3, Stop = 4 };

  explicit LabyrinthSwipeController(const LabyrinthLocationControllerArgs& args);
  ~LabyrinthSwipeController() override;

  Base::Event<Platform::Vector2>& OnDirectionChanged() { return _onDirectionChanged; }
  Base::Event<>& OnStop() { return _onStop; }

  void AddDragHandlers(
      const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& proxy);
  // Throws an argument-out-of-range error naming "direction" for any other value.
  static Platform::Vector2 GetDirectionVector(Direction direction);
  // The classification of a whole vector past minDelta.
  static Direction GetDirection(Platform::Vector2 vector, float minDelta);
  void Dispose() override;

  void HandlePointerDown(Platform::PointerEventData& data);
  void HandleBeginDrag(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandleEndDrag(Platform::PointerEventData& data);

 private:
  void ProcessDirection(Platform::Vector2 p, Platform::Vector2 dv);
  Platform::Vector3 WorldPoint(const Platform::PointerEventData& data) const;
  void MoveTrail(const Platform::PointerEventData& data);

  Base::Event<Platform::Vector2> _onDirectionChanged;
  Base::Event<> _onStop;
  LabyrinthLocationControllerArgs _args;
  std::shared_ptr<MainCamera> _camera;
  Platform::Ref<Platform::GameObject> _trailTemplate;
  Platform::Ref<Platform::GameObject> _trail;
  Platform::Vector2 _startPosition;
  float _minDelta = 7;
  float _minDeltaSqr = 49;
  Platform::Vector2 _lastDelta;
  Direction _lastDeltaDirection = Direction::Stop;
  Direction _lastDirection = Direction::Stop;
  std::vector<Base::Subscription> _panelSubscriptions;
  std::vector<Base::Subscription> _otherSubscriptions;
};

}  // namespace Velmoor::App::Wordvale
