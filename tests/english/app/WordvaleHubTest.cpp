// The English hub in the running app on the development backend: entered from the menu with a
// microphone that says "hello", the hub's first-start welcome, its debug groups, a location
// launched from a tile (the app's stand-in leads straight back to a new hub), a menu entry that
// has no screen, and the exit to the menu that takes the hub's groups away; the section choice
// with its greeting avatar, and the laundry's debug completion.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "english/conversations/Conditions.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/conversations/ConversationController.h"
#include "english/flow/SectionSelectWindow.h"
#include "english/flow/TestHelperService.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuWindowController.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/state/MainMenuStarter.h"
#include "english/state/MiniGameState.h"
#include "english/state/SectionSelectState.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleDebugFlags.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Microphone.h"
#include "platform/device/DeviceAudio.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugControlGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class WordvaleHubTest : public App::Testing::AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    UseDebugButtons(true);
    Online();
    const std::filesystem::path credentials = TempFolder() / "speech-service-account.json";
    std::ofstream(credentials) << server.ServeSpeech();
    setenv("FUNVALE_SPEECH_CREDENTIALS", credentials.c_str(), 1);
    const auto hello =
        std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests/app/voices/hello.wav";
    setenv("FUNVALE_DEVICE_MICROPHONE", hello.c_str(), 1);
    // The shipped locations are all coming soon: the tiles open as available ones.
    WordvaleDebugFlags::OverrideAccessToComingSoon = Quarn::DebugFlags::OverrideBoolOption::Enabled;
  }
  void TearDown() override {
    WordvaleDebugFlags::OverrideAccessToComingSoon = Quarn::DebugFlags::OverrideBoolOption::Default;
    unsetenv("FUNVALE_SPEECH_CREDENTIALS");
    unsetenv("FUNVALE_DEVICE_MICROPHONE");
    Platform::Microphone::RemoveDevice(DeviceMicrophone::DeviceName);
    UseDebugButtons(false);
    AppStartupTest::TearDown();
  }

  static std::shared_ptr<WQkMainMenuState> Hub() {
    const auto game = WordvaleGameState::Instance();
    if (!game || !game->InGameSM()) return nullptr;
    return std::dynamic_pointer_cast<WQkMainMenuState>(game->InGameSM()->CurrentState());
  }
  static bool HasGroup(const std::string& name) {
    const auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
    return menu && menu->Groups().count(name) != 0;
  }
  static std::vector<std::string> Titles(const std::string& group) {
    std::vector<std::string> titles;
    const auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
    if (!menu || menu->Groups().count(group) == 0) return titles;
    for (const auto& control : menu->Groups().at(group)->Controls)
      if (control) titles.push_back(control->Text->Value());
    return titles;
  }
  static bool HasTitle(const std::string& group, const std::string& title) {
    const auto titles = Titles(group);
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  }
  // Every file of the data folder whose text holds `text`.
  static bool StoredSomewhere(const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             Platform::Application::PersistentDataPath())) {
      if (!entry.is_regular_file() || entry.path().extension() == ".bundle") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string content{std::istreambuf_iterator<char>(in), {}};
      if (content.find(text) != std::string::npos) return true;
    }
    return false;
  }

  void EnterHub() {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 120.0)) << "the menu shows";
    const auto menu =
        std::dynamic_pointer_cast<MainMenu::MenuState>(AppContext::SM()->CurrentState());
    ASSERT_TRUE(menu);
    menu->OnContentClick(FunvaleConfig::Instance()->GetContentById(GameContentId::Wordvale));
    ASSERT_TRUE(StepUntil([&] { return Hub() && Hub()->MainMenu(); }, 120.0)) << "the hub opens";
    bool welcomed = false;
    Hub()->MainMenu()->WelcomeConversationCompleted().Subscribe([&] { welcomed = true; });
    ASSERT_TRUE(StepUntil([&] { return welcomed; }, 120.0)) << "the welcome completes";
    Step(60);
  }
};

