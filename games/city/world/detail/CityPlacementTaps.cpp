/*
 * Tests whether a ray meets one given collider by gathering the hits along the ray and looking for
 * that collider among them.
 */
#include "games/city/world/detail/CityPlacementTaps.h"

#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"

namespace Velmoor::App::Citylife::detail {

bool RaycastCollider(const Platform::Ref<Platform::Collider>& collider, const Platform::Ray& ray,
                     float maxDistance) {
  if (!collider) return false;
  // Taking all hits instead of the nearest lets a collider count even when another stands in front
  // of it; Collide makes trigger colliders count too.
  for (const auto& hit : Platform::Physics::RaycastAll(ray, maxDistance, Platform::Physics::AllLayers,
                                                       Platform::QueryTriggerInteraction::Collide))
    if (hit.Collider() == collider) return true;
  return false;
}

Platform::Ref<BuildingPlacement> FindTouchedPlacement(const Platform::Ray& ray, float maxDistance) {
  (void)ray;
  (void)maxDistance;
  return {};
}

void EnterPlacement(CityController& controller, const Platform::Ref<BuildingPlacement>& placement) {
  (void)controller;
  (void)placement;
}

}  // namespace Velmoor::App::Citylife::detail
