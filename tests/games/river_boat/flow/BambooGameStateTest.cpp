// The river boat state on its real content: the world and the river built from the game's
// bundle, the level chain driven by the boat's own motion, the saved progress, and bad content
// and saves, which lead back to the menu or start afresh with nothing lost.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/river_boat/flow/BambooStateManager.h"
#include "games/river_boat/flow/BambooSkillExercise.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Transform.h"
#include "tests/games/river_boat/flow/BambooStateFixture.h"
#include "tests/support/LogCapture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using Platform::Ref;

std::string Save(int current, int max, bool completed = false) {
  return "{\"CurrentLevelId\":" + std::to_string(current) + ",\"MaxLevelId\":" +
         std::to_string(max) + ",\"IsCompleted\":" + (completed ? "true" : "false") + "}";
}

int LevelCount(const BambooGameState& state) {
  return static_cast<int>(state.Difficulty()->Levels().size());
}

// The rewards a spawn record restores: those of a gift with a layout and a first template.
int GiftSize(const Lib::Spawning::SpawnInfo& info) {
  return info.Layout && !info.Prefabs.empty() && info.Prefabs.front()
             ? static_cast<int>(std::min(info.Prefabs.size(), info.Layout->Points().size()))
             : 0;
}

// Every cargo of the boat into a container that takes it, as a drop over it would.
void PlaceAllCargo(const BambooGameState& state) {
  const auto& scene = state.Manager()->CurrentScene();
  for (int pass = 0; pass < 4; ++pass)
    for (const auto& cargo : state.Player()->CargoControllers())
      for (const auto& container : scene->Containers())
        if (cargo->CanEnter() && container->CanPlace(cargo->Informer()))
          container->CargoEnter().Raise(*container, cargo->Informer());
}

TEST_F(BambooStateTest, FirstStartDriftsToLevelZerosBlockPointWithOnlyTheInitialRewards) {
  Prepare();
  const auto state = Start();
  ASSERT_TRUE(state->GameConfig());
  ASSERT_TRUE(state->Difficulty());
  ASSERT_GE(LevelCount(*state), 3);
  ASSERT_TRUE(state->Manager());
  ASSERT_TRUE(state->World());
  EXPECT_TRUE(state->WorldCamera());
  ASSERT_TRUE(state->Manager()->NextScene());
  EXPECT_EQ(state->Manager()->NextScene()->Informer()->GameObject()->Name(), "BambooLevel0");
  ASSERT_TRUE(state->Manager()->GiftBuffer());
  // The initial rewards and nothing else; a boat part among them has moved onto the boat.
  const int restored = state->Manager()->GiftBuffer()->Transform()->ChildCount();
  EXPECT_GE(restored, 1);
  EXPECT_LE(restored, GiftSize(state->Difficulty()->InitialRewardSpawnInfo));

  ASSERT_TRUE(PlayUntilBlocked(*state));
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 0);
  EXPECT_FLOAT_EQ(state->Player()->View()->Transform()->Position().x,
                  state->Manager()->CurrentScene()->Informer()->BlockPoint().x);
  EXPECT_FALSE(state->View()->Informer()->GoButton->Interactable());
  EXPECT_FALSE(state->Player()->CargoControllers().empty());
  // Blocked, the go button moves nothing.
  state->Player()->Move(true);
  const float stopped = state->Player()->View()->Transform()->Position().x;
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(state->Player()->View()->Transform()->Position().x, stopped);
}

TEST_F(BambooStateTest, PassedLevelsGiftsAreRestoredBeforeTheFirstChunk) {
  Prepare({}, Save(3, 3));
  const auto state = Start();
  ASSERT_TRUE(state->Manager());
  // The gifts of levels 0 to 2 beside the river (a boat part among them moves onto the boat).
  int gifts = 0;
  for (const auto& level : state->Difficulty()->Levels())
    if (level->ID() < 3 && level->Resources())
      gifts += GiftSize(level->Resources()->RewardSpawnInfo);
  ASSERT_GT(gifts, 0);
  const int initial = GiftSize(state->Difficulty()->InitialRewardSpawnInfo);
  const int restored = state->Manager()->GiftBuffer()->Transform()->ChildCount();
  EXPECT_GE(restored, gifts);
  EXPECT_LE(restored, gifts + initial);
  EXPECT_EQ(state->Manager()->NextScene()->Informer()->GameObject()->Name(), "BambooLevel3");
}

TEST_F(BambooStateTest, SavedLevelNamingNoLevelStartsAtTheFirstAndIsCorrectedAtTheNextFlush) {
  Prepare({}, Save(42, 2));
  const auto state = Start();
  ASSERT_TRUE(state->Manager() && state->Manager()->NextScene());
  EXPECT_EQ(state->Manager()->NextScene()->Informer()->GameObject()->Name(), "BambooLevel0");
  ASSERT_TRUE(PlayUntilBlocked(*state));
  PlaceAllCargo(*state);
  Step(3);
  EXPECT_EQ(Saved().CurrentLevelId, 1);
  EXPECT_EQ(Saved().MaxLevelId, 2);
}