TEST_F(WordvaleHubTest, GreetsLaunchesALocationComesBackAndLeavesToTheMenu) {
  EnterHub();
  if (HasFatalFailure()) return;
  EXPECT_GT(CountLog("ConversationListeningStep.ProcessAnswerResult 'hello"), 0);
  EXPECT_TRUE(StoredSomewhere("\"WQk.StartConversationPlayed\": \"true\""));
  for (const char* group : {"Menu", "Conversations", "Game Counters", "Words"})
    EXPECT_TRUE(HasGroup(group)) << group;
  // A location's start counter on its button, following the counter; another game's change
  // touches no title.
  const auto counters = WordvaleGameState::GetService<GameCountersProvider>();
  EXPECT_TRUE(HasTitle("Game Counters", "R:MarketStart-[0]"));
  counters->SetCounterValue("Market", "Start", 3);
  counters->SetCounterValue("Nowhere", "Start", 5);
  EXPECT_TRUE(HasTitle("Game Counters", "R:MarketStart-[3]"));
  EXPECT_FALSE(HasTitle("Game Counters", "R:NowhereStart-[5]"));
  counters->SetCounterValue("Market", "Start", 0);
  EXPECT_TRUE(HasTitle("Menu", "Shake"));
  EXPECT_TRUE(HasTitle("Menu", "AccessToComingSoon[Enabled]"));
  EXPECT_TRUE(HasTitle("Conversations", "P:FirstStart"));
  EXPECT_TRUE(HasTitle("Conversations", "R:StartConversation"));

  // The tester's group: six previews, "UserUpdate" and "Login", gone with its layer.
  Quarn::Service::ServiceContainer::Add("TestLayer", std::make_shared<TestHelperService>());
  Quarn::Service::ServiceContainer::InitializeLayer("TestLayer");
  ASSERT_TRUE(HasGroup("Test"));
  EXPECT_EQ(Titles("Test"),
            (std::vector<std::string>{"Android Storage Request", "Android Storage NoPermission",
                                      "Microphone Request", "Microphone NoPermission",
                                      "iOS Media Request", "iOS Media NoPermission", "UserUpdate",
                                      "Login"}));
  Quarn::Service::ServiceContainer::Dispose("TestLayer");
  EXPECT_FALSE(HasGroup("Test"));

  // A menu entry without a screen of the hub: logged, the hub stays.
  const auto first = Hub();
  first->HandleMenuItemClicked(MiniGameType::Cartoons, true);
  first->HandleMenuItemClicked(MiniGameType::Cartoons, true);
  Step(30);
  EXPECT_EQ(Hub(), first);
  EXPECT_GT(CountLog("The hub has no state for Cartoons"), 0);

  // The bathroom's entry has no start conversation: the first tap launches; the location's exit
  // leads back to a new hub under the cover.
  first->HandleMenuItemClicked(MiniGameType::Bathroom, true);
  EXPECT_GT(CountLog("[WQkMainMenuState] Clicked Bathroom"), 0);
  // What the game's content end reports as "Minigame" when the child comes back.
  EXPECT_EQ(WordvaleGameState::Instance()->CurrentMinigame(), MiniGameType::Bathroom);
  bool left = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Hub() && Hub() != first && Hub()->MainMenu()) return true;
        using Quarn::Service::ServiceContainer;
        const auto location =
            ServiceContainer::HasLayer("BathroomLayer")
                ? ServiceContainer::GetLayer("BathroomLayer")->TryGetService<MiniGameController>()
                : nullptr;
        if (location && !left) {
          left = true;
          location->InvokeExit();
        }
        return false;
      },
      60.0))
      << "back in a new hub";
  EXPECT_GT(CountLog("InitializeLayer BathroomLayer"), 0);
  EXPECT_FALSE(Quarn::Service::ServiceContainer::HasLayer("BathroomLayer"));
  EXPECT_EQ(WordvaleGameState::Instance()->CurrentMinigame(), MiniGameType::Unknown)
      << "the new hub closed the bathroom's timed event";

  // The close button's event: the game ends, the hub's debug groups go with its window.
  Step(120);
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
  for (const char* group : {"Menu", "Conversations", "Game Counters", "Words"})
    EXPECT_FALSE(HasGroup(group)) << group;
  EXPECT_FALSE(Quarn::Service::ServiceContainer::HasLayer(WQkMainMenuState::MainMenuLayerId));
}

