/*
 * Lets a pointer drag an object through the world, in two forms. BaseDraggableObject moves the
 * object itself, lifts its children to the drag layers and restores them at the end;
 * DraggableEventTrigger only reports begin, drag and end to its listeners. Both accept the primary
 * pointer alone and use _dragging to keep starts and ends paired, and both end a running drag when
 * disabled.
 */
#include "framework/engine/scene/BaseDraggableObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Velmoor::Lib::Util {

using Platform::PointerEventData;
using Platform::Vector2;
using Platform::Vector3;

namespace {

Vector3 World(const Platform::Camera& camera, Vector2 screen) {
  return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

// The pointer's world movement since the previous event (against it with `inverse`).
Vector3 WorldDelta(const Platform::Camera& camera, const PointerEventData& data, bool inverse) {
  // At position 110 with delta 10 the previous point is 100, a movement of +10; with inverse it is
  // taken as 120, which gives -10.
  const Vector2 previous =
      inverse ? data.Position() + data.Delta() : data.Position() - data.Delta();
  return World(camera, data.Position()) - World(camera, previous);
}

// Changes x and y only, so the object keeps its depth.
void MoveBy(Platform::Transform& transform, const Vector3& delta) {
  Vector3 position = transform.Position();
  position.x += delta.x;
  position.y += delta.y;
  transform.SetPosition(position);
}

}  // namespace

void BaseDraggableObject::ClearCallbacks() {
  _drag.Clear();
  _beginDrag.Clear();
  _endDrag.Clear();
}

// Goes straight to the send methods, past OnDragStart and OnDragEnd, so the layers, the position
// and _dragging stay as they are.
void BaseDraggableObject::CallTap() {
  _beginDragTime = Base::DateTime::Now();
  SendBeginDrag();
  _endDragTime = Base::DateTime::Now();
  SendEndDrag();
}

void BaseDraggableObject::CallBeginDrag(Base::DateTime time) {
  _beginDragTime = time;
  OnDragStart();
}

void BaseDraggableObject::CallEndDrag(Base::DateTime time) {
  _endDragTime = time;
  OnDragEnd();
}

void BaseDraggableObject::BringToDragLayer() {
  // Saving only into an empty list keeps the original layers when this runs twice; otherwise the
  // drag layer would be saved as the one to restore.
  if (_layerByTransform.empty()) {
    for (const auto& transform : GetComponentsInChildren<Platform::Transform>()) {
      _layerByTransform.emplace_back(transform, transform->GameObject()->Layer());
      transform->GameObject()->SetLayer(LayerOnDrag);
    }
  }
  // The sorting layers have a check of their own because OnDragEnd can leave them unrestored;
  // their original names then survive into the next drag.
  if (_sortingLayerByRenderer.empty()) {
    for (const auto& renderer : GetComponentsInChildren<Platform::Renderer>()) {
      _sortingLayerByRenderer.emplace_back(renderer, renderer->SortingLayerName());
      renderer->SetSortingLayerName(SortingLayerOnDrag);
    }
  }
}

void BaseDraggableObject::RestoreLayers() {
  // Children destroyed while held are skipped, the others still get their layer back.
  for (const auto& [transform, layer] : _layerByTransform) {
    if (transform) transform->GameObject()->SetLayer(layer);
  }
  _layerByTransform.clear();
}

void BaseDraggableObject::RestoreSortingLayers() {
  for (const auto& [renderer, name] : _sortingLayerByRenderer) {
    if (renderer) renderer->SetSortingLayerName(name);
  }
  _sortingLayerByRenderer.clear();
}

void BaseDraggableObject::OnDrag(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || !_dragging) return;
  _lastPointerData = Shared(eventData);
  // This comes before Process, so the object has not yet made this event's move.
  SendDrag();
  Process(eventData);
}

void BaseDraggableObject::SendEndDrag() {
  // The event is raised before the times are reset, so both still hold their values while
  // listeners run.
  _endDrag.Raise(*this);
  _beginDragTime.reset();
  _endDragTime.reset();
}

void BaseDraggableObject::DragStart(PointerEventData& data) {
  if (!IsPrimaryPointer(data) || _dragging) return;
  _lastPointerData = Shared(data);
  data.SetUseDragThreshold(false);
  _beginDragTime = Base::DateTime::Now();
  OnDragStart();
  Process(data);
}

void BaseDraggableObject::DragEnd(PointerEventData& data) {
  if (!IsPrimaryPointer(data) || !_dragging) return;
  _lastPointerData = Shared(data);
  _endDragTime = Base::DateTime::Now();
  OnDragEnd();
  Process(data);
}

void BaseDraggableObject::Process(PointerEventData& data) {
  const Platform::Ref<Platform::Camera> camera = data.PressEventCamera();
  if (!camera) return;
  Platform::Transform& transform = *Transform();
  // Centred dragging puts the object at the pointer itself instead of adding up movements; z is
  // kept.
  if (Centered) {
    const Vector3 world = World(*camera, data.Position());
    transform.SetPosition({world.x, world.y, transform.Position().z});
    return;
  }
  MoveBy(transform, WorldDelta(*camera, data, Inverse));
}

void BaseDraggableObject::OnDragStart() {
  BringToDragLayer();
  _dragging = true;
  // Set before SendBeginDrag, so a change made from there on counts for this drag's end.
  _autoRestore = true;
  MoveBy(*Transform(), {Shift.x, Shift.y, 0.0f});
  SendBeginDrag();
}

void BaseDraggableObject::OnDragEnd() {
  RestoreLayers();
  if (_autoRestore) RestoreSortingLayers();
  _dragging = false;
  SendEndDrag();
}

void BaseDraggableObject::OnDisable() {
  // Disabling cuts the drag off without pointer data: layers are restored and the end is sent, but
  // Process makes no last move.
  if (_dragging) OnDragEnd();
}

void DraggableEventTrigger::OnPointerDown(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || _dragging) return;
  eventData.SetUseDragThreshold(false);
  _dragging = true;
  BeginDrag.Invoke(Shared(eventData));
}

void DraggableEventTrigger::OnDrag(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || !_dragging) return;
  Drag.Invoke(Shared(eventData));
}

void DraggableEventTrigger::OnPointerUp(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || !_dragging) return;
  // Cleared before the listeners run, so one that disables this object does not cause a second
  // EndDrag from OnDisable.
  _dragging = false;
  EndDrag.Invoke(Shared(eventData));
}

// Moves the object by the pointer's movement, or not at all without a press camera. OnDrag does
// not call this; it only invokes Drag.
void DraggableEventTrigger::Process(PointerEventData& data) {
  const Platform::Ref<Platform::Camera> camera = data.PressEventCamera();
  if (camera) MoveBy(*Transform(), WorldDelta(*camera, data, false));
}

void DraggableEventTrigger::OnDisable() {
  if (!_dragging) return;
  _dragging = false;
  // No pointer event belongs to this end, so EndDrag listeners must accept null.
  EndDrag.Invoke(nullptr);
}

}  // namespace Velmoor::Lib::Util
