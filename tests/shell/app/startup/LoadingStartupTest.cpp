// Start-ups from the entry scene to the main menu, against the development backend and against
// no backend at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/tasks/ProgressQueue.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "platform/engine/Application.h"
#include "platform/net/HttpClient.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugFunvaleAccount.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/windows/LogoPresenter.h"
#include "shell/app/ui/windows/NeedUpdateWindow.h"
#include "shell/app/ui/windows/ProgressBarView.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Testing {
namespace {

std::vector<std::string> FinishedTasks(const std::vector<Platform::Testing::LogLine>& lines) {
  std::vector<std::string> names;
  const std::string mark = "Task Finished Loading.";
  for (const auto& line : lines)
    if (const auto at = line.message.find(mark); at != std::string::npos) {
      const std::string rest = line.message.substr(at + mark.size());
      names.push_back(rest.substr(0, rest.find(' ')));
    }
  return names;
}

// Null while no account service is registered, so the tests use it only after Launch. Looked up on
// each call, because a restart replaces the services.
std::shared_ptr<FunvaleAccount> Account() {
  return Quarn::Service::IService::GetOrNull<FunvaleAccount>();
}

TEST_F(AppStartupTest, AFirstLaunchOnlineRunsTheTwentySixTasksInOrderAndReachesTheMenu) {
  Online();
  Launch();
  ASSERT_TRUE(Loading());
  // Read right after the launch. The total is the sum of the task weights, so adding, removing or
  // reweighting a task changes this number as well as the list below.
  EXPECT_NEAR(Loading()->Queue()->QueuedTaskTotalWeight(), 57.7f, 1e-4f);
  float highest = 0.0f;
  ASSERT_TRUE(StepUntil([&] {
    // The bar does not exist in the first frames and the loading state is gone at the menu, so
    // both are checked on each pass. The highest value seen is kept, since a last reading alone
    // would miss an earlier overshoot.
    if (auto loading = Loading(); loading && loading->ProgressBar())
      highest = std::max(highest, loading->ProgressBar()->Informer()->Progress());
    return AtMenu();
  }));
  EXPECT_NE(Account()->UserId(), 0);
  EXPECT_LE(highest, 0.85f + 1e-6f) << "the bar never passes 85 % while loading";
  // The whole list is compared, so a task that is missing, doubled, renamed or moved fails the
  // test. The names are in order of finishing.
  const std::vector<std::string> expected = {"SetLanguage",
                                             "StartAnalytic",
                                             "ShowLogo",
                                             "StartWagonLoader",
                                             "StartWaitForInitialization",
                                             "StartWaitForOnBoardingCompletedIfNeeded",
                                             "StartShowUserId",
                                             "LoadSettingsAndUserData",
                                             "LoadCustomProperties",
                                             "StartUploadUserDataProcess",
                                             "ApplySaves",
                                             "LoadAccountV3Task",
                                             "InitDataServiceLayer",
                                             "LoadLocalization",
                                             "RecoverGameLanguage",
                                             "PushNotificationsRequest",
                                             "CheckApplicationVersion",
                                             "SendCampaignIdFromDynamicLink",
                                             "ReceivedDeeplink",
                                             "ReceivedPushNotifications",
                                             "SetSound",
                                             "LoadBundleManifestTask",
                                             "LoadBundlesTask",
                                             "WaitLastOnBoardingPage",
                                             "HideProgressBar",
                                             "ShowProgressBar"};
  EXPECT_EQ(FinishedTasks(LogLines()), expected);
  EXPECT_EQ(CountLog("Show connection error"), 0);
}

TEST_F(AppStartupTest, AFreshStartAgainstTheDevelopmentBackendLogsNoError) {
  Online();
  // As make run starts it: the news feed and the files too.
  server.ServeContent(ContentDir());
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  // The user update the start-up schedules goes out from the menu.
  ASSERT_TRUE(StepUntil([&] {
    // Reaching the menu is not enough here: an error from this later request would come after the
    // check if the test did not wait for it.
    for (const auto& request : server.Requests())
      if (request.path == "/funvale/userservice/v3/user/") return true;
    return false;
  }));
  // Gives the reply to that request, and whatever else the menu starts, time to be handled before
  // the log is checked for errors.
  StepSeconds(3.0f);
  EXPECT_TRUE(AtMenu());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AppStartupTest, AFirstLaunchOfflineRetriesWithoutEndBehindOneThrottledErrorWindow) {
  Launch(Unreachable());
  // Ten simulated seconds and more: the window shows, the task keeps retrying, no menu.
  ASSERT_TRUE(StepUntil(
      [&] { return Loading() && Loading()->TroubleReporter()->ErrorWindowController(); }));
  // Long enough for further failed tries after the window has appeared; the counts of one below
  // show that these neither open a second window nor repeat the notice.
  StepSeconds(25.0f);
  EXPECT_FALSE(AtMenu());
  ASSERT_TRUE(Loading());
  EXPECT_FALSE(Loading()->StartApplicationFinished());
  EXPECT_TRUE(Loading()->TroubleReporter()->ErrorWindowController()) << "the window stays up";
  EXPECT_EQ(CountLog("Show connection error"), 1) << "one window at a time";
  EXPECT_EQ(CountLog("is taking more than"), 1) << "one check-connection notice per launch";
}

TEST_F(AppStartupTest, GarbageAndServerErrorsCountAsErrorsUntilTheBackendAnswers) {
  Online();
  using Platform::Testing::ScriptedReply;
  // Three different failures in turn: a reply that is not proper HTTP, an error status, and a
  // success status whose body does not parse. The last shows that a 200 alone must not count as
  // signed in.
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Broken(ScriptedReply::Fault::Garbage), ScriptedReply::Answer(500),
                 ScriptedReply::Answer(200, "{not json")});
  Launch();
  // Waits on the server's count rather than on the app, so that the failures have been met before
  // the user id is checked to be still 0.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() >= 3; }));
  EXPECT_FALSE(AtMenu());
  EXPECT_EQ(Account()->UserId(), 0);
  // The last scripted reply would repeat: from now on the backend answers.
  server.ClearScripts();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  EXPECT_NE(Account()->UserId(), 0) << "a later try signed in";
}

