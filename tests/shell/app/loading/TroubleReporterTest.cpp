// The connection-error window: throttled to one showing per 5 s of real time, one at a time,
// with the user (or device) id in its message.
#include "shell/app/loading/TroubleReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class TroubleReporterTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
  }
};

// Codes of zero and below give the connection texts, positive codes the maintenance texts. The
// table covers messages with a user id, the two checks after it those without. No fixture is
// needed, as both functions are static and work from their arguments.
TEST(TroubleReporterTexts, TitleAndMessageFollowTheErrorCode) {
  struct Case {
    int code;
    const char* title;
    const char* message;
  };
  const std::vector<Case> cases = {
      {0, "Advertise_CheckConnectionTitle", "Loading_NoConnection_UserID"},
      {-1, "Advertise_CheckConnectionTitle", "Loading_NoConnection_UserID"},
      {1, "Maintaince_CheckConnectionTitle", "Maintaince_CheckConnectionMessageWithUser"},
      {500, "Maintaince_CheckConnectionTitle", "Maintaince_CheckConnectionMessageWithUser"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TroubleReporter::GetTitleTid(c.code), c.title) << c.code;
    EXPECT_EQ(TroubleReporter::GetMessageTid(c.code, true), c.message) << c.code;
  }
  EXPECT_EQ(TroubleReporter::GetMessageTid(0, false), "Advertise_CheckConnectionMessage");
  EXPECT_EQ(TroubleReporter::GetMessageTid(7, false),
            "Maintaince_CheckConnectionMessageWithoutUser");
}

TEST_F(TroubleReporterTest, AFirstErrorWithinFiveSecondsShowsAtFivePointZeroFive) {
  TroubleReporter reporter;
  reporter.ShowConnectionError(0, "Task:0");
  reporter.ShowConnectionError(0, "Task:0");
  EXPECT_FALSE(reporter.ErrorWindowController());
  EXPECT_TRUE(reporter.HasDeferredShowing());
  // Two frames of 1/60 s short of 5 s, about 4.97 s. The next step of 0.1 s ends at about 5.07 s,
  // just past the 5.05 s at which the window is due.
  StepSeconds(5.0f - 2.0f / 60.0f);
  EXPECT_FALSE(reporter.ErrorWindowController()) << "not before 5.05 s";
  StepSeconds(0.1f);
  ASSERT_TRUE(reporter.ErrorWindowController());
  EXPECT_EQ(CountLog("Show connection error 0 Task:0"), 1) << "the two errors are one showing";
}

TEST_F(TroubleReporterTest, HidingBeforeTheDeferredShowingCancelsIt) {
  TroubleReporter reporter;
  reporter.ShowConnectionError(3, "Task:3");
  reporter.HideConnectionError();
  // Runs past 5.05 s, when the deferred showing would have come had it not been cancelled.
  StepSeconds(6.0f);
  EXPECT_FALSE(reporter.ErrorWindowController());
  EXPECT_EQ(CountLog("Show connection error"), 0);
}

TEST_F(TroubleReporterTest, WithoutAUserIdTheMessageCarriesTheDeviceId) {
  // The throttle also holds back errors in the first 5 s of the run, even for a new reporter.
  // Stepping past them first makes the window open at once.
  StepSeconds(5.0f);
  TroubleReporter reporter;
  reporter.ShowConnectionError(0, "Task:0");
  ASSERT_TRUE(reporter.ErrorWindowController());
  const auto auth = Quarn::Service::IService::Get<Rarerar::Account::AuthInfoProvider>();
  ASSERT_TRUE(reporter.ErrorWindowController()->ConfirmMessageParams);
  // Compares the whole map: the device id takes the place of the user id under the same "UserId"
  // key, and there is no other parameter.
  EXPECT_EQ(*reporter.ErrorWindowController()->ConfirmMessageParams,
            (MessageParams{{"UserId", auth->DeviceId()}}));
  EXPECT_EQ(reporter.ErrorWindowController()->ConfirmCaptionTid, "Advertise_CheckConnectionTitle");
}

TEST_F(TroubleReporterTest, RetryListenersRunBeforeTheWindowClosesAndASecondErrorWaitsForIt) {
  StepSeconds(5.0f);
  TroubleReporter reporter;
  reporter.ShowConnectionError(0, "A:0");
  // Kept here because the reporter lets go of its window on confirm, and the test still has to ask
  // it whether it is closed.
  const auto window = reporter.ErrorWindowController();
  ASSERT_TRUE(window);
  reporter.ShowConnectionError(0, "B:0");
  EXPECT_EQ(reporter.ErrorWindowController(), window) << "the open window covers the second";
  std::vector<bool> closedWhenHeard;
  // Notes the window's state at the moment the listener runs. A list of exactly one `false` shows
  // that it ran once, and before the closing.
  reporter.RetryButtonClicked().Subscribe([&] { closedWhenHeard.push_back(window->IsClosed()); });
  window->CommandConfirm();
  EXPECT_EQ(closedWhenHeard, std::vector<bool>{false});
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(reporter.ErrorWindowController());
  // Window A opened at about 5 s, so at about 10.1 s the throttle has run out and C needs no
  // deferral.
  StepSeconds(5.1f);
  reporter.ShowConnectionError(0, "C:0");
  EXPECT_TRUE(reporter.ErrorWindowController()) << "5 s after the last showing: at once";
}

TEST_F(TroubleReporterTest, ADisposedReporterIgnoresEverything) {
  StepSeconds(5.0f);
  TroubleReporter reporter;
  reporter.ShowConnectionError(0, "A:0");
  const auto window = reporter.ErrorWindowController();
  reporter.Dispose();
  // Dispose closes the open window itself; nobody has confirmed it.
  EXPECT_TRUE(window->IsClosed());
  reporter.ShowConnectionError(0, "A:0");
  EXPECT_FALSE(reporter.ErrorWindowController());
}

}  // namespace
}  // namespace Velmoor::App::Testing
