// The weighted progress queue: the order of its events and log lines, weighted progress, tasks
// added while it runs, failing steps, durations and nested full names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "framework/core/tasks/SimpleActionTask.h"
#include "framework/core/tasks/SimpleIEnumeratorTask.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Engine::Tasks::ProgressQueue;
using Engine::Tasks::ProgressReportEventArgs;
using Engine::Tasks::ProgressTaskBase;
using Engine::Tasks::SimpleActionTask;
using Engine::Tasks::SimpleIEnumeratorTask;

// The frame number in front lets the expected lists pin down the timing of an event as well as its
// order.
void Note(const std::string& what) {
  Journal().push_back(std::to_string(Platform::Time::FrameCount()) + " " + what);
}

// Reports each progress value in its own frame, then completes or not.
class ScriptedStep : public ProgressTaskBase {
 public:
  ScriptedStep(std::string name, float weight, std::vector<float> progress, bool completes = true)
      : ProgressTaskBase(std::move(name), weight),
        progress_(std::move(progress)),
        completes_(completes) {}

  // Raises progress from outside the routine, so a test can report between two polls.
  void Report(float progress) { InvokeProgressChanged(progress); }

 protected:
  Platform::Routine Body() override {
    for (float p : progress_) {
      InvokeProgressChanged(p);
      co_await Platform::NextFrame{};
    }
    // Ending with false is how a step fails: the body ends normally, but the task does not count
    // as completed. With an empty progress list this is reached without waiting a frame.
    SetIsCompleted(completes_);
  }

 private:
  std::vector<float> progress_;
  bool completes_;
};

class ProgressQueueTest : public RuntimeTest {
 protected:
  // Journals the queue's events (and, with logs, the engine's log lines) with their frame.
  void Watch(ProgressQueue& queue, bool logs = false) {
    queue.ProgressChanged().Subscribe([](float p) { Note(Base::Format("progress {0}", p)); });
    auto name = [](ProgressReportEventArgs& a) {
      // Gives both the plain and the full name, such as "A Q.A". The tasks behind the events must
      // derive from ProgressTaskBase, because the cast result is used directly.
      return dynamic_cast<ProgressTaskBase*>(a.Task)->Name + " " + a.FullName;
    };
    queue.Started().Subscribe([name](ProgressReportEventArgs& a) { Note("started " + name(a)); });
    queue.Finished().Subscribe([name](ProgressReportEventArgs& a) { Note("finished " + name(a)); });
    queue.Failed().Subscribe([name](ProgressReportEventArgs& a) { Note("failed " + name(a)); });
    queue.Completed().Subscribe([] { Note("completed"); });
    if (logs) {
      // The engine's log event is global and outlives the test, so this subscription is kept for
      // TearDown to end.
      logSubscription_ = Platform::Debug::MessageLogged().Subscribe(
          [](const std::string& message, const std::string&, Platform::LogType) {
            // Cuts off the prefix up to the first "] ", so that expected lines hold the bare
            // message.
            Note("log " + message.substr(message.find("] ") + 2));
          });
    }
  }
  void TearDown() override {
    // Ended before the engine is torn down, so log lines written during teardown no longer reach
    // the journal.
    logSubscription_.Dispose();
    RuntimeTest::TearDown();
  }
  void Run(const std::shared_ptr<ProgressTaskBase>& task) {
    MakeRunner()->StartCoroutine(task->Process());
  }
  // Reads the values back from the journal in order: "2 progress 0.625" gives 0.625, as 9 is the
  // length of "progress ". Watch() must have been called before the run.
  std::vector<float> Progress() const {
    std::vector<float> values;
    for (const std::string& line : Journal()) {
      if (auto at = line.find("progress "); at != std::string::npos) {
        values.push_back(std::stof(line.substr(at + 9)));
      }
    }
    return values;
  }
  Base::Subscription logSubscription_;
};

