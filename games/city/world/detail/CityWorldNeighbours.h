#pragma once
// What the camera and the screen ask of the placements, the buildings and the crane game, kept
// in one place so that the camera's and the panel's logic reads on its own.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Ray.h"

namespace Platform {
class Collider;
class Texture2D;
}  // namespace Platform

namespace Velmoor::App::Citylife {
class BuildingBlockBehaviour;
class BuildingBlockHostBase;
class BuildingPlacement;
class CityController;
class CitylifeSelectableLevel;
class CraneCitylifeMinigameController;
struct BlockStyle;
}  // namespace Velmoor::App::Citylife

namespace Velmoor::App::Citylife::detail {

// Whether the ray meets this collider within maxDistance, whatever else lies on its way.
bool RaycastCollider(const Platform::Ref<Platform::Collider>& collider, const Platform::Ray& ray,
                     float maxDistance);
// The first placement of the city (scene order) whose touch collider the ray hits.
Platform::Ref<BuildingPlacement> FindTouchedPlacement(const CityController& city,
                                                      const Platform::Ray& ray, float maxDistance);
void EnterPlacement(CityController& city, const Platform::Ref<BuildingPlacement>& placement);

std::int32_t PlacementId(const Platform::Ref<BuildingPlacement>& placement);
std::vector<std::int32_t> BlueprintIds(const Platform::Ref<BuildingPlacement>& placement);
Platform::Ref<CitylifeSelectableLevel> PlacementBlueprint(
    const Platform::Ref<BuildingPlacement>& placement);

// The host's style for each of the block's style sets, in order; a set that names no style of
// the host is logged and left out.
std::vector<const BlockStyle*> BlockStylesOf(const Platform::Ref<BuildingBlockHostBase>& host,
                                             const Platform::Ref<BuildingBlockBehaviour>& block);
// The style's texture; none (logged) when it cannot be had.
Platform::Ref<Platform::Texture2D> StyleTexture(const BlockStyle& style);
void SelectBlockStyle(CraneCitylifeMinigameController& crane, const BlockStyle& style);

}  // namespace Velmoor::App::Citylife::detail
