// The network tasks' base: the bad-connection notice once per process, the error handed on to
// the next network task, and the stage watcher's one report per stall.
#include "shell/app/loading/LoadingRemoteDataTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/Errors.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "shell/app/loading/LoadingStageWatcher.h"
#include "shell/app/loading/TroubleReporter.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Engine::Tasks::ProgressQueue;
using Rarerar::Remote::RemoteCommandErrorResult;
using RunContext = LoadingRemoteDataTask::RunContext;

class LoadingRemoteDataTaskTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    // The notice flag is static and outlives a test, so without this reset a notice shown in one
    // test would suppress it in the next.
    LoadingRemoteDataTask::ResetBadConnectionMessage();
    // All tasks of a test get this one context, and through it an error travels from task to task.
    shared = std::make_shared<NetworkTaskContext>();
    shared->LoadingTroubleReporter = std::make_shared<TroubleReporter>();
  }
  // A task whose body waits `seconds` of game time and leaves `error` in its context.
  std::shared_ptr<LoadingRemoteDataTask> Task(
      std::string name, float seconds, std::optional<RemoteCommandErrorResult> error = {},
      std::optional<RemoteCommandErrorResult>* seen = nullptr) {
    auto context = std::make_shared<LoadingRemoteDataTask::LoadingRemoteDataTaskContext>();
    context->NetworkTaskContext = shared;
    context->AllowStartOffline = [] { return true; };
    // A lambda coroutine reads its captures through the lambda object, not from its own frame, so
    // Body has to stay alive until the wait is over.
    context->Body = [seconds, error, seen](RunContext run) -> Platform::Routine {
      // Read before the wait, so `seen` holds what the task was given and not what it leaves.
      if (seen) *seen = run->CommandErrorResult;
      co_await Platform::WaitSeconds{seconds};
      // Without an error of its own the body leaves the result alone, so one handed in survives.
      if (error) run->CommandErrorResult = error;
    };
    return std::make_shared<LoadingRemoteDataTask>(std::move(name), context, 1.0f);
  }
  // Time moves on only as the test steps it, so a test subscribes first, then runs, then steps.
  void Run(const std::shared_ptr<ProgressQueue>& queue) {
    Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(queue->Process());
  }
  std::shared_ptr<NetworkTaskContext> shared;
};

TEST_F(LoadingRemoteDataTaskTest, ANullContextIsAnArgumentError) {
  try {
    LoadingRemoteDataTask task("X", nullptr, 1.0f);
    FAIL() << "no error";
  } catch (const Base::ArgumentNullException& e) {
    EXPECT_NE(e.Message().find("loadingRemoteDataTaskContext"), std::string::npos);
  }
}

// Each task passes the 10 second mark by 2 seconds and both end by about 24 s, within the 30
// stepped. Two notices were possible, and the single log line shows that the second was held back.
TEST_F(LoadingRemoteDataTaskTest, TwoSlowTasksShowOneCheckConnectionNoticePerLaunch) {
  auto queue = std::make_shared<ProgressQueue>("Loading");
  queue->Add(Task("Slow", 12.0f));
  queue->Add(Task("Slower", 12.0f));
  bool completed = false;
  queue->Completed().Subscribe([&] { completed = true; });
  Run(queue);
  StepSeconds(30.0f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(CountLog("is taking more than 10 seconds"), 1);
  EXPECT_TRUE(LoadingRemoteDataTask::BadConnectionMessageIsShowed());
}

TEST_F(LoadingRemoteDataTaskTest, ATaskDoneWithinTenSecondsLeavesNoNoticeBehind) {
  auto queue = std::make_shared<ProgressQueue>("Loading");
  queue->Add(Task("Quick", 2.0f));
  Run(queue);
  // Goes well past the 10 second mark, so a timer still running after the task ended at 2 s would
  // show up in the log.
  StepSeconds(20.0f);
  EXPECT_EQ(CountLog("is taking more than"), 0);
}

TEST_F(LoadingRemoteDataTaskTest, AnErrorIsHandedToTheNextNetworkTaskAndAFailingTaskCompletes) {
  auto queue = std::make_shared<ProgressQueue>("Loading");
  const RemoteCommandErrorResult failure{true, 500, "Settings:500"};
  std::optional<RemoteCommandErrorResult> seen;
  auto first = Task("First", 0.1f, failure);
  queue->Add(first);
  queue->Add(Task("Second", 0.1f, std::nullopt, &seen));
  bool completed = false;
  queue->Completed().Subscribe([&] { completed = true; });
  Run(queue);
  StepSeconds(1.0f);
  EXPECT_TRUE(completed) << "a network task never stops the queue";
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_EQ(seen, std::optional(failure));
  // The second body set no error, so the value found here is the first task's, passed through.
  EXPECT_EQ(shared->CommandErrorResult, std::optional(failure)) << "the second kept it";
}

TEST_F(LoadingRemoteDataTaskTest, TheStageWatcherReportsAStallOnceAndProgressRearmsIt) {
  LoadingStageWatcher watcher(10.0f);
  auto queue = std::make_shared<ProgressQueue>("Loading");
  queue->Add(Task("Settings", 60.0f));
  // The watcher learns from this event which task is running; its report names queue and task,
  // "Loading.Settings".
  queue->Started().Subscribe(
      [&](Quarn::Engine::Tasks::ProgressReportEventArgs& args) { watcher.TaskStarted(args); });
  Run(queue);
  // A watcher that repeated itself every 10 s would have reported at 10 s and 20 s, giving two
  // lines here.
  StepSeconds(25.0f);
  EXPECT_EQ(CountLog("Freeze detected in task Loading.Settings"), 1);
  watcher.ReportAction();
  // Rearmed at 25 s, the watcher is due again at about 35 s, and this step ends at 36 s.
  StepSeconds(11.0f);
  EXPECT_EQ(CountLog("Freeze detected in task Loading.Settings"), 2);
  // Rearms the watcher before disposing it, so a report would fall due at about 46 s. The task
  // runs for 60 s, so the silence comes from Dispose and not from the task's end.
  watcher.ReportAction();
  watcher.Dispose();
  StepSeconds(11.0f);
  EXPECT_EQ(CountLog("Freeze detected"), 2) << "disposed: no more reports";
}

}  // namespace
}  // namespace Velmoor::App::Testing
