/*
 * Stateless helpers that put narrow questions to the city's placements, the building blocks and
 * the crane game. A tap goes from the city's informer to its placements, tests each one's touch
 * collider against the ray, and yields a reference that EnterPlacement can pass back to the city.
 * Styles go from a block's sets through the host's lookup to pointers, whose targets StyleTexture
 * and SelectBlockStyle take by reference.
 */
#include "games/city/world/detail/CityWorldNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/city/building/BlockStyle.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingBlockHostBase.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameController.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"

namespace Velmoor::App::Citylife::detail {

bool RaycastCollider(const Platform::Ref<Platform::Collider>& collider, const Platform::Ray& ray,
                     float maxDistance) {
  if (!collider) return false;
  // The nearest hit alone would miss this collider whenever another lies before it, so the whole
  // list is searched.
  for (const auto& hit :
       Platform::Physics::RaycastAll(ray, maxDistance, Platform::Physics::AllLayers,
                                     Platform::QueryTriggerInteraction::Collide))
    if (hit.Collider() == collider) return true;
  return false;
}

Platform::Ref<BuildingPlacement> FindTouchedPlacement(const CityController& city,
                                                      const Platform::Ray& ray, float maxDistance) {
  const Platform::Ref<CityInformer> view = city.Informer();
  if (!view) return {};
  // List order decides, not distance: if the ray meets the second and third placements, the second
  // is returned even when the third is nearer.
  for (const Platform::Ref<BuildingPlacement>& placement : view->Placements())
    if (placement && RaycastCollider(placement->TouchCollider, ray, maxDistance)) return placement;
  return {};
}

void EnterPlacement(CityController& city, const Platform::Ref<BuildingPlacement>& placement) {
  city.CommandEnterPlacement(placement);
}

std::int32_t PlacementId(const Platform::Ref<BuildingPlacement>& placement) {
  return placement ? placement->ID : 0;
}

std::vector<std::int32_t> BlueprintIds(const Platform::Ref<BuildingPlacement>& placement) {
  return placement ? placement->BlueprintIds : std::vector<std::int32_t>();
}

Platform::Ref<CitylifeSelectableLevel> PlacementBlueprint(
    const Platform::Ref<BuildingPlacement>& placement) {
  return placement ? placement->SelectableLevel() : Platform::Ref<CitylifeSelectableLevel>();
}

std::vector<const BlockStyle*> BlockStylesOf(const Platform::Ref<BuildingBlockHostBase>& host,
                                             const Platform::Ref<BuildingBlockBehaviour>& block) {
  std::vector<const BlockStyle*> styles;
  if (!host || !block) return styles;
  for (const StyleSet& set : block->Styles) {
    // The result holds bare pointers and owns nothing, so the styles must outlive the vector.
    if (const BlockStyle* style = host->GetBlockStyle(set)) {
      styles.push_back(style);
      continue;
    }
    // A set without a style leaves no gap: of three sets with the second unknown, two styles come
    // back, so result positions need not match those in block->Styles.
    Quarn::LogUtil::LogError(*block, "The block " + block->GameObject()->Name() +
                                         " offers the style \"" + set.StyleName +
                                         "\" that its host does not have");
  }
  return styles;
}

Platform::Ref<Platform::Texture2D> StyleTexture(const BlockStyle& style) {
  // The style is const, so Get works on a local, modifiable copy of its reference.
  auto reference = style.TextureReference;
  return Quarn::Engine::AssetProvider::Get(reference);
}

void SelectBlockStyle(CraneCitylifeMinigameController& crane, const BlockStyle& style) {
  crane.CommandSelectBlockStyle(style);
}

}  // namespace Velmoor::App::Citylife::detail