TEST_F(ProgressQueueTest, RaisesItsEventsInTheStatedOrder) {
  auto queue = std::make_shared<ProgressQueue>("Q");
  queue->Add(std::make_shared<SimpleActionTask>("A", [] { Note("callback"); }));
  Watch(*queue, true);
  Run(queue);
  Step(3);
  // The queue starts in frame 0 and its task one frame later. The first "progress 1" comes from A
  // finishing, the second from the queue itself, whose Completed comes before its final progress
  // and Finished.
  const std::vector<std::string> expected = {
      "0 progress 0",     "0 started Q Q",         "0 log Queue start", "1 log Subtask A start",
      "1 progress 0",     "1 started A Q.A",       "2 callback",        "2 progress 1",
      "2 finished A Q.A", "2 log Queue completed", "2 completed",       "2 progress 1",
      "2 finished Q Q"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_TRUE(queue->IsCompleted());
}

TEST_F(ProgressQueueTest, EmptyQueueCompletesInItsFirstStep) {
  auto queue = std::make_shared<ProgressQueue>("Empty");
  Watch(*queue, true);
  Run(queue);
  // No Step() is needed: starting the coroutine polls it at once, and with no tasks there is
  // nothing to wait for.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"0 progress 0", "0 started Empty Empty", "0 log Queue start",
                                      "0 log Queue completed", "0 completed", "0 progress 1",
                                      "0 finished Empty Empty"}));
  EXPECT_TRUE(queue->IsCompleted());
}

TEST_F(ProgressQueueTest, WeighsTheProgressOfItsSteps) {
  auto queue = std::make_shared<ProgressQueue>("Q");
  queue->Add(std::make_shared<ScriptedStep>("one", 1.0f, std::vector<float>{}));
  queue->Add(std::make_shared<ScriptedStep>("two", 3.0f, std::vector<float>{0.5f}));
  Watch(*queue);
  Run(queue);
  Step(5);
  // The total weight is 1 + 3 = 4. After the queue's own 0, step one gives 0 and 1/4 = 0.25; step
  // two gives 0.25 at its start, (1 + 3 * 0.5) / 4 = 0.625 halfway and 1 at its end. The last 1 is
  // the queue's own.
  const std::vector<float> expected = {0.0f, 0.0f, 0.25f, 0.25f, 0.625f, 1.0f, 1.0f};
  EXPECT_EQ(Progress(), expected);
  EXPECT_FLOAT_EQ(queue->QueuedTaskTotalWeight(), 4.0f);
}

TEST_F(ProgressQueueTest, TaskAddedWhileRunningRunsInTurnAndRaisesTheTotalWeight) {
  auto queue = std::make_shared<ProgressQueue>("Q");
  auto first = std::make_shared<ScriptedStep>("first", 1.0f, std::vector<float>{0.8f});
  queue->Add(first);
  Watch(*queue);
  Run(queue);
  Step(1);  // first reported 0.8 and runs on
  queue->Add(std::make_shared<ScriptedStep>("late", 3.0f, std::vector<float>{}));
  // first is waiting for its next frame, so it is still the running step. Its 0.9 now counts
  // against a total weight of 1 + 3 = 4, giving 0.225 after 0.8.
  first->Report(0.9f);
  Step(5);
  const std::vector<float> progress = Progress();
  // Stops the test here if values are missing, since the indexing below does not check bounds.
  ASSERT_GE(progress.size(), 4u);
  EXPECT_FLOAT_EQ(progress[2], 0.8f);
  EXPECT_FLOAT_EQ(progress[3], 0.9f / 4.0f);  // the overall progress went down
  EXPECT_TRUE(queue->IsCompleted());
  // first reports in frame 1 and ends in frame 2; the queue starts the next task one frame after
  // that.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "3 started late Q.late"),
            Journal().end());
}

