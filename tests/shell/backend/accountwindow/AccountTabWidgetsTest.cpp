// The "Account" and "Settings" tabs: the sign-in form swapped for the sign-out widget by a login
// on the open tab, a logout seen only on reselecting, the throttled id copy, the deletion
// question, the sound switch and the difficulty steps.
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/notifications/UiNotificationWindow.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/TouchPointsSettings.h"
#include "shell/backend/accountwindow/AccountSettingWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountSignInWidgets.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/panel/UserIdViewController.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Quarn::Service::IService;

class AccountTabWidgetsTest : public AccountWindowTest {
 protected:
  std::shared_ptr<Account::AuthInfoProvider> Auth() {
    return IService::GetOrNull<Account::AuthInfoProvider>();
  }
  // Builds an id token in the usual three dotted parts, with only the middle one meaningful:
  // base64url JSON whose sub is acct-7, the id the copy test expects. The tokens go in before the
  // address, so anything reacting to the address already finds them.
  void SignIn(const std::string& email) {
    const std::string payload = R"({"sub":"acct-7"})";
    Auth()->SetAccessTokens(Account::AccessTokensCollection{
        "access",
        "h." +
            Base::Base64::EncodeUrl(std::span<const std::uint8_t>(
                reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size())) +
            ".s",
        3600});
    Auth()->SetAccountEmail(email);
  }
  // Null while the widget has no view, so tests assert on the result before they use it.
  Platform::Ref<Account::AccountSignOutAndDeleteWidgetHierarchy> SignOutView() {
    auto view = WidgetView("AccountSignOutAndDeleteWidget");
    return view ? view->GetComponent<Account::AccountSignOutAndDeleteWidgetHierarchy>() : nullptr;
  }
  Platform::Ref<Account::AccountSettingWidgetHierarchy> SettingsView() {
    auto view = WidgetView("AccountSettingWidget");
    return view ? view->GetComponent<Account::AccountSettingWidgetHierarchy>() : nullptr;
  }
  // The open windows made from a confirm template of this name.
  int OpenForms(const std::string& name) {
    int count = 0;
    // Inactive objects are skipped, so a form that is hidden but not yet destroyed does not count
    // as open.
    for (const auto& object : Platform::Object::FindObjectsOfType<Platform::Transform>())
      if (object->GameObject()->Name() == name && object->GameObject()->ActiveInHierarchy())
        ++count;
    return count;
  }
};

TEST_F(AccountTabWidgetsTest, TheAccountTabHoldsSharingOrSurveySignInSignOutAndSupportInOrder) {
  for (const bool survey : {false, true}) {
    // The second pass enables the interview invitation, which puts the survey in the place of the
    // sharing widget; the other three entries stay the same.
    if (survey) {
      auto settings = std::make_shared<Account::TouchPointsSettings>();
      settings->Popups["user_interview_invitation"] = {{"show_option", "enabled"}};
      account->touchPoints = settings;
      // The parents' panel checks its entrance place before it opens the window.
      touchPoints->CheckAndShow(TouchPoints::TouchPointType::parenting_on_entrance);
    }
    // A new helper for each pass, so the window is built after the settings above have changed.
    helper = std::make_shared<Account::AccountWindowPresentHelper>();
    Open();
    ASSERT_TRUE(Window());
    const std::vector<std::string> expected = {
        survey ? "AccountSurveyWidget" : "AccountSharingWidget", "AccountSignInCreateWidget",
        "AccountSignOutAndDeleteWidget", "AccountSupportWidget"};
    std::vector<std::string> widgets;
    for (const auto& presenter : Window()->Context().ListPresenter->Context().Presenters) {
      EXPECT_EQ(presenter->TabName(), "Account");
      widgets.push_back(std::dynamic_pointer_cast<Account::TabbedWindowContentWidgetBase>(presenter)
                            ->Template()
                            ->Name());
    }
    EXPECT_EQ(widgets, expected) << survey;
    // Their views stand in the scrollable list in the same order.
    std::vector<std::string> views;
    const auto& list = Window()->Informer()->ContentPanel;
    for (int i = 0; i < list->ChildCount(); ++i) views.push_back(list->GetChild(i)->Name());
    EXPECT_EQ(views, expected) << survey;
    // The first window must be gone before the next pass opens its own.
    helper->Close();
    Step();
  }
}

