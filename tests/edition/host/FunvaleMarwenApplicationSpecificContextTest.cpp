// The host bridge's own rules: the save upload at most once per threshold, measured from the
// last upload, and the connection-error window whose retry runs every back-out action once, in
// the order they were given.

#include "edition/host/FunvaleMarwenApplicationSpecificContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::FV::Marwen {
namespace {

using namespace std::chrono_literals;

class FunvaleMarwenApplicationSpecificContextTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    host = std::make_shared<FunvaleMarwenApplicationSpecificContext>();
    host->SetClock([this] { return now; });
    host->SetUploader([this] { ++uploads; });
  }
  void TearDown() override {
    if (!host->IsDisposed()) host->Dispose();
    host.reset();
    ShellAppTest::TearDown();
  }

  std::chrono::steady_clock::time_point now{};
  int uploads = 0;
  std::shared_ptr<FunvaleMarwenApplicationSpecificContext> host;
};

TEST_F(FunvaleMarwenApplicationSpecificContextTest, UploadsAtMostOncePerThreshold) {
  struct Step {
    std::chrono::milliseconds after;
    std::int64_t threshold;
    int uploads;
  };
  // Measured from the host's creation, then from each upload.
  const std::vector<Step> steps = {
      {5s, 20000, 0},       // a level completed 5 s in
      {16s, 20000, 1},      // 21 s in: more than 20 s
      {10s, 20000, 1},      // 10 s after that upload
      {10ms, 0, 2},         // home: always, once any time passed
      {20000ms, 20000, 2},  // exactly 20 s is not more
      {1ms, 20000, 3},
  };
  for (const Step& step : steps) {
    now += step.after;
    host->SaveProgressToServerIfNeeded(step.threshold);
    EXPECT_EQ(uploads, step.uploads) << step.after.count() << " ms, " << step.threshold;
  }
}

TEST_F(FunvaleMarwenApplicationSpecificContextTest, RetryRunsEveryBackOutOnceInOrder) {
  std::vector<std::string> ran;
  host->OpenTroubleReporter("", [&] { ran.push_back("section"); });
  const auto window = host->TroubleReporter()->ErrorWindowController();
  ASSERT_TRUE(window) << "no report is dropped for coming too soon";
  host->OpenTroubleReporter("", [&] { ran.push_back("level"); });
  EXPECT_EQ(host->TroubleReporter()->ErrorWindowController(), window) << "one window";
  window->CommandConfirm();
  EXPECT_EQ(ran, (std::vector<std::string>{"section", "level"}));
  EXPECT_TRUE(window->IsClosed());

  // The handlers went with the retry: a new error's retry runs only its own.
  host->OpenTroubleReporter("", [&] { ran.push_back("game"); });
  ASSERT_TRUE(host->TroubleReporter()->ErrorWindowController());
  host->TroubleReporter()->ErrorWindowController()->CommandConfirm();
  EXPECT_EQ(ran, (std::vector<std::string>{"section", "level", "game"}));
}

TEST_F(FunvaleMarwenApplicationSpecificContextTest, ADisposedHostShowsNothing) {
  bool ran = false;
  host->Dispose();
  host->OpenTroubleReporter("", [&] { ran = true; });
  EXPECT_FALSE(host->TroubleReporter()->ErrorWindowController());
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Velmoor::FV::Marwen
