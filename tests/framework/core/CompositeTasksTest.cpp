// The composite and timed tasks: sequences, pairs, durations, the supervising tasks, container
// tasks, transform smoothing and the effect text companions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/core/tasks/ConditionalTaskCancellerTask.h"
#include "framework/core/tasks/ContainerTask.h"
#include "framework/core/tasks/DurationContainerTask.h"
#include "framework/core/utilities/FlyUpTextComponent.h"
#include "framework/core/tasks/PairTask.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/tasks/SequencePairTask.h"
#include "framework/core/tasks/SequenceTask.h"
#include "framework/core/tasks/TaskHelper.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/core/tasks/TaskSwitcherTask.h"
#include "framework/core/events/TextFromEffectArgument.h"
#include "framework/core/tasks/TransformSmoothTask.h"
#include "framework/core/tasks/WaitTask.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Platform::Ref;
using Reo::TaskHost;
using Reo::TaskState;

// Takes a wait task and sets its length but does not start it: the caller either gives it to the
// host or hands it to a composite, which then decides when it runs.
Ref<Reo::WaitTask> Wait(float seconds, bool returnToPool = false) {
  Ref<Reo::WaitTask> wait = Reo::Task::New<Reo::WaitTask>(returnToPool);
  wait->SetDuration(seconds);
  return wait;
}

// Fixture for tasks driven by the main host. Time moves only through Step(frames, seconds per
// frame), and outcomes are read from Journal(), whose order is part of what the tests check.
class CompositeTasksTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    host_ = &TaskHost::Main();
  }
  // Subscribes a recorder of (label, isCancelled) to the task's End.
  template <class H>
  void Record(const H& task, std::string label) {
    // The label is captured by value because the handler runs long after Record has returned. The
    // journal line tells a cancelled end from a completed one, which the task's state alone would
    // not show.
    task->End().Subscribe([this, label](Reo::ITask&, const Base::Any&, bool cancelled) {
      Journal().push_back(label + (cancelled ? " cancelled" : " completed"));
    });
  }
  TaskHost* host_ = nullptr;
};

// The cancel comes 0.5 s into the first wait of 1 s, so the second wait has not started and must
// leave no line in the journal. The child reports before the sequence does.
TEST_F(CompositeTasksTest, CancellingASequenceCancelsItsCurrentChildAndReturnsItemsFirst) {
  Ref<Reo::WaitTask> first = Wait(1.0f);
  Ref<Reo::WaitTask> second = Wait(1.0f);
  Record(first, "first");
  Record(second, "second");
  Ref<Reo::SequenceTask> sequence = Reo::Task::New<Reo::SequenceTask>(false);
  sequence->WithTasks(first, second);
  // Capturing locals by reference holds here because the handler runs inside the Cancel call
  // below, while they are still alive.
  sequence->End().Subscribe([&](Reo::ITask&, const Base::Any&, bool cancelled) {
    // By now every item is back in its pool: the next wait taken is one of them.
    Ref<Reo::WaitTask> reused = Reo::Task::New<Reo::WaitTask>(false);
    Journal().push_back(std::string("sequence ") + (cancelled ? "cancelled" : "completed") +
                        ((reused == first || reused == second) ? ", items pooled" : ""));
  });
  host_->StartTask(sequence);
  Step(2, 0.25f);
  sequence->Cancel();
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"first cancelled", "sequence cancelled, items pooled"}));
  EXPECT_EQ(sequence->TaskCount(), 0);
}

TEST_F(CompositeTasksTest, DurationTaskStoppedEarlyReadsFullyElapsed) {
  Ref<Reo::WaitTask> wait = Wait(2.0f);
  host_->StartTask(wait);
  Step(2, 0.25f);
  // Two steps of 0.25 s are 0.5 s of 2 s, hence 0.25.
  EXPECT_FLOAT_EQ(wait->DurationNormalized(), 0.25f);
  wait->Stop(false);
  // After a stop the ratio reads 1 whatever time had passed, so it cannot be used afterwards to
  // tell how far the task got.
  EXPECT_FLOAT_EQ(wait->DurationNormalized(), 1.0f);
}

