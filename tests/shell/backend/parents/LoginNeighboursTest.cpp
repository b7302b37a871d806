// Around the login window: the main-menu login rule, the account button, the logout, and the
// parent panel with its user-id label.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/accountwindow/AccountWindowPresentHelper.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "shell/backend/login/LoginAccountV3WindowContext.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginViewBenefitSlider.h"
#include "shell/backend/login/LoginViewInMainMenuAbTest.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/login/LogoutHelper.h"
#include "shell/backend/login/SignUpButtonController.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/backend/panel/UserIdViewController.h"
#include "shell/backend/remote/RemoteService.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuStateContext.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::LoginViewInMainMenuAbTest;

// Puts the app's own controllers on small hand-built view hierarchies and drives them with clicks,
// account changes and frame steps. Shared state sits in two services: one holds the email and
// refresh token, the other the server data and the login window's presenter. The controllers read
// from these, and some redraw when they change. Session numbers come from a recording analytics
// service, which the tests set before asking the login rule. Results are read from active flags,
// the journal, the log and lists of events.
class LoginNeighboursTest : public ParentsTest {
 protected:
  void AddServices() override {
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    // Kept in a field because the tests write its session counter, the number the login rule goes
    // by.
    sessions = std::make_shared<RecordingAnalytics>();
    layer->Add<Remote::IBackendAnalytics>(sessions);
    layer->Add<Remote::RemoteService>(std::make_shared<TestRemoteService>());
  }
  void SetUp() override {
    ParentsTest::SetUp();
    // The entry makes the account record.
    accountV3 = Quarn::Service::IService::GetOrNull<Account::AccountV3>();
    // Both services are looked up only after the base's SetUp, since the lookup gives null for a
    // service that does not exist yet.
    auth = Quarn::Service::IService::GetOrNull<Account::AuthInfoProvider>();
  }
  template <class T>
  static Platform::Ref<T> Make(const char* name) {
    return Platform::GameObject::Create(name)->AddComponent<T>();
  }
  static Platform::Ref<AdvancedButton> Button(const char* name) {
    return Make<AdvancedButton>(name);
  }
  // The text, its localization and the button share one object, so hiding that object takes the
  // button with it, and the number on show can be read from the RichTextUI.
  Platform::Ref<Account::IdViewHierarchy> IdLabel() {
    auto label = Make<Account::IdViewHierarchy>("UserId");
    label->GameObject()->AddComponent<Platform::RichTextUI>();
    label->IdText =
        label->GameObject()->AddComponent<Quarn::Engine::Localization::LocalizedRichText>();
    label->Button = label->GameObject()->AddComponent<AdvancedButton>();
    return label;
  }

  std::shared_ptr<RecordingAnalytics> sessions;
  std::shared_ptr<Account::AccountV3> accountV3;
  std::shared_ptr<Account::AuthInfoProvider> auth;
};

// A session counts when its distance from StartSession is a multiple of EachSession: 5 - 3 = 2
// fits, 4 - 3 = 1 does not. Session 1 lies before the start and still shows, as its distance is
// -2.
TEST_F(LoginNeighboursTest, TheMainMenuRuleFollowsStartAndEverySessions) {
  account->SetAbTestSelectedOptionBySetName(LoginViewInMainMenuAbTest::AbTestSetName,
                                            "on_{Show:true;StartSession:3;EachSession:2}");
  LoginViewInMainMenuAbTest rule(auth, account);
  for (int session : {1, 3, 5, 7}) {
    sessions->sessionCounter = session;
    EXPECT_TRUE(rule.IsNeedToShow()) << session;
  }
  for (int session : {0, 2, 4, 6}) {
    sessions->sessionCounter = session;
    EXPECT_FALSE(rule.IsNeedToShow()) << session;
  }
  // Session 5 has just been shown to fit, so from here on a refusal can only come from the sign-in
  // or from the report.
  sessions->sessionCounter = 5;
  auth->SetAccountEmail("parent@example.com");
  EXPECT_FALSE(rule.IsNeedToShow()) << "never while signed in";
  // Signing out first leaves ReportShown() as the only reason for the next refusal. Asking alone
  // uses nothing up, as the repeated calls above show.
  auth->SetAccountEmail(std::nullopt);
  rule.ReportShown();
  EXPECT_FALSE(rule.IsNeedToShow()) << "once per run";
}

