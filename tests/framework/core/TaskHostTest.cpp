// The task host and the task model: update passes, starting and stopping, clearing, contexts,
// exclusive execution, the per-frame start limit, failing tasks, task pools and the curves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/pools/Pool.h"
#include "framework/core/tasks/ContainerTask.h"
#include "framework/core/tasks/SequenceTask.h"
#include "framework/core/tasks/TaskHelper.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/core/tasks/TransformSmoothTask.h"
#include "framework/core/tasks/WaitTask.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Time.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Platform::Ref;
using Reo::TaskHost;
using Reo::TaskRef;
using Reo::TaskState;

// Makes a task directly as an asset instance, not through Task::New(). As the tests below show,
// `param` sets when the task ends itself: with 1 it ends in its first update, with 2 in its
// second, and with 0 it runs until something stops it.
Ref<CountingTask> Counting(std::string label, int param = 0) {
  Ref<CountingTask> task = Platform::ScriptableObject::CreateInstance<CountingTask>();
  task->Label = std::move(label);
  task->Param = param;
  return task;
}

// One End notification. `ends_` keeps these in the order in which the tasks ended.
struct EndRecord {
  std::string label;
  bool cancelled;
};

class TaskHostTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Fetched anew for each test and not owned. The base SetUp() runs first, so the host is asked
    // for only once the engine side is ready.
    host_ = &TaskHost::Main();
  }
  // Call this after the label is set and before the task can end: the label is copied at
  // subscription, and an earlier end would go unrecorded. The callback holds `this`, so it must
  // not fire after the fixture is gone.
  void Record(const Ref<CountingTask>& task) {
    task->End().Subscribe(
        [this, label = task->Label](Reo::ITask&, const Base::Any&, bool cancelled) {
          ends_.push_back({label, cancelled});
        });
  }
  TaskHost* host_ = nullptr;
  std::vector<EndRecord> ends_;
};

TEST_F(TaskHostTest, SequenceOfThreeOneSecondWaitsRunsFiveUpdatesPerWait) {
  std::vector<std::pair<int, std::string>> ends;
  Ref<Reo::SequenceTask> sequence = Reo::Task::New<Reo::SequenceTask>(true);
  std::vector<Ref<Reo::WaitTask>> waits;
  for (int i = 0; i < 3; ++i) {
    Ref<Reo::WaitTask> wait = Reo::Task::New<Reo::WaitTask>(false);
    wait->SetDuration(1.0f);
    // `i` is captured by value because the callback fires long after the loop has ended, while
    // `ends` must be the shared list and so goes by reference.
    wait->End().Subscribe([&ends, i](Reo::ITask&, const Base::Any&, bool) {
      ends.emplace_back(Platform::Time::FrameCount(), "wait " + std::to_string(i));
    });
    waits.push_back(wait);
  }
  sequence->WithTasks(waits[0], waits[1], waits[2]);
  sequence->End().Subscribe([&ends](Reo::ITask&, const Base::Any&, bool cancelled) {
    ends.emplace_back(Platform::Time::FrameCount(), cancelled ? "cancelled" : "sequence");
  });
  Reo::TaskHelper::Execute(sequence);

  // Four steps of 0.25 s add up to one second, yet a wait takes five updates, so the ends fall on
  // frames 5, 10 and 15. The sequence ends in the same frame as its last wait, just after it. The
  // five spare steps would expose a late or repeated end.
  Step(20, 0.25f);

  const std::vector<std::pair<int, std::string>> expected = {
      {5, "wait 0"}, {10, "wait 1"}, {15, "wait 2"}, {15, "sequence"}};
  EXPECT_EQ(ends, expected);
  EXPECT_TRUE(host_->Tasks().empty());
}

TEST_F(TaskHostTest, TaskStartedTwiceIsListedOnceAndRestarted) {
  Ref<CountingTask> task = Counting("a");
  host_->StartTask(task);
  task->Updates = 5;
  Ref<Reo::WaitTask> wait = Reo::Task::New<Reo::WaitTask>(false);
  wait->SetDuration(2.0f);
  host_->StartTask(wait);
  Step(1, 0.5f);
  host_->StartTask(task);
  host_->StartTask(wait);  // restarts the wait: its elapsed time is 0 again
  // Two tasks were started twice each. Four starts leave two entries, so starting a listed task
  // must reuse its entry.
  EXPECT_EQ(host_->Tasks().size(), 2u);
  EXPECT_FLOAT_EQ(wait->DurationNormalized(), 0.0f);
}