TEST_F(CompositeTasksTest, PairRunsBothChildrenAndStopsWhenNeitherRuns) {
  Ref<Reo::PairTask> pair = Reo::Task::New<Reo::PairTask>(false);
  Ref<Reo::WaitTask> shortWait = Wait(0.5f);
  Ref<Reo::WaitTask> longWait = Wait(1.0f);
  pair->WithTasks(shortWait, longWait);
  Record(pair, "pair");
  host_->StartTask(pair);
  // At 0.75 s the 0.5 s child is done and the 1 s child still runs, and the pair must go on with
  // it. The two steps after that pass 1 s, which ends the long child and with it the pair.
  Step(3, 0.25f);
  EXPECT_EQ(shortWait->State(), TaskState::None);
  EXPECT_EQ(longWait->State(), TaskState::Active);
  Step(2, 0.25f);
  EXPECT_EQ(Journal(), std::vector<std::string>{"pair completed"});

  // The copy has to be taken at this point: the pair has completed but has not yet been removed
  // from its host, so it still holds its children. One step later there would be nothing left to
  // copy.
  Ref<Reo::PairTask> copy = Reo::TaskHelper::CopyPooled(pair, false);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(copy->One());
  // The copy gets a child of its own instead of sharing the original's, and the settings travel
  // along, as the second child's duration of 1 s shows.
  EXPECT_NE(copy->One(), pair->One());
  EXPECT_FLOAT_EQ(copy->Two().As<Reo::WaitTask>()->Duration(), 1.0f);
  // Its host removal hands OnHostRemoved on and lets go of both children.
  Step(1, 0.25f);
  EXPECT_FALSE(pair->One());
  EXPECT_TRUE(host_->Tasks().empty());
}

TEST_F(CompositeTasksTest, SequencePairStartsTheSecondWhenTheFirstStops) {
  Ref<Reo::WaitTask> first = Wait(0.5f);
  Ref<Reo::WaitTask> second = Wait(0.5f);
  Ref<Reo::SequencePairTask> pair = Reo::SequenceTask::New(first, second);
  Record(pair, "pair");
  host_->StartTask(pair);
  // After 0.75 s the first wait of 0.5 s has ended and the second has taken over. Three more steps
  // bring the total to 1.5 s, which leaves slack beyond the nominal 1 s for the handover between
  // the two.
  Step(3, 0.25f);
  EXPECT_EQ(first->State(), TaskState::None);
  EXPECT_EQ(second->State(), TaskState::Active);
  Step(3, 0.25f);
  EXPECT_EQ(Journal(), std::vector<std::string>{"pair completed"});
  // The two-task form of New takes no pooling flag; the pair it builds has ReturnAfterStop set.
  EXPECT_TRUE(pair->ReturnAfterStop());
}

// Runs both supervisors through the same table. A supervisor that acted ends as completed; one
// whose watched task ended first had nothing left to do and ends as cancelled. In both rows the
// watched task's line comes before the supervisor's.
TEST_F(CompositeTasksTest, SwitcherAndCancellerReportWhetherTheyActed) {
  struct Case {
    const char* name;
    bool conditionHolds;  // otherwise the watched task ends on its own
    bool watchedCancelled;
    bool supervisorCancelled;
    bool replacementStarted;
  };
  const std::vector<Case> cases = {{"condition holds", true, true, false, true},
                                   {"watched task ends first", false, false, true, false}};
  for (const Case& c : cases) {
    for (bool switcher : {true, false}) {
      Journal().clear();
      // Each case simulates four steps, 1 s in total. A wait of 10 s can therefore end only
      // through the supervisor, while one of 0.25 s runs out by itself.
      Ref<Reo::WaitTask> watched = Wait(c.conditionHolds ? 10.0f : 0.25f);
      Ref<Reo::WaitTask> replacement = Wait(10.0f);
      Record(watched, "watched");
      // Captured by reference in the conditions, so that the assignment made between the steps
      // below is seen by a supervisor that is already running.
      bool ready = false;
      host_->StartTask(watched);
      if (switcher) {
        Ref<Reo::TaskSwitcherTask> task = Reo::Task::New<Reo::TaskSwitcherTask>(false);
        task->SetTaskToStop(watched);
        task->SetTaskToSTart(replacement);
        task->SetCondition([&ready](Reo::TaskSwitcherTask&) { return ready; });
        Record(task, "supervisor");
        host_->StartTask(task);
      } else {
        // CancelIf creates and starts the supervisor itself, so this branch has no StartTask call,
        // and the end handler is passed in instead of being attached by Record.
        Reo::TaskHelper::CancelIf(
            watched,
            [&ready](Reo::ConditionalTaskCancellerTask&, const Base::Any&) { return ready; }, {},
            [](Reo::ITask&, const Base::Any&, bool cancelled) {
              Journal().push_back(std::string("supervisor ") +
                                  (cancelled ? "cancelled" : "completed"));
            });
      }
      Step(1, 0.25f);
      // Set only after a first step, so the supervisor has to wait with a false condition before
      // it acts. In the second row it stays false to the end.
      ready = c.conditionHolds;
      Step(3, 0.25f);
      const std::string label = std::string(c.name) + (switcher ? " (switcher)" : " (canceller)");
      const std::vector<std::string> expected = {
          std::string("watched ") + (c.watchedCancelled ? "cancelled" : "completed"),
          std::string("supervisor ") + (c.supervisorCancelled ? "cancelled" : "completed")};
      EXPECT_EQ(Journal(), expected) << label;
      if (switcher) {
        // Only the switcher has a replacement to start. In the second row it must stay idle,
        // because the watched task was not stopped by the switcher.
        EXPECT_EQ(replacement->State() == TaskState::Active, c.replacementStarted) << label;
      }
      // Without this the supervisor or the 10 s replacement could run on into the next case, and a
      // condition could read `ready` after it has gone out of scope.
      host_->Clear();
    }
  }
}

