#pragma once
// The level kit's fixture: the bundle catalogue of a game "alpha" with four level bundles, each
// needing its own "shared-N" bundle (a level's query is what its bundle needs), the level
// bundles and "alpha-content" being the game's own bundles. Nothing is downloaded: a test sets
// cache states with Cache. The level bundles start on the device, the rest does not.

#include <string>
#include <vector>

#include "shell/content/SelectableLevel.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Testing {

class LevelsTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  static constexpr int kLevels = 4;

  void SetUp() override;
  void Cache(const std::string& name);
  void Uncache(const std::string& name);
  // Levels "L1"… on the level bundles; with `cached`, their shared bundles on the device too.
  std::vector<Platform::Ref<SelectableLevel>> MakeLevels(int count, bool cached);

  Platform::Ref<Brisola::Funvale::AssetBundles::Testing::TestContent> content;
};

}  // namespace Velmoor::App::Testing
