// The labyrinth's game controller in its own layer over the English layer's models: the level
// made for the player's avatar level, the intro phrases by word, and content that cannot make a
// game (no description, no level for the player's level, no window): logged by name, one exit,
// nothing counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/labyrinth/LabyrinthController.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/speech/FakeRecognitionManager.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Quarn::Service::ServiceContainer;

// Starts the labyrinth's controller in a layer of its own and lets it fail at a chosen point,
// since the content made here never includes a window. SetUp builds the services and a description
// with three levels, a test changes the header, and Run initializes the layer. How far the
// controller came is read from the selected level, the log and the number of exits. Each further
// Run within a test needs the previous layer disposed of first.
class LabyrinthControllerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "LabyrinthLayer";
  // The types go into global registries, so registering them once for the whole suite is enough.
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    EngineTest::SetUp();
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    counters =
        ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    player = ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    ServiceContainer::InitializeLayer("WQK");

    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    // This is global state and not a service, so TearDown has to set it back to null.
    WordvaleGameState::SetGeneralDescription(general);
    description = Platform::ScriptableObject::CreateInstance<LabyrinthDescription>();
    description->SetName("LabyrinthDescription");
    // No asset is ever put under this path. The window therefore cannot load, and even a run with
    // a fitting level ends there with an exit.
    description->LabyrinthWindow =
        Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Labyrinth/Window.prefab");
    // The offsets are out of order on purpose of the check: a choice by position in the list would
    // take offset 2 where 0 is wanted and fail.
    for (int offset : {2, 0, 1}) {
      auto level = Platform::ScriptableObject::CreateInstance<LabyrinthLevelDescription>();
      level->SetName("Offset" + std::to_string(offset));
      level->AvatarLevelOffset = offset;
      description->Levels.push_back(level);
    }
    provider->Assets["Assets/Labyrinth/Description.asset"] = description;
    header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->MiniGameName = "Labyrinth";
    header->miniGameType = MiniGameType::Labyrinth;
    header->MiniGameDescription =
        Quarn::Engine::AssetReference<MiniGameDescription>("Assets/Labyrinth/Description.asset");
  }
  // The game's layer goes before "WQK", whose models it uses, and the assets go last. A test may
  // have disposed of the game's layer already, hence the check for each name.
  void TearDown() override {
    exit.Dispose();
    controller.reset();
    for (const char* layer : {kLayer, "WQK"})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    WordvaleGameState::SetGeneralDescription(nullptr);
    EngineTest::TearDown();
  }
  // The exit is subscribed to before the layer is initialized, because the controller gives up
  // within that call and the tests step no time.
  void Run() {
    controller = std::make_shared<LabyrinthController>(header);
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(kLayer, controller);
    ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(kLayer);
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<PlayerModel> player;
  Ref<GeneralDescription> general;
  Ref<LabyrinthDescription> description;
  Ref<MiniGameHeaderDescription> header;
  // Shared with the game's layer, so a reset here does not end the controller until the layer is
  // disposed of too.
  std::shared_ptr<LabyrinthController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(LabyrinthControllerTest, TheLevelIsTheOneMadeForThePlayersAvatarLevel) {
  const int avatarLevel = player->AvatarLevel();
  for (int offset : {0, 1, 2}) {
    // The offset is the player's level less the header's minimum. For a player at level 5 a
    // minimum of 3 gives 2, and the level named "Offset2" has to be chosen.
    header->MinimalAvatarLevel = avatarLevel - offset;
    Run();
    // The level is chosen before the window is loaded, so it can be read although the game has
    // already left.
    ASSERT_TRUE(controller->Level());
    EXPECT_EQ(controller->Level()->AvatarLevelOffset, offset);
    EXPECT_EQ(CountLog("Level selected Offset" + std::to_string(offset)), 1);
    // Without a window the game cannot be shown: named, and one exit.
    EXPECT_EQ(CountLog("No labyrinth window \"Assets/Labyrinth/Window.prefab\": back to the hub",
                       Platform::LogType::Error),
              1);
    EXPECT_EQ(exits, 1);
    // The next offset needs a fresh start: exits back at zero, the old subscription gone, the
    // layer free for a new controller and the log empty for the exact counts.
    exits = 0;
    exit.Dispose();
    controller.reset();
    ServiceContainer::Dispose(kLayer);
    ClearLog();
  }
}

TEST_F(LabyrinthControllerTest, IntroPhrasesByWordReuseTheThirdPastIt) {
  Run();
  // The index 3 gives the same phrase as 2, so the last phrase serves for everything the table has
  // past it. A negative index gives an empty id.
  const std::vector<std::pair<int, std::string>> table = {{0, "Say_Labirint_Intro"},
                                                          {1, "Say_Labirint_Pick_First"},
                                                          {2, "Say_Labirint_Pick_Second"},
                                                          {3, "Say_Labirint_Pick_Second"},
                                                          {-1, ""}};
  for (const auto& [index, tid] : table) EXPECT_EQ(controller->GetIntroTid(index), tid) << index;
}

TEST_F(LabyrinthControllerTest, ContentThatCannotMakeAGameIsNamedAndLeavesOnce) {
  // A start already counted as 4 would become 5 if a failed game were counted.
  counters->SetCounterValue("Labyrinth", "Start", 4);
  const int experience = static_cast<int>(player->Experience());
  // The minimum is one above the player, which makes the offset -1, and the list has only 0, 1 and
  // 2.
  header->MinimalAvatarLevel = player->AvatarLevel() + 1;  // no offset reaches the player
  Run();
  EXPECT_EQ(CountLog("No labyrinth level in \"LabyrinthDescription\" for avatar level " +
                         std::to_string(player->AvatarLevel()) + ": back to the hub",
                     Platform::LogType::Error),
            1);
  EXPECT_EQ(exits, 1);
  exit.Dispose();
  controller.reset();
  // Both holders of the first controller are released here, so the second half starts a new one in
  // the same layer.
  ServiceContainer::Dispose(kLayer);

  // Nothing is stored under this path. The minimum is still out of reach, but without a
  // description the controller stops before it looks for a level.
  header->MiniGameDescription =
      Quarn::Engine::AssetReference<MiniGameDescription>("Assets/Labyrinth/Gone.asset");
  exits = 0;
  Run();
  EXPECT_EQ(CountLog("No labyrinth description \"Assets/Labyrinth/Gone.asset\"",
                     Platform::LogType::Error),
            1);
  EXPECT_EQ(exits, 1);
  // Read after both failed starts, so neither of them may have counted a start or given
  // experience.
  EXPECT_EQ(counters->GetCounterValue("Labyrinth", "Start"), 4);
  EXPECT_EQ(player->Experience(), experience);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
