#pragma once
// What the placements and the crane read of the running city and its neighbours: the state and
// its configuration, the content's blueprints, the city view, the groundwork games' settings and
// the screen's panel. Every accessor answers none (or does nothing) once what it reaches is gone.

#include <memory>
#include <optional>

#include "platform/engine/Object.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Citylife {

class BuildingBlockBehaviour;
class BuildingBlockHostBase;
class CityController;
class CityInformer;
class CitylifeConfig;
class CitylifeController;
class CitylifeGameState;
class CitylifeSelectableLevel;
class CraneCitylifeMinigameController;

namespace detail {

std::shared_ptr<CitylifeController> RootOf(const CityController* city);
std::shared_ptr<CitylifeGameState> StateOf(const CityController* city);
Platform::Ref<CitylifeConfig> ConfigOf(const CityController* city);
Platform::Ref<CityInformer> CityViewOf(const CityController* city);
// The content's level with that ID; none when there is none.
Platform::Ref<CitylifeSelectableLevel> BlueprintById(const CityController* city, int id);

// The first configured excavator's DigDepth and GroundMaterial; the first configured mixer's
// ConcreteMaterial. Nothing (none) without such an entry.
std::optional<float> DigDepthOf(const CityController* city);
bool HasExcavator(const CityController* city);
Platform::Ref<Platform::Material> GroundMaterialOf(const CityController* city);
bool HasConcreteMixer(const CityController* city);
Platform::Ref<Platform::Material> ConcreteMaterialOf(const CityController* city);

// The screen's panel: the block's looks for the crane, or the panel slid out; the screen's
// exit, back and panel hidden.
void ShowBlockVariants(const CityController* city,
                       const std::shared_ptr<CraneCitylifeMinigameController>& crane,
                       const Platform::Ref<BuildingBlockHostBase>& host,
                       const Platform::Ref<BuildingBlockBehaviour>& block);
void HideScreenPanel(const CityController* city);
void DisableScreenButtons(const CityController* city);

}  // namespace detail
}  // namespace Velmoor::App::Citylife
