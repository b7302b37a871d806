/*
 * Decides where a released object goes, flies it there and reports the result. Initialization
 * records each object's home and subscribes to its drag events; a release then picks a drop target
 * or the home, stores a Landing and starts a routine that carries it out. FinishLanding gives back
 * the collider and layers before it runs the stored completion. A new grab, ResetState or a new
 * Initialization cancels a flight without reporting it, while LandAll finishes it at once and
 * reports it. The per-object arrays share one index, the one passed to callbacks.
 */
#include "classroom/activities/kit/DragAndDropLogic.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

void DragAndDropLogic::Initialization(Draggables draggableObjects, std::vector<Vector2> dropPoints,
                                      Base::Action<int> beginDrag, Predicate2Int skipDropPoint,
                                      Base::Action<int, int> dropPointFound,
                                      Base::Action<int> endDrag,
                                      bool zeroLocalDraggableObjectPosition) {
  _dropPoints = std::move(dropPoints);
  // Drop points always pull the object onto them; only the collider form lets the caller choose.
  _move = true;
  InitializationInternal(std::move(draggableObjects), std::move(beginDrag),
                         std::move(skipDropPoint), std::move(dropPointFound), std::move(endDrag),
                         zeroLocalDraggableObjectPosition);
}

void DragAndDropLogic::Initialization(
    Draggables draggableObjects, std::vector<Ref<Platform::Collider2D>> dropColliders, bool move,
    Base::Action<int> beginDrag, Predicate2Int skipDropPoint, Base::Action<int, int> dropPointFound,
    Base::Action<int> endDrag, bool zeroLocalDraggableObjectPosition) {
  _dropColliders = std::move(dropColliders);
  // When false, an accepted object stays where it was let go; a missed one still flies home.
  _move = move;
  InitializationInternal(std::move(draggableObjects), std::move(beginDrag),
                         std::move(skipDropPoint), std::move(dropPointFound), std::move(endDrag),
                         zeroLocalDraggableObjectPosition);
}

void DragAndDropLogic::InitializationInternal(Draggables draggableObjects,
                                              Base::Action<int> beginDrag,
                                              Predicate2Int skipDropPoint,
                                              Base::Action<int, int> dropPointFound,
                                              Base::Action<int> endDrag, bool zeroLocal) {
  // Flights of an earlier set index into the arrays about to be replaced.
  for (std::size_t i = 0; i < _routines.size(); ++i) CancelFlight(i);

  _beginDrag = std::move(beginDrag);
  _skipDropPoint = std::move(skipDropPoint);
  _dropPointFound = std::move(dropPointFound);
  _endDrag = std::move(endDrag);
  _draggableObjects = std::move(draggableObjects);
  _zeroLocalDraggableObjectPosition = zeroLocal;

  const std::size_t count = _draggableObjects.size();
  // These arrays run parallel to _draggableObjects. A missing object keeps its empty slot, so
  // later indices still match the caller's list.
  _choiceTweens.assign(count, nullptr);
  _routines.assign(count, {});
  _landings.assign(count, std::nullopt);
  _draggableObjectsPositions.assign(count, Vector2{});
  _dragColliders.assign(count, {});

  const Ref<DragAndDropLogic> self(this);
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<BaseDraggableObject>& draggable = _draggableObjects[i];
    if (!draggable) {
      Quarn::LogUtil::LogError(*this, Base::Format("Draggable object {0} is missing.", i));
      continue;
    }
    // Earlier subscriptions go first, so an object handed over a second time does not report each
    // drag twice.
    draggable->ClearCallbacks();
    // The collider may sit on a child, even an inactive one, so it can be away from the object's
    // own position.
    _dragColliders[i] = draggable->GetComponentInChildren<Platform::Collider2D>(true);
    if (!_dragColliders[i]) {
      Quarn::LogUtil::LogError(*this, Base::Format("Draggable object {0} has no 2D collider.", i));
    }
    // Home is the world position at this moment, so objects must be in place before Initialization
    // or be given a home later through SetDraggableObjectPosition.
    _draggableObjectsPositions[i] = Flat(draggable->Transform()->Position());
    const int index = static_cast<int>(i);
    draggable->BeginDrag().Subscribe([self, index](BaseDraggableObject&) {
      if (self) self->OnBeginDrag(index);
    });
    draggable->EndDrag().Subscribe([self, index](BaseDraggableObject&) {
      if (self) self->OnRelease(index);
    });
  }
}

// Stops the tween and the routine and forgets the landing, so its completion never runs. The
// collider and layers stay as the flight left them; the result tells ResetState whether it has to
// give them back.
bool DragAndDropLogic::CancelFlight(std::size_t index) {
  if (index < _choiceTweens.size()) TweenUtil::KillAndClear(_choiceTweens[index], false);
  if (index < _landings.size()) _landings[index].reset();
  if (index >= _routines.size()) return false;
  const bool running = _routines[index].IsRunning();
  if (running) StopCoroutine(_routines[index]);
  _routines[index] = {};
  return running;
}