TEST_F(TaskHostTest, UpdatePassRemovesStartsAndUpdatesInPlace) {
  Ref<CountingTask> first = Counting("first");
  Ref<CountingTask> second = Counting("second");
  Ref<CountingTask> started = Counting("started");
  Ref<CountingTask> stopper = Counting("stopper", 1);
  // The stopper stops `second` (later in the list) from its own update, and `started` is
  // started from an End subscriber.
  stopper->End().Subscribe([&](Reo::ITask&, const Base::Any&, bool) {
    // Both calls change the host's list while it is being walked. `second` lies ahead of the
    // current position, so this pass still reaches it and removes it without an update. `started`
    // is appended at the end, so this same pass also reaches it and gives it its first update.
    second->Stop(false);
    host_->StartTask(started);
  });
  // The start order is the list order, and the expected journal depends on it: `stopper` has to
  // come before `second`.
  host_->StartTask(first);
  host_->StartTask(stopper);
  host_->StartTask(second);
  Step();
  const std::vector<std::string> expected = {"update first", "update stopper", "removed second",
                                             "update started"};
  EXPECT_EQ(Journal(), expected);
  // Emptied so that the next comparison covers the second pass alone.
  Journal().clear();
  Step();
  // The stopper lay before the current position when it stopped: removed in the next pass.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"update first", "removed stopper", "update started"}));
}

TEST_F(TaskHostTest, QueriesDuringAPassSkipTasksRemovedInIt) {
  // Contexts match by identity, so both tasks must be given this same pointer; another int holding
  // 1 would not match.
  auto key = std::make_shared<int>(1);
  Ref<CountingTask> stopped = Counting("stopped");
  Ref<CountingTask> keyed = Counting("keyed");
  Ref<CountingTask> asker = Counting("asker", 2);
  Reo::TaskHelper::Execute(stopped, host_, Base::Any::From(key));
  // Started between the two keyed tasks, so that its End callback runs in the second pass after
  // `stopped` has been removed and before `keyed` is reached. Having no context itself, it cannot
  // satisfy the search by callback.
  host_->StartTask(asker);
  Reo::TaskHelper::Execute(keyed, host_, Base::Any::From(key));
  Step();
  stopped->Stop(false);
  TaskRef found;
  TaskRef foundByCallback;
  asker->End().Subscribe([&](Reo::ITask&, const Base::Any&, bool) {
    // `stopped` was removed earlier in this pass.
    found = host_->GetTaskWithArgument(Base::Any::From(key));
    foundByCallback = host_->FindTask([](Reo::ITask& task) { return task.Context().HasValue(); });
    // Must skip the entry already removed and stop only `keyed`. The removal counts of 1 at the
    // end show that neither task was removed a second time.
    host_->StopAllTasksWithArgument(Base::Any::From(key), true);
  });
  Step();
  EXPECT_EQ(found, TaskRef(keyed));
  EXPECT_EQ(foundByCallback, TaskRef(keyed));
  EXPECT_EQ(keyed->State(), TaskState::None);
  Step();
  EXPECT_TRUE(host_->Tasks().empty());
  EXPECT_EQ(stopped->Removals, 1);
  EXPECT_EQ(keyed->Removals, 1);
}

// A container task (back in its pool at its stop) that counts its updates.
class CountingContainer final : public Reo::ContainerTask {
 public:
  // Not reset when the container goes back to its pool, so the count runs on across reuse and a
  // doubled update shows up as one too many.
  int Updates = 0;
  void Update() override { ++Updates; }
};