// Scale and rotation get targets that differ from the current values but are not switched on. If
// the task wrote either of them, the last two checks would notice.
TEST_F(CompositeTasksTest, SmoothingWithPositionOnlyLandsExactlyAndLeavesTheRest) {
  Ref<Platform::Transform> transform = CreateObject("mover")->Transform();
  const Platform::Quaternion rotation = Platform::Quaternion::Euler({0, 0, 30});
  transform->SetRotation(rotation);
  transform->SetLocalScale({2, 2, 2});
  Ref<Reo::TransformSmoothTask> task = Reo::Task::New<Reo::TransformSmoothTask>(false);
  task->With(transform);
  task->SetApplyPosition(true);
  task->SetTargetPosition({3, -1, 0});
  task->SetTargetScale({5, 5, 5});
  task->SetTargetRotation(Platform::Quaternion::Identity());
  task->SetSmoothTime(0.3f);
  Record(task, "smooth");
  host_->StartTask(task);
  // 4 × 0.05 s is 0.2 s, less than the smooth time of 0.3 s, so the object must be somewhere
  // between start and target.
  Step(4, 0.05f);
  EXPECT_GT(transform->Position().x, 0.0f);
  EXPECT_LT(transform->Position().x, 3.0f);
  // The limit of 200 frames, 10 s of simulated time, turns a task that never settles into a failed
  // assertion instead of an endless loop.
  for (int i = 0; i < 200 && Journal().empty(); ++i) Step(1, 0.05f);
  ASSERT_EQ(Journal(), std::vector<std::string>{"smooth completed"});
  EXPECT_EQ(transform->Position(), Platform::Vector3(3, -1, 0));
  EXPECT_EQ(transform->LocalScale(), Platform::Vector3(2, 2, 2));
  EXPECT_EQ(transform->Rotation(), rotation);
}

TEST_F(CompositeTasksTest, SmoothDampStepMatchesTheCriticallyDampedFormula) {
  float velocity = 0.0f;
  const float value = Reo::TransformSmoothTask::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 0.1f);
  // ω = 2, x = 0.2, k = 1 / (1 + 0.2 + 0.0192 + 0.00188)
  const float k = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
  // The offset from the target is -1 and the velocity term is (0 + 2 × -1) × 0.1 = -0.2. With k
  // about 0.819 the value is 1 - 1.2k, about 0.017.
  EXPECT_FLOAT_EQ(value, 1.0f + (-1.0f - 0.2f) * k);
  // The velocity is an in-out argument: (0 - 2 × -0.2) × k, about 0.328, is what the next step
  // would start from.
  EXPECT_FLOAT_EQ(velocity, 0.4f * k);
  // A step that would overshoot lands on the target with velocity 0.
  velocity = 50.0f;
  // Without the clamp a velocity of 50 would carry the value from 0.9 to about 5.0. The velocity
  // is zeroed too, or the next step would leave the target again.
  EXPECT_FLOAT_EQ(Reo::TransformSmoothTask::SmoothDamp(0.9f, 1.0f, velocity, 1.0f, 0.1f), 1.0f);
  EXPECT_FLOAT_EQ(velocity, 0.0f);
}

