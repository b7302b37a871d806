#pragma once
// The river boat state's fixture: the real asset manager over the game's own content bundle
// ("bamboo-content", packed by the test from content/Bundles, possibly edited by the test), the
// real descriptor "Configs/Contents/Bamboo", the app's root UI with the real UI controller, the
// app state machine and the module's neighbours. Play is driven by stepping frames.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "games/river_boat/BambooGameContent.h"
#include "games/river_boat/BambooGameState.h"
#include "games/river_boat/flow/BambooData.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Bamboo::Testing {

// The game's bundle as files: path below "Assets/AssetBundle/" → bytes.
using BundleFiles = std::map<std::string, std::string>;

class BambooStateTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 public:
  using Files = BundleFiles;

 protected:

  void SetUp() override;
  void TearDown() override;

  // The game's bundle as generated: path below "Assets/AssetBundle/" → bytes.
  static Files GameBundle();
  // Packs the bundle (edited by `edit`), describes the content and starts the services; `save`
  // is written to the save file first when given.
  void Prepare(const std::function<void(Files&)>& edit = {}, const std::string& save = "");
  std::shared_ptr<BambooGameState> Start();
  // The saved record as the state's data controller holds it.
  BambooData Saved() const;
  // The save file's text; empty when there is none.
  std::string SaveText() const;
  bool MenuIsNext() const;
  // Steps until the boat is stopped at the current chunk's block point (60 s of game time at
  // most); whether it got there.
  bool PlayUntilBlocked(const BambooGameState& state);

  Platform::Ref<BambooGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
};

}  // namespace Velmoor::App::Bamboo::Testing
