// The rate-us prompt: the custom mode's threshold, cooldowns and the "like" path; the native
// mode's request, its error codes and the store page behind the gate.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Clock.h"

#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/device/StoreReview.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/analytics/rateus/RateUsFeedbackWindow.h"
#include "shell/analytics/rateus/RateUsModeCustom.h"
#include "shell/analytics/rateus/RateUsModeFeedback.h"
#include "shell/analytics/rateus/RateUsWindowController.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "tests/shell/backend/parents/ParentsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::RateUsMode;
using Account::RateUsSettings;
using Platform::Device::RecordingStoreReview;
using RateUs::RateUsModeCustom;

// Puts a recording store review in place of the current one, so a test can read back the order of
// review calls and feed in error codes. The clock does not move by itself, so a cooldown started
// in a test stays in force until its stored date is rewritten.
class RateUsTest : public ParentsTest {
 protected:
  // Stopped: cooldowns compare with the time they were set at.
  Base::ClockOverride clock{Base::DateTime::UtcNow()};

  void SetUp() override {
    ParentsTest::SetUp();
    store = std::make_shared<RecordingStoreReview>();
    previous = Platform::Device::SetStoreReview(store);
  }
  // Undoes SetUp in reverse order. The review is set for the whole process, so without this the
  // next test would still write into this one's recorder.
  void TearDown() override {
    Platform::Device::SetStoreReview(previous);
    ParentsTest::TearDown();
  }
  // Replaces the account's whole settings object, so no earlier property survives. The default
  // entry sets neither the play-time threshold nor the cooldown, which leaves both at their own
  // defaults.
  void UseMode(RateUsMode mode, Account::JsonProperties settings = {{"any", 1}}) {
    account->rateUs = std::make_shared<RateUsSettings>(RateUsSettings{mode, std::move(settings)});
  }
  RateUsModeCustom& Custom() {
    return static_cast<RateUsModeCustom&>(*rateUs->Mode(RateUsMode::Custom));
  }
  // One finished game: the play time has to be stored before TryOpen, which uses it up, so a
  // second try does not see it again.
  void Played(int seconds) {
    rateUs->SetAdditionalData("play_time", seconds);
    rateUs->TryOpen();
  }
  double DaysToNextShow() {
    return (Custom().NextTimeToShow().Value() - Base::DateTime::UtcNow()).TotalDays();
  }

  std::shared_ptr<RecordingStoreReview> store;
  std::shared_ptr<Platform::Device::IStoreReview> previous;
};

// 59 seconds is one short of the default threshold; the tests below open the window at 60 with the
// same settings. The second TryOpen comes with no play time and shows that a missing value opens
// nothing either.
TEST_F(RateUsTest, AShortGameIsConsumedWithoutAWindow) {
  UseMode(RateUsMode::Custom);
  Played(59);
  EXPECT_FALSE(Custom().Window());
  EXPECT_TRUE(rateUs->Data().empty()) << "play_time is consumed";
  rateUs->TryOpen();
  EXPECT_FALSE(Custom().Window());
}

TEST_F(RateUsTest, ALongEnoughGameOpensTheWindowAndStartsTheCooldown) {
  struct Case {
    Account::JsonProperties settings;
    double days;
  };
  // The first case gives no cooldown and gets one day. In the second, zero days means ten minutes
  // rather than none: 10 / (24 * 60) is about 0.0069 days. The third gives no threshold, and 60
  // seconds is still enough. The tolerance of 1e-4 days is under nine seconds.
  for (const Case& c :
       {Case{{{"custom_playTimeShowSecs", 60}}, 1.0},
        Case{{{"custom_playTimeShowSecs", 60}, {"custom_nextShowTimeDays", 0}}, 10.0 / (24 * 60)},
        Case{{{"custom_nextShowTimeDays", 3}}, 3.0}}) {
    rateUs->Initialize();  // reads the settings afresh
    Custom().Reset();
    // With the clock stopped, the previous case's cooldown would never run out by itself; MinValue
    // lies in the past and lets the next window open.
    Custom().NextTimeToShow().SetValue(Base::DateTime::MinValue());
    UseMode(RateUsMode::Custom, c.settings);
    Played(60);
    ASSERT_TRUE(Custom().Window());
    EXPECT_NEAR(DaysToNextShow(), c.days, 1e-4);
    Custom().Window()->CommandBackgroundClick();
    EXPECT_FALSE(Custom().Window());
    Played(600);
    EXPECT_FALSE(Custom().Window()) << "within the cooldown";
  }
}

TEST_F(RateUsTest, DontLikeAndTheBackgroundCloseAndKeepTheCooldown) {
  UseMode(RateUsMode::Custom);
  Played(60);
  Custom().Window()->CommandCancel();
  EXPECT_FALSE(Custom().Window());
  EXPECT_FALSE(Custom().Liked().Value());
  EXPECT_NEAR(DaysToNextShow(), 1.0, 1e-4);
  EXPECT_EQ(journal.back(), "rate_us_custom_view_button_clicked dont_like");
  EXPECT_TRUE(store->Calls.empty());
}

