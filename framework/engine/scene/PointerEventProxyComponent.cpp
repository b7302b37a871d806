/*
 * Routes six pointer callbacks through Forward, which raises the code event and then runs the
 * matching inspector list. The callbacks differ just in the pair they pass, and the click has one
 * more condition.
 */
#include "framework/engine/scene/PointerEventProxyComponent.h"

namespace Velmoor::Lib::Util {

void SimpleDraggableBehaviour::OnBeginDrag(Platform::PointerEventData& data) {
  Forward(data, BeginDrag, _beginDragEvents);
}
void SimpleDraggableBehaviour::OnDrag(Platform::PointerEventData& data) {
  Forward(data, Drag, _dragEvents);
}
void SimpleDraggableBehaviour::OnEndDrag(Platform::PointerEventData& data) {
  Forward(data, EndDrag, _endDragEvents);
}
void SimpleDraggableBehaviour::OnPointerDown(Platform::PointerEventData& data) {
  Forward(data, PointerDown, _pointerDownEvents);
}
void SimpleDraggableBehaviour::OnPointerUp(Platform::PointerEventData& data) {
  Forward(data, PointerUp, _pointerUpEvents);
}
void SimpleDraggableBehaviour::OnPointerClick(Platform::PointerEventData& data) {
  // A release that ends a drag is not a click, so neither the code event nor the list runs.
  if (data.Dragging()) return;
  Forward(data, PointerClick, _pointerClickEvents);
}

void SimpleDraggableBehaviour::Invoke(EventList& events) {
  for (Platform::InspectorEvent<>& event : events) event.Invoke();
}

void SimpleDraggableBehaviour::Forward(Platform::PointerEventData& data, PointerEvent& event,
                                       EventList& events) {
  // Pointer ids 0 and -1 pass; a second touch with id 1 is dropped for both the event and the
  // list.
  if (!IsPrimaryPointer(data)) return;
  event.Raise(data);
  Invoke(events);
}

}  // namespace Velmoor::Lib::Util
