#pragma once
// What the two groundwork games ask of the city around them (the city controller, its view and
// camera, the game state's saves, the screen), in one place. Every call tolerates a city that is
// gone (the game was left while a tween or routine still ran): it then does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class Collider;
class GameObject;
class Material;
}  // namespace Platform

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CityController;
class CitylifeConfig;
class CitylifeLevelData;
class CitylifeStateData;
class GroundBlockBehaviour;
struct MiniGameConfig;

namespace detail {

// The main story the first time (the state record's flag set and flushed), a random one after.
void PlayGroundworksStory(CityController* city, const MiniGameConfig& entry,
                          bool CitylifeStateData::*shownFlag);
void StopGroundworksStory(CityController* city);
void SetCityCameraDrag(CityController* city, bool enabled);
void FlyCityCameraTo(CityController* city, const Platform::Ref<Platform::Camera>& camera,
                     float duration);
// Back to the placement's building camera, the saved city pose kept.
void FlyCityCameraToBuilding(CityController* city,
                             const Platform::Ref<BuildingPlacement>& placement, float duration);
// The screen's next step on the placement: its mini-game buttons, or the only one started.
void ShowNextMinigame(CityController* city, const Platform::Ref<BuildingPlacement>& placement);
void ShowCityHand(CityController* city, const Platform::Vector3& position, float distance,
                  float scale);
void HideCityHand(CityController* city);
Platform::Ref<Platform::Camera> CityCamera(CityController* city);
Platform::Ref<Platform::Camera> UICamera();

// The placement's record (made with defaults when missing); none without a city.
std::shared_ptr<CitylifeLevelData> PlacementRecord(CityController* city, int placementId);
// Edits the placement's record, makes it the placement's LevelData and flushes the level save.
void EditPlacementRecord(CityController* city, const Platform::Ref<BuildingPlacement>& placement,
                         const std::function<void(CitylifeLevelData&)>& edit);
// WasUsed set and flushed when it was not.
void MarkPlacementUsed(CityController* city, int placementId);
const CitylifeConfig* RunningConfig(CityController* city);
// The excavator's dig depth from the first configured excavator entry; 0 (logged) without one.
float ExcavatorDigDepth(CityController* city);

// The block's own renderer's shared material, and its replacement; none without a renderer.
Platform::Ref<Platform::Material> BlockSharedMaterial(
    const Platform::Ref<GroundBlockBehaviour>& block);
void SetBlockSharedMaterial(const Platform::Ref<GroundBlockBehaviour>& block,
                            const Platform::Ref<Platform::Material>& material);
void SetBlockCollider(const Platform::Ref<GroundBlockBehaviour>& block, bool enabled);
// The block at its InitialPosition lowered by `depth`.
void PutBlockInPit(const Platform::Ref<GroundBlockBehaviour>& block, float depth);

}  // namespace detail
}  // namespace Velmoor::App::Citylife