bool DragAndDropLogic::IsFlying(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _routines.size() &&
         _routines[static_cast<std::size_t>(index)].IsRunning();
}

void DragAndDropLogic::ResetState(std::optional<std::vector<Vector2>> dropPoints) {
  for (std::size_t i = 0; i < _draggableObjects.size(); ++i) {
    const bool interrupted = CancelFlight(i);
    const Ref<BaseDraggableObject>& draggable = _draggableObjects[i];
    if (!draggable) continue;
    const Vector2 home = _draggableObjectsPositions[i];
    draggable->Transform()->SetPosition({home.x, home.y, 0.0f});
    // This overrides the world position just set: the object ends at its parent's origin instead
    // of its recorded home.
    if (_zeroLocalDraggableObjectPosition)
      draggable->Transform()->SetLocalPosition(Vector3::Zero());
    // This looks only at the object itself and runs on every reset; the drag collider, possibly on
    // a child, is handled below.
    if (const auto collider = draggable->GetComponent<Platform::Collider2D>()) {
      collider->SetEnabled(true);
    }
    // A flight cut short never gave back what it took: the lift and the drag collider.
    if (interrupted && !draggable->Dragging()) {
      if (_dragColliders[i]) _dragColliders[i]->SetEnabled(true);
      draggable->RestoreLayers();
      draggable->RestoreSortingLayers();
    }
  }
  // Without a new list the old points stay in force.
  if (dropPoints) _dropPoints = std::move(dropPoints);
}

void DragAndDropLogic::SetDraggableObjectPosition(int index, const Vector3& position) {
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableObjectsPositions.size()) {
    Quarn::LogUtil::LogError(*this, Base::Format("No draggable object {0} to place.", index));
    return;
  }
  // Changes only where later misses and resets send the object. It does not move now, and a flight
  // already under way keeps the target copied into its landing.
  _draggableObjectsPositions[static_cast<std::size_t>(index)] = Flat(position);
}

void DragAndDropLogic::CallBeginDragCalled(int index) {
  if (_beginDrag) _beginDrag(index);
}

void DragAndDropLogic::CallDropPointCalled(int index, int j) {
  if (_dropPointFound) _dropPointFound(index, j);
}

void DragAndDropLogic::CallEndDragCalled(int index) {
  if (_endDrag) _endDrag(index);
}

void DragAndDropLogic::OnBeginDrag(int index) {
  // A grab ends any flight first; otherwise the tween would pull against the finger and the old
  // landing would still be reported.
  CancelFlight(static_cast<std::size_t>(index));
  if (_beginDrag) _beginDrag(index);
  BeginDragCalled.Raise(*this, index);
}

bool DragAndDropLogic::Skipped(int index, int j) const {
  return _skipDropPoint && _skipDropPoint(index, j);
}

void DragAndDropLogic::OnRelease(int index) {
  const auto i = static_cast<std::size_t>(index);
  if (i >= _draggableObjects.size() || !_draggableObjects[i]) return;
  const Ref<BaseDraggableObject> draggable = _draggableObjects[i];
  const Ref<Platform::Collider2D>& dragCollider = _dragColliders[i];

  int target = -1;
  Vector2 targetPosition;
  if (_dropPoints) {
    // Distance is measured from the drag collider's transform when there is one, so a collider
    // offset on a child counts.
    const Vector2 from =
        Flat((dragCollider ? dragCollider->Transform() : draggable->Transform())->Position());
    for (std::size_t j = 0; j < _dropPoints->size(); ++j) {
      if (Skipped(index, static_cast<int>(j))) continue;
      // The first point in range wins, not the nearest: if points 0 and 2 are both within
      // DropDistance, 0 is taken. Exactly DropDistance still counts.
      if (Vector2::Distance((*_dropPoints)[j], from) <= DropDistance) {
        target = static_cast<int>(j);
        targetPosition = (*_dropPoints)[j];
        break;
      }
    }
  } else if (_dropColliders) {
    const Vector2 at = Flat(draggable->Transform()->Position());
    for (std::size_t j = 0; j < _dropColliders->size(); ++j) {
      const Ref<Platform::Collider2D>& collider = (*_dropColliders)[j];
      if (!collider || Skipped(index, static_cast<int>(j))) continue;
      const Ref<Platform::GameObject> object = collider->GameObject();
      const bool inactive = !object->ActiveSelf();
      // A collider on an inactive object is not found by the overlap test, so the object is
      // switched on just for the query and then put back.
      if (inactive) object->SetActive(true);
      const bool contains = collider->OverlapPoint(at);
      if (inactive) object->SetActive(false);
      if (contains) {
        target = static_cast<int>(j);
        targetPosition = _move ? Flat(collider->Transform()->Position()) : at;
        break;
      }
    }
  }

  // Must come before the new landing is stored, because CancelFlight empties that slot.
  CancelFlight(i);
  const Ref<DragAndDropLogic> self(this);
  // The completion is stored with the target rather than called here, so that the routine and
  // LandAll deliver the same result. It holds a checked reference, as this component may be gone
  // by then.
  if (target >= 0) {
    _landings[i] = Landing{targetPosition, _move, false, [self, index, target] {
                             if (!self) return;
                             self->CallDropPointCalled(index, target);
                             self->DropPointCalled.Raise(*self, index, target);
                           }};
  } else {
    // A miss always moves, whatever _move says, and ends at the local origin when the zero-local
    // flag is set.
    _landings[i] = Landing{_draggableObjectsPositions[i], true, _zeroLocalDraggableObjectPosition,
                           [self, index] {
                             if (!self) return;
                             self->CallEndDragCalled(index);
                             self->EndDragCalled.Raise(*self, index);
                           }};
  }
  _routines[i] = StartCoroutine(EndDragRoutine(index));
}

