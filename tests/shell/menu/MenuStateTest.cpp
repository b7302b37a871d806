// The menu state: the one-shot worksheet flags, the pending actions at start, the layout choice,
// a tap on a content nothing runs, links out and the lectures only behind the gate, and a menu
// that runs without its bundle.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/FunvaleDebugFlags.h"
#include "shell/content/FunvaleSpecificConfig.h"
#include "shell/menu/MainMenuControllerTiled.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/parents/NestoraState.h"
#include "tests/shell/app/TestAppContents.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

// Starts MenuState on the fixture's state machine and reads the outcome from its context, its
// controller, the log, the opened addresses and the gate. Options, flags and pending actions are
// set before StartMenu, because the menu takes them up as it starts; what comes later is reached
// by stepping frames. FakeGate stands in for the parental gate and answers inside the call, so a
// gated link needs no frame to open.
class FakeGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  std::vector<std::string> References;
  // When false, the request is noted but no callback is called, as with a gate left unanswered.
  bool Solve = true;
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<>, Base::Action<>,
                        CallParentsReference reference) override {
    // Noted before the answer is decided, so a test can tell a gate that was asked and not solved
    // from one that was never asked.
    References.push_back(ToString(reference));
    if (Solve && onSolved) onSolved();
  }
  void CloseParentalGate() override {}
};

class MenuStateTest : public MenuTest {
 protected:
  // No frame is stepped here: the tests rely on the menu being current, with its context filled
  // in, as soon as this returns. A second call replaces the running menu.
  std::shared_ptr<MenuState> StartMenu() {
    auto menu = std::make_shared<MenuState>();
    machine_->ScheduleState(menu, true);
    return menu;
  }
};

TEST_F(MenuStateTest, TheWorksheetFlagsGiveEmailPushOrPush) {
  struct Case {
    bool deeplink, push;
    std::string expected;
  };
  // With both flags set, the push wins over the link.
  for (const Case& c : std::vector<Case>{{true, false, "email"},
                                         {false, true, "push"},
                                         {true, true, "push"},
                                         {false, false, ""}}) {
    // The flags are static and outlive a menu, so each start has to clear them or the next menu
    // would open the worksheets again.
    MenuState::WorksheetStartFromDeeplink = c.deeplink;
    MenuState::WorksheetStartFromPush = c.push;
    auto menu = StartMenu();
    ASSERT_EQ(machine_->CurrentState(), menu);
    EXPECT_EQ(menu->Context()->AutoOpenPrintoutsReference, c.expected);
    EXPECT_FALSE(MenuState::WorksheetStartFromDeeplink) << "consumed";
    EXPECT_FALSE(MenuState::WorksheetStartFromPush) << "consumed";
  }
}

TEST_F(MenuStateTest, AWorksheetsPushAtStartGoesThroughTheFlag) {
  actions_->ScheduleAction("open_mode", "worksheets");
  auto menu = StartMenu();
  EXPECT_EQ(menu->Context()->AutoOpenPrintoutsReference, "push");
  // The start has already used the action up, so asking again finds nothing to do and returns
  // false.
  EXPECT_FALSE(menu->ReactOnScheduledAction()) << "processed for the menu already";
}

TEST_F(MenuStateTest, AnIslandWithoutAClassroomStateIsLoggedAndTheMenuStarts) {
  // The only content here has the id Numbers, so the search for a classroom finds none although
  // the class could run one.
  App::Testing::UseAppContents(TempFolder(), "Lessons.LessonsContent",
                               {{"Other", {{"_id", static_cast<int>(GameContentId::Numbers)}}}},
                               ContentDir());
  actions_->ScheduleAction("open_island", "3");
  auto menu = StartMenu();
  EXPECT_GE(CountLog("No classroom state for the \"open_island\" action"), 1);
  EXPECT_TRUE(menu->Controller()) << "the start goes on with the bundle and the controller";
}

