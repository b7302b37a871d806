#pragma once
// DragAndDropLogic: the lessons' drag-and-drop engine. An activity hands it its draggables and
// its drop targets (world points, or 2D colliders); at each release it finds the first target in
// reach, flies the object there (or back home) and reports the outcome once the object has landed
// and can be grabbed again. Which object may go where is the activity's business (the skip
// predicate); the component knows nothing of answers.
//
// A draggable's index in the array is its index in every callback; a target's index is its place
// in the points (which win when both are set) or in the colliders. Each release runs one
// end-of-drag routine on this component: lift to the drag layers, collider off, a 0.42 s in-out
// cubic flight and a 0.43 s wait when the object moves, the end of the frame, collider on, layers
// back, then the callback and right after it the matching event. Grabbing the object again, a new
// initialisation or ResetState cancels a flight: its callback never comes. LandAll ends every
// flight at once as if it had landed (the answer is judged: a drop let go just before counts).
// Main thread only.

#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic : public Platform::MonoBehaviour {
 public:
  // (draggable index, target index): true means the target does not exist for that draggable.
  using Predicate2Int = Base::Func<bool, int, int>;
  using Draggables = std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>>;

  static constexpr float DropDistance = 1.0f;
  static constexpr float FlightDuration = 0.42f;
  static constexpr float FlightWait = 0.43f;

  DragAndDropLogic() = default;

  // Point mode: accepted objects always move onto their point.
  void Initialization(Draggables draggableObjects, std::vector<Platform::Vector2> dropPoints,
                      Base::Action<int> beginDrag, Predicate2Int skipDropPoint,
                      Base::Action<int, int> dropPointFound, Base::Action<int> endDrag,
                      bool zeroLocalDraggableObjectPosition = false);
  // Collider mode: with `move` unset an accepted object stays where it was let go.
  void Initialization(Draggables draggableObjects,
                      std::vector<Platform::Ref<Platform::Collider2D>> dropColliders, bool move,
                      Base::Action<int> beginDrag, Predicate2Int skipDropPoint,
                      Base::Action<int, int> dropPointFound, Base::Action<int> endDrag,
                      bool zeroLocalDraggableObjectPosition = false);

  // Cancels every flight and puts every live draggable home; given points replace the current
  // ones, none keeps them.
  void ResetState(std::optional<std::vector<Platform::Vector2>> dropPoints = std::nullopt);
  // The new home of draggable `index` (z dropped).
  void SetDraggableObjectPosition(int index, const Platform::Vector3& position);
  // Every object in flight is put where it was flying to, grabbable again, and its callback and
  // event come now, in draggable order.
  void LandAll();

  // The stored callbacks, without the events: an activity replays an outcome without a drag.
  void CallBeginDragCalled(int index);
  void CallDropPointCalled(int index, int j);
  void CallEndDragCalled(int index);

  Base::Event<DragAndDropLogic&, int> BeginDragCalled;
  Base::Event<DragAndDropLogic&, int, int> DropPointCalled;
  Base::Event<DragAndDropLogic&, int> EndDragCalled;

  // ---- what it holds (for the activities and their tests) ----------------------------------
  const Draggables& DraggableObjects() const noexcept { return _draggableObjects; }
  const std::vector<Platform::Vector2>& DraggableObjectsPositions() const noexcept {
    return _draggableObjectsPositions;
  }
  const std::optional<std::vector<Platform::Vector2>>& DropPoints() const noexcept {
    return _dropPoints;
  }
  bool Move() const noexcept { return _move; }
  // True while draggable `index` flies or waits for its landing frame.
  bool IsFlying(int index) const;

 private:
  void InitializationInternal(Draggables draggableObjects, Base::Action<int> beginDrag,
                              Predicate2Int skipDropPoint, Base::Action<int, int> dropPointFound,
                              Base::Action<int> endDrag, bool zeroLocal);
  // Stops flight `index` where it is; true when one was running.
  bool CancelFlight(std::size_t index);
  void OnBeginDrag(int index);
  void OnRelease(int index);
  bool Skipped(int index, int j) const;
  // Where a release sends its object, and what it reports once there.
  struct Landing {
    Platform::Vector2 target;
    bool moving = true;
    bool zeroLocal = false;
    Base::Action<> completion;
  };
  Platform::Routine EndDragRoutine(int index);
  // Collider on, layers back, the landing forgotten; then its completion.
  void FinishLanding(std::size_t index);

  Draggables _draggableObjects;
  std::vector<Platform::Ref<Platform::Collider2D>> _dragColliders;
  std::vector<Platform::Vector2> _draggableObjectsPositions;
  std::vector<Platform::Tween> _choiceTweens;
  std::vector<Platform::Coroutine> _routines;
  std::vector<std::optional<Landing>> _landings;
  std::optional<std::vector<Platform::Vector2>> _dropPoints;
  std::optional<std::vector<Platform::Ref<Platform::Collider2D>>> _dropColliders;
  bool _move = true;
  bool _zeroLocalDraggableObjectPosition = false;
  Base::Action<int> _beginDrag;
  Base::Action<int, int> _dropPointFound;
  Base::Action<int> _endDrag;
  Predicate2Int _skipDropPoint;
};

}  // namespace Velmoor::App::Classroom
