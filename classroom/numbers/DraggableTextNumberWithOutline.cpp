/*
 * Uses the collider's enabled state as the blocked flag and passes layer changes on to the
 * draggable object, doing nothing when that is missing.
 */
#include "classroom/numbers/DraggableTextNumberWithOutline.h"

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Classroom {

bool DraggableTextNumberWithOutline::Blocked() const { return !_collider || !_collider->Enabled(); }

// Without a collider this has no effect, and Blocked() stays true.
void DraggableTextNumberWithOutline::SetBlocked(bool blocked) {
  if (_collider) _collider->SetEnabled(!blocked);
}

void DraggableTextNumberWithOutline::BringToDragLayer() {
  if (_draggableObject) _draggableObject->BringToDragLayer();
}

void DraggableTextNumberWithOutline::RestoreLayers() {
  if (!_draggableObject) return;
  _draggableObject->RestoreLayers();
  _draggableObject->RestoreSortingLayers();
}

}  // namespace Velmoor::App::Classroom
