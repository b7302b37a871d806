/*
 * Finds the 3D colliders under a pointer by casting a ray from the event camera and appends them
 * nearest first. Camera, mask and ray are looked up anew on each call, so a changed camera or mask
 * takes effect at the next raycast. ComputeRayAndDistance is the gate: when it returns false, no
 * result is added.
 */
#include "platform/ui/events/PhysicsRaycaster.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

Ref<Camera> PhysicsRaycaster::EventCamera() const {
  if (Ref<Camera> own = GetComponent<Camera>()) return own;
  return Camera::Main();
}

int PhysicsRaycaster::Depth() const {
  Ref<Camera> camera = EventCamera();
  return camera ? static_cast<int>(camera->Depth()) : 0xFFFFFF;
}

int PhysicsRaycaster::FinalEventMask() const {
  Ref<Camera> camera = EventCamera();
  // A layer must be in both masks: culling 0b0110 with event mask 0b0011 leaves 0b0010.
  return camera ? camera->CullingMask() & eventMask_.value : kNoEventMaskSet;
}

bool PhysicsRaycaster::ComputeRayAndDistance(const PointerEventData& eventData, Ray& ray,
                                             float& distanceToClipPlane) const {
  Ref<Camera> camera = EventCamera();
  if (!camera) return false;
  const Vector2 position = eventData.Position();
  if (!camera->PixelRect().Contains(position)) return false;
  ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
  // The far plane lies farther along a slanted ray.
  const float projection = ray.direction.z;
  // With near 1 and far 101, a direction z of 1 gives 100 and one of 0.5 gives 200. The absolute
  // value keeps the length positive when z is negative, and a z near 0 gets infinity instead of a
  // division by zero.
  distanceToClipPlane =
      Mathf::Approximately(0.0f, projection)
          ? Mathf::Infinity
          : std::abs((camera->FarClipPlane() - camera->NearClipPlane()) / projection);
  return true;
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Ray ray;
  float distance = 0;
  if (!ComputeRayAndDistance(eventData, ray, distance)) return;
  std::vector<RaycastHit> hits = Physics::RaycastAll(ray, distance, FinalEventMask());
  // Must come before the loop, which numbers the hits in this order. Hits at equal distance keep
  // the order in which the query returned them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.Distance() < b.Distance();
  });
  for (const RaycastHit& hit : hits) {
    Ref<Collider> collider = hit.Collider();
    if (!collider) continue;
    RaycastResult result;
    result.gameObject = collider->GameObject();
    result.module = Ref<BaseRaycaster>(this);
    result.distance = hit.Distance();
    result.worldPosition = hit.Point();
    result.worldNormal = hit.Normal();
    result.screenPosition = eventData.Position();
    result.index = static_cast<float>(results.size());
    results.push_back(result);
  }
}

}  // namespace Platform