TEST_F(MenuStateTest, AnIslandWithAClassroomStateOpensItAndBuildsNoMenu) {
  // The same class, now under the Classroom id, which is what lets the island action find it.
  App::Testing::UseAppContents(TempFolder(), "Lessons.LessonsContent",
                               {{"Lessons", {{"_id", static_cast<int>(GameContentId::Classroom)}}}},
                               ContentDir());
  // The journal is shared between tests, and the whole of it is compared below.
  App::Testing::Journal().clear();
  actions_->ScheduleAction("open_island", "3");
  auto menu = StartMenu();
  // The island takes the start over before the menu loads or builds anything, so there is no
  // controller to ask for.
  EXPECT_FALSE(menu->Controller()) << "no bundle, no controller";
  EXPECT_EQ(CountLog("No classroom state"), 0);
  Step();
  EXPECT_NE(machine_->CurrentState(), menu);
  EXPECT_EQ(App::Testing::Journal(), (std::vector<std::string>{"Lessons.Init", "Lessons.OnStart"}));
  // Another menu is scheduled over the classroom to show that the state machine can still go back
  // to one.
  machine_->ScheduleState(std::make_shared<MenuState>(), true);
  Step();
  EXPECT_NE(std::dynamic_pointer_cast<MenuState>(machine_->CurrentState()), nullptr)
      << "stopping the menu that built nothing still succeeds";
}

TEST_F(MenuStateTest, TheTestSettingsContentOpensHalfASecondLaterWhateverTheTimeScale) {
  const auto specific = FunvaleConfig::SpecificConfig();
  ASSERT_TRUE(specific);
  auto content = Platform::ScriptableObject::CreateInstance<PlainContent>();
  content->_id = GameContentId::Dino;
  specific->_skipToContent = content;
  // At scale 0 a delay in game time would never run out, so the jump has to count real time.
  Platform::Time::SetTimeScale(0.0f);
  auto menu = StartMenu();
  // 0.45 s and then 0.1 s more put the two checks on either side of the half second.
  StepSeconds(0.45f);
  EXPECT_EQ(CountLog("No game module runs the content Dino"), 0) << "not before 0.5 s";
  StepSeconds(0.1f);
  EXPECT_EQ(CountLog("No game module runs the content Dino: coming soon"), 1);
  EXPECT_EQ(machine_->CurrentState(), menu);
  // The time scale is global, so it is put back for the code that follows.
  Platform::Time::SetTimeScale(1.0f);
  specific->_skipToContent = {};

  // A menu left before the jump never makes it.
  specific->_skipToContent = content;
  StartMenu();
  // Cleared before the second menu starts, so another log line could come only from the first
  // menu's own jump.
  specific->_skipToContent = {};
  machine_->ScheduleState(std::make_shared<MenuState>(), true);
  // Well past the half second, and the count is still the 1 from the first part.
  StepSeconds(1.0f);
  EXPECT_EQ(CountLog("No game module runs the content Dino: coming soon"), 1);
}

TEST_F(MenuStateTest, TiledMenuAnywhereInTheOptionGivesTiles) {
  // The name counts wherever it stands in the option, with or without a list of ids. Anything
  // else, an empty option included, gives the train.
  for (const auto& [option, tiled] : std::vector<std::pair<std::string, bool>>{
           {"A_TiledMenu_1{3}", true}, {"TiledMenu", true}, {"Train_1{3}", false}, {"", false}}) {
    SetOption("MainMenuABTests", option);
    auto menu = StartMenu();
    EXPECT_EQ(std::dynamic_pointer_cast<MainMenuControllerTiled>(menu->Controller()) != nullptr,
              tiled)
        << option;
    // Both types are checked, so a missing controller cannot pass for the other layout.
    EXPECT_EQ(std::dynamic_pointer_cast<MainMenuControllerTrain>(menu->Controller()) != nullptr,
              !tiled)
        << option;
  }
}