// Follows one pooled task through its whole life: executing it shows the object, reaching the
// duration hides it, and the stopped task goes back to its pool with its context and subscribers
// removed.
TEST_F(CompositeTasksTest, DurationContainerStopsInTheUpdateReachingItsDurationAndHides) {
  auto pool = Pooling::Pool<Reo::DurationContainerTask>::Create(
      [](auto&) { return std::make_shared<Reo::DurationContainerTask>(); }, 4, 0);
  std::shared_ptr<Reo::DurationContainerTask> task = pool->Get();
  Ref<Platform::GameObject> shown = CreateObject("shown");
  shown->SetActive(false);
  task->SetGameObject(shown);
  task->Duration = 0.5f;
  task->SetContext(Base::Any::From(3));
  Record(task, "container");
  Reo::TaskHelper::Execute(task, host_);
  EXPECT_TRUE(shown->ActiveSelf());
  Step(1, 0.25f);
  EXPECT_TRUE(Journal().empty());
  // The second step brings the elapsed time to exactly 0.5 s, and the end must come in that same
  // update, not in the one after.
  Step(1, 0.25f);
  EXPECT_EQ(Journal(), std::vector<std::string>{"container completed"});
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_EQ(pool->Count(), 1);
  // The local pointer still reaches the task after its return to the pool. It has to be empty by
  // now, or its next user would inherit this context and this recorder.
  EXPECT_FALSE(task->Context().HasValue());
  EXPECT_FALSE(task->End().HasSubscribers());

  // Pool reuse is the only way to get more of these tasks; each of the copying calls throws.
  EXPECT_THROW(task->CopyTo(*task), Base::NotImplementedException);
  EXPECT_THROW(task->New(), Base::NotImplementedException);
  EXPECT_THROW(task->Clone(), Base::NotImplementedException);
}

TEST_F(CompositeTasksTest, EffectTextShowsTheContextThroughItsTemplate) {
  struct Case {
    Base::Any context;
    std::string shown;
  };
  // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4, where rounding up would give 3
  // and 4. Integers and strings pass unchanged, and a bool is written with a capital letter.
  const std::vector<Case> cases = {{Base::Any::From(2.5f), "+2"},
                                   {Base::Any::From(3.5f), "+4"},
                                   {Base::Any::From(7), "+7"},
                                   {Base::Any::From(std::string("x")), "+x"},
                                   {Base::Any::From(true), "+True"}};
  const char* document = R"({
    "name": "Score", "active": false,
    "components": [
      {"type": "Quarn.Tests.Runtime.TestEffect"},
      {"type": "Platform.TextMesh"},
      {"type": "Reo.TextFromEffectArgument",
       "fields": {"_template": "+{value}", "_textMesh": {"ref": ""}}}]})";
  Ref<Platform::GameObject> templateObject =
      Platform::DocumentLoader::LoadTemplate(document, "Score.prefab.json", "Score");
  ASSERT_TRUE(templateObject);
  for (const Case& c : cases) {
    // A new instance for each case keeps text left by an earlier context from satisfying the
    // check.
    Ref<Platform::GameObject> instance = Platform::Object::Instantiate(templateObject);
    Ref<TestEffect> effect = instance->GetComponent<TestEffect>();
    Reo::TaskHelper::Execute(effect, host_, c.context);
    EXPECT_EQ(instance->GetComponent<Platform::TextMesh>()->Text(), c.shown);
  }
}

TEST_F(CompositeTasksTest, FlyUpTextRisesFadesAndStopsItsEffect) {
  const char* document = R"({
    "name": "Fly", "active": false,
    "components": [
      {"type": "Quarn.Tests.Runtime.TestEffect"},
      {"type": "Platform.TextMesh"},
      {"type": "Reo.FlyUpTextComponent",
       "fields": {"_distance": 2, "_duration": 1, "_stopEffect": true,
                  "_textMesh": {"ref": ""}}}]})";
  Ref<Platform::GameObject> templateObject =
      Platform::DocumentLoader::LoadTemplate(document, "Fly.prefab.json", "Fly");
  ASSERT_TRUE(templateObject);
  Ref<Platform::GameObject> instance = Platform::Object::Instantiate(templateObject);
  Ref<TestEffect> effect = instance->GetComponent<TestEffect>();
  Record(effect, "effect");
  Reo::TaskHelper::Execute(effect, host_);
  Ref<Platform::TextMesh> text = instance->GetComponent<Platform::TextMesh>();
  // Half of the 1 s duration: the text has left its start height and has begun to fade.
  Step(2, 0.25f);
  EXPECT_GT(instance->Transform()->LocalPosition().y, 0.0f);
  EXPECT_LT(text->Color().a, 1.0f);
  // Enabled again: new tweens start while the earlier ones run on. The first move still ends
  // after its second and stops the effect (completed); the new fade is half way then.
  instance->SetActive(false);
  instance->SetActive(true);
  // 0.75 s after the start the first move is still under way. The next step brings it to 1 s,
  // where it stops the effect; had enabling again replaced it, the end would come only at 1.5 s.
  Step(1, 0.25f);
  EXPECT_TRUE(Journal().empty());
  Step(1, 0.25f);
  EXPECT_EQ(Journal(), std::vector<std::string>{"effect completed"});
  EXPECT_GT(text->Color().a, 0.0f);
}

}  // namespace
}  // namespace Quarn::RuntimeTests