TEST_F(LoginNeighboursTest, TheMenuStartUpOffersTheLoginViewAtTheRulesSessions) {
  account->SetAbTestSelectedOptionBySetName(LoginViewInMainMenuAbTest::AbTestSetName,
                                            "on_{Show:true;StartSession:3;EachSession:2}");
  const auto& presenter = accountV3->LoginViewPresenter();
  ASSERT_TRUE(presenter);
  for (auto [session, shown] : {std::pair{3, true}, {4, false}, {5, true}}) {
    SCOPED_TRACE(session);
    // A new run of the app: the rule has shown nothing yet.
    accountV3->SetLoginViewInMainMenuAbTest(
        std::make_shared<LoginViewInMainMenuAbTest>(auth, account));
    sessions->sessionCounter = session;
    // The journal is emptied for each session so that the count of one "login_shown" below is this
    // session's own.
    journal.clear();
    auto starter = std::make_shared<App::MainMenu::MainMenuStarter>(
        std::make_shared<App::MainMenu::MenuStateContext>());
    starter->Start();
    // Runs until the start-up completes or the login window opens, whichever comes first. The
    // limit of 60 frames turns a start-up that hangs into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 60 && !starter->IsCompleted() && !presenter->Window(); ++frame)
      Step();
    ASSERT_EQ(static_cast<bool>(presenter->Window()), shown);
    if (shown) {
      EXPECT_EQ(std::count(journal.begin(), journal.end(), "login_shown MainMenuAtStart"), 1);
      // The menu start-up has to report the view as shown by itself; the test never calls
      // ReportShown() here.
      EXPECT_FALSE(accountV3->LoginViewInMainMenuAbTest()->IsNeedToShow()) << "reported shown";
      presenter->Window()->Informer()->BackgroundButton->OnClick().Invoke();
      Step(3);
      ASSERT_TRUE(presenter->Window()) << "a tap beside the view does not close it";
      EXPECT_FALSE(starter->IsCompleted()) << "the start-up waits for the view";
      // Only this explicit close lets the start-up go on, and the loop below gives it up to 60
      // frames to complete.
      presenter->Close();
    }
    for (int frame = 0; frame < 60 && !starter->IsCompleted(); ++frame) Step();
    EXPECT_TRUE(starter->IsCompleted());
    // Each round makes its own starter, so this one is disposed before the next begins.
    starter->Dispose();
  }
}

TEST_F(LoginNeighboursTest, TheRuleSettingsReadAsWrittenAndLogOnlyOnceShowIsTrue) {
  using Settings = LoginViewInMainMenuAbTest::AbTestSettings;
  struct Case {
    std::optional<std::string> option;
    Settings settings;
    int errors;
  };
  // Pairs are read from left to right, so order decides about the error: an unreadable
  // StartSession logs one after "Show:true" but none before "Show:TRUE". Unreadable or missing
  // numbers become 0, -1 is kept as written, and pieces such as "bad" or "x:y:z" are skipped. A
  // StartSession that is merely absent logs nothing.
  for (const Case& c : {Case{"a_{Show:true;StartSession:3;EachSession:2}", {true, 3, 2}, 0},
                        Case{"a_{Show:false;StartSession:3}", {false, 3, 0}, 0},
                        Case{"a_{StartSession:x;Show:TRUE}", {true, 0, 0}, 0},
                        Case{"a_{Show:true;StartSession:x}", {true, 0, 0}, 1},
                        Case{"a_{Show:true;EachSession:-1;bad;x:y:z}", {true, 0, -1}, 0},
                        Case{"noUnderscore", {}, 0}, Case{std::nullopt, {}, 0}}) {
    // The error count is per case, so lines from the case before must go.
    ClearLog();
    EXPECT_EQ(LoginViewInMainMenuAbTest::ParseSettings(c.option), c.settings)
        << c.option.value_or("<none>");
    EXPECT_EQ(CountLog("not defined in", Platform::LogType::Error), c.errors)
        << c.option.value_or("<none>");
  }
  account->SetAbTestSelectedOptionBySetName(LoginViewInMainMenuAbTest::AbTestSetName,
                                            "a_{Show:true;StartSession:4;EachSession:0}");
  LoginViewInMainMenuAbTest rule(auth, account);
  // Session 4 equals StartSession and shows. Session 8 would fit an interval of 4, but an interval
  // of 0 never repeats.
  sessions->sessionCounter = 4;
  EXPECT_TRUE(rule.IsNeedToShow());
  sessions->sessionCounter = 8;
  EXPECT_FALSE(rule.IsNeedToShow()) << "EachSession 0 shows only at StartSession";
}