Routine DragAndDropLogic::EndDragRoutine(int index) {
  const auto i = static_cast<std::size_t>(index);
  const Ref<BaseDraggableObject> draggable = _draggableObjects[i];
  const Ref<Platform::Collider2D> collider = _dragColliders[i];
  // Copied because a cancel during the waits empties the slot; OnRelease must therefore fill it
  // before starting this routine.
  const Landing landing = *_landings[i];
  if (!draggable->Dragging()) draggable->BringToDragLayer();
  // Keeps the object from being picked up through this collider during the flight; FinishLanding
  // or an interrupting ResetState turns it on again.
  if (collider) collider->SetEnabled(false);
  if (landing.moving) {
    const Platform::Tween flight =
        landing.zeroLocal
            ? Platform::Tweens::LocalMove(draggable->Transform(), Vector3::Zero(), FlightDuration)
            : Platform::Tweens::Move(draggable->Transform(),
                                     {landing.target.x, landing.target.y, 0.0f}, FlightDuration);
    _choiceTweens[i] = flight.SetEase(Platform::Ease::InOutCubic);
    co_await Platform::WaitSeconds{FlightWait};
  }
  // Even a landing without movement waits here, so its completion runs after the release event has
  // returned.
  co_await Platform::EndOfFrame{};
  // An object destroyed during the flight ends the routine without a report.
  if (!draggable) co_return;
  // Landed: a callback that grabs or resets sees nothing in flight.
  if (i < _routines.size()) _routines[i] = {};
  FinishLanding(i);
}

void DragAndDropLogic::FinishLanding(std::size_t index) {
  if (index >= _landings.size() || !_landings[index]) return;
  const Landing landing = std::move(*_landings[index]);
  // The slot is emptied before the completion runs, so a callback that calls LandAll cannot
  // deliver this landing again.
  _landings[index].reset();
  const Ref<BaseDraggableObject>& draggable = _draggableObjects[index];
  // The collider and layers are given back before the completion, so a callback that moves or
  // disables the object has the last word.
  if (_dragColliders[index]) _dragColliders[index]->SetEnabled(true);
  if (draggable) {
    draggable->RestoreLayers();
    draggable->RestoreSortingLayers();
  }
  if (landing.completion) landing.completion();
}

void DragAndDropLogic::LandAll() {
  // Completions run inside this loop, in index order, and may change the arrays, so size and slot
  // are read afresh each time. With 0 and 2 in flight, a reset made by 0's callback empties slot 2
  // and that landing is skipped.
  for (std::size_t i = 0; i < _landings.size(); ++i) {
    if (!_landings[i]) continue;
    const Landing landing = *_landings[i];
    const Ref<BaseDraggableObject> draggable = _draggableObjects[i];
    // Keep the landing: cancelling forgets it.
    TweenUtil::KillAndClear(_choiceTweens[i], false);
    if (_routines[i].IsRunning()) StopCoroutine(_routines[i]);
    _routines[i] = {};
    if (!draggable) {
      // Nothing is left to place, so the landing is dropped and its completion does not run.
      _landings[i].reset();
      continue;
    }
    // Jumps to the spot the tween was heading for; a landing that does not move is already in
    // place.
    if (landing.moving) {
      if (landing.zeroLocal) {
        draggable->Transform()->SetLocalPosition(Vector3::Zero());
      } else {
        draggable->Transform()->SetPosition({landing.target.x, landing.target.y, 0.0f});
      }
    }
    FinishLanding(i);
  }
}

}  // namespace Velmoor::App::Classroom