TEST_F(AccountTabWidgetsTest, TheSignOutAndSignUpWidgetsShowByWhetherSomeoneIsSignedIn) {
  Open();
  const auto load = [](const char* path) {
    return Platform::Resources::Load<Platform::GameObject>(path);
  };
  // The default tab uses the combined widgets instead of these two, so they are built from their
  // templates and added to the open window by hand.
  auto signOut = std::make_shared<Account::AccountSignOutWidget>(
      load(Account::AccountSignOutWidget::TemplatePath), "Account");
  auto signUp = std::make_shared<Account::AccountSignUpWidget>(
      load(Account::AccountSignUpWidget::TemplatePath), "Account");
  Window()->AddPresenter(signOut, false, true);
  Window()->AddPresenter(signUp, false, true);
  // Selecting the tab again draws the presenters just added.
  SelectTab("Account");
  ASSERT_TRUE(signUp->View());
  EXPECT_TRUE(signUp->View()->ActiveSelf());
  // The view is created on the first showing, so it can't be read until the login below has made
  // this widget visible.
  EXPECT_FALSE(signOut->View()) << "drawn as not selected: no view";

  // Taken before the click, so the window that the button opens can be observed through the same
  // presenter.
  const auto presenter = IService::Get<Account::AccountV3>()->LoginViewPresenter();
  ASSERT_TRUE(presenter);
  signUp->View()->GetComponent<Account::AccountSignUpWidgetHierarchy>()->Button->OnClick().Invoke();
  Step();
  ASSERT_TRUE(presenter->Window());
  EXPECT_FALSE(presenter->Window()->IsClosed());
  // The login window is closed without signing in; the login itself is then simulated through the
  // auth provider.
  presenter->Close();
  Step();

  SignIn("parent@example.com");
  Step();
  EXPECT_FALSE(signUp->View()->ActiveSelf());
  ASSERT_TRUE(signOut->View());
  EXPECT_TRUE(signOut->View()->ActiveSelf());
  const auto view = signOut->View()->GetComponent<Account::AccountSignOutWidgetHierarchy>();
  EXPECT_EQ(view->Text->Text(), "parent@example.com");

  view->Button->OnClick().Invoke();
  Step();
  std::shared_ptr<App::ConfirmWindowController> question;
  // The question is picked by its message id, so another confirm window open at the same time is
  // not answered by mistake.
  for (const auto& informer : Platform::Object::FindObjectsOfType<App::ConfirmWindowInformer>())
    if (const auto window = informer->Controller();
        window && !window->IsClosed() &&
        window->ConfirmMessageTid == std::optional<std::string>("Account_Logout_Confirm_Message"))
      question = window;
  ASSERT_TRUE(question);
  question->CommandConfirm();
  Step();
  EXPECT_FALSE(Auth()->LoggedIn());
  // The Account tab is still selected, so the logout swaps the widgets at once, with no need to
  // select the tab again.
  EXPECT_FALSE(signOut->View()->ActiveSelf());
  EXPECT_TRUE(signUp->View()->ActiveSelf());
}

TEST_F(AccountTabWidgetsTest, ALoginOnTheOpenTabSwapsTheFormForTheSignOutWidget) {
  Open();
  // Both views exist as soon as the window opens. The swap changes their active state, which is
  // why the checks read ActiveSelf and not whether a view is there.
  ASSERT_TRUE(WidgetView("AccountSignInCreateWidget"));
  EXPECT_TRUE(WidgetView("AccountSignInCreateWidget")->ActiveSelf());
  EXPECT_FALSE(WidgetView("AccountSignOutAndDeleteWidget")->ActiveSelf());

  SignIn("parent@example.com");
  Step();
  EXPECT_FALSE(WidgetView("AccountSignInCreateWidget")->ActiveSelf());
  ASSERT_TRUE(SignOutView());
  EXPECT_TRUE(SignOutView()->GameObject()->ActiveSelf());
  // Searched for rather than compared, as the label may hold more text than the address.
  EXPECT_NE(SignOutView()->EmailText->Text().find("parent@example.com"), std::string::npos);

  // A logout while another tab is selected shows once the tab is selected again.
  SelectTab("Settings");
  // Clearing the address stands for the logout. With Settings selected, both Account views must
  // stay hidden, so the sign-in form may not appear over the other tab.
  Auth()->SetAccountEmail(std::nullopt);
  Step();
  EXPECT_FALSE(SignOutView()->GameObject()->ActiveSelf());
  EXPECT_FALSE(WidgetView("AccountSignInCreateWidget")->ActiveSelf());
  // Selecting the tab evaluates the login state afresh, and the form takes the place of the
  // sign-out widget.
  SelectTab("Account");
  EXPECT_TRUE(WidgetView("AccountSignInCreateWidget")->ActiveSelf());
  EXPECT_FALSE(SignOutView()->GameObject()->ActiveSelf());
}