TEST_F(LoginNeighboursTest, TheAccountButtonRedrawsWhenTheEmailChangesAndOpensTheLogin) {
  auto hierarchy = Make<Account::SignUpButtonHierarchy>("AccountButton");
  hierarchy->HintGameObject = Platform::GameObject::Create("Hint");
  hierarchy->AccountNamePanel = Platform::GameObject::Create("Panel");
  hierarchy->AccountNameTitle = Make<Platform::RichTextUI>("Title");
  hierarchy->AccountButton = Button("Button");
  const auto& presenter = accountV3->LoginViewPresenter();
  ASSERT_TRUE(presenter) << "AccountV3 owns the login window's presenter";
  // The second argument is the place the login is opened from; it comes back below as the window
  // context's Reference.
  auto button = std::make_shared<Account::SignUpButtonController>(hierarchy, "Menu");
  // Signed in before the first Show(), so the button starts with the name panel on, the hint off
  // and clicks disabled.
  auth->SetAccountEmail("parent@example.com");
  button->Show();
  EXPECT_TRUE(hierarchy->AccountNamePanel->ActiveSelf());
  EXPECT_FALSE(hierarchy->HintGameObject->ActiveSelf());
  EXPECT_FALSE(hierarchy->AccountButton->Interactable());
  EXPECT_EQ(hierarchy->AccountNameTitle->Text(), "parent@example.com");

  // No Show() follows, so the redraw has to come from the controller listening to the email
  // itself.
  auth->SetAccountEmail(std::nullopt);
  EXPECT_FALSE(hierarchy->AccountNamePanel->ActiveSelf()) << "signing out elsewhere redraws";
  EXPECT_TRUE(hierarchy->HintGameObject->ActiveSelf());
  EXPECT_TRUE(hierarchy->AccountButton->Interactable());
  hierarchy->AccountButton->OnClick().Invoke();
  ASSERT_TRUE(presenter->Window());
  EXPECT_EQ(presenter->Window()->Context()->Reference, "Menu");

  button->Dispose();
  // Signing in would switch the name panel on if the controller still listened; it stays off
  // because Dispose() ended that.
  auth->SetAccountEmail("other@example.com");
  EXPECT_FALSE(hierarchy->AccountNamePanel->ActiveSelf()) << "disposed: no more redraws";
}

TEST_F(LoginNeighboursTest, BothLogoutsClearTheCredentialsOnlyWhenConfirmed) {
  for (bool v2 : {false, true}) {
    // The confirmed logout at the end of a round clears all three values, so each round has to
    // sign in afresh.
    auth->SetAccountEmail("parent@example.com");
    auth->SetRefreshToken("refresh-1");
    accountV3->SetServerData(std::make_shared<Account::AccountV3ServerData>());
    std::shared_ptr<App::ConfirmWindowController> window;
    // Neither logout returns its window, so the lambda finds it by type right after the call.
    auto open = [&] {
      v2 ? Account::LogoutHelper::LogoutV2() : Account::LogoutHelper::Logout();
      window = Platform::Object::FindObjectOfType<App::ConfirmWindowInformer>()->Controller();
    };
    open();
    window->CommandCancel();
    EXPECT_TRUE(window->IsClosed());
    // Cancelling closes the window but leaves the sign-in as it was.
    EXPECT_TRUE(auth->LoggedIn()) << v2;
    // Lets a frame pass before open() searches by type again, so that it meets the new window and
    // not the one just closed.
    Step();
    open();
    window->CommandConfirm();
    EXPECT_TRUE(window->IsClosed());
    // Confirming takes away the sign-in, the refresh token and the server data together, whichever
    // of the two logouts was called.
    EXPECT_FALSE(auth->LoggedIn()) << v2;
    EXPECT_FALSE(auth->RefreshToken()) << v2;
    EXPECT_FALSE(accountV3->ServerData()) << v2;
    Step();
  }
}

