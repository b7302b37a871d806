// The new-version window: when it is due (window settings, store and running versions, the session
// counter and the stored next session), its icons, the store button behind the real parental
// gate, bad input, and the main menu's start-up step that opens it.
#include "shell/app/ui/windows/NewVersionAvailableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/account/VersionSettings.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuStateContext.h"
#include "tests/shell/analytics/AnalyticsFixture.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::App::Testing {
namespace {

using Brisola::Analytics::AnalyticService;
using Brisola::Analytics::Testing::RecordingLogger;
using Rarerar::Account::VersionSettings;
using Window = NewVersionAvailableViewController;

// Its host is the one SetUp allows. The allow-list test swaps that list and expects this same
// address to be refused.
constexpr const char* kUpdateUrl = "https://store.invalid/funvale";

// The window's inputs: the server's window settings and store version, the app's session
// counter and the stored next session.
struct Due {
  // The defaults describe a window that is due: store 2.3 against the running 2.2.9, and session 7
  // having reached the stored 7. Show({}) therefore opens it and moves the stored session to 7 + 3
  // = 10, and each case overrides just what it is about. Raw JSON lets a case leave out the patch
  // or give a negative part, and nullopt leaves the key out altogether.
  std::optional<nlohmann::json> storeVersion = nlohmann::json{{"major", 2}, {"minor", 3}};
  int session = 7;
  int next = 7;
  int between = 3;
  bool enabled = true;
  // False leaves the settings object out of the document, which is a different input from settings
  // that say enabled is false.
  bool withSettings = true;
};

class NewVersionWindowTest : public Rarerar::Testing::ParentsTest {
 protected:
  void AddServices() override {
    hub = Platform::GameObject::Create("hub")->AddComponent<AnalyticService>();
    // Keeps the analytics object alive across the scene loads of a test, since both the service
    // container and the fixture go on using it.
    Platform::Object::DontDestroyOnLoad(hub->GameObject());
    logger = Platform::ScriptableObject::CreateInstance<RecordingLogger>();
    hub->SetLists(
        {Platform::ScriptableObject::CreateInstance<Brisola::Analytics::StandardAnalyticTracker>()},
        {logger});
    Quarn::Service::ServiceContainer::PermanentServices()->Add<AnalyticService>(
        AnalyticService::AsService(hub));
  }
  void SetUp() override {
    // The base set-up has to come first: AddServices fills hub during it, and hub is used on the
    // next line.
    ParentsTest::SetUp();
    hub->Start();
    Platform::Application::SetVersion("2.2.9");
    ExternalLinks::SetAllowedHosts({"store.invalid"});
    // Addresses are collected instead of being opened. The function captures the fixture, so
    // TearDown must clear it before the fixture goes away.
    ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    // The template path is static and some tests point it at a missing prefab, so it is put back
    // here or the next test would inherit it.
    Window::TemplatePath = NewVersionAvailableViewInformer::Path;
    ExternalLinks::Opener = {};
    ParentsTest::TearDown();
  }

  // Rewrites all inputs, including the stored next session that an earlier show moved on. That is
  // why loops can call Show repeatedly and find the window due each time.
  void Set(const Due& due) {
    nlohmann::json document = nlohmann::json::object();
    if (due.withSettings)
      document["newVersionAvailableWindowSettings"] = {{"enabled", due.enabled},
                                                       {"sessionsBetweenShow", due.between}};
    document["updateSettings"] = nlohmann::json::object();
    if (due.storeVersion)
      document["updateSettings"]["lastVersionAvailableInAppStore"] = *due.storeVersion;
    // The settings go through the real JSON reading, so omitted keys and odd values reach the
    // window as they would from a parsed server document.
    account->ServerSettingsSetting().SetValue(
        std::make_shared<ServerSettings>(Base::Json::FromJson<ServerSettings>(document)));
    hub->SessionCounter().SetValue(due.session);
    account->NextSessionToShowNewVersionAvailableWindow().SetValue(due.next);
  }
  // The inputs set, then ShowIfNeeded.
  std::shared_ptr<Window> Show(const Due& due, const std::string& appId = "fv") {
    Set(due);
    return Window::ShowIfNeeded(appId);
  }
  int NextSession() const { return account->NextSessionToShowNewVersionAvailableWindow().Value(); }
  static Platform::Ref<Platform::Sprite> Sprite(const char* path) {
    return Platform::Resources::Load<Platform::Sprite>(path);
  }
  Platform::Ref<AdvancedButton> StoreButton(const Window& window) const {
    return window.Informer()->Transform()->Find("Panel/Store")->GetComponent<AdvancedButton>();
  }
  std::size_t Clicks() const {
    const auto names = logger->EventNames();
    return static_cast<std::size_t>(
        std::count(names.begin(), names.end(), "NewVersionAvailableBtnClicked"));
  }