TEST_F(AccountTabWidgetsTest, TwoIdTapsWithinTheIntervalCopyOnce) {
  SignIn("parent@example.com");
  Open();
  ASSERT_TRUE(SignOutView());
  // Emptied first, so the id found later can only come from the tap.
  Quarn::Clipboard::SetText("");
  const auto notifications = IService::GetOrNull<App::UiNotificationService>();
  const auto top = notifications->Window()->Informer()->TopNotification;
  const auto& button = SignOutView()->AccountIdViewHierarchy->Button;
  button->OnClick().Invoke();
  EXPECT_EQ(Quarn::Clipboard::Text(), "acct-7");
  EXPECT_TRUE(top->GameObject()->ActiveSelf());
  EXPECT_EQ(top->Message->Key(), "Account_Id_Copied");
  // The notification is hidden and the clipboard emptied by hand, so a second copy or a second
  // notification would be noticed.
  top->GameObject()->SetActive(false);
  Quarn::Clipboard::SetText("");

  // One second after the first tap the button is still throttled, and both the clipboard and the
  // notification stay untouched.
  StepSeconds(1.0f);
  button->OnClick().Invoke();
  EXPECT_EQ(Quarn::Clipboard::Text(), "");
  EXPECT_FALSE(top->GameObject()->ActiveSelf());
  // This tap comes about 1.6 seconds after the first but only 0.6 after the refused one. It works,
  // so the interval runs from the last copy and a refused tap does not extend it.
  StepSeconds(0.6f);
  button->OnClick().Invoke();
  EXPECT_EQ(Quarn::Clipboard::Text(), "acct-7");
}

TEST_F(AccountTabWidgetsTest, TheDeletionQuestionSendsNothingOnCancelAndConfirmsOnConfirm) {
  SignIn("parent@example.com");
  Open();
  ASSERT_TRUE(SignOutView());
  SignOutView()->DeleteButton->OnClick().Invoke();
  Step();
  ASSERT_EQ(OpenForms("DeleteAccountView"), 1);
  // Cancelling closes the question and must not lead on to the second form.
  OpenForm("DeleteAccountView")->CommandCancel();
  Step();
  EXPECT_EQ(OpenForms("DeleteAccountView"), 0);
  EXPECT_EQ(OpenForms("DeleteAccountSentView"), 0);

  SignOutView()->DeleteButton->OnClick().Invoke();
  Step();
  OpenForm("DeleteAccountView")->CommandConfirm();
  Step();
  // Confirming replaces the question with the form that says the request was sent, so one closes
  // as the other opens.
  EXPECT_EQ(OpenForms("DeleteAccountView"), 0);
  ASSERT_EQ(OpenForms("DeleteAccountSentView"), 1);
  // Nothing of the account changes on the device.
  EXPECT_TRUE(Auth()->LoggedIn());
  OpenForm("DeleteAccountSentView")->CommandCancel();
  Step();
  EXPECT_EQ(OpenForms("DeleteAccountSentView"), 0);
}

// The ages cover three cases. 5.5 lies between steps and falls back to 4, 9 is above them all and
// takes the oldest, 6, and 1 is below the youngest, so the view still shows 2 while the stored age
// stays 1.
TEST_F(AccountTabWidgetsTest, OpeningSettingsTurnsOnTheOldestStepNotOlderThanTheChild) {
  struct Case {
    float age;
    std::optional<int> on;
    float storedAfter;
  };
  // Below every step the widget turns none on: the view's own default (the youngest) stays and
  // nothing is stored.
  for (const Case& c : {Case{5.5f, 4, 4.0f}, Case{1.0f, 2, 1.0f}, Case{9.0f, 6, 6.0f}}) {
    // Stored before the window opens, because opening Settings is what picks the step and may
    // overwrite this age.
    account->SetChildsAge(c.age);
    auto window = std::make_shared<Account::AccountWindowPresentHelper>();
    helper = window;
    Open();
    SelectTab("Settings");
    ASSERT_TRUE(SettingsView());
    Step(2);
    // Stays empty if no toggle is on, so a missing selection is told apart from a wrong one.
    std::optional<int> on;
    for (const auto& step : SettingsView()->Difficulties)
      if (step.Toggle->Toggle->IsOn()) on = step.Age;
    EXPECT_EQ(on, c.on) << c.age;
    // The child's exact age gives way to the step's: 5.5 becomes 4.0 merely by opening the tab.
    EXPECT_FLOAT_EQ(account->ChildsAge(), c.storedAfter) << c.age;
    helper->Close();
    Step();
  }
}