TEST_F(MenuStateTest, TheDebugOrderFlagGivesTilesForEveryContentInConfigurationOrder) {
  // The option lists a single id, so the full set of tiles below can come only from the flag.
  SetOption("MainMenuABTests", "TiledMenu_1{3}");
  FunvaleDebugFlags::OmitMainMenuABTest = true;
  auto menu = StartMenu();
  const auto tiles = std::dynamic_pointer_cast<MainMenuControllerTiled>(menu->Controller());
  ASSERT_TRUE(tiles);
  Step(10);  // the start-up queue builds the UI
  // The flag stays on until the queue has built the tiles, since that is when the contents are
  // chosen. It is static and would otherwise reach the second menu below.
  FunvaleDebugFlags::OmitMainMenuABTest = false;
  // Every content that has a tile, in configuration order.
  std::vector<Platform::Ref<AppContentBase>> contents;
  for (const auto& content : FunvaleConfig::Instance()->AppContents())
    if (content->TiledItemData().Icon) contents.push_back(content);
  // With one content or none, the flag's result could not be told from the option's single tile.
  ASSERT_GT(contents.size(), 1u);
  EXPECT_EQ(tiles->Contents(), contents);

  auto plain = StartMenu();
  Step(10);
  const auto listed = std::dynamic_pointer_cast<MainMenuControllerTiled>(plain->Controller());
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->Contents().size(), 1u) << "without the flag the option's ids";
  EXPECT_EQ(listed->Contents()[0]->ID(), GameContentId::Alphabet);
}

TEST_F(MenuStateTest, WithoutItsBundleTheMenuLogsAndStillRuns) {
  auto menu = StartMenu();
  EXPECT_GE(CountLog("No menu configuration mainmenu/mainmenuconfig.asset"), 1);
  // A missing configuration does not leave the controller null, so code that uses it after the
  // start needs no special case for this.
  ASSERT_TRUE(menu->Controller());
  Step(3);
  EXPECT_EQ(machine_->CurrentState(), menu);
}

TEST_F(MenuStateTest, AContentNoModuleRunsIsLoggedAndTheMenuStays) {
  auto menu = StartMenu();
  auto content = Platform::ScriptableObject::CreateInstance<PlainContent>();
  content->_id = GameContentId::Dino;
  menu->OnContentClick(content);
  // Thirty frames give a change of state time to show, if the click had wrongly begun one.
  Step(30);
  EXPECT_GE(CountLog("No game module runs the content Dino: coming soon"), 1);
  EXPECT_EQ(machine_->CurrentState(), menu);
}

TEST_F(MenuStateTest, HelpUsLinksOpenOnlyAsWebAddressesBehindTheGate) {
  auto gate = std::make_shared<FakeGate>();
  // Added before the menu starts, because the link is handled during the start.
  Quarn::Service::ServiceContainer::PermanentServices()->Add<IParentalGate>(gate);
  // The three actions make up one request: which window, of what type, and the address it leads
  // to.
  actions_->ScheduleAction("open_popup", "custdev");
  actions_->ScheduleAction("type", "survey");
  actions_->ScheduleAction("open_link", "https://example.com/form?mail=ann.lee@example.com");
  // The list of opened addresses may already hold entries from before, so the checks count from
  // here.
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  StartMenu();
  EXPECT_EQ(gate->References, (std::vector<std::string>{"Popup_FB"}));
  ASSERT_EQ(Platform::Application::OpenedUrls().size(), opened + 1);
  // The address is opened whole, e-mail included. Only the log gets the masked form.
  EXPECT_EQ(Platform::Application::OpenedUrls().back(),
            "https://example.com/form?mail=ann.lee@example.com");
  EXPECT_GE(CountLog("a***@example.com"), 1) << "the logged actions mask e-mails";
  for (const auto& line : LogLines()) {
    // Only the lines that list the start actions are held to the masking.
    if (line.message.find("Notifications on start") != std::string::npos) {
      EXPECT_EQ(line.message.find("ann.lee@"), std::string::npos) << line.message;
    }
  }

  auto menu = std::dynamic_pointer_cast<MenuState>(machine_->CurrentState());
  // The last one lacks its colon, so a test for the leading letters "https" alone would let it
  // through.
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "https//x"}) {
    menu->OpenHelpUsView("survey", bad);
    EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened + 1) << bad;
  }
  EXPECT_EQ(gate->References.size(), 1u) << "a bad scheme never reaches the gate";
}