TEST_F(RateUsTest, ALikeGoesToTheStorePromptAndLaterGamesSkipTheQuestion) {
  UseMode(RateUsMode::Custom);
  Played(60);
  Custom().Window()->CommandConfirm();
  Step(2);
  EXPECT_TRUE(Custom().Liked().Value());
  EXPECT_EQ(store->Calls, (std::vector<std::string>{"request", "launch 1"}));
  // The one-day cooldown from the first window has not run out, so it would still hold back a
  // player who had not liked the game. A second request and launch bring the calls from two to
  // four.
  Played(61);
  Step(2);
  EXPECT_FALSE(Custom().Window()) << "no own window once liked";
  EXPECT_EQ(store->Calls.size(), 4u) << "no cooldown once liked";
}

TEST_F(RateUsTest, NativeErrorsLogTheirCodeAndOpenTheStorePageOnlyBehindTheGate) {
  struct Case {
    std::deque<std::int32_t> requestErrors;
    std::deque<std::int32_t> launchErrors;
    const char* logged;
    bool storePage;
  };
  UseMode(RateUsMode::Native);
  // A queued error makes its own step fail with that code: 7 stops the request, 3 the launch. With
  // both queues empty the review succeeds. Either failure falls back to the store page, and the
  // log line tells which step it was.
  for (const Case& c : {Case{{7}, {}, "Got some error requesting PlayReviewInfo: 7", true},
                        Case{{}, {3}, "Got some error requesting review: 3", true},
                        Case{{}, {}, "Store review requested successfully!", false}}) {
    store->RequestErrors = c.requestErrors;
    store->LaunchErrors = c.launchErrors;
    ClearLog();
    // Opened addresses pile up across the cases, so each case counts from its own starting point.
    const std::size_t opened = Platform::Application::OpenedUrls().size();
    rateUs->TryOpen();
    Step(3);
    EXPECT_EQ(CountLog(c.logged), 1) << c.logged;
    EXPECT_EQ(static_cast<bool>(callParents->Gate()), c.storePage) << c.logged;
    EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened) << "nothing before the gate";
    if (c.storePage) {
      SolveGate();
      ASSERT_EQ(Platform::Application::OpenedUrls().size(), opened + 1);
      EXPECT_EQ(Platform::Application::OpenedUrls().back(), "https://store.invalid/funvale");
    }
  }
  store->RequestErrors = {5};
  rateUs->TryOpen();
  Step(3);
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  callParents->CloseParentalGate();
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened) << "a gate closed unsolved";
}

