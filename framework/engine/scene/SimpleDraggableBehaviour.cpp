/*
 * Sends the six pointer callbacks through one shared function, which filters the pointer and fixes
 * the order of notification; the click handler alone adds a test of its own.
 */
#include "framework/engine/scene/SimpleDraggableBehaviour.h"

#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Lib::Util {

void SimpleDraggableBehaviour::Invoke(Events& events) {
  // Walks the live list, so a callback must not add or remove entries in it.
  for (Platform::InspectorEvent<>& event : events) event.Invoke();
}

void SimpleDraggableBehaviour::Forward(Platform::PointerEventData& eventData, PointerEvent& event,
                                       Events& events) {
  // Ids -1 and 0 pass, 1 is dropped, so a second finger raises nothing.
  if (eventData.PointerId() > 0) return;
  event.Raise(eventData);
  Invoke(events);
}

void SimpleDraggableBehaviour::OnBeginDrag(Platform::PointerEventData& eventData) {
  Forward(eventData, beginDrag_, _beginDragEvents);
}

void SimpleDraggableBehaviour::OnDrag(Platform::PointerEventData& eventData) {
  Forward(eventData, drag_, _dragEvents);
}

void SimpleDraggableBehaviour::OnEndDrag(Platform::PointerEventData& eventData) {
  Forward(eventData, endDrag_, _endDragEvents);
}

void SimpleDraggableBehaviour::OnPointerDown(Platform::PointerEventData& eventData) {
  Forward(eventData, pointerDown_, _pointerDownEvents);
}

void SimpleDraggableBehaviour::OnPointerUp(Platform::PointerEventData& eventData) {
  Forward(eventData, pointerUp_, _pointerUpEvents);
}

void SimpleDraggableBehaviour::OnPointerClick(Platform::PointerEventData& eventData) {
  // Tested before Forward, so neither code subscribers nor inspector events see the click.
  if (eventData.Dragging()) return;
  Forward(eventData, pointerClick_, _pointerClickEvents);
}

}  // namespace Velmoor::Lib::Util