TEST_F(TaskHostTest, ATaskStartedAgainBeforeItsHostRemovedItRunsOnceAFrame) {
  auto pool = Pooling::Pool<CountingContainer>::Create(
      [](auto&) { return std::make_shared<CountingContainer>(); }, 4, 0);
  std::shared_ptr<CountingContainer> container = pool->Get();
  host_->StartTask(container);
  Step();
  ASSERT_EQ(container->Updates, 1);
  // Between passes: stopped (so back in the pool), taken again and started.
  container->Stop(false);
  // The test is only meaningful if the pool hands back the very object the host still lists, hence
  // the assertion.
  ASSERT_EQ(pool->Get(), container);
  host_->StartTask(container);
  Step();
  // A second list entry for the reused container would have updated it twice in this step and
  // given 3.
  EXPECT_EQ(container->Updates, 2);
  // Inside a pass, by a task after it in the list, once it has had this pass's update.
  Ref<CountingTask> reuser = Counting("reuser", 1);
  reuser->End().Subscribe([&](Reo::ITask&, const Base::Any&, bool) {
    container->Stop(false);
    host_->StartTask(pool->Get());
  });
  host_->StartTask(reuser);
  Step();
  // The container had its update before `reuser` ended and restarted it. The restart must not earn
  // it another one in the same pass: the count goes from 2 to 3, and then by one a frame to 5.
  EXPECT_EQ(container->Updates, 3);
  Step(2);
  EXPECT_EQ(container->Updates, 5);
  EXPECT_EQ(container->State(), TaskState::Active);

  // A task that is not pooled, stopped and started again before the next pass.
  Ref<CountingTask> plain = Counting("plain");
  host_->StartTask(plain);
  Step();
  plain->Stop(false);
  host_->StartTask(plain);
  Step(2);
  // One update before the stop and two after the restart. Removals stays 0 because the task was
  // active again before a pass could remove it.
  EXPECT_EQ(plain->Updates, 3);
  EXPECT_EQ(plain->Removals, 0);
  // The container and `plain` are left; `reuser` ended itself and has been removed.
  EXPECT_EQ(host_->Tasks().size(), 2u);
}

TEST_F(TaskHostTest, ClearEndsEveryRunningTaskAsCancelledAndRemovesAll) {
  Ref<CountingTask> a = Counting("a");
  Ref<CountingTask> b = Counting("b");
  Record(a);
  Record(b);
  host_->StartTask(a);
  host_->StartTask(b);
  host_->Clear();
  // Asserted, not just expected, because the next line indexes both records.
  ASSERT_EQ(ends_.size(), 2u);
  EXPECT_TRUE(ends_[0].cancelled && ends_[1].cancelled);
  EXPECT_TRUE(host_->Tasks().empty());
  // Clear() removes the tasks at once, with no update pass in between.
  EXPECT_EQ(a->Removals + b->Removals, 2);
  EXPECT_EQ(a->State(), TaskState::None);
}

TEST_F(TaskHostTest, ContextsMatchByIdentity) {
  auto five = std::make_shared<int>(5);
  Ref<Platform::GameObject> target = CreateObject("target");
  struct Case {
    const char* name;
    Base::Any context;
    Base::Any argument;
    bool stopped;
  };
  // What counts is which object is held, not its value or the type of its handle: a Transform
  // matches itself through a Ref to the base Object, while two separate ints of 5 do not match,
  // and neither do two plain 5s.
  const std::vector<Case> cases = {
      {"same object", Base::Any::From(five), Base::Any::From(five), true},
      {"another object holding 5", Base::Any::From(five), Base::Any::From(std::make_shared<int>(5)),
       false},
      {"plain values have no identity", Base::Any::From(5), Base::Any::From(5), false},
      {"same engine object", Base::Any::From(target), Base::Any::From(target), true},
      {"same engine object, other handle type", Base::Any::From(target->Transform()),
       Base::Any::From(Ref<Platform::Object>(target->Transform())), true},
      {"other engine object", Base::Any::From(target), Base::Any::From(CreateObject("other")),
       false},
  };
  for (const Case& c : cases) {
    Ref<CountingTask> task = Counting(c.name);
    Reo::TaskHelper::Execute(task, host_, c.context);
    host_->StopAllTasksWithArgument(c.argument, true);
    EXPECT_EQ(task->State() == TaskState::None, c.stopped) << c.name;
    // A matching task is still found although it has just been stopped, since stopping leaves it
    // in the list until a pass removes it. That is why the same flag answers both checks.
    EXPECT_EQ(static_cast<bool>(host_->GetTaskWithArgument(c.argument)), c.stopped) << c.name;
    // Empties the host between rows, so that a task left running by one case cannot be found by
    // the next.
    host_->Clear();
  }
}

