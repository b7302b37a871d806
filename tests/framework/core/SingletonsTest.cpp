// Singletons and the main-thread dispatcher.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/Errors.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Platform::Ref;
using Threads::EngineMainThreadDispatcher;

// Marks each frame's Update in the journal, so that the place of dispatcher callbacks within a
// frame can be seen.
class Updater : public Platform::MonoBehaviour {
 public:
  Updater() = default;

 protected:
  void Update() override { Journal().push_back("update"); }
};

class SingletonsTest : public RuntimeTest {};

TEST_F(SingletonsTest, MonoSingletonIsMadeOnceOnANamedObjectThatSurvivesSceneLoads) {
  EXPECT_FALSE(TestSingleton::IsInstantiated());
  Ref<TestSingleton> instance = TestSingleton::Instance();
  ASSERT_TRUE(instance);
  // Instance found no component, so it made an object and named it after the class.
  EXPECT_EQ(instance->GameObject()->Name(), "[Singleton] TestSingleton");
  EXPECT_EQ(instance->GameObject()->Scene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(instance->Awoken, 1);
  EXPECT_EQ(TestSingleton::Instance(), instance);
  EXPECT_TRUE(TestSingleton::IsInstantiated());
}

TEST_F(SingletonsTest, SecondInstanceDestroysItsOwnObject) {
  Ref<TestSingleton> first = CreateWith<TestSingleton>("first");
  Ref<TestSingleton> second = CreateWith<TestSingleton>("second");
  // The second component asks for its own object to be destroyed, which takes effect during this
  // step. Its Ref then tests as false, while the first is untouched.
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(TestSingleton::Instance(), first);
  EXPECT_EQ(first->GameObject()->Name(), "first");  // found, not renamed
  EXPECT_EQ(first->Awoken, 1);
}

TEST_F(SingletonsTest, DestroyedInstanceCountsAsAbsent) {
  Ref<TestSingleton> first = TestSingleton::Instance();
  TestSingleton::DestoyWithGameObjectIfExists();
  EXPECT_TRUE(TestSingleton::IsInstantiated());  // until the destroy takes effect
  Step();
  EXPECT_FALSE(TestSingleton::IsInstantiated());
  Ref<TestSingleton> second = TestSingleton::Instance();
  EXPECT_TRUE(second);
  // The old Ref still refers to the destroyed component, so it must not equal the new one.
  EXPECT_NE(second, first);
}

TEST_F(SingletonsTest, EnsureInstanceFromAMissingResourceMakesNone) {
  // A path that leads to no resource does not fall back to making a fresh object, as Instance
  // would.
  TestSingleton::EnsureInstance("Singletons/Missing");
  EXPECT_FALSE(TestSingleton::IsInstantiated());
}

TEST_F(SingletonsTest, PlainSingletonRefusesASecondConstruction) {
  EXPECT_EQ(PlainSingleton::Instance()->Value, 7);
  EXPECT_EQ(PlainSingleton::Instance(), PlainSingleton::Instance());
  try {
    // The calls above have already made the instance, and that is what this construction collides
    // with.
    PlainSingleton second;
    FAIL() << "constructed a second instance";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(),
                 "An instance of Quarn.Tests.Runtime.PlainSingleton already exists. Use "
                 "Instance to access it.");
  }
}

TEST_F(SingletonsTest, BackgroundCallbacksRunInOrderAfterTheFramesUpdates) {
  // Makes the dispatcher on the test's own thread before the worker starts, so the worker only has
  // to enqueue.
  EngineMainThreadDispatcher::Instance();
  CreateWith<Updater>("updater");
  std::thread worker([] {
    for (int i = 0; i < 3; ++i) {
      EngineMainThreadDispatcher::Enqueue(
          [i] { Journal().push_back("callback " + std::to_string(i)); });
    }
  });
  // Joining before the step makes sure that all three callbacks are queued when the frame runs.
  // Without it the journal would depend on thread timing.
  worker.join();
  Step();
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"update", "callback 0", "callback 1", "callback 2"}));
  Journal().clear();
  // A second frame brings only the update, which shows that the callbacks were taken off the queue
  // when they ran.
  Step();
  EXPECT_EQ(Journal(), std::vector<std::string>{"update"});
}

TEST_F(SingletonsTest, DrainRunsCallbacksEnqueuedDuringItAndFailuresFailTheirFuture) {
  EngineMainThreadDispatcher::Instance();
  // The queue starts as failing, fine. Running the first adds "nested" behind fine and then
  // throws, so the same drain goes on with "after" and ends with "nested".
  Base::Future<void> failing = EngineMainThreadDispatcher::EnqueueAsync([] {
    EngineMainThreadDispatcher::Enqueue([] { Journal().push_back("nested"); });
    throw Base::FormatException("bad input");
  });
  Base::Future<void> fine =
      EngineMainThreadDispatcher::EnqueueAsync([] { Journal().push_back("after"); });
  // Nothing runs at the time of the call, even on the main thread; the work waits for the next
  // step.
  EXPECT_FALSE(failing.IsDone());
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"after", "nested"}));
  ASSERT_TRUE(failing.IsFaulted());
  // The exception is kept in the future and handed out on request, so it neither stops the drain
  // nor reaches the log.
  EXPECT_THROW(failing.Result(), Base::FormatException);
  EXPECT_TRUE(fine.IsCompletedSuccessfully());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SingletonsTest, FailingPlainCallbackEndsTheDrainAndTheRestRunNextFrame) {
  EngineMainThreadDispatcher::Instance();
  // Plain Enqueue has no future to hold the exception, so it leaves the drain and is logged. The
  // failed callback is already off the queue, and "later" waits for the second step.
  EngineMainThreadDispatcher::Enqueue([] { throw Base::FormatException("bad input"); });
  EngineMainThreadDispatcher::Enqueue([] { Journal().push_back("later"); });
  Step();
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(ExpectLog("bad input"));
  Step();
  EXPECT_EQ(Journal(), std::vector<std::string>{"later"});
}

TEST_F(SingletonsTest, EnqueuedRoutineStartsOnTheDispatcher) {
  Ref<EngineMainThreadDispatcher> dispatcher = EngineMainThreadDispatcher::Instance();
  // The routine is created here but does not run yet. The first step runs it up to NextFrame and
  // the second one resumes it.
  dispatcher->Enqueue([]() -> Platform::Routine {
    Journal().push_back("routine start");
    co_await Platform::NextFrame{};
    Journal().push_back("routine end");
  }());
  Step();
  EXPECT_EQ(Journal(), std::vector<std::string>{"routine start"});
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"routine start", "routine end"}));
}

}  // namespace
}  // namespace Quarn::RuntimeTests