TEST_F(AccountTabWidgetsTest, TheSoundSwitchStoresTheFlag) {
  // Starts from on, so switching off below is a real change and reaches the listener.
  account->IsSoundEnabled().SetValue(true);
  Open();
  SelectTab("Settings");
  ASSERT_TRUE(SettingsView());
  const auto& toggle = SettingsView()->SoundButton->Toggle;
  EXPECT_TRUE(toggle->IsOn());
  // The flag is read right after this call, with no step between, so it has to be stored within
  // the toggle's own change event.
  toggle->SetIsOn(false);
  EXPECT_FALSE(account->IsSoundEnabled().Value());
}

// The app's remote service with its custom-property uploads recorded.
class CustomPropertiesRemote final : public App::FunvaleRemoteService {
 public:
  // Records instead of calling the base, so custom properties never reach the loopback server and
  // are checked in the list below. The value is expected to hold a string.
  void SendCustomProperty(const std::string& key, const Base::Any& value) override {
    customProperties.emplace_back(key, value.Cast<std::string>());
  }
  std::vector<std::pair<std::string, std::string>> customProperties;
};

// The settings widget's writes reaching the loopback server, the remote service and the
// backend's analytics.
class AccountSettingsSentTest : public AccountTabWidgetsTest {
 protected:
  void AddServices() override {
    // Set before the services are created, so their requests go to the loopback server.
    App::Config::Instance()->EnvConfig()->UseBackend(server.BaseUrl() + "/api/");
    const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    backendAnalytics = std::make_shared<RecordingAnalytics>();
    layer->Add<Remote::IBackendAnalytics>(backendAnalytics);
    remote = std::make_shared<CustomPropertiesRemote>();
    layer->Add<App::FunvaleRemoteService>(remote);
  }
  void SetUp() override {
    // The base fixture must be ready first, as the auth provider used next comes from the service
    // container. The tokens are then stored before the loops that work with them start.
    AccountTabWidgetsTest::SetUp();
    Auth()->SetAccessTokens(Account::AccessTokensCollection{"access-1", "id-1", 3600});
    remote->ProcessAccessTokenAsync();
    remote->ProcessCommandQueueV3Async();
    remote->ProcessDelayedCommandsAsync();
  }
  // The requests whose body names `text`.
  std::size_t Sent(const std::string& path, const std::string& text) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
      count += request.path == path && request.body.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  std::shared_ptr<Account::AccountSettingWidgetPresenter> Widget() {
    return ContentWidget<Account::AccountSettingWidgetPresenter>();
  }

  Platform::Testing::LoopbackServer server;
  std::shared_ptr<RecordingAnalytics> backendAnalytics;
  std::shared_ptr<CustomPropertiesRemote> remote;
};

TEST_F(AccountSettingsSentTest, TheStepTurnedOnIsStoredAndSentAndTheSameLanguageIsSentAgain) {
  constexpr const char* kUser = "/funvale/userservice/v3/user/";
  account->SetChildsAge(5.5f);
  Open();
  SelectTab("Settings");
  ASSERT_TRUE(Widget());
  // Opening the tab was enough to turn on step 4 and store it; no toggle was tapped.
  EXPECT_FLOAT_EQ(account->ChildsAge(), 4.0f);
  // The upload happens later, so the test steps until it arrives. The text is matched literally,
  // including the space after the colon, and depends on how the body is formatted.
  ASSERT_TRUE(StepUntil([&] { return Sent(kUser, R"("difficultySet": 4)") > 0; }));

  const auto current = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  ASSERT_TRUE(current);
  // Drops whatever opening the tab reported, so the counts below begin at zero.
  backendAnalytics->events.clear();
  for (int choice = 1; choice <= 2; ++choice) {
    // Choosing the language already in use is not skipped: the first choice gives one event and
    // one property, the second makes it two of each.
    Widget()->OnLanguageChosen(current->Name());
    EXPECT_EQ(std::count(backendAnalytics->events.begin(), backendAnalytics->events.end(),
                         "interface_language"),
              choice);
    // The parentheses select the constructor taking a count and a value, so this expects as many
    // equal pairs as choices made so far.
    EXPECT_EQ(remote->customProperties, (std::vector<std::pair<std::string, std::string>>(
                                            choice, {"Language", current->Name()})));
  }
  EXPECT_EQ(Quarn::Engine::Localization::Localizator::CurrentLanguage()->Name(), current->Name());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
