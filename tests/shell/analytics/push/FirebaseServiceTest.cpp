// The messaging service: readiness on the main thread, analytics parameters, remote
// configuration, dynamic links, the push-request decision and incoming messages.
#include "shell/analytics/push/FirebaseService.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/device/DeviceBuild.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "tests/shell/analytics/push/PushCrmFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Velmoor::Rarerar::Firebase::FirebaseService;
using Velmoor::Rarerar::Firebase::PushRequestSource;
using Velmoor::Rarerar::ScheduledActions::NotificationAction;
using Data = std::vector<std::pair<std::string, std::string>>;

// Each test starts its run with MakeAll, and nearly all of them then call MakeReady where the
// service has to be ready. The mobile SDK is a recording fake, so the checks read the calls it
// received.
class FirebaseServiceTest : public PushCrmTest {};

TEST_F(FirebaseServiceTest, TheReadinessAnswerIsTakenOnTheMainThread) {
  MakeAll();
  // The handler notes the thread it runs on, and the test compares that with its own thread, which
  // drives the frames.
  std::thread::id raisedOn;
  auto subscription = firebase->OnFirebaseInitialized().Subscribe(
      [&raisedOn] { raisedOn = std::this_thread::get_id(); });
  std::thread worker(
      [this] { mobile->CompleteDependencyCheck(Platform::Sdk::DependencyStatus::Available); });
  // Joining first means the check has certainly completed, so the false below shows the answer
  // waiting for a frame and not a slow worker.
  worker.join();
  EXPECT_FALSE(firebase->IsReady());  // not before the main thread's next frame
  ASSERT_TRUE(StepUntil([this] { return firebase->IsReady(); }));
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
  // Becoming ready starts one fetch of the remote configuration.
  EXPECT_EQ(mobile->CallsOf("FetchAsync").size(), 1u);
  subscription.Dispose();
}

TEST_F(FirebaseServiceTest, AFailedCheckLeavesTheServiceNotReady) {
  MakeAll();
  std::thread worker([this] {
    mobile->CompleteDependencyCheck(Platform::Sdk::DependencyStatus::UnavailableUpdating);
  });
  worker.join();
  // Three frames give the main thread time to take the answer; without them a false here would
  // prove nothing.
  Step(3);
  EXPECT_FALSE(firebase->IsReady());
  EXPECT_TRUE(ExpectLog("Firebase. Could not resolve all Firebase dependencies: "));
  // An unready service refuses even the onboarding source, which is otherwise the least restricted
  // one, and logs why.
  EXPECT_FALSE(firebase->ShowPushRequestIfNeeded(PushRequestSource::OnBoarding, false));
  EXPECT_TRUE(ExpectLog("Messaging _firebase == null"));
}

TEST_F(FirebaseServiceTest, ParametersReachTheSdkTypedAndABooleanAsOneOrZero) {
  MakeAll();
  firebase->LogEvent("Early", nullptr);  // waits for readiness, retried each second
  MakeReady();
  // Readiness alone does not flush the waiting event; the next one-second retry does, hence the
  // Advance before it is seen.
  EXPECT_TRUE(mobile->CallsOf("LogEvent").empty());
  Advance(1.0);
  ASSERT_EQ(mobile->CallsOf("LogEvent").size(), 1u);
  // One value of each kind. 1 << 40 does not fit in 32 bits, so a narrowed integer would show up,
  // and 0.5 is exact in binary, so float and double compare equal. The empty value is sent as the
  // string "null".
  firebase->LogEvent("Typed", MakeProperties({{"yes", true},
                                              {"no", false},
                                              {"count", 3},
                                              {"big", std::int64_t{1} << 40},
                                              {"share", 0.5f},
                                              {"name", std::string("x")},
                                              {"missing", std::monostate{}}}));
  // The list still holds "Early" at index 0, so the typed event is index 1.
  const auto calls = mobile->CallsOf("LogEvent");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1]["name"], "Typed");
  EXPECT_EQ(calls[1]["parameters"], (nlohmann::ordered_json{{"yes", 1},
                                                            {"no", 0},
                                                            {"count", 3},
                                                            {"big", std::int64_t{1} << 40},
                                                            {"share", 0.5},
                                                            {"name", "x"},
                                                            {"missing", "null"}}));
  EXPECT_TRUE(ExpectLog("Firebase analytics. Event created Typed [{yes=1},{no=0},{count=3}"));
}