TEST_F(AppStartupTest, AReturningUserWithCachedSettingsGoesOnOfflineToTheMenu) {
  Online();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  const auto userId = Account()->UserId();
  ASSERT_NE(userId, 0);
  // The offline start below depends on these stored settings, so the test stops here if the first
  // run did not keep them.
  ASSERT_TRUE(Account()->StoredServerSettings());

  // The second start cannot reach a backend at all. The equal user id therefore comes from the
  // preferences and not from a new sign-up.
  Restart(Unreachable());
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  EXPECT_EQ(Account()->UserId(), userId) << "nothing stored was lost";
}

TEST_F(AppStartupTest, ABuildBelowTheRequiredOneStopsAtTheUpdateWindowAndOpensNoOtherAddress) {
  // The content's settings with an update required for every build below 1000000.
  nlohmann::json settings =
      nlohmann::json::parse(std::ifstream(ContentDir() / "Server" / "ServerSettings.json"));
  // The limit is set far above the running build, so the check "build less than 1000000" holds and
  // an update is required.
  settings["globalPlatformSettings"]["updatePlatformSettings"] = {
      {"updateRequiredForBuildLessThan", 1000000},
      {"appUriInPlayMarket", "https://evil.example/app"}};
  const auto file = PrefsFile().parent_path() / "settings.json";
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the backend is attached to it. The content's own settings file is left as it was.
  std::ofstream(file) << settings.dump();
  server.AttachBackend(PrefsFile().parent_path() / "devserver", file, PackedBundles());
  std::vector<std::string> opened;
  // Records addresses instead of opening them, so an empty list proves that the shop command
  // opened nothing.
  ExternalLinks::Opener = [&](const std::string& url) { opened.push_back(url); };
  Launch();
  ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->NeedUpdateWindow(); }));
  // Five more seconds show that the start-up really stops at the window and does not slip through
  // to the menu behind it.
  StepSeconds(5.0f);
  EXPECT_FALSE(AtMenu());
  EXPECT_FALSE(Loading()->StartApplicationFinished());
  Loading()->NeedUpdateWindow()->CommandGoToShop();
  EXPECT_TRUE(opened.empty()) << "an address off the allow-list opens nothing";
  EXPECT_FALSE(Loading()->NeedUpdateWindow()->IsClosed()) << "the window stays";
  // The opener is static and refers to the local list, which ends with this test.
  ExternalLinks::Opener = {};
}