TEST_F(LoginNeighboursTest, TheUserIdLabelHidesForZeroAndCopiesAtMostOncePerInterval) {
  auto label = IdLabel();
  auto view = std::make_shared<Account::UserIdViewController>(label, false);
  view->Initialize();
  account->userId = 0;
  view->Show();
  EXPECT_FALSE(label->GameObject()->ActiveSelf());
  account->userId = 1234;
  // The id is read again on each Show(), so the same view goes from hidden at 0 to visible at
  // 1234.
  view->Show();
  EXPECT_TRUE(label->GameObject()->ActiveSelf());
  EXPECT_EQ(label->GameObject()->GetComponent<Platform::RichTextUI>()->Text(), "1234");

  // The clipboard is static, so text left there earlier could pass for a copy made by this test.
  Quarn::Clipboard::SetText("");
  ClearLog();
  label->Button->OnClick().Invoke();
  // This second click falls within the interval and is dropped; only the log count shows it, since
  // the clipboard would read "1234" either way.
  label->Button->OnClick().Invoke();
  EXPECT_EQ(Quarn::Clipboard::Text(), "1234");
  EXPECT_EQ(CountLog("UserId copied"), 1);
  // Waiting 1.6 seconds outlasts the interval, so the next click copies again and raises the count
  // to 2.
  StepSeconds(1.6f);
  label->Button->OnClick().Invoke();
  EXPECT_EQ(CountLog("UserId copied"), 2);
}

TEST_F(LoginNeighboursTest, ThePanelOpensTheAccountWindowOnlyBehindASolvedGate) {
  auto hierarchy = Make<Account::ParentPanelViewHierarchy>("Panel");
  hierarchy->PrintoutsButtonNew = Button("Printouts");
  hierarchy->SettingsButton = Button("Settings");
  hierarchy->NewLabel = Platform::GameObject::Create("New");
  hierarchy->UserIdViewHierarchy = IdLabel();
  auto panel = std::make_shared<Account::ParentPanelViewController>(hierarchy);
  panel->Initialize();
  bool somethingNew = false;
  // The callback reads the local flag by reference. Changing the flag redraws nothing by itself;
  // the label follows when the panel next asks.
  panel->SetHasSomethingNew([&] { return somethingNew; });
  std::vector<std::string> events;
  panel->PrintablesButtonClicked().Subscribe([&] { events.push_back("printables"); });
  panel->AccountButtonClicked().Subscribe([&] { events.push_back("account"); });
  panel->AccountWindowOpened().Subscribe([&] { events.push_back("opened"); });
  panel->AccountWindowClosed().Subscribe(
      [&](bool changed) { events.push_back(changed ? "closed changed" : "closed"); });
  // Looks for a child named "AccountView" in the panel that the UI uses for foreground forms, so
  // it tells whether the view is really on screen, apart from what the events say.
  auto accountView = [] {
    const auto panelOf =
        App::AppContext::UI()->PanelOf(App::FormShowParams{App::FormShowMode::Foreground});
    for (int i = 0; i < panelOf->ChildCount(); ++i)
      if (panelOf->GetChild(i)->Name() == "AccountView") return true;
    return false;
  };
  account->userId = 0;
  panel->Show();
  EXPECT_FALSE(hierarchy->UserIdViewHierarchy->GameObject()->ActiveSelf());

  // The printouts button raises its event at once, with no gate in between.
  hierarchy->PrintoutsButtonNew->OnClick().Invoke();
  // A change before the press does not count.
  accountV3->SetServerData(std::make_shared<Account::AccountV3ServerData>());
  hierarchy->SettingsButton->OnClick().Invoke();
  // Set after the press, so a visible label below proves that the panel asks again when the gate
  // closes.
  somethingNew = true;
  // Giving up at the gate still ends in a closing event, but without "opened" before it: listeners
  // cannot take "closed" as a sign that the window was ever shown.
  callParents->CloseParentalGate();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"printables", "account", "closed"}));
  EXPECT_FALSE(accountView()) << "an unsolved gate opens nothing";
  EXPECT_TRUE(hierarchy->NewLabel->ActiveSelf()) << "refreshed on closing";

  events.clear();
  hierarchy->SettingsButton->OnClick().Invoke();
  SolveGate();
  ASSERT_TRUE(panel->AccountWindow() && panel->AccountWindow()->Window());
  EXPECT_TRUE(accountView());
  auto changed = std::make_shared<Account::AccountV3ServerData>();
  changed->Parameters["plan"] = "family";
  // Server data replaced while the window is open makes the closing event carry true, unlike the
  // replacement made before the first press.
  accountV3->SetServerData(changed);
  somethingNew = false;
  // Closing asks the callback again, and with the flag now false the label disappears.
  panel->AccountWindow()->Window()->CommandClose();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"account", "opened", "closed changed"}));
  EXPECT_FALSE(hierarchy->NewLabel->ActiveSelf());
  EXPECT_FALSE(accountView());

  // Disposing the panel closes an open account window, and says nothing more.
  events.clear();
  hierarchy->SettingsButton->OnClick().Invoke();
  SolveGate();
  ASSERT_TRUE(accountView());
  // Disposing takes the open window down, but no "closed" reaches the subscribers, so the list
  // ends at "opened". Code that waits for the closing event must not count on it here.
  panel->Dispose();
  Step();
  EXPECT_FALSE(accountView());
  EXPECT_EQ(events, (std::vector<std::string>{"account", "opened"}));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

