// The English video call in the running app on the development backend, on its shipped content
// (the bundle wqk-videocall): launched from the hub, the intro activates the call button, the
// zoom leads to the call, the partner's lines are found in the location's bundle, a wrong emoji
// then the right one cost the questions one mistake, and the call's end adds the tier's points,
// counts the start and leads back to a new hub.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuWindowController.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/videocall/VideoCallController.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/Microphone.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/context/AppContext.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace VideoCall;

// Puts a speech account file and a recorded microphone in place before the app starts, then offers
// null-tolerant lookups of the hub, the call and its stage, which tests can poll while the app
// steps from one state to the next.
class VideoCallAppTest : public App::Testing::AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    Online();
    const std::filesystem::path credentials = TempFolder() / "speech-service-account.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path goes into the environment.
    std::ofstream(credentials) << server.ServeSpeech();
    setenv("FUNVALE_SPEECH_CREDENTIALS", credentials.c_str(), 1);
    const auto hello =
        std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests/app/voices/hello.wav";
    setenv("FUNVALE_DEVICE_MICROPHONE", hello.c_str(), 1);
  }
  void TearDown() override {
    // Environment variables belong to the process, not to the fixture, so they would otherwise
    // carry over into the next test.
    unsetenv("FUNVALE_SPEECH_CREDENTIALS");
    unsetenv("FUNVALE_DEVICE_MICROPHONE");
    Platform::Microphone::RemoveDevice(DeviceMicrophone::DeviceName);
    AppStartupTest::TearDown();
  }

  // Null until the game and its inner state machine exist, and also while another state, such as a
  // mini game, is current.
  static std::shared_ptr<WQkMainMenuState> Hub() {
    const auto game = WordvaleGameState::Instance();
    if (!game || !game->InGameSM()) return nullptr;
    return std::dynamic_pointer_cast<WQkMainMenuState>(game->InGameSM()->CurrentState());
  }
  // HasLayer is asked first, so polling before the call opens or after it has ended simply yields
  // null.
  static std::shared_ptr<VideoCallContext> Call() {
    if (!Quarn::Service::ServiceContainer::HasLayer("VideoCallLayer")) return nullptr;
    const auto layer = Quarn::Service::ServiceContainer::GetLayer("VideoCallLayer");
    const auto controller = layer ? layer->TryGetService<VideoCallController>() : nullptr;
    return controller ? controller->Context() : nullptr;
  }
  // Null both when there is no call and when the call is on a different stage, so the result
  // serves directly as a wait condition.
  template <class Stage>
  static std::shared_ptr<Stage> Current() {
    const auto call = Call();
    return call ? std::dynamic_pointer_cast<Stage>(call->Stage) : nullptr;
  }
  static void Tap(const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& at) {
    Platform::PointerEventData data({});
    // The event is raised directly on the component, without any hit test or input step. Nothing
    // here checks that the control is ready, so tests must wait for that themselves.
    at->PointerUp.Raise(data);
  }

  // An ASSERT in here only leaves this helper, not the test that called it; callers have to check
  // HasFatalFailure afterwards.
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

