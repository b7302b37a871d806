#pragma once
// The band tests' fixture: the headless engine with the band module registered, and small
// configurations made in code (BandConfig.h): no musicians or stage on the device, so the
// controller runs its whole flow while the stage stays empty. A game state over that
// configuration and a save file in the test's data folder stands in for the one the shell starts.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockbandStateData.h"
#include "platform/testing/EngineTest.h"
#include "tests/games/band/BandConfig.h"

namespace Velmoor::App::Rockband::Testing {

class BandTest : public Platform::Testing::EngineTest {
 protected:
  BandTest();

  // Levels are named "<location><n>" (1-based within the location).
  static Platform::Ref<RockBandConfig> MakeConfig(const std::vector<LocationSpec>& locations) {
    return MakeBandConfig(locations);
  }
  // `count` levels of two two-step melodies each.
  static LocationSpec Location(std::string name, std::int32_t count);
  // A save controller over "rockband.json" in the data folder, `text` written first when given.
  std::shared_ptr<RockbandStorage> MakeStorage(const std::string& text = {});
  std::filesystem::path SaveFile() const;
  // A game state running over the configuration and the save (controller made, no level yet).
  std::shared_ptr<RockbandGameState> MakeGame(const Platform::Ref<RockBandConfig>& config,
                                              const std::shared_ptr<RockbandStorage>& storage);
  static std::string Read(const std::filesystem::path& path);
};

}  // namespace Velmoor::App::Rockband::Testing