TEST_F(AppStartupTest, ALogoTapShowsTheProgressWindowAtOnce) {
  // No backend is needed: the logo task comes before the tasks that load settings and user data.
  Launch(Unreachable());
  ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->LogoPresenter(); }));
  EXPECT_FALSE(Loading()->ProgressBar());
  // Calls what a tap on the logo leads to. The progress bar is checked to be absent just before,
  // so its presence afterwards is due to this call.
  static_cast<LogoPresenter&>(*Loading()->LogoPresenter()).WantToExit();
  StepSeconds(0.6f);
  ASSERT_TRUE(Loading()->ProgressBar()) << "after the fade, not after the logo's time";
}

TEST_F(AppStartupTest, AnInstallLinkWithWorksheetsOpensThemAndTheLogMasksTheEmail) {
  Online();
  Launch();
  // Set after the launch has created the account but before the menu is reached, so the link tasks
  // late in the queue find it. Its parts are checked separately below: the source is stored, the
  // open mode opens the worksheets, and the e-mail is masked.
  Account()->DynamicLink().SetValue(
      "https://link.funvale.example/?source=ads&sub=spring&email=parent@example.com"
      "&open_mode=worksheets");
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  const auto menu = std::dynamic_pointer_cast<MenuState>(AppContext::SM()->CurrentState());
  EXPECT_TRUE(menu->WorksheetsOpened());
  // Checked together with the next line: the link must be logged once in masked form, so a log
  // that simply left the link out would fail.
  EXPECT_EQ(CountLog("email=***"), 1);
  EXPECT_EQ(CountLog("parent@example.com"), 0) << "no log line carries the e-mail";
  ASSERT_TRUE(Account()->LinkSourceData().Value());
  EXPECT_EQ(Account()->LinkSourceData().Value()->Source, "ads");
}

// The questionnaire as a test drives it: done when told, with the answers given.
class ScriptedQuestionnaire final : public IOnBoardingViewController {
 public:
  // The flag tells the test that the start-up has reached the questionnaire; the arguments are not
  // used.
  void Init(const OnBoardingViewInitArgs&) override { initialized = true; }
  void Show() override {}
  void Hide() override {}
  void SetProgress(float) override {}
  bool IsCompleted() const override { return completed; }
  // The age is 5 in every case and only the name varies. The name is passed on as given, blanks
  // included, so that the app's code has to decide whether it counts.
  std::map<std::string, Base::Any> CollectedData() const override {
    return {{"ChildAge", Base::Any::From(5)}, {"ChildName", Base::Any::From(name)}};
  }
  Base::Event<float>& LastPageShown() override { return lastPageShown_; }
  Base::Event<bool>& PageShown() override { return pageShown_; }
  Base::Event<>& OnHideAdditionalCanvas() override { return hideAdditionalCanvas_; }
  Base::Event<>& LastPageHidden() override { return lastPageHidden_; }
  Base::Event<>& Closed() override { return closed_; }
  void Dispose() override {}

  bool initialized = false;
  // Set by the test. Until then the start-up must stay short of the menu.
  bool completed = false;
  std::string name = "Mia";

 private:
  // The events exist because the interface returns references to them. Nothing in this class
  // raises them, so completion is seen through IsCompleted alone.
  Base::Event<float> lastPageShown_;
  Base::Event<bool> pageShown_;
  Base::Event<> hideAdditionalCanvas_;
  Base::Event<> lastPageHidden_;
  Base::Event<> closed_;
};

// An override that is always on and shows the scripted questionnaire.
class ScriptedOverride final : public Onboarding::OnBoardingOverrideBase {
 public:
  explicit ScriptedOverride(std::shared_ptr<ScriptedQuestionnaire> questionnaire)
      : questionnaire_(std::move(questionnaire)) {}
  Onboarding::OnBoardingOverrideType OverrideType() const override {
    // The same type is the key under which the test registers this override.
    return Onboarding::OnBoardingOverrideType::Youtube;
  }
  bool Repeated() const override { return false; }
  ScreenOrientation Orientation() const override { return ScreenOrientation::Landscape; }
  // Returns the same object each time, so a flag the test sets on its own pointer is seen by the
  // service as well.
  std::shared_ptr<IOnBoardingViewController> Controller() const override { return questionnaire_; }
  bool IsActive() const override { return true; }

 private:
  std::shared_ptr<ScriptedQuestionnaire> questionnaire_;
};

// One answer on the name page and its expected result: the name the account holds afterwards, and
// whether the analytics event for a shared name is logged. The label becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct AnswersCase {
  const char* label;
  std::string answered;
  std::optional<std::string> kept;
  bool shared;
};

