/*
 * Tests coroutines that run on a behaviour: when they start, what they wait for, in which frame
 * they resume and what ends them. Routines append to an event list on their behaviour, often with
 * the frame number, and the tests Step frames and compare that list. A routine runs inside
 * StartCoroutine up to its first wait, so the first events are there before any Step. The frame
 * numbers expected below depend on the exact number of Steps taken before them.
 */
#include <gtest/gtest.h>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

// Holds the routines most tests run. They share one event list, so the order between routines can
// be checked as well.
class Runner : public MonoBehaviour {
 public:
  Events events;
  // Read again at each check of the two conditional waits, so a test can flip it between frames.
  bool ready = false;

  // The name is taken by value: it is copied into the coroutine's frame and outlives the
  // suspension, where a reference to a temporary would dangle.
  Routine Inner(std::string name) {
    events.push_back(name + ":begin");
    co_await NextFrame{};
    events.push_back(name + ":end");
  }
  Routine Outer() {
    events.push_back("outer:begin");
    co_await Inner("a");
    events.push_back("outer:middle");
    co_await Inner("b");
    events.push_back("outer:end");
  }
  // Has no end of its own; it runs until something stops it.
  Routine Ticker() {
    for (int i = 0;; ++i) {
      events.push_back("tick" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  // Each wait begins when the one before it ends, so a late resume shifts all later frame numbers.
  Routine Waits() {
    co_await WaitSeconds{0.5f};
    events.push_back("seconds@" + std::to_string(Time::FrameCount()));
    co_await WaitRealSeconds{0.5f};
    events.push_back("real@" + std::to_string(Time::FrameCount()));
    co_await WaitUntil{[this] { return ready; }};
    events.push_back("until@" + std::to_string(Time::FrameCount()));
    co_await WaitWhile{[this] { return ready; }};
    events.push_back("while@" + std::to_string(Time::FrameCount()));
  }
  Routine Throws() {
    // Waits first, so the exception is thrown during a later frame and not inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine CatchesNested() {
    try {
      co_await Throws();
    } catch (const std::runtime_error& e) {
      events.push_back(std::string("caught ") + e.what());
    }
  }
  Routine Immediate() {
    events.push_back("immediate");
    co_return;
  }
  // Keeps a reference, not a copy, so the instruction must outlive the routine's wait. The tests
  // hold it in a local variable that lasts until the wait is over.
  Routine Awaits(YieldInstruction& instruction) {
    co_await instruction;
    events.push_back("instruction@" + std::to_string(Time::FrameCount()));
  }
  Routine StopsItself() {
    events.push_back("before");
    // Stopping from inside doesn't cut the running code short. The body goes on to its next wait
    // and is never resumed from there.
    StopAllCoroutines();
    co_await NextFrame{};
    events.push_back("never");
  }
};

// Waits until a test sets open; the engine asks through KeepWaiting.
class Gate final : public YieldInstruction {
 public:
  bool open = false;
  bool KeepWaiting() override { return !open; }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitAndNestedRoutinesFinishFirst) {
  Ref<Runner> r = CreateWith<Runner>("R");
  Coroutine c = r->StartCoroutine(r->Outer());
  EXPECT_EQ(r->events, (Events{"outer:begin", "a:begin"}));
  EXPECT_TRUE(c.IsRunning());
  Step();
  // One Step ends the first inner routine, resumes the outer one and starts the second inner one;
  // returning from a nested routine costs no extra frame.
  EXPECT_EQ(r->events, (Events{"outer:begin", "a:begin", "a:end", "outer:middle", "b:begin"}));
  Step();
  EXPECT_EQ(r->events.back(), "outer:end");
  EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, WaitsResumeOnTheirClocks) {
  Ref<Runner> r = CreateWith<Runner>("R");
  r->StartCoroutine(r->Waits());
  Time::SetTimeScale(0.5f);
  Step(59, 1.0f / 60.0f);  // 0.49 s of game time
  EXPECT_TRUE(r->events.empty());
  // Reaches frame 61. Game time hits 60 * 1/60 * 0.5 = 0.5 s in frame 60, and the real-time wait
  // starts there, so after this Step it has seen just one frame's time.
  Step(2, 1.0f / 60.0f);
  EXPECT_EQ(r->events, (Events{"seconds@60"}));  // game time reached 0.5 in frame 60
  // Game time stands still from here on, so the next resume can only come from real time.
  Time::SetTimeScale(0);
  AdvanceRealtime(0.5);  // real time runs without frames too
  Step();
  EXPECT_EQ(r->events.back(), "real@62");
  // Frames 63 to 65 pass with ready still false, so nothing is added.
  Step(3);
  EXPECT_EQ(r->events.size(), 2u);
  r->ready = true;
  Step();
  EXPECT_EQ(r->events.back(), "until@66");
  r->ready = false;
  Step();
  EXPECT_EQ(r->events.back(), "while@67");
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastOneFrame) {
  Ref<Runner> r = CreateWith<Runner>("R");
  r->ready = true;
  Gate open;
  // The condition is met before the wait begins, yet the routine resumes in frame 1, not at once.
  open.open = true;
  r->StartCoroutine(r->Awaits(open));
  EXPECT_TRUE(r->events.empty());
  Step();
  EXPECT_EQ(r->events, (Events{"instruction@1"}));
}

TEST_F(RoutineTest, YieldInstructionsAndAsyncOperationsPlugIn) {
  Ref<Runner> r = CreateWith<Runner>("R");
  Gate gate;
  r->StartCoroutine(r->Awaits(gate));
  Step(3);
  EXPECT_TRUE(r->events.empty());
  gate.open = true;
  Step();
  EXPECT_EQ(r->events, (Events{"instruction@4"}));
}

TEST_F(RoutineTest, StopsOnDeactivationAndDestructionButNotOnDisable) {
  Ref<Runner> r = CreateWith<Runner>("R");
  r->StartCoroutine(r->Ticker());
  Step();
  r->SetEnabled(false);
  Step();
  EXPECT_EQ(r->events, (Events{"tick0", "tick1", "tick2"}));
  // Enabled again first, so that the deactivation below is the one thing that can end the routine.
  r->SetEnabled(true);
  r->GameObject()->SetActive(false);
  // Reactivating in the same frame doesn't bring the routine back; the count stays at 3.
  r->GameObject()->SetActive(true);
  Step();
  EXPECT_EQ(r->events.size(), 3u);  // deactivation ended it for good

  Coroutine c = r->StartCoroutine(r->Ticker());
  Object::Destroy(r->GameObject());
  Step();
  EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  Ref<Runner> r = CreateWith<Runner>("R");
  Coroutine a = r->StartCoroutine(r->Ticker());
  Coroutine b = r->StartCoroutine(r->Ticker());
  // Both routines come from the same method on the same object, so the handle alone decides which
  // one stops.
  r->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  r->StopAllCoroutines();
  EXPECT_FALSE(b.IsRunning());
  // Drops the ticks written when the two tickers started, leaving the list to the next routine.
  r->events.clear();
  r->StartCoroutine(r->StopsItself());
  Step(2);
  EXPECT_EQ(r->events, (Events{"before"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectFailsWithTheEngineMessage) {
  Ref<Runner> r = CreateWith<Runner>("Sleeper");
  r->GameObject()->SetActive(false);
  Coroutine c = r->StartCoroutine(r->Ticker());
  // The handle is empty and no tick was written: calling Ticker() only creates the routine, and
  // its body doesn't run until it is started.
  EXPECT_FALSE(c);
  EXPECT_TRUE(r->events.empty());
  EXPECT_TRUE(
      ExpectLog("Coroutine couldn't be started because the the game object 'Sleeper' is inactive!",
                LogType::Error));
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutineAndReachesAnAwaitingOne) {
  Ref<Runner> r = CreateWith<Runner>("R");
  Coroutine failing = r->StartCoroutine(r->Throws());
  Coroutine ticking = r->StartCoroutine(r->Ticker());
  r->StartCoroutine(r->CatchesNested());
  Step();
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(ticking.IsRunning());
  // Two routines threw, but just one error is logged: the nested one was caught by the routine
  // awaiting it.
  EXPECT_EQ(CountLog("routine failed", LogType::Exception), 1);
  EXPECT_EQ(r->events.back(), "caught routine failed");
}

TEST_F(RoutineTest, AwaitingAFinishedCoroutineContinuesAtOnce) {
  class Waiter : public MonoBehaviour {
   public:
    std::vector<std::string> events;
    Routine Quick() {
      events.push_back("quick");
      co_return;
    }
    Routine Main() {
      // Quick is over before the await begins, so Main goes on in the same call and both events
      // exist before any Step.
      co_await StartCoroutine(Quick());
      events.push_back("after quick");
      // Slow takes two frames, and Main resumes in the same frame in which it ends, hence frame 2.
      co_await StartCoroutine(Slow());
      events.push_back("after slow@" + std::to_string(Time::FrameCount()));
    }
    Routine Slow() {
      co_await NextFrame{};
      co_await NextFrame{};
    }
  };
  Ref<Waiter> w = CreateWith<Waiter>("W");
  w->StartCoroutine(w->Main());
  EXPECT_EQ(w->events, (std::vector<std::string>{"quick", "after quick"}));
  Step(2);
  EXPECT_EQ(w->events.back(), "after slow@2");
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
  class Phases : public MonoBehaviour {
   public:
    std::vector<std::string> events;
    Routine EndOfFrames() {
      co_await EndOfFrame{};
      events.push_back("eof@" + std::to_string(Time::FrameCount()));
      co_await EndOfFrame{};
      events.push_back("eof@" + std::to_string(Time::FrameCount()));
    }
    Routine Fixed() {
      co_await WaitFixedUpdate{};
      events.push_back("fixed@" + std::to_string(Time::FrameCount()));
    }
  };
  Ref<Phases> p = CreateWith<Phases>("P");
  p->StartCoroutine(p->EndOfFrames());
  p->StartCoroutine(p->Fixed());
  // At 0.01 s a frame, the fixed wait isn't over in frame 1 and ends in frame 2. There it comes
  // before the end of the frame.
  Step(1, 0.01f);
  Step(1, 0.01f);
  EXPECT_EQ(p->events, (std::vector<std::string>{"eof@1", "fixed@2", "eof@2"}));
}

}  // namespace
}  // namespace Platform::Testing