TEST_F(BambooStateTest, LevelBeforeTheFinaleCompletesTheGameAndTheFinaleResetsTheLevels) {
  int count = 0;
  for (const auto& [path, text] : GameBundle())
    count += path.ends_with("/BambooLevel.asset.json") ? 1 : 0;
  // Every level passed, so no gift holds the level up: the panda waves goodbye at once.
  Prepare({}, Save(count - 2, 100));
  const auto state = Start();
  ASSERT_EQ(LevelCount(*state), count);
  ASSERT_TRUE(PlayUntilBlocked(*state));
  EXPECT_EQ(state->CurrentLevel()->ID(), count - 2);
  PlaceAllCargo(*state);
  Step(3);
  EXPECT_TRUE(Saved().IsCompleted);
  EXPECT_EQ(Saved().CurrentLevelId, count - 1);

  // Paddling on into the finale: its block point ends the game.
  state->Player()->Move(true);
  ASSERT_TRUE(PlayUntilBlocked(*state));
  EXPECT_EQ(state->CurrentLevel()->ID(), count - 1);
  EXPECT_EQ(Saved().CurrentLevelId, 0);
  EXPECT_EQ(Saved().MaxLevelId, 0);
  EXPECT_TRUE(Saved().IsCompleted);
  // The skill keeps the full progress.
  const auto exercise = Platform::ScriptableObject::CreateInstance<BambooSkillExercise>();
  exercise->_levels = {2, 4, 6};
  EXPECT_EQ(exercise->GetInfo().Data.Progress, 6);
  // The end panel fades in after its delay.
  const auto& panel = state->View()->Informer()->EndGamePanel;
  EXPECT_TRUE(panel->GameObject()->ActiveSelf());
}

TEST_F(BambooStateTest, AMissingOrCorruptSaveStartsAfreshAndTheCorruptFileIsKeptAside) {
  Prepare({}, "{\"CurrentLevelId\": 3, ");
  Platform::Testing::LogCapture log(true);
  const auto state = Start();
  ASSERT_TRUE(state->Manager() && state->Manager()->NextScene());
  EXPECT_EQ(state->Manager()->NextScene()->Informer()->GameObject()->Name(), "BambooLevel0");
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "BambooGameData.corrupt"));
}

// Content the game cannot run on: a logged error, and back to the menu.
struct BadContent {
  const char* name;
  void (*edit)(BambooStateTest::Files&);
  const char* logged;
};

class BambooBadContentTest : public BambooStateTest,
                             public ::testing::WithParamInterface<BadContent> {};

TEST_P(BambooBadContentTest, LogsAndGoesBackToTheMenu) {
  Prepare(GetParam().edit);
  Platform::Testing::LogCapture log(true);
  const auto state = Start();
  StepSeconds(3.0f);
  const std::vector<std::string> errors = log.Errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& error) {
    return error.find(GetParam().logged) != std::string::npos;
  })) << GetParam().name;
  EXPECT_TRUE(MenuIsNext());
  EXPECT_FALSE(state->World());
}

// Applies `edit` to every component of that type in the document at `suffix`.
void EditComponents(BambooStateTest::Files& files, const std::string& suffix,
                    const std::string& type,
                    const std::function<bool(nlohmann::json& components, std::size_t at)>& edit) {
  for (auto& [path, text] : files) {
    if (!path.ends_with(suffix)) continue;
    nlohmann::json document = nlohmann::json::parse(text);
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
      if (node.contains("components"))
        for (std::size_t i = 0; i < node["components"].size(); ++i)
          if (node["components"][i].value("type", "") == type && edit(node["components"], i)) --i;
      if (node.contains("children"))
        for (nlohmann::json& child : node["children"]) walk(child);
    };
    walk(document);
    text = document.dump();
  }
}

void EraseFile(BambooStateTest::Files& files, const std::string& suffix) {
  std::erase_if(files, [&suffix](const auto& file) { return file.first.ends_with(suffix); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BambooBadContentTest,
    ::testing::Values(
        BadContent{"no difficulty",
                   [](BambooStateTest::Files& files) {
                     EraseFile(files, "BambooGameDifficulty.asset.json");
                   },
                   "bamboogamedifficulty"},
        BadContent{"a view without its go button",
                   [](BambooStateTest::Files& files) {
                     EditComponents(files, "BambooView.prefab.json",
                                    "Velmoor.App.Bamboo.BambooViewInformer",
                                    [](nlohmann::json& components, std::size_t at) {
                                      components[at]["fields"].erase("GoButton");
                                      return false;
                                    });
                   },
                   "The view lacks GoButton"},
        BadContent{"a world without the boat",
                   [](BambooStateTest::Files& files) {
                     EditComponents(files, "BambooGame.prefab.json",
                                    "Velmoor.App.Bamboo.PlayerInformer",
                                    [](nlohmann::json& components, std::size_t at) {
                                      components.erase(at);
                                      return true;
                                    });
                   },
                   "The world lacks"}),
    [](const ::testing::TestParamInfo<BadContent>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