class OnboardingAnswersTest : public AppStartupTest,
                              public ::testing::WithParamInterface<AnswersCase> {};

TEST_P(OnboardingAnswersTest, AnswersAreStoredBeforeTheMenuAndTheNameIsNotLogged) {
  const AnswersCase& c = GetParam();
  auto questionnaire = std::make_shared<ScriptedQuestionnaire>();
  questionnaire->name = c.answered;
  // Has to be set before Launch, as the start-up creates its services through it. The lambda holds
  // the questionnaire by shared pointer, so it lives as long as the hook does.
  PermanentServicesCreator::ModuleServices = [questionnaire] {
    // The analytics hub of the app's template, so that what the answers send is logged.
    using Brisola::Analytics::AnalyticService;
    AnalyticService::EnsureInstance(AnalyticService::ResourcePath);
    // The hub is registered only if its instance could be made. Without it the event counted at
    // the end would not be logged.
    if (AnalyticService::IsInstantiated())
      PermanentServicesCreator::Add<AnalyticService>(
          AnalyticService::AsService(AnalyticService::Instance()));
    PermanentServicesCreator::Add(std::make_shared<Onboarding::OnBoardingService>(
        Onboarding::OnBoardingService::PageIds{},
        Onboarding::OnBoardingService::Overrides{
            {Onboarding::OnBoardingOverrideType::Youtube,
             std::make_shared<ScriptedOverride>(questionnaire)}}));
  };
  Online();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return questionnaire->initialized; }));
  // This gives the blank cases something to lose: an empty answer must leave "Leo" in place, while
  // "Mia" replaces it.
  Account()->SetChildsName("Leo");  // a name given before, on the parents' side
  StepSeconds(3.0f);
  EXPECT_FALSE(AtMenu()) << "the hand-over waits for the questionnaire";
  // Cleared just before completion, so the counts below cover only what handling the answers logs.
  ClearLog();
  questionnaire->completed = true;
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  // The hook is static and would add this questionnaire to the start-ups of later tests.
  PermanentServicesCreator::ModuleServices = {};
  EXPECT_EQ(Account()->ChildsName(), c.kept);
  EXPECT_FLOAT_EQ(Account()->ChildsAge(), 5.0f);
  // Tells most in the "Given" case, where the name is stored and the event is sent, yet the name
  // itself must not appear in a log line.
  EXPECT_EQ(CountLog("Mia"), 0);
  // "Mia" gives one event. The empty answer and the one of only white space give none, as no name
  // was shared.
  EXPECT_EQ(CountLog("client_user_shared_child_name_ob_telvane"), c.shared ? 1 : 0);
}