TEST_F(TaskHostTest, ExclusiveForArgumentStopsOthersFirstAndWithoutArgumentClearsContext) {
  auto owner = std::make_shared<int>(1);
  Ref<CountingTask> old = Counting("old");
  Record(old);
  Reo::TaskHelper::Execute(old, host_, Base::Any::From(owner));
  Ref<CountingTask> next = Counting("next");
  Reo::TaskHelper::ExecuteExclusiveForArgument(next, Base::Any::From(owner), host_);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_TRUE(ends_[0].cancelled);
  EXPECT_EQ(next->State(), TaskState::Active);

  // Makes `next` a task with a context, so that it could be hit if an empty argument were taken to
  // match anything.
  next->SetContext(Base::Any::From(owner));
  Ref<CountingTask> loose = Counting("loose");
  loose->SetContext(Base::Any::From(1));
  // With an empty argument no other task is stopped, and the context of 1 set just above is
  // replaced by an empty one.
  Reo::TaskHelper::ExecuteExclusiveForArgument(loose, Base::Any(), host_);
  EXPECT_EQ(next->State(), TaskState::Active);
  EXPECT_FALSE(loose->Context().HasValue());
}

TEST_F(TaskHostTest, ExclusiveByTargetStopsTheTaskOnTheSameTransform) {
  Ref<Platform::Transform> transform = CreateObject("moved")->Transform();
  auto make = [&] {
    Ref<Reo::TransformSmoothTask> task = Reo::Task::New<Reo::TransformSmoothTask>(false);
    task->With(transform);
    // A long smooth time keeps these tasks from finishing by themselves, so a state of None below
    // must come from the exclusive start.
    task->SetSmoothTime(10.0f);
    return task;
  };
  Ref<Reo::TransformSmoothTask> first = make();
  Reo::TaskHelper::ExecuteExclusive(first, host_);
  Ref<Reo::TransformSmoothTask> second = make();
  Reo::TaskHelper::ExecuteExclusive(second, host_);
  EXPECT_EQ(first->State(), TaskState::None);
  EXPECT_EQ(second->State(), TaskState::Active);
  Step();
  Ref<Reo::TransformSmoothTask> third = make();
  // No argument is given here: sharing the task type is enough for `second` to be stopped.
  Reo::TaskHelper::ExecuteTypeExclusive(third, Base::Any(), host_);
  EXPECT_EQ(second->State(), TaskState::None);
  EXPECT_EQ(third->State(), TaskState::Active);
}

TEST_F(TaskHostTest, FailingUpdateEndsThatTaskOnlyAndIsLogged) {
  Ref<CountingTask> broken = Counting("broken");
  broken->FailOnUpdate = true;
  Ref<CountingTask> healthy = Counting("healthy");
  Record(broken);
  host_->StartTask(broken);
  host_->StartTask(healthy);
  Step(3);
  // The update is counted before it fails, and the failed task gets no further one. `healthy`,
  // later in the same list, still gets all three.
  EXPECT_EQ(broken->Updates, 1);
  EXPECT_EQ(broken->Removals, 1);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_TRUE(ends_[0].cancelled);
  EXPECT_EQ(healthy->Updates, 3);
  EXPECT_EQ(host_->Tasks().size(), 1u);
  EXPECT_EQ(CountLog("A task failed in its update and is stopped", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("broken broken"), 1);
}

TEST_F(TaskHostTest, StartsBeyondThePerFrameLimitAreDeferredNotDropped) {
  std::vector<Ref<CountingTask>> tasks;
  for (int i = 0; i < 1001; ++i) {
    tasks.push_back(Counting(std::to_string(i)));
    host_->StartTask(tasks.back());
  }
  // Of 1001 starts the first 999 (indices 0 to 998) are accepted, and 999 and 1000 wait in the
  // deferred queue with their state still None. Two starts were put off, but the warning is logged
  // once.
  EXPECT_EQ(host_->Tasks().size(), 999u);
  EXPECT_EQ(host_->DeferredCount(), 2u);
  EXPECT_EQ(tasks[999]->State(), TaskState::None);
  EXPECT_EQ(CountLog("More than 999 tasks started in one frame", Platform::LogType::Warning), 1);
  Step();
  EXPECT_EQ(host_->Tasks().size(), 1001u);
  EXPECT_EQ(host_->DeferredCount(), 0u);
  EXPECT_EQ(tasks[1000]->State(), TaskState::Active);
  Step();
  // The first step started the deferred tasks without updating them, so after two steps task 1000
  // has had one update and task 0 has had two.
  EXPECT_EQ(tasks[1000]->Updates, 1);
  EXPECT_EQ(tasks[0]->Updates, 2);
}

TEST_F(TaskHostTest, PooledTasksKeepOldParametersWhileClonesGetTheTemplates) {
  Ref<CountingTask> pooled = Reo::Task::New<CountingTask>(true);
  pooled->Param = 1;
  pooled->Label = "previous";
  host_->StartTask(pooled);
  Step(2);  // stops itself, then the host returns it to its pool
  Ref<CountingTask> again = Reo::Task::New<CountingTask>(true);
  EXPECT_EQ(again, pooled);
  // A pooled task comes back with its working state and End subscribers cleared but with its old
  // parameters, so whoever takes one must set every parameter it relies on.
  EXPECT_EQ(again->Param, 1);
  EXPECT_EQ(again->Updates, 0);  // _reset ran
  EXPECT_FALSE(again->End().HasSubscribers());

  Ref<CountingTask> templateTask = Counting("template", 4);
  // `copy` keeps the clone alive while the raw pointer `typed` is in use, so it has to stay in
  // scope for the checks below.
  TaskRef copy = templateTask->GetPooledClone(false);
  auto* typed = copy.As<CountingTask>();
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed, templateTask.Get());
  EXPECT_EQ(typed->Param, 4);
  EXPECT_EQ(typed->Label, "template");

  Ref<CountingTask> clone = Reo::TaskHelper::New(templateTask);
  EXPECT_EQ(clone->Param, 4);
  EXPECT_NE(clone, templateTask);
}