TEST_F(VideoCallAppTest, TheShippedCallPlaysFromTheIntroToItsPointsAndBackToTheHub) {
  EnterHub();
  if (HasFatalFailure()) return;
  // Kept until the end to tell the new hub from this one. Holding the pointer also keeps the old
  // state alive, so a new state cannot reuse its address and pass for it.
  const auto hub = Hub();
  // The tile's first tap downloads the call's bundle.
  std::shared_ptr<MainMenuItemController> tile;
  for (const auto& item : hub->MainMenu()->Items())
    if (item->GetMiniGameType() == MiniGameType::VideoCall) tile = item;
  ASSERT_TRUE(tile);
  EXPECT_FALSE(tile->IsComingSoon());
  Tap(tile->Hierarchy()->Button);
  // A connection check or download that fails on a loaded machine starts nothing more; the child
  // taps again, and so does the test.
  auto nextTap = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  ASSERT_TRUE(StepUntil(
      [&] {
        // Refreshes the tile's bundle state before it is read; the query state may still be null,
        // hence the check below.
        tile->UpdateBundleState(false);
        if (tile->BundleQueryState() && tile->BundleQueryState()->IsDownloaded()) return true;
        // The interval is measured on the real clock, not in stepped time, and each retry moves
        // the deadline on, so there is at most one extra tap per 15 seconds.
        if (std::chrono::steady_clock::now() > nextTap) {
          nextTap = std::chrono::steady_clock::now() + std::chrono::seconds(15);
          Tap(tile->Hierarchy()->Button);
        }
        return false;
      },
      120.0))
      << "the call's bundle downloads";
  hub->HandleMenuItemClicked(MiniGameType::VideoCall, true);
  ASSERT_TRUE(StepUntil([&] { return Current<IntroVideoCallStage>() != nullptr; }, 120.0))
      << "the call opens on its intro";
  // The context is held across stage changes, so the mistake count can still be read once the
  // intro is over.
  const auto call = Call();
  ASSERT_TRUE(
      StepUntil([&] { return Current<IntroVideoCallStage>()->CallButtonActivated(); }, 120.0))
      << "the intro activates the call button";
  Tap(call->LocationHierarchy->Ui->CallButton);
  // No step lies between the tap and this check: the button has to switch the stage within the
  // event itself.
  EXPECT_TRUE(Current<ZoomVideoCallStage>());
  ASSERT_TRUE(StepUntil(
      [&] {
        // The order of the conditions matters: the list must be known to be non-empty before
        // front() is used. Interactable is awaited because Tap would raise the event regardless.
        const auto stage = Current<VideoCallConversationStage>();
        return stage && stage->EmojisShown() && !stage->Emojis().empty() &&
               stage->Emojis().front()->Interactable;
      },
      120.0))
      << "hello is heard, then the questions show their emojis";
  EXPECT_EQ(call->MistakeCount, 0) << "the child said hello";
  EXPECT_EQ(CountLog("Clip not defined tid=Say_VideoCall"), 0) << "the call's lines are found";

  const auto stage = Current<VideoCallConversationStage>();
  ASSERT_EQ(stage->Emojis().size(), 3u);
  std::shared_ptr<VideoCallEmojiController> right, wrong;
  // The conditional picks which of the two pointers is assigned. With three emojis and one named
  // "Happy", the other two both go to wrong, and the later one stays.
  for (const auto& emoji : stage->Emojis())
    (emoji->EmojiDescription()->Name() == "Happy" ? right : wrong) = emoji;
  ASSERT_TRUE(right && wrong);
  // The wrong answer goes first so that it counts as the one mistake, and the right one follows
  // without a step, so it must be accepted straight away.
  Tap(wrong->Hierarchy()->PointerEventProxy);
  Tap(right->Hierarchy()->PointerEventProxy);

  // Hub() is null during the call, the comparison rules out the old state, and the last condition
  // waits until the new hub has its menu.
  ASSERT_TRUE(StepUntil([&] { return Hub() && Hub() != hub && Hub()->MainMenu(); }, 120.0))
      << "after the goodbye, back in a new hub";
  EXPECT_GT(CountLog("[PlayerModel] Experience added 20"), 0) << "one mistake: the Good tier";
  const auto counters = WordvaleGameState::GetService<GameCountersProvider>();
  // Exactly one, however many times the tile was tapped again during the download: those taps must
  // not count as starts.
  EXPECT_EQ(counters->GetCounterValue("VideoCall", "Start"), 1);
  EXPECT_FALSE(Quarn::Service::ServiceContainer::HasLayer("VideoCallLayer"));
  Step(120);
  // Raised on the menu of the new hub, since the hub variable still refers to the one left behind.
  Hub()->MainMenu()->ExitClicked().Raise();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back at the menu";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
