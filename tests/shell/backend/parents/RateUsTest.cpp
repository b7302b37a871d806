// The rate-us prompt: the custom mode's threshold, cooldowns and the "like" path; the native
// mode's request, its error codes and the store page behind the gate.
#include <gtest/gtest.h>

#include "base/Clock.h"

#include "platform/device/StoreReview.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/rateus/RateUsModeCustom.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::RateUsMode;
using Account::RateUsSettings;
using Platform::Device::RecordingStoreReview;
using RateUs::RateUsModeCustom;

class RateUsTest : public ParentsTest {
 protected:
  // Stopped: cooldowns compare with the time they were set at.
  Base::ClockOverride clock{Base::DateTime::UtcNow()};

  void SetUp() override {
    ParentsTest::SetUp();
    store = std::make_shared<RecordingStoreReview>();
    previous = Platform::Device::SetStoreReview(store);
  }
  void TearDown() override {
    Platform::Device::SetStoreReview(previous);
    ParentsTest::TearDown();
  }
  void UseMode(RateUsMode mode, Account::JsonProperties settings = {{"any", 1}}) {
    account->rateUs = std::make_shared<RateUsSettings>(RateUsSettings{mode, std::move(settings)});
  }
  RateUsModeCustom& Custom() {
    return static_cast<RateUsModeCustom&>(*rateUs->Mode(RateUsMode::Custom));
  }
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
  for (const Case& c :
       {Case{{{"custom_playTimeShowSecs", 60}}, 1.0},
        Case{{{"custom_playTimeShowSecs", 60}, {"custom_nextShowTimeDays", 0}}, 10.0 / (24 * 60)},
        Case{{{"custom_nextShowTimeDays", 3}}, 3.0}}) {
    rateUs->Initialize();  // reads the settings afresh
    Custom().Reset();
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
  for (const Case& c : {Case{{7}, {}, "Got some error requesting PlayReviewInfo: 7", true},
                        Case{{}, {3}, "Got some error requesting review: 3", true},
                        Case{{}, {}, "Store review requested successfully!", false}}) {
    store->RequestErrors = c.requestErrors;
    store->LaunchErrors = c.launchErrors;
    ClearLog();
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