  Platform::Ref<AnalyticService> hub;
  Platform::Ref<RecordingLogger> logger;
  std::vector<std::string> opened;
};

// The version comparison is static and takes its inputs from the argument and the application
// version, so the plain engine fixture is enough, without services or accounts.
class NewVersionAvailable : public Platform::Testing::EngineTest {};

TEST_F(NewVersionAvailable, TheStoreVersionMustBeNewerThanTheRunningOne) {
  struct Case {
    std::optional<VersionSettings> store;
    const char* running;
    bool old;
  };
  const std::vector<Case> cases = {
      {VersionSettings{2, 3, 0}, "2.2.9", true},
      {VersionSettings{2, 2, 9}, "2.2.9", false},
      {VersionSettings{2, 2, 8}, "2.2.9", false},
      {VersionSettings{2, 10, 0}, "2.9.9", true},
      {VersionSettings{2, 9, 9}, "2.10", false},
      {VersionSettings{3, 0, 0}, "2.99.99.7", true},
      {std::nullopt, "2.2.9", false},
  };
  for (const Case& c : cases) {
    Platform::Application::SetVersion(c.running);
    const auto store = c.store ? std::make_shared<VersionSettings>(*c.store) : nullptr;
    EXPECT_EQ(Window::CurrentVersionIsOld(store), c.old)
        << (c.store ? std::to_string(c.store->Major) + "." + std::to_string(c.store->Minor) + "." +
                          std::to_string(c.store->Patch)
                    : std::string("none"))
        << " against " << c.running;
  }
}

TEST_F(NewVersionWindowTest, AWindowIsShownOnlyWhenEnabledAndTheStoreHasANewerVersion) {
  struct Case {
    const char* name;
    Due due;
    bool shown;
  };
  // In the "older" case the store's minor 9 is above the running 2, yet the lower major decides.
  // "equal" has to spell out the patch, because a missing one counts as 0 and would make the
  // version 2.2.0.
  const std::vector<Case> cases = {
      {"newer", {}, true},
      {"equal", {.storeVersion = nlohmann::json{{"major", 2}, {"minor", 2}, {"patch", 9}}}, false},
      {"older", {.storeVersion = nlohmann::json{{"major", 1}, {"minor", 9}}}, false},
      {"no store version", {.storeVersion = std::nullopt}, false},
      {"disabled", {.enabled = false}, false},
      {"no window settings", {.withSettings = false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto window = Show(c.due);
    EXPECT_EQ(window != nullptr, c.shown);
    // A refused show must not use up the wait, so the stored session stays at 7. A shown one
    // writes 7 + 3.
    EXPECT_EQ(NextSession(), c.shown ? 10 : 7) << "the stored next session moves only when shown";
    if (window) {
      EXPECT_FALSE(window->IsClosed());
      // The window hangs directly under the panel that Foreground forms use.
      EXPECT_EQ(window->Informer()->Transform()->Parent(),
                AppContext::UI()->PanelOf(FormShowParams{FormShowMode::Foreground}));
      window->Close();
    }
  }
}

TEST_F(NewVersionWindowTest, TheSessionCounterMustReachTheStoredNextSession) {
  struct Case {
    int session, next, between;
    bool shown;
    int written;
  };
  // The next session is counted from the current one, not from the stored one: session 9 against 7
  // writes 9 + 3 = 12, not 10. With nothing between shows, session 1 writes 1, so the window would
  // be due again within the same session.
  for (const Case& c : {Case{6, 7, 3, false, 7}, Case{7, 7, 3, true, 10}, Case{9, 7, 3, true, 12},
                        Case{1, 0, 0, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.session) + " against " + std::to_string(c.next));
    const auto window = Show({.session = c.session, .next = c.next, .between = c.between});
    EXPECT_EQ(window != nullptr, c.shown);
    EXPECT_EQ(NextSession(), c.written);
    if (window) window->Close();
  }
}

TEST_F(NewVersionWindowTest, OnceShownItWaitsSessionsBetweenShow) {
  auto window = Show({.session = 7, .next = 7, .between = 3});
  ASSERT_TRUE(window);
  window->Close();
  for (int session : {8, 9}) {
    // Just the counter moves here. Calling Set would overwrite the stored 10 that the first show
    // wrote, and that value is what holds back sessions 8 and 9. Session 10 reaches it and writes
    // 13.
    hub->SessionCounter().SetValue(session);
    EXPECT_FALSE(Window::ShowIfNeeded("fv")) << "session " << session;
  }
  hub->SessionCounter().SetValue(10);
  window = Window::ShowIfNeeded("fv");
  EXPECT_TRUE(window);
  EXPECT_EQ(NextSession(), 13);
}

TEST_F(NewVersionWindowTest, TheAppIconIsFoundInAnyCaseAndTheBadgeIsTheBuildsStore) {
  struct Case {
    const char* appId;
    bool icon;
  };
  // An unknown app id does not stop the window: it opens with no icon sprite. The store badge is
  // the same in all three cases, as it does not depend on the id.
  for (const Case& c : {Case{"fv", true}, Case{"FV", true}, Case{"other", false}}) {
    SCOPED_TRACE(c.appId);
    const auto window = Show({}, c.appId);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Informer()->IconImage()->Sprite(),
              c.icon ? Sprite("Sprites/News/AppIcon") : Platform::Ref<Platform::Sprite>());
    EXPECT_EQ(window->Informer()->StoreIconImage()->Sprite(), Sprite("Sampler/Star"))
        << "the GooglePlay badge";
    window->Close();
  }
}

TEST_F(NewVersionWindowTest, TheStoreButtonOpensTheUpdateAddressAfterASolvedGate) {
  const auto window = Show({});
  ASSERT_TRUE(window);
  // The press only raises the gate. The address is opened, the click counted and the window closed
  // after the gate is solved, so the checks before SolveGate matter as much as those after it.
  StoreButton(*window)->OnClick().Invoke();
  ASSERT_TRUE(callParents->Gate()) << "the gate is asked first";
  EXPECT_TRUE(opened.empty());
  SolveGate();
  EXPECT_EQ(opened, std::vector<std::string>{kUpdateUrl});
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(window->IsCloseCommanded());
  // Matched by its beginning, so whatever the journal adds after the window's name is left open.
  EXPECT_NE(std::find_if(journal.begin(), journal.end(),
                         [](const std::string& line) {
                           return line.starts_with("gate_completed NewVersionAvailableWindow");
                         }),
            journal.end());
}

TEST_F(NewVersionWindowTest, AGateClosedUnsolvedOpensNothingAndTheWindowStays) {
  // Both ways of leaving the gate must end the same: nothing opened, no click counted and the
  // window still there. Show restores the stored session, so the window is due in the second pass
  // too.
  for (const bool wrongFirst : {false, true}) {
    SCOPED_TRACE(wrongFirst ? "a wrong answer, then closed" : "closed");
    const auto window = Show({});
    ASSERT_TRUE(window);
    StoreButton(*window)->OnClick().Invoke();
    const auto gate = callParents->Gate();
    ASSERT_TRUE(gate);
    if (wrongFirst) {
      const auto& variants = gate->Variants();
      // Finds some variant that differs from the answer. CommandCheckAnswer takes the position in
      // the list and not the value, hence the subtraction below, and the assertion keeps the end
      // iterator from being turned into a position.
      const auto wrong = std::find_if(variants.begin(), variants.end(),
                                      [&](std::int32_t v) { return v != gate->Answer(); });
      ASSERT_NE(wrong, variants.end());
      gate->CommandCheckAnswer(static_cast<int>(wrong - variants.begin()));
      StepSeconds(0.6f);
    }
    gate->CommandClose();
    StepSeconds(0.6f);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_FALSE(window->IsClosed());
    window->Close();
  }
}

TEST_F(NewVersionWindowTest, AnUpdateAddressOffTheAllowListAsksNoGateAndOpensNothing) {
  // Replaces the list from SetUp, so the update address is no longer allowed. It is checked before
  // the gate is raised: a parent is not asked to solve a gate for a link that would then be
  // refused.
  ExternalLinks::SetAllowedHosts({"play.google.com"});
  const auto window = Show({});
  ASSERT_TRUE(window);
  ClearLog();
  StoreButton(*window)->OnClick().Invoke();
  EXPECT_FALSE(callParents->Gate());
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(window->IsClosed());
  EXPECT_EQ(CountLog("refused to open 'https://store.invalid/funvale'", Platform::LogType::Error),
            1);
}

TEST_F(NewVersionWindowTest, MalformedVersionsAreLoggedAndShowNothing) {
  struct Case {
    Due due;
    const char* running;
    const char* logged;
  };
  // Each case spoils one side and keeps the other good, so the logged message shows which version
  // was rejected. The missing patch appears as 0 in "-1.3.0".
  const std::vector<Case> cases = {
      {{.storeVersion = nlohmann::json{{"major", -1}, {"minor", 3}}},
       "2.2.9",
       "the store version -1.3.0 is malformed"},
      {{}, "2.x.9", "the running version '2.x.9' is malformed"},
      {{}, "", "the running version '' is malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    Platform::Application::SetVersion(c.running);
    ClearLog();
    // A malformed version differs from one that is merely not newer: it also leaves exactly one
    // error in the log. Neither moves the stored next session.
    EXPECT_FALSE(Show(c.due));
    EXPECT_EQ(CountLog(std::string("[NewVersionAvailableViewController] ") + c.logged,
                       Platform::LogType::Error),
              1);
    EXPECT_EQ(NextSession(), 7);
  }
}

TEST_F(NewVersionWindowTest, AMissingTemplateIsLoggedAndShowsNothing) {
  const auto panel = AppContext::UI()->PanelOf(FormShowParams{FormShowMode::Foreground});
  // Counted before and after to show that a failed creation leaves no half-made form in the panel.
  const int before = panel->ChildCount();
  Window::TemplatePath = "Prefabs/UI/NoSuchView";
  ClearLog();
  EXPECT_FALSE(Show({}));
  EXPECT_EQ(CountLog("[NewVersionAvailableViewController] the window's template "
                     "'Prefabs/UI/NoSuchView' cannot be shown",
                     Platform::LogType::Error),
            1);
  EXPECT_EQ(panel->ChildCount(), before);
}

// The menu's start-up queue with the app's neighbours.
class MenuStartStepTest : public NewVersionWindowTest {
 protected:
  std::shared_ptr<MainMenu::MainMenuStarter> RunStarter() {
    auto starter =
        std::make_shared<MainMenu::MainMenuStarter>(std::make_shared<MainMenu::MenuStateContext>());
    starter->Start();
    // Stops after 120 frames so that a stuck queue fails the test instead of hanging it. Running
    // out is silent here, so callers check IsCompleted themselves.
    for (int frame = 0; frame < 120 && !starter->IsCompleted(); ++frame) Step();
    return starter;
  }
  // Counts whatever is in the Foreground panel, not just this window, so the tests compare with a
  // count taken beforehand.
  static int Windows() {
    return AppContext::UI()->PanelOf(FormShowParams{FormShowMode::Foreground})->ChildCount();
  }
};

TEST_F(MenuStartStepTest, TheStepOpensTheDueWindowAndTheLaterOnesStandAside) {
  Set({});
  const int before = Windows();
  const auto starter = RunStarter();
  EXPECT_TRUE(starter->IsCompleted()) << "the queue does not wait for the window";
  // Opening its window makes the step tell the later ones to stand aside. When the window cannot
  // be shown the flag stays false, as the bad-input test checks.
  EXPECT_TRUE(starter->PassNextWindows());
  EXPECT_EQ(Windows(), before + 1);
  EXPECT_EQ(NextSession(), 10);
  starter->Dispose();
  // The closed window leaves the panel by the end of this step, so the count is read after it.
  Step();
  EXPECT_EQ(Windows(), before) << "disposing the starter closes the window it opened";
}

TEST_F(MenuStartStepTest, BadInputIsLoggedAndTheMenuStillRuns) {
  struct Case {
    const char* name;
    Due due;
    const char* templatePath;
    const char* logged;
  };
  // A major of 3 alone would be newer than 2.2.9, yet the negative minor makes the whole version
  // malformed. The second case has good versions and fails only at the template.
  const std::vector<Case> cases = {
      {"malformed store version",
       {.storeVersion = nlohmann::json{{"major", 3}, {"minor", -2}}},
       NewVersionAvailableViewInformer::Path,
       "the store version 3.-2.0 is malformed"},
      {"missing template", {}, "Prefabs/UI/NoSuchView", "the window's template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.due);
    Window::TemplatePath = c.templatePath;
    ClearLog();
    const int before = Windows();
    const auto starter = RunStarter();
    EXPECT_TRUE(starter->IsCompleted());
    EXPECT_FALSE(starter->PassNextWindows());
    EXPECT_EQ(Windows(), before);
    // The expected text is a part of the logged line, and exactly one match means the failure is
    // reported once and not on every frame the starter runs.
    EXPECT_EQ(CountLog(c.logged, Platform::LogType::Error), 1);
    starter->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::App::Testing