TEST_F(ProgressQueueTest, StepThatDoesNotCompleteStopsTheQueueAndReportsTheFailure) {
  auto queue = std::make_shared<ProgressQueue>("Q");
  auto later = std::make_shared<ScriptedStep>("later", 1.0f, std::vector<float>{});
  queue->Add(std::make_shared<ScriptedStep>("ok", 1.0f, std::vector<float>{}));
  queue->Add(std::make_shared<ScriptedStep>("bad", 1.0f, std::vector<float>{}, false));
  queue->Add(later);
  bool laterStarted = false;
  // Subscribed on the step itself, so a start would be noticed even if the queue did not pass it
  // on.
  later->Started().Subscribe([&](ProgressReportEventArgs&) { laterStarted = true; });
  Watch(*queue);
  Run(queue);
  Step(6);
  std::vector<std::string> outcome;
  for (const std::string& line : Journal()) {
    if (line.find("failed") != std::string::npos || line.find("completed") != std::string::npos ||
        line.find("finished") != std::string::npos) {
      // Drops the frame number, so only the order of the outcomes is compared.
      outcome.push_back(line.substr(line.find(' ') + 1));
    }
  }
  // Finished follows Failed for the step and for the queue: it marks the end, not success. The
  // queue raises no "completed" line, and the step after the bad one leaves no trace.
  EXPECT_EQ(outcome,
            (std::vector<std::string>{"finished ok Q.ok", "failed bad Q.bad", "finished bad Q.bad",
                                      "failed Q Q", "finished Q Q"}));
  EXPECT_FALSE(laterStarted);
  EXPECT_FALSE(queue->IsCompleted());
  // The failure is logged once, for the step; the queue adds no such line of its own.
  EXPECT_EQ(CountLog("not completed"), 1);
  EXPECT_EQ(CountLog("Subtask bad not completed"), 1);
}

TEST_F(ProgressQueueTest, SimpleStepsComplete) {
  auto queue = std::make_shared<ProgressQueue>("Q");
  // A null callback is allowed and the step still completes.
  queue->Add(std::make_shared<SimpleActionTask>("no callback", nullptr));
  int bodies = 0;
  // The routine does not report completion itself; reaching its end is enough for the task to
  // complete.
  queue->Add(std::make_shared<SimpleIEnumeratorTask>("routine", [&bodies]() -> Platform::Routine {
    ++bodies;
    co_await Platform::NextFrame{};
  }));
  Run(queue);
  Step(6);
  EXPECT_TRUE(queue->IsCompleted());
  EXPECT_EQ(bodies, 1);
  // Neither step is given a weight, so this is the sum of their two defaults.
  EXPECT_FLOAT_EQ(queue->QueuedTaskTotalWeight(), 0.2f);
}

TEST_F(ProgressQueueTest, TotalDurationFollowsTheClockUntilTheTaskFinished) {
  auto step = std::make_shared<ScriptedStep>("step", 1.0f, std::vector<float>{0, 0, 0});
  try {
    (void)step->TotalDuration();
    // Reached only if nothing was thrown; FAIL() then leaves the test.
    FAIL() << "no error before the start";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Task step not started");
  }
  // Frames of 0.25 s (the engine clamps longer ones).
  Step(1, 0.25f);
  // The clock has already advanced by 0.25 s, so a duration measured from time zero instead of
  // from the start would be too long.
  Run(step);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(step->TotalDuration(), 0.25f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(step->TotalDuration(), 0.5f);
  Step(3, 0.25f);
  const float finished = step->TotalDuration();
  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(step->TotalDuration(), finished);
  // Three progress values mean three frame waits, 3 * 0.25 = 0.75 s. Five steps had passed by the
  // first reading and seven by the second, so the value is fixed when the task ends.
  EXPECT_FLOAT_EQ(finished, 0.75f);
}

TEST_F(ProgressQueueTest, NestedQueuesPrefixFullNamesOncePerLevel) {
  auto outer = std::make_shared<ProgressQueue>("Loading");
  auto inner = std::make_shared<ProgressQueue>("Data");
  inner->Add(std::make_shared<SimpleActionTask>("Settings", nullptr));
  outer->Add(inner);
  std::vector<std::string> names;
  // Only the outer queue is watched, so these names show that it passes on the events of the inner
  // queue and of its steps. Each level adds its own name once: Settings, Data.Settings,
  // Loading.Data.Settings.
  outer->Started().Subscribe([&](ProgressReportEventArgs& a) { names.push_back(a.FullName); });
  Run(outer);
  Step(6);
  EXPECT_EQ(names, (std::vector<std::string>{"Loading", "Loading.Data", "Loading.Data.Settings"}));
  EXPECT_TRUE(outer->IsCompleted());
}

}  // namespace
}  // namespace Quarn::RuntimeTests