// A tile whose entry has a start conversation: the first tap plays it with the buttons locked
// and launches when it ends; a second tap launches at once; a coming-soon tap in between makes
// the next tap a first one again.
TEST_F(WordvaleHubTest, AFirstTapPlaysTheStartConversationASecondLaunches) {
  EnterHub();
  if (HasFatalFailure()) return;
  Platform::Ref<MiniGameHeaderDescription> market;
  for (const auto& header : WordvaleGameState::GeneralDescription()->MiniGames)
    if (header && header->miniGameType == MiniGameType::Market) market = header;
  ASSERT_TRUE(market);
  const auto welcome = WordvaleGameState::GeneralDescription()->WelcomeDescription;
  ASSERT_TRUE(welcome->ComingSoonGameConversation);
  // Two entries without conditions: the last one plays.
  const auto kept = market->StartGameConversations;
  market->StartGameConversations = {welcome->WelcomeConversations.front(),
                                    welcome->ComingSoonGameConversation};
  const auto hub = Hub();
  const auto window = hub->MainMenu();
  const auto playing = [&] {
    return window->CustomConversation() ? window->CustomConversation()->Description()->Name()
                                        : std::string();
  };

  hub->HandleMenuItemClicked(MiniGameType::Market, true);
  EXPECT_EQ(playing(), "ComingSoon") << "the last entry whose conditions hold";
  EXPECT_TRUE(window->ButtonsLocked());
  EXPECT_EQ(hub->NextState(), nullptr) << "no launch before the conversation ends";
  hub->HandleMenuItemClicked(MiniGameType::Bathroom, false);
  EXPECT_EQ(playing(), "") << "another tile's tap ends the conversation";
  hub->HandleMenuItemClicked(MiniGameType::Market, true);
  EXPECT_EQ(playing(), "ComingSoon") << "after a coming-soon tap, a first tap again";
  EXPECT_EQ(hub->NextState(), nullptr);
  hub->HandleMenuItemClicked(MiniGameType::Market, true);
  EXPECT_TRUE(std::dynamic_pointer_cast<MarketMiniGameState>(hub->NextState()))
      << "the second tap launches at once";
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub() != hub && Hub()->MainMenu(); }, 60.0))
      << "the market's stand-in leads back";

  // A first tap whose conversation plays to its end launches then.
  const auto second = Hub();
  Step(60);
  second->ClearMainMenuAndStopConversations();
  second->HandleMenuItemClicked(MiniGameType::Market, true);
  ASSERT_TRUE(StepUntil([&] { return second->NextState() != nullptr; }, 60.0))
      << "launched when the start conversation completes";
  EXPECT_TRUE(std::dynamic_pointer_cast<MarketMiniGameState>(second->NextState()));
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub() != second && Hub()->MainMenu(); }, 60.0));
  market->StartGameConversations = kept;
  Step(60);
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
}

// The music stream silent at the first hub start of the run: the speaker warning waits for its
// OK before the hub shows; the next hub of the same run does not ask again, whatever the volume.
TEST_F(WordvaleHubTest, ASilentMusicStreamIsReportedOncePerRun) {
  MainMenuStarter::ResetSoundVolumeChecked();
  auto audio = std::make_shared<Platform::Device::RecordingDeviceAudio>(0.0f);
  const auto previous = Platform::Device::SetAudio(audio);
  const auto warnings = [] {
    std::vector<Platform::Ref<ConfirmWindowInformer>> open;
    for (const auto& window : Platform::Object::FindObjectsOfType<ConfirmWindowInformer>())
      if (const auto controller = window->Controller();
          controller && controller->ConfirmMessageTid == MainMenuStarter::CheckDynamics_Message_Tid)
        open.push_back(window);
    return open;
  };
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 120.0)) << "the menu shows";
  const auto menu =
      std::dynamic_pointer_cast<MainMenu::MenuState>(AppContext::SM()->CurrentState());
  ASSERT_TRUE(menu);
  menu->OnContentClick(FunvaleConfig::Instance()->GetContentById(GameContentId::Wordvale));
  ASSERT_TRUE(StepUntil([&] { return !warnings().empty(); }, 120.0)) << "the speaker warning";
  Step(60);
  EXPECT_EQ(CountLog("Welcome. Check"), 0) << "the hub waits for the warning";
  EXPECT_EQ(warnings().front()->Controller()->Icon, WindowIconType::Speaker);
  warnings().front()->OnConfirmButtonClicked();
  ASSERT_TRUE(StepUntil([&] { return CountLog("Welcome. Check") > 0; }, 60.0))
      << "the hub shows once the warning is confirmed";
  Hub()->ClearMainMenuAndStopConversations();

  const auto first = Hub();
  first->LaunchMiniGame(MiniGameType::Market);
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub() != first && Hub()->MainMenu(); }, 60.0))
      << "back in a new hub";
  Step(120);
  EXPECT_TRUE(warnings().empty()) << "once per run";
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
  Platform::Device::SetAudio(previous);
}

