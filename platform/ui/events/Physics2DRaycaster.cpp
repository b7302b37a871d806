/*
 * Turns the pointer's ray into one result for each 2D collider hit, appending to the list it is
 * given. The ray, its length and the layer mask come from the base class, so pointers are rejected
 * there by the same rules as for 3D colliders.
 */
#include "platform/ui/events/Physics2DRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Ray ray;
  float distance = 0;
  if (!ComputeRayAndDistance(eventData, ray, distance)) return;
  std::vector<RaycastHit2D> hits =
      Physics2D::GetRayIntersectionAll(ray, distance, FinalEventMask());
  if (hits.empty()) return;
  // The camera can be used unchecked, since ComputeRayAndDistance returned true and does so only
  // with a camera.
  const Vector3 cameraPosition = EventCamera()->Transform()->Position();
  for (const RaycastHit2D& hit : hits) {
    Ref<Collider2D> collider = hit.Collider();
    if (!collider) continue;
    RaycastResult result;
    result.gameObject = collider->GameObject();
    result.module = Ref<BaseRaycaster>(this);
    // The engine measures to the hit point taken at z = 0.
    const Vector3 point(hit.Point().x, hit.Point().y, 0.0f);
    result.distance = Vector3::Distance(cameraPosition, point);
    result.worldPosition = point;
    result.worldNormal = Vector3(hit.Normal().x, hit.Normal().y, 0.0f);
    result.screenPosition = eventData.Position();
    // Counts results already in the list: with 3 present, the first hit here gets index 3.
    result.index = static_cast<float>(results.size());
    results.push_back(result);
  }
}

}  // namespace Platform