// The "Blank" answer is a space, a tab and a space. It is not an empty string, so a plain test for
// emptiness would store it over "Leo".
INSTANTIATE_TEST_SUITE_P(Names, OnboardingAnswersTest,
                         ::testing::Values(AnswersCase{"Given", "Mia", "Mia", true},
                                           // A name page left blank gives no name.
                                           AnswersCase{"Empty", "", "Leo", false},
                                           AnswersCase{"Blank", " \t ", "Leo", false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Velmoor::App::Testing

namespace Velmoor::App::Testing {
namespace {

// The debug menu's "Em. connection timeout" at the menu, against the development backend's test
// gateway (which answers later than the client waits) and against one that never answers.
class SlowGatewayTest : public AppStartupTest, public ::testing::WithParamInterface<bool> {};

// The parameter picks the gateway: true scripts a reply that never comes, false leaves the
// development backend's own late answer. Both must end in the same log line and the same number of
// tries.
TEST_P(SlowGatewayTest, TheTimeOutIsLoggedAndTheMenuRunsOn) {
  const bool silent = GetParam();
  Online();
  if (silent)
    server.Script("GET", "/gate/too_long_time_response",
                  {Platform::Testing::ScriptedReply::Broken(
                      Platform::Testing::ScriptedReply::Fault::Silence)});
  // Comes before Launch, so that the debug menu is there when the start-up has finished.
  UseDebugButtons(true);
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  Platform::Net::HttpClientOptions options = Platform::Net::HttpClient::Current().Options();
  // Shortened only after the menu is reached. The downloads of the start-up run with the normal
  // limit, which 300 ms might cut off. The options are a copy, so the change takes effect through
  // SetOptions.
  options.timeout = std::chrono::milliseconds(300);
  Platform::Net::HttpClient::Current().SetOptions(options);
  const auto menu = Quarn::Service::IService::Get<DebugMenuController>();
  std::shared_ptr<DebugButtonController> button;
  for (const auto& control : menu->Groups().at("Test")->Controls) {
    // The title is refreshed before it is read, because the button is found by its displayed text.
    control->UpdateTitle();
    if (control->Text->Value() == "Em. connection timeout")
      button = std::dynamic_pointer_cast<DebugButtonController>(control);
  }
  ASSERT_TRUE(button);
  ClearLog();
  button->HandleButtonClick();

  // A time-out of either kind: on connecting or on the whole transfer.
  const std::string line = "RemoteCommandConnectionTimeout " + server.BaseUrl() +
                           "/gate/too_long_time_response finished with error=";
  ASSERT_TRUE(StepUntil([&] { return CountLog(line, Platform::LogType::Error) > 0; }));
  // The line ends in "error=", so "error=TimedOut" does not match inside
  // "error=ConnectionTimedOut". Each logged line counts in one of the two terms, and the sum of 1
  // means a single error was logged.
  EXPECT_EQ(CountLog(line + "TimedOut") + CountLog(line + "ConnectionTimedOut"), 1);
  int attempts = 0;
  for (const auto& request : server.Requests())
    if (request.path == "/gate/too_long_time_response") ++attempts;
  // Two requests but one error line: the probe is tried once more after the first time-out, and
  // only the final result is logged.
  EXPECT_EQ(attempts, 2);
  StepSeconds(1.0f);
  EXPECT_TRUE(AtMenu());
  EXPECT_EQ(CountLog("Show connection error"), 0) << "a debug probe is no trouble to report";
}

INSTANTIATE_TEST_SUITE_P(Gateways, SlowGatewayTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           // Names the two runs after their gateway instead of by index.
                           return std::string(info.param ? "Silent" : "DevelopmentBackend");
                         });

TEST_F(AppStartupTest, DeleteUserSendsTheDeletionWithTheTokensAndResetsOnlyOnTheReply) {
  Online();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  const std::int64_t user = Account()->UserId();
  ASSERT_NE(user, 0);
  // Drops the start-up's requests, so the loop below looks only at what the deletion sends.
  server.ClearRequests();
  Quarn::Service::IService::Get<DebugFunvaleAccount>()->ConfirmDeleteUser();
  // Checked before any further frame is stepped, so the reply cannot have been handled yet.
  EXPECT_NE(Account()->UserId(), 0) << "nothing is reset before the backend is asked";
  // The quit request marks the end of the deletion, so the server has been asked by the time its
  // requests are searched.
  ASSERT_TRUE(StepUntil([&] { return Platform::Application::QuitRequested(); }));
  bool sent = false;
  for (const auto& request : server.Requests())
    if (request.path.ends_with("/userservice/api/v2/user/deactivate")) {
      sent = true;
      // Fails only if both headers are missing or empty; one token is enough. A missing header is
      // read as an empty string.
      EXPECT_FALSE(request.Header("x-jwt-token").value_or("").empty() &&
                   request.Header("x-brisola-access-token").value_or("").empty())
          << "the deletion carries the account's token";
    }
  // Needed because the header check sits inside the loop and would pass unnoticed if no deletion
  // had been sent.
  EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace Velmoor::App::Testing

namespace Velmoor::App::Testing {
namespace {

TEST_F(AppStartupTest, ASilentBackendIsGivenUpOnAndTriedAgain) {
  Online();
  using Platform::Testing::ScriptedReply;
  // The server takes the sign-up but sends no answer, so only the client's own time limit can end
  // this try.
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Broken(ScriptedReply::Fault::Silence)});
  Launch();
  // Counts afresh on each call from the server's record, so it can serve as a wait condition and
  // as a final check.
  const auto signUps = [&] {
    int count = 0;
    for (const auto& request : server.Requests())
      if (request.path == "/auth/v3/guestSignUp") ++count;
    return count;
  };
  ASSERT_TRUE(StepUntil([&] { return signUps() >= 1; }));
  EXPECT_FALSE(AtMenu());
  // Later tries are answered; the silent one is abandoned first.
  server.ClearScripts();
  // Twice the default limit, as the silent try has to run into its time-out before the rest of the
  // start-up can go on.
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 240.0));
  // One sign-up for the silent try and at least one more that was answered.
  EXPECT_GE(signUps(), 2);
  EXPECT_NE(Account()->UserId(), 0);
}

}  // namespace
}  // namespace Velmoor::App::Testing
