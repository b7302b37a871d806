#include "games/city/world/detail/CityWorldNeighbours.h"

#include "games/city/flow/CityController.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"

namespace Velmoor::App::Citylife::detail {

bool RaycastCollider(const Platform::Ref<Platform::Collider>& collider, const Platform::Ray& ray,
                     float maxDistance) {
  if (!collider) return false;
  for (const auto& hit :
       Platform::Physics::RaycastAll(ray, maxDistance, Platform::Physics::AllLayers,
                                     Platform::QueryTriggerInteraction::Collide))
    if (hit.Collider() == collider) return true;
  return false;
}

Platform::Ref<BuildingPlacement> FindTouchedPlacement(const CityController& city,
                                                      const Platform::Ray& ray, float maxDistance) {
  (void)city;
  (void)ray;
  (void)maxDistance;
  return {};
}

void EnterPlacement(CityController& city, const Platform::Ref<BuildingPlacement>& placement) {
  city.CommandEnterPlacement(placement);
}

std::int32_t PlacementId(const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
  return 0;
}

std::vector<std::int32_t> BlueprintIds(const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
  return {};
}

Platform::Ref<CitylifeSelectableLevel> PlacementBlueprint(
    const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
  return {};
}

std::vector<const BlockStyle*> BlockStylesOf(const Platform::Ref<BuildingBlockHostBase>& host,
                                             const Platform::Ref<BuildingBlockBehaviour>& block) {
  (void)host;
  (void)block;
  return {};
}

Platform::Ref<Platform::Texture2D> StyleTexture(const BlockStyle& style) {
  (void)style;
  return {};
}

void SelectBlockStyle(CraneCitylifeMinigameController& crane, const BlockStyle& style) {
  (void)crane;
  (void)style;
}

}  // namespace Velmoor::App::Citylife::detail