TEST_F(FirebaseServiceTest, RemoteConfigurationGivesTheEnabledLanguages) {
  // The name after "EnableLanguage_" becomes the key, a text "false" counts as false, and "Other"
  // lacks the prefix and is left out.
  mobile->RemoteConfig = {
      {"EnableLanguage_German", true}, {"EnableLanguage_French", "false"}, {"Other", true}};
  MakeAll();
  int fetched = 0;
  auto subscription = firebase->OnNewConfigFetched().Subscribe([&fetched] { ++fetched; });
  MakeReady();
  // Fetch and activation are two separate SDK steps. The activation is requested after a
  // successful fetch, so they have to be completed in this order.
  ASSERT_TRUE(mobile->CompleteFetch(true));
  ASSERT_TRUE(mobile->CompleteActivation(true));
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(firebase->GetLocalizationsConfig(),
            (std::map<std::string, bool>{{"French", false}, {"German", true}}));
  subscription.Dispose();
}

TEST_F(FirebaseServiceTest, AFailedFetchKeepsTheActiveValues) {
  MakeAll();
  MakeReady();
  // The fetch itself completes with true, but its result carries the status Failure. The service
  // has to look at the status, and then does not activate anything.
  mobile->FetchResult.Status = Platform::Sdk::LastFetchStatus::Failure;
  ASSERT_TRUE(mobile->CompleteFetch(true));
  EXPECT_TRUE(ExpectLog("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  EXPECT_TRUE(mobile->CallsOf("ActivateAsync").empty());
}

TEST_F(FirebaseServiceTest, DynamicLinksScheduleInTheFixedKeyOrder) {
  MakeAll();
  mobile->RaiseDynamicLink(
      "https://links.example/?open_wagon=Dino%20Park&open_mode=classroom&open_news=&sub=7");
  // The link names the wagon before the mode, yet the mode comes out first. "%20" is decoded to a
  // space, the empty open_news is dropped, and "sub" is no action.
  EXPECT_EQ(actions->GetActions(), (std::vector<NotificationAction>{{"open_mode", "classroom"},
                                                                    {"open_wagon", "Dino Park"}}));
  EXPECT_TRUE(account->dynamicLink.empty());  // stored only once the SDK is ready
  MakeReady();
  mobile->RaiseDynamicLink("https://links.example/?open_island=Math:3&email=parent@example.com");
  EXPECT_EQ(actions->GetActions().back(), (NotificationAction{"open_island", "Math:3"}));
  // The account keeps the whole link, address included, while the loop below makes sure that the
  // address does not reach the log.
  EXPECT_EQ(account->dynamicLink,
            "https://links.example/?open_island=Math:3&email=parent@example.com");
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find("parent@example.com"), std::string::npos) << line.message;
}

TEST_F(FirebaseServiceTest, AFreshInstallAsksAtLoadingWithoutThePrePromptOncePerRun) {
  MakeAll();
  MakeReady();
  // The return value tells whether the user is asked. Asking also sets the prompted flag and
  // subscribes the message handler.
  EXPECT_TRUE(firebase->ShowPushRequestIfNeeded(PushRequestSource::Loading, false));
  EXPECT_TRUE(FirebaseService::PushNotificationPrompted());
  EXPECT_TRUE(FirebaseService::MessagingInitialized());
  EXPECT_EQ(mobile->CallsOf("SubscribeMessageReceived").size(), 1u);
  // Onboarding is not bound to session numbers, so the refusal here comes from the request already
  // made in this run.
  EXPECT_FALSE(firebase->ShowPushRequestIfNeeded(PushRequestSource::OnBoarding, false));
  // The try waits for its result.
  NewBrisolaAnalyticTracker::TrackPushRequestTry();
  const auto tried = Queued("push_notification_consent_clicked");
  ASSERT_TRUE(tried.has_value());
  EXPECT_EQ((*tried)->Properties->at(0), (std::pair<std::string, std::string>{"place", "Loading"}));
  EXPECT_EQ((*tried)->Properties->at(1),
            (std::pair<std::string, std::string>{"abtest", "Loading"}));
}

// MakeAll is session 1 and each Restart adds one. Sessions 2 to 4 ask; with the pre-prompt shown
// in session 4, sessions 5 and 6 stay quiet and session 7 asks again, since 4 + 3 = 7.
TEST_F(FirebaseServiceTest, APrePromptClosedInTheFourthSessionAsksAgainInTheSeventh) {
  MakeAll();
  for (int session = 2; session <= 7; ++session) {
    Restart();
    MakeReady();
    ASSERT_EQ(hub->SessionCounter().Value(), session);
    const bool asked = firebase->ShowPushRequestIfNeeded(PushRequestSource::MainMenu, false);
    EXPECT_EQ(asked, session <= 4 || session == 7) << "session " << session;
    // The user cancelled the pre-prompt of the fourth session: the preference stays 0.
    if (session == 4) account->pushShown = 4;
    // Asking stores the prompted flag, which would silence the sessions that follow. Clearing it
    // leaves the session gap as the one thing under test.
    FirebaseService::StorePushNotificationPrompted(false);
  }
  // Onboarding asks whenever nothing else holds it back.
  Restart();
  MakeReady();
  // This restart is session 8, so the pre-prompt counts as shown in the current session. A gap of
  // zero would hold back the main menu, but not onboarding.
  account->pushShown = 8;
  EXPECT_TRUE(firebase->ShowPushRequestIfNeeded(PushRequestSource::OnBoarding, false));
}

TEST_F(FirebaseServiceTest, AStoredTokenOrAnEarlierPromptMeansNoRequest) {
  // The token is stored before the services start, as it would be after an earlier run.
  account->token = "stored";
  MakeAll();
  MakeReady();
  for (const auto source : {PushRequestSource::OnBoarding, PushRequestSource::MainMenu,
                            PushRequestSource::Loading, PushRequestSource::Tutorial})
    EXPECT_FALSE(firebase->ShowPushRequestIfNeeded(source, false));
  // The token's text must stay out of the log as well.
  for (const auto& line : LogLines()) EXPECT_EQ(line.message.find("stored"), std::string::npos);
}

TEST_F(FirebaseServiceTest, ADeniedPermissionAfterThePromptStopsBeforeTheMessagingHandlers) {
  // From Android API level 33 notifications need a runtime permission; the fixture's default of 30
  // would skip that path.
  Platform::Device::DeviceBuild::SetApiLevel(33);
  // The stored flag says the user has already been prompted, and the permission is still not
  // granted.
  FirebaseService::StorePushNotificationPrompted(true);
  MakeAll();
  MakeReady();
  firebase->SubscribeToEvents();
  EXPECT_TRUE(mobile->CallsOf("SubscribeMessageReceived").empty());
  // The system dialog is not raised a second time either.
  EXPECT_TRUE(permissions->Requests.empty());
}

TEST_F(FirebaseServiceTest, TheSystemRequestHooksUpWhateverTheAnswer) {
  Platform::Device::DeviceBuild::SetApiLevel(33);
  MakeAll();
  MakeReady();
  firebase->SubscribeToEvents();
  // The answer to the permission request may take some frames, so frames run until the
  // subscription appears.
  StepUntil([this] { return !mobile->CallsOf("SubscribeMessageReceived").empty(); });
  EXPECT_EQ(permissions->Requests,
            (std::vector<std::string>{FirebaseService::PostNotificationsPermission}));
  // The permissions fake answers with a denial, yet the handlers are subscribed and the prompt
  // counts as made.
  EXPECT_TRUE(ExpectLog("Notifications denied by user"));
  EXPECT_TRUE(FirebaseService::PushNotificationPrompted());
  // A token is stored and reported, never logged.
  mobile->RaiseToken("secret-push-token");
  EXPECT_EQ(account->token, "secret-push-token");
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find("secret-push-token"), std::string::npos) << line.message;
}

