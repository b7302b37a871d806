#pragma once
// A raycaster for 2D colliders, on a camera's object: the camera's ray through the pointer meets
// each collider in its own plane (Physics2D::GetRayIntersectionAll) as far as the far plane,
// against the final event mask. A hit's distance is from the camera to the hit point; sorting
// layer and order are left 0, so hits order by distance (subclasses may sort by what is drawn).

#include "platform/ui/events/PhysicsRaycaster.h"

namespace Platform {

class Physics2DRaycaster : public PhysicsRaycaster {
 public:
  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
};

}  // namespace Platform
