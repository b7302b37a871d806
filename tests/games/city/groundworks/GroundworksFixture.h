#pragma once
// The groundwork games' fixture: the real asset manager (a blueprint's building template comes
// from the resources, as an emulated bundle entry gives it), the city state run through its test
// hook with a configuration of two entries (excavator, concrete mixer) built in code, and a city
// built in code: camera, terrain collider, the pointing hand and one placement (ID 0) with its
// viewpoints, machine stands and four foundation blocks (IDs 1 to 4, 1 m cubes standing on the
// ground at x = 0, 2, 4, 6). The blueprint (ID 7) builds "House", whose foundation is blocks 1, 2
// and 3; block 4 belongs to no building. Saves are written to the data folder.

#include <memory>
#include <string>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameController.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameController.h"
#include "platform/render/Material.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Citylife::Testing::Groundworks {

class GroundworksTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  static constexpr float kDigDepth = 1.5f;
  static constexpr int kBlueprintId = 7;

  void SetUp() override;
  void TearDown() override;

  // The blueprint's foundation: `foundation` lists the ground-block IDs of its building.
  void UseBuilding(const std::vector<int>& foundation);
  // The city made, the blueprint taken by placement 0 (the record's BlueprintIndex stays as it
  // is), one frame stepped.
  void MakeCity();
  // The game's view cloned from its configured template and its controller started, as the
  // city controller does.
  std::shared_ptr<ExcavatorCitylifeMinigameController> StartExcavator();
  std::shared_ptr<ConcreteMixerCitylifeMinigameController> StartMixer();

  Platform::Ref<GroundBlockBehaviour> Block(int id) const;
  std::vector<Platform::Ref<GroundBlockBehaviour>> Foundation() const;
  std::shared_ptr<CitylifeLevelData> Record() const { return city->LevelData(0); }
  std::shared_ptr<CitylifeStateData> StateData() const { return city->StateData(); }
  // The placement record as the level file holds it now (read back by a fresh controller).
  std::shared_ptr<CitylifeLevelData> StoredRecord() const;
  // A press on the block's object (its triggers get the pointer-down).
  void PressBlock(const Platform::Ref<GroundBlockBehaviour>& block);
  // The finger down (anywhere) and the copy entered, or the finger lifted.
  void Hold(bool down);

  std::shared_ptr<CitylifeGameState> state;
  std::shared_ptr<CityController> city;
  Platform::Ref<CitylifeConfig> config;
  Platform::Ref<CitylifeSelectableLevel> blueprint;
  Platform::Ref<CityInformer> cityView;
  Platform::Ref<BuildingPlacement> placement;
  Platform::Ref<Platform::Material> groundMaterial;
  Platform::Ref<Platform::Material> concreteMaterial;
  Platform::Ref<Platform::Material> blinkingMaterial;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

 private:
  Platform::Ref<Platform::GameObject> MakeBlock(int id, const Platform::Vector3& position,
                                                const Platform::Ref<Platform::Transform>& parent);
  std::shared_ptr<CitylifeStateStorage> storage_;
  std::shared_ptr<CitylifeLevelStorage> levelStorage_;
  bool mixerHeld_ = false;
};

}  // namespace Velmoor::App::Citylife::Testing::Groundworks