// No state of the game schedules the section choice; scheduled, it opens its window in front
// with the game's avatar in the window's place for it, which greets 3 s after the window opens
// and again every 10 s; the mini-games button leads to a new hub.
TEST_F(WordvaleHubTest, TheSectionChoiceShowsTheAvatarWhichGreetsEveryTenSeconds) {
  EnterHub();
  if (HasFatalFailure()) return;
  const auto section = std::make_shared<SectionSelectState>();
  WordvaleGameState::Instance()->InGameSM()->ScheduleState(section, true,
                                                           Quarn::States::CanEnd::No);
  // The hub agrees to end, so the machine has handed over to the section choice already.
  ASSERT_FALSE(Hub()) << "the hub ended for the section choice";
  ASSERT_TRUE(StepUntil([&] { return section->Window() && section->Window()->Avatar(); }, 120.0))
      << "the window opens with its avatar";
  const auto window = section->Window();
  const auto avatar = window->Avatar();
  EXPECT_EQ(avatar->Root()->Parent(), window->Informer()->Avatar->Transform())
      << "in the window's place for it";
  const auto greeting = [&] {
    return avatar->Hierarchy()->EmotionAnimator->GetCurrentAnimatorStateInfo(0).IsName("Hello");
  };
  int greetings = 0;
  bool was = false;
  for (float t = 0; t < 24.0f; t += 0.1f) {
    StepSeconds(0.1f);
    const bool now = greeting();
    if (now && !was) ++greetings;
    was = now;
    if (t < 2.8f) {
      EXPECT_FALSE(now) << "no greeting before 3 s, at " << t;
    }
  }
  EXPECT_EQ(greetings, 3) << "at 3, 13 and 23 s";
  window->PemmoMiniGameButtonClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub()->MainMenu(); }, 60.0)) << "the hub again";
  EXPECT_FALSE(section->Window()) << "the window went with its state";
  Step(60);
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
}

// The tester's "G:Complete" in the laundry: the result of a game without mistakes (its top
// tier's experience), no start counted, no word statistics changed, and back to a new hub.
TEST_F(WordvaleHubTest, TheLaundrysDebugCompleteGivesTheTopTierOnly) {
  EnterHub();
  if (HasFatalFailure()) return;
  std::shared_ptr<MainMenuItemController> tile;
  for (const auto& item : Hub()->MainMenu()->Items())
    if (item->GetMiniGameType() == MiniGameType::Laundry) tile = item;
  ASSERT_TRUE(tile);
  const auto tap = [&] {
    Platform::PointerEventData data({});
    tile->Hierarchy()->Button->PointerUp.Raise(data);
  };
  tap();
  ASSERT_TRUE(StepUntil(
      [&] {
        tile->UpdateBundleState(false);
        return tile->BundleQueryState() && tile->BundleQueryState()->IsDownloaded();
      },
      120.0))
      << "the laundry's bundle downloads";
  const auto hub = Hub();
  const auto player = WordvaleGameState::GetService<PlayerModel>();
  const auto counters = WordvaleGameState::GetService<GameCountersProvider>();
  const auto statistics = WordvaleGameState::GetService<WordStatisticProvider>();
  const std::int64_t experience = player->Experience();
  const std::int32_t starts = counters->GetCounterValue("Laundry", "Start");
  const std::int32_t shirtSeen =
      statistics->GetParameter("Word_Shirt", WordStatisticParameterName::TotalCount);
  hub->LaunchMiniGame(MiniGameType::Laundry);
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!Quarn::Service::ServiceContainer::HasLayer(Laundry::LaundryController::LayerName))
          return false;
        const auto laundry = Quarn::Service::ServiceContainer::GetLayer(
                                 Laundry::LaundryController::LayerName)
                                 ->TryGetService<Laundry::LaundryController>();
        return laundry && laundry->CurrentStage();
      },
      120.0))
      << "the laundry plays";
  std::shared_ptr<DebugButtonController> complete;
  const auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  ASSERT_TRUE(menu && menu->Groups().count(DebugMenuController::DebugMainGroup));
  for (const auto& control : menu->Groups().at(DebugMenuController::DebugMainGroup)->Controls)
    if (control && control->Text->Value() == "G:Complete")
      complete = std::dynamic_pointer_cast<DebugButtonController>(control);
  ASSERT_TRUE(complete);
  complete->HandleButtonClick();
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub() != hub && Hub()->MainMenu(); }, 60.0))
      << "back in a new hub";
  EXPECT_EQ(player->Experience(), experience + 30) << "the tier without mistakes";
  EXPECT_EQ(counters->GetCounterValue("Laundry", "Start"), starts);
  EXPECT_EQ(statistics->GetParameter("Word_Shirt", WordStatisticParameterName::TotalCount),
            shirtSeen);
  Step(60);
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