TEST_F(MenuStateTest, TheLecturesOpenOnlyOnceTheGateIsSolved) {
  auto gate = std::make_shared<FakeGate>();
  gate->Solve = false;
  Quarn::Service::ServiceContainer::PermanentServices()->Add<IParentalGate>(gate);
  auto menu = StartMenu();
  menu->Controller()->OnNestoraClicked();
  // Two seconds are enough for a wrongly started transition to show.
  StepSeconds(2.0f);
  EXPECT_EQ(gate->References, (std::vector<std::string>{"Nestora"}));
  EXPECT_EQ(machine_->CurrentState(), menu) << "an unsolved gate leaves the menu";

  // The same menu and gate are used again, so an unsolved attempt must not block the next one.
  gate->Solve = true;
  menu->Controller()->OnNestoraClicked();
  // The change of state takes some frames, so the loop ends on the first one with another state,
  // or after 300. The cast below then tells whether it is the lectures.
  for (int frame = 0; frame < 300 && machine_->CurrentState() == menu; ++frame) Step();
  EXPECT_TRUE(std::dynamic_pointer_cast<Parents::NestoraState>(machine_->CurrentState()));
}

TEST_F(MenuStateTest, WithoutAGateNoLinkOpens) {
  auto menu = StartMenu();
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  // With no gate service to ask, the link is refused and logged, not opened unasked.
  menu->OpenUrl("https://example.com", true, {}, CallParentsReference::CrossApp);
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened);
  EXPECT_GE(CountLog("No parental gate"), 1);
}

TEST_F(MenuStateTest, AnOpenWagonActionTakesTheTapPathOnceTheTilesAreThere) {
  // The shipped dino wagon, as a descriptor no game module runs.
  nlohmann::json dino = nlohmann::json::parse(
      std::ifstream(ContentDir() / "Resources" / "Configs" / "Contents" / "Dino.asset.json"));
  nlohmann::json fields = dino.at("fields");
  // Without its scene the content has nothing to run it, so a tap ends in the "coming soon" line,
  // which the test can count.
  fields.erase("_gameScene");
  App::Testing::UseAppContents(TempFolder(), "Velmoor.App.BundledGameContent", {{"Dino", fields}},
                               ContentDir());
  SetOption("MainMenuABTests", "TiledMenu_1{9}");
  actions_->ScheduleAction("open_wagon", "Dino");
  auto menu = StartMenu();
  // The action waits until the tiles are built, some frames after the start, so the loop steps
  // until the log shows the tap or 60 frames have passed.
  for (int frame = 0; frame < 60 && CountLog("No game module runs the content Dino") == 0; ++frame)
    Step();
  // Exactly once: the action is used up by the tap and not repeated on later frames.
  EXPECT_EQ(CountLog("No game module runs the content Dino: coming soon"), 1);
  EXPECT_EQ(machine_->CurrentState(), menu) << "the menu stays";
  EXPECT_FALSE(menu->Controller()->IsStartCompleted()) << "the tiles never mark the start";
}

TEST_F(MenuStateTest, StoppingTheMenuDisposesItsController) {
  auto menu = StartMenu();
  // Held here so that it can still be asked after the menu has let go of it.
  auto controller = menu->Controller();
  machine_->ScheduleState(std::make_shared<MenuState>(), true);
  // No frame is stepped in between: the old menu is stopped, and its controller disposed, within
  // the scheduling call.
  EXPECT_TRUE(controller->IsDisposed());
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