TEST_F(TaskHostTest, MainHostIsRemadeWhenItsDriverIsGone) {
  Ref<Reo::TaskHostComponent> driver = host_->TaskHostComponent();
  ASSERT_TRUE(driver);
  EXPECT_EQ(driver->GameObject()->Name(), "TaskHost");
  Platform::Object::Destroy(driver->GameObject());
  // The driver handle is checked only after a step, which gives the destruction time to take
  // effect.
  Step();
  EXPECT_FALSE(driver);
  // Asks Main() again and does not use `host_`, which was fetched before the driver was destroyed.
  Ref<Reo::TaskHostComponent> remade = TaskHost::Main().TaskHostComponent();
  EXPECT_TRUE(remade);
  EXPECT_NE(remade, driver);
}

TEST(TaskHelperCurves, GiveTheTabledValues) {
  // Integer results are rounded, with halves going to the even number: 1.5 gives 2 and 2.5 also
  // gives 2, while 12.6 gives 13.
  EXPECT_EQ(Reo::TaskHelper::GetLinearValue(0, 3, 0.5f), 2);
  EXPECT_EQ(Reo::TaskHelper::GetLinearValue(0, 5, 0.5f), 2);
  EXPECT_EQ(Reo::TaskHelper::GetLinearValue(10, 20, 0.26f), 13);
  EXPECT_FLOAT_EQ(Reo::TaskHelper::GetLinearValue(2.0f, 4.0f, 0.25f), 2.5f);
  // The ratio is clamped to the range 0 to 1: 3/2 becomes 1 and -1/2 becomes 0.
  EXPECT_FLOAT_EQ(Reo::TaskHelper::GetNormalizedValue(3, 2), 1.0f);
  EXPECT_FLOAT_EQ(Reo::TaskHelper::GetNormalizedValue(-1, 2), 0.0f);
  EXPECT_FLOAT_EQ(Reo::TaskHelper::GetFrequency(2, 6), 3.0f);
  // The envelope exp(-att × t) at t = 2 with the attenuation for 2 s is 1%.
  const float att = Reo::TaskHelper::GetFluctAttenuation(2.0f);
  EXPECT_NEAR(Reo::TaskHelper::Fluct(1.0f, att, 2.0f, 0.0f), 0.01f, 1e-6f);
  EXPECT_FLOAT_EQ(Reo::TaskHelper::FluctSignedMagnitudeNormalized(1.0f, 1.0f), -1.0f);
  // Segment 0 of 4 over 4 s runs from -a up to +A1 = a × 3/4.
  EXPECT_FLOAT_EQ(Reo::TaskHelper::Linear(1.0f, 4.0f, 0.5f, 4.0f), 0.5f * (1.0f + 0.75f) - 1.0f);
  // Time 0 is a special case: the result is 0, not the -1 at which the segment's line begins.
  EXPECT_FLOAT_EQ(Reo::TaskHelper::Linear(1.0f, 4.0f, 0.0f, 4.0f), 0.0f);
  EXPECT_FLOAT_EQ(Reo::TaskHelper::GetJumpAmpInSegmentTime(2.0f, 0.5f, 2.0f), 0.0f);
}

}  // namespace
}  // namespace Quarn::RuntimeTests