// The first try runs without settings and leaves the mode at Disable. Once Native has been taken
// up, removing the settings does not switch it back, and the last TryOpen still asks for a review.
// Two native tries with a request and a launch each make the four calls, so the first try added
// none.
TEST_F(RateUsTest, WithoutSettingsTheModeStaysAndNothingIsAsked) {
  Played(600);
  EXPECT_EQ(rateUs->CurrentMode(), RateUsMode::Disable);
  UseMode(RateUsMode::Native);
  rateUs->TryOpen();
  account->rateUs = nullptr;
  rateUs->TryOpen();
  EXPECT_EQ(rateUs->CurrentMode(), RateUsMode::Native);
  Step(2);
  EXPECT_EQ(store->Calls.size(), 4u) << "every native try requests a review";
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

// ---- the star-rating mode, against the loopback server --------------------------------------

namespace Velmoor::Rarerar::Testing {
namespace {

// Runs the star-rating mode as a plain member, not through the prompt service, while its comments
// travel through the remote service to the loopback server. The server is a member too, so it
// exists before AddServices asks for its address.
class RateUsFeedbackTest : public ParentsTest {
 protected:
  void AddServices() override {
    App::Config::Instance()->EnvConfig()->UseBackend(server.BaseUrl() + "/api/");
    remote = std::make_shared<TestRemoteService>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Remote::RemoteService>(remote);
  }
  void SetUp() override {
    ParentsTest::SetUp();
    auto auth = Quarn::Service::IService::GetOrNull<Account::AuthInfoProvider>();
    auth->SetAccessTokens(Account::AccessTokensCollection{"access-1", "id-1", 3600});
    remote->ProcessAccessTokenAsync();
    remote->ProcessCommandQueueV3Async();
  }
  // Stars are counted from 1 and the toggles from 0, so 3 switches on Stars[2]. Zero would wrap to
  // a huge index; pass 1 to 5.
  static void Choose(const Platform::Ref<RateUs::RateUsWindowGroupInformer>& group, int stars) {
    group->Stars[static_cast<std::size_t>(stars - 1)]->SetIsOn(true);
  }
  // Picks out the comment posts by the end of their path, because other requests may reach the
  // same server. Bodies are parsed anew on each call, and one that is not JSON throws.
  std::vector<nlohmann::json> Comments() const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.Requests())
      if (request.path.ends_with(kCommentPath))
        bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }

  // The reply is not awaited: the server's answer does not matter.
  static constexpr std::string_view kCommentPath = "/stat/v1/comment";
  Platform::Testing::LoopbackServer server;
  std::shared_ptr<TestRemoteService> remote;
  RateUs::RateUsModeFeedback mode;
};

TEST_F(RateUsFeedbackTest, AFirstRatingAsksTheGateThenAGoodOnePostsItsStarsAndOpensTheStore) {
  int native = 0;
  mode.Show([&] { ++native; });
  // Held separately because the mode lets go of its window on closing, and the test still has to
  // ask that window whether it is closed.
  auto window = mode.StarsWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(journal.back(), "rate_us_view");
  const auto& informer = *window->Informer();
  EXPECT_TRUE(informer.MainGroup->GameObject()->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_FALSE(informer.BadGroup->GameObject()->ActiveSelf());

  Choose(informer.MainGroup, 3);
  EXPECT_TRUE(callParents->Gate()) << "the first choice is for grown-ups";
  EXPECT_EQ(window->CurrentMode(), RateUs::RateUsWindowController::Mode::Main);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(informer.GoodGroup->Stars[static_cast<std::size_t>(i)]->IsOn(), i < 3)
        << "every group lights the chosen stars";
  // The choice of 3 waited behind the gate and takes effect now, without being made again. Three
  // stars lead to the bad group and five, chosen below, to the good one.
  SolveGate();
  EXPECT_EQ(window->CurrentMode(), RateUs::RateUsWindowController::Mode::Bad);
  EXPECT_EQ(window->StarsCount(), 3);
  EXPECT_TRUE(informer.BadGroup->GameObject()->ActiveSelf());

  Choose(informer.BadGroup, 5);
  EXPECT_FALSE(callParents->Gate()) << "later choices need no gate";
  EXPECT_EQ(window->CurrentMode(), RateUs::RateUsWindowController::Mode::Good);
  StepSeconds(0.4f);
  EXPECT_FALSE(informer.BadGroup->GameObject()->ActiveSelf());
  informer.GoodGroup->AcceptButton->OnClick().Invoke();
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(native, 1);
  EXPECT_FALSE(mode.StarsWindow());
  ASSERT_TRUE(StepUntil([&] { return !Comments().empty(); }));
  const nlohmann::json comment = Comments().front();
  EXPECT_EQ(comment["rating"], "5");
  EXPECT_EQ(comment["feedback"], "");
  EXPECT_EQ(comment["condition"], "none");
  EXPECT_TRUE(comment["session"].is_number_integer());
  EXPECT_EQ(comment["date"].get<std::string>().size(), 19u) << "yyyy-MM-dd HH:mm:ss";
  const Journal tail(journal.end() - 2, journal.end());
  EXPECT_EQ(tail, (Journal{"rate_us_store_share_submit 5", "rate_us_submit 5"}));
}

TEST_F(RateUsFeedbackTest, ABadRatingLeadsToTheCommentWindowWhoseTextIsPosted) {
  mode.Show({});
  auto window = mode.StarsWindow();
  Choose(window->Informer()->MainGroup, 2);
  SolveGate();
  // With a bad rating Accept opens the comment window instead of posting. The check of the first
  // body below would fail if a post without the text went out here.
  window->Accept();
  auto comment = mode.FeedbackWindow();
  ASSERT_TRUE(comment);
  const Journal tail(journal.end() - 2, journal.end());
  EXPECT_EQ(tail, (Journal{"rate_us_provide_feedback_view 2", "rate_us_submit 2"}))
      << "the comment window opens, then the star window closes with its rating";
  const auto& view = *comment->Informer();
  EXPECT_FALSE(view._submitButton->Interactable()) << "an empty comment cannot be sent";
  view._inputField->SetText("   ");
  EXPECT_FALSE(view._submitButton->Interactable()) << "nor only white space";
  view._inputField->SetText("More songs");
  EXPECT_TRUE(view._submitButton->Interactable());
  view._submitButton->OnClick().Invoke();
  EXPECT_TRUE(comment->IsClosed());
  EXPECT_FALSE(mode.FeedbackWindow());
  EXPECT_EQ(journal.back(), "rate_us_provide_feedback_submit 2 More songs");
  ASSERT_TRUE(StepUntil([&] { return !Comments().empty(); }));
  EXPECT_EQ(Comments().front()["rating"], "2");
  EXPECT_EQ(Comments().front()["feedback"], "More songs");
}

TEST_F(RateUsFeedbackTest, ClosingWithoutARatingReportsClosedAndCloseWindowsClosesBoth) {
  mode.Show({});
  mode.StarsWindow()->CommandClose();
  EXPECT_EQ(journal.back(), "rate_us_closed");
  EXPECT_FALSE(mode.StarsWindow());
  // The temporary data object lives until the end of the full expression, so the reference stays
  // valid for the whole call.
  EXPECT_FALSE(mode.Check(nullptr, *std::make_unique<RateUs::AdditionalData>()))
      << "never chosen by a check";
  mode.Show({});
  auto window = mode.StarsWindow();
  mode.CloseWindows();
  EXPECT_TRUE(window->IsClosed());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