TEST_F(FirebaseServiceTest, TwoMessagesWithinASecondAreParsedOnceButBothDelivered) {
  MakeAll();
  MakeReady();
  // The second field marks the message as opened from a notification, which its actions need in
  // order to be parsed.
  const auto message = [](const std::string& id, const std::string& actionsText) {
    return Platform::Sdk::PushMessage{"m-" + id, true,
                                      Data{{"es_interaction_id", id}, {"actions", actionsText}}};
  };
  firebase->OnMessageReceived(message("i-1", "open_news=1"));
  Advance(0.5);
  // Half a second after the first message the actions are skipped, so "1" stays scheduled, but the
  // delivery is still reported, giving two.
  firebase->OnMessageReceived(message("i-2", "open_news=2"));
  EXPECT_EQ(actions->GetActions(), (std::vector<NotificationAction>{{"open_news", "1"}}));
  EXPECT_EQ(CountQueued("client_user_push_delivered_telvane"), 2u);
  // Now 1.5 seconds have passed since the first message, so parsing is open again, and the new
  // action replaces the old one instead of joining it.
  Advance(1.0);
  firebase->OnMessageReceived(message("i-3", "open_news=3"));
  EXPECT_EQ(actions->GetActions(), (std::vector<NotificationAction>{{"open_news", "3"}}));
  // Without data nothing happens; a message not opened from a notification is not parsed.
  firebase->OnMessageReceived({"m-4", true, std::nullopt});
  // The wait clears the one-second limit, so the false flag alone keeps "open_news=5" from being
  // parsed.
  Advance(1.5);
  firebase->OnMessageReceived({"m-5", false, Data{{"actions", "open_news=5"}}});
  EXPECT_EQ(actions->GetActions(), (std::vector<NotificationAction>{{"open_news", "3"}}));
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
