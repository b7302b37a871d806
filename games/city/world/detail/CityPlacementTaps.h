#pragma once
// What the camera asks of the placements and of the city controller, kept apart so that the
// camera's pan and tap logic reads on its own: the first placement (scene order) whose touch
// collider a ray hits, and entering a placement.

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/math/Ray.h"

namespace Platform {
class Collider;
}

namespace Velmoor::App::Citylife {
class BuildingPlacement;
class CityController;
}  // namespace Velmoor::App::Citylife

namespace Velmoor::App::Citylife::detail {

// Whether the ray meets this collider within maxDistance, whatever else lies on its way.
bool RaycastCollider(const Platform::Ref<Platform::Collider>& collider, const Platform::Ray& ray,
                     float maxDistance);
Platform::Ref<BuildingPlacement> FindTouchedPlacement(const Platform::Ray& ray, float maxDistance);
void EnterPlacement(CityController& controller, const Platform::Ref<BuildingPlacement>& placement);

}  // namespace Velmoor::App::Citylife::detail