namespace Velmoor::Rarerar::Testing {
namespace {

// A page object of the slider with the three children it reads.
Platform::Ref<Platform::RectTransform> SliderPage(const char* name) {
  auto page = Platform::GameObject::Create(name);
  auto rect = page->AddComponent<Platform::RectTransform>();
  // The slider and the test find these parts by name, so the names must match exactly.
  // "ComingSoon" needs no graphics of its own because only its active flag is read.
  for (const char* child : {"Image", "Description", "ComingSoon"}) {
    auto part = Platform::GameObject::Create(child);
    part->AddComponent<Platform::RectTransform>();
    part->Transform()->SetParent(page->Transform());
    if (std::string(child) == "Image") part->AddComponent<Platform::Image>();
    if (std::string(child) == "Description") {
      part->AddComponent<Platform::RichTextUI>();
      part->AddComponent<Quarn::Engine::Localization::LocalizedRichText>();
    }
  }
  return rect;
}

TEST_F(LoginNeighboursTest, TheBenefitSliderShowsTheOptionsPagesInItsOrderSkippingUnknownIds) {
  using Slider = Account::LoginViewBenefitSlider;
  auto slider = Make<Slider>("Slider");
  // Each entry holds the id that options refer to, the text key and, last, whether the
  // "ComingSoon" part shows. The empty key of "courses" is there for the last transition below.
  slider->Pages = {Slider::PageData{"worksheets", {}, "Benefit_Worksheets", false},
                   Slider::PageData{"progress", {}, "Benefit_Progress", true},
                   Slider::PageData{"courses", {}, "", false}};
  auto ids = [&] {
    std::vector<std::string> result;
    for (const auto& page : slider->AvailablePages()) result.push_back(page.Id);
    return result;
  };
  // An id that is named twice gives its page twice, while "unknown" is dropped without leaving a
  // gap.
  slider->Init(std::vector<std::string>{"progress", "unknown", "worksheets", "progress"});
  EXPECT_EQ(ids(), (std::vector<std::string>{"progress", "worksheets", "progress"}));
  // Without an option every page is available in the slider's own order. The transitions below
  // count in this list: index 0 is "worksheets", whereas under the option above it would have been
  // "progress".
  slider->Init(std::nullopt);
  EXPECT_EQ(ids(), (std::vector<std::string>{"worksheets", "progress", "courses"}));

  auto left = SliderPage("Left");
  auto right = SliderPage("Right");
  slider->OnPageCreation(left, right);
  auto description = [](const Platform::Ref<Platform::RectTransform>& page) {
    return page->Find("Description")
        ->GameObject()
        ->GetComponent<Quarn::Engine::Localization::LocalizedRichText>()
        ->Key();
  };
  auto comingSoon = [](const Platform::Ref<Platform::RectTransform>& page) {
    return page->Find("ComingSoon")->GameObject()->ActiveSelf();
  };
  // The two numbers are page indices for the left and right objects: 0 fills the left from
  // "worksheets" and 1 fills the right from "progress", whose flag turns "ComingSoon" on.
  slider->OnTransitionEvent(0.0f, 0, 1);
  EXPECT_EQ(description(left), "Benefit_Worksheets");
  EXPECT_FALSE(comingSoon(left));
  EXPECT_EQ(description(right), "Benefit_Progress");
  EXPECT_TRUE(comingSoon(right));
  // The left object now gets index 2, "courses". Its key is empty, so the text set by the previous
  // transition stays in place.
  slider->OnTransitionEvent(0.5f, 2, 1);
  EXPECT_EQ(description(left), "Benefit_Worksheets") << "an empty key leaves the text";
  EXPECT_FALSE(comingSoon(left));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
