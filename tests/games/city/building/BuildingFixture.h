#pragma once
// The building tests' fixture: the real asset manager over the shipped "citylife-content" bundle
// (its blueprints, buildings and crane) with a small city of the test's own in place of the
// shipped one, the app's root UI with the real UI controller, a sound player, the app state
// machine and the content descriptor (id 10, "citylife.json", "citylife-levels.json").
//
// The test city holds two placements, "Placement0" (ID 0) and "Placement1" (ID 1), each offering
// the blueprints 1 (House: Floor and Upper with the looks Brick and Wood, Roof with Red and Green)
// and 2 (Tower: Base with two looks, Middle without, Top with two), with the shipped placement's
// two ground blocks (ids 0, 1), a Fence decoration with two looks and a Tree without, which pops
// up out of the ground.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeStateData.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Citylife {
class BuildingBlockBehaviour;
class BuildingPlacement;
class CityController;
class CraneCitylifeMinigameController;
}  // namespace Velmoor::App::Citylife

namespace Velmoor::App::Citylife::BuildingTesting {

// A levels save with one placement row.
std::string LevelsSave(std::int32_t placementId, const std::string& recordJson);

class BuildingTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the saves when given, packs the bundle (with the shipped city when asked),
  // describes the content, starts the services.
  void Prepare(const std::string& levelsSave = {}, const std::string& stateSave = R"({
      "IsCityTutorialShowed": true})",
               bool shippedCity = false);
  // The game started on the app machine, one frame stepped.
  std::shared_ptr<CitylifeGameState> Start();
  // Prepare, then Start.
  std::shared_ptr<CitylifeGameState> Run(const std::string& levelsSave = {});

  std::shared_ptr<CityController> City() const;
  Platform::Ref<BuildingPlacement> Placement(std::int32_t id) const;
  std::shared_ptr<CitylifeLevelData> Record(std::int32_t placementId) const;
  // The record as the placement file holds it (read from disk).
  std::string LevelsFile() const;
  // Enters the placement and starts the configured crane game on it.
  std::shared_ptr<CraneCitylifeMinigameController> StartCrane(std::int32_t placementId);
  // A block of the placement's building (or of the placement itself) by object name.
  Platform::Ref<BuildingBlockBehaviour> Block(const Platform::Ref<BuildingPlacement>& placement,
                                              const std::string& name) const;

  Platform::Ref<CitylifeGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<CitylifeGameState> state;
};

}  // namespace Velmoor::App::Citylife::BuildingTesting
