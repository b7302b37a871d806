/*
 * Splits pointer input on the hand between two receivers stored by Init: clicks run the action,
 * while presses and drags are forwarded to the camera. With neither set, the handlers do nothing
 * beyond a log line.
 */
#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"

#include <utility>

#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/Debug.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

void ClassroomSectionMapTutorialHandHierarchy::Init(
    const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
    Base::Action<> clickAction) {
  // A second Init replaces both receivers.
  _draggableCamera = draggableCamera;
  _clickAction = std::move(clickAction);
}

void ClassroomSectionMapTutorialHandHierarchy::OnPointerClick(
    Platform::PointerEventData& eventData) {
  // The finger lifted at the end of a drag of the map is no tap on the hand.
  if (eventData.Dragging()) return;
  // Logged even when no click action is set.
  Platform::Debug::Log(LogTag, this);
  if (_clickAction) _clickAction();
}

void ClassroomSectionMapTutorialHandHierarchy::OnBeginDrag(Platform::PointerEventData& eventData) {
  // Ids of 0 and below pass, 1 and above are ignored. The drag and press handlers below repeat
  // this test, so a pointer whose start was ignored cannot move the map later.
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnBeginDrag(eventData);
}

void ClassroomSectionMapTutorialHandHierarchy::OnDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnDrag(eventData);
}

void ClassroomSectionMapTutorialHandHierarchy::OnEndDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnEndDrag(eventData);
}

void ClassroomSectionMapTutorialHandHierarchy::OnPointerDown(
    Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnPointerDown(eventData);
}

}  // namespace Velmoor::App::Classroom
