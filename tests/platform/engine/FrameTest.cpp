/*
 * Drives the engine frame by frame and checks what runs in each phase, how time advances, how work
 * posted from another thread is drained, and how seeded and scripted random draws behave. Scripts
 * and phase hooks append to the shared ScriptEvents() list while Step(count, seconds) runs frames,
 * and the tests compare the list or the clocks afterwards. The fixture starts an engine with an
 * empty extension list, so the expected sequences contain no hooks but the tests' own. Frame
 * lengths are picked against a fixed step of 0.02 seconds, which decides how many FixedUpdate
 * calls fit.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/ScriptLog.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

class Frame : public EngineTest {
 protected:
  // The engine core alone: the phases hold this file's hooks only.
  Frame() : EngineTest(ExtensionList{}) {}

  void SetUp() override {
    EngineTest::SetUp();
    ScriptEvents().clear();
  }
};

// Logs one word per callback, and its coroutine adds one word at each of its two resume points, so
// a single script shows where script callbacks and routine stages fall among the phase hooks.
class PhaseScript : public MonoBehaviour {
 protected:
  void Start() override {
    ScriptEvents().push_back("Start");
    StartCoroutine(Loop());
  }
  void Update() override { ScriptEvents().push_back("Update"); }
  void LateUpdate() override { ScriptEvents().push_back("LateUpdate"); }
  void FixedUpdate() override { ScriptEvents().push_back("FixedUpdate"); }
  Routine Loop() {
    while (true) {
      co_await NextFrame{};
      ScriptEvents().push_back("Routine");
      co_await EndOfFrame{};
      ScriptEvents().push_back("EndOfFrame");
    }
  }
};

TEST_F(Frame, PhasesRunInTheFrameOrder) {
  std::vector<Base::Subscription> hooks;
  for (auto [phase, name] : {std::pair{Phase::Input, "Input"},
                             {Phase::EventSystem, "Events"},
                             {Phase::Physics, "Physics"},
                             {Phase::Tweens, "Tweens"},
                             {Phase::Layout, "Layout"},
                             {Phase::Render, "Render"}}) {
    std::string label = name;
    hooks.push_back(
        World().AddPhaseHook(phase, label, [label] { ScriptEvents().push_back(label); }));
  }
  Ref<GameObject> object = CreateObject("A");
  object->AddComponent<PhaseScript>();
  MainThread::Post([] { ScriptEvents().push_back("MainThread"); });
  Step(1, 0.02f);  // first frame: Start, and the routine begins waiting
  ScriptEvents().clear();
  MainThread::Post([] { ScriptEvents().push_back("MainThread"); });
  // Asked for before the frame, yet the object still gets its full set of callbacks in it, because
  // the destroy is deferred to the frame's end.
  Object::Destroy(object);
  Step(1, 0.02f);
  EXPECT_EQ(ScriptEvents(),
            (Events{"Input", "Events", "FixedUpdate", "Physics", "Update", "Routine", "Tweens",
                    "LateUpdate", "MainThread", "Layout", "Render", "EndOfFrame"}));
  EXPECT_FALSE(object);  // the deferred destroy came last
  EXPECT_EQ(World().PhaseHookNames(Phase::Tweens), (std::vector<std::string>{"Tweens"}));
  hooks[3].Dispose();
  EXPECT_TRUE(World().PhaseHookNames(Phase::Tweens).empty());
}

TEST_F(Frame, HooksOfOnePhaseRunInRegistrationOrderAndErrorsAreLogged) {
  auto a = World().AddPhaseHook(Phase::Layout, "a", [] { ScriptEvents().push_back("a"); });
  // Placed between a and b so that b's event proves the throw ended only this hook and not the
  // phase.
  auto bad = World().AddPhaseHook(Phase::Layout, "bad", [] { throw std::runtime_error("hook"); });
  auto b = World().AddPhaseHook(Phase::Layout, "b", [] { ScriptEvents().push_back("b"); });
  Step();
  EXPECT_EQ(ScriptEvents(), (Events{"a", "b"}));
  EXPECT_TRUE(ExpectLog("hook", LogType::Exception));
}

TEST_F(Frame, AScriptMadeBeforeAFrameWithAFixedStepStartsThenFixedUpdatesThenUpdates) {
  Ref<GameObject> object = CreateObject("A");
  object->AddComponent<LoggingScript>();
  ScriptEvents().clear();
  Step(1, 0.02f);  // one fixed step
  EXPECT_EQ(ScriptEvents(), (Events{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Frame, AScriptMadeInAFixedStepStartsBeforeUpdateInThatFrame) {
  class Spawner : public MonoBehaviour {
   protected:
    void FixedUpdate() override {
      // The next step runs two fixed steps; without this flag the second one would spawn another
      // B.
      if (spawned_) return;
      spawned_ = true;
      ScriptEvents().push_back("spawn");
      GameObject::Create("B")->AddComponent<LoggingScript>();
    }

   private:
    bool spawned_ = false;
  };
  CreateWith<Spawner>("Spawner");
  Step(1, 0.01f);  // starts the spawner; no fixed step yet
  ScriptEvents().clear();
  // 0.01 left over plus 0.03 gives 0.04, or two steps of 0.02. B is made in the first, but the
  // second gives it no FixedUpdate because its Start has not run.
  Step(1, 0.03f);  // two fixed steps
  EXPECT_EQ(ScriptEvents(),
            (Events{"spawn", "B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.LateUpdate"}));
  ScriptEvents().clear();
  Step(1, 0.02f);
  EXPECT_EQ(ScriptEvents(), (Events{"B.FixedUpdate", "B.Update", "B.LateUpdate"}));
}

TEST_F(Frame, TimeScaleZeroFreezesScaledTimeOnly) {
  Step(3, 0.1f);
  EXPECT_FLOAT_EQ(Time::Time(), 0.3f);
  Time::SetTimeScale(0);
  Step(2, 0.1f);
  EXPECT_FLOAT_EQ(Time::Time(), 0.3f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.5f);
  EXPECT_EQ(Time::FrameCount(), 5);
  Time::SetTimeScale(2);
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
  Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_TRUE(ExpectLog("timeScale is out of range", LogType::Error));
}

TEST_F(Frame, LongFramesAreClampedAndFixedStepsCatchUp) {
  class Counter : public MonoBehaviour {
   public:
    int fixed = 0;
    float fixedDelta = 0;
    bool inFixed = false;

   protected:
    void FixedUpdate() override {
      ++fixed;
      fixedDelta = Time::DeltaTime();
      inFixed = Time::InFixedTimeStep();
    }
  };
  Ref<Counter> counter = CreateWith<Counter>("C");
  Step(1, 0.01f);  // starts it; no fixed step yet
  // The 5 seconds are cut to 1/3 for scaled time. Without the cut about 250 fixed steps would run
  // in this frame instead of 17; the remainder of roughly 0.003 seconds stays below one step.
  Step(1, 5.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
  EXPECT_EQ(counter->fixed, 17);  // (0.01 + 1/3) / 0.02
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
  EXPECT_TRUE(counter->inFixed);
  EXPECT_FALSE(Time::InFixedTimeStep());
}

TEST_F(Frame, TickRejectsBadFrameTimes) {
  EXPECT_THROW(World().Tick(-1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(World().Tick(std::numeric_limits<float>::quiet_NaN()),
               Base::ArgumentOutOfRangeException);
}

TEST_F(Frame, MainThreadQueueFromAnotherThreadRunsInOrderOnTheMainThread) {
  EXPECT_TRUE(MainThread::IsMainThread());
  std::vector<int> seen;
  bool onMain = true;
  std::thread worker([&] {
    EXPECT_FALSE(MainThread::IsMainThread());
    for (int i = 0; i < 100; ++i)
      MainThread::Post([&, i] {
        // Writes to seen without a lock: posting only queues the call, the worker is joined, and
        // the calls run later inside Step on the main thread.
        seen.push_back(i);
        onMain = onMain && MainThread::IsMainThread();
      });
  });
  worker.join();
  EXPECT_TRUE(seen.empty());
  Step();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_TRUE(onMain);
  // Posted while draining: next frame.
  MainThread::Post([&] { MainThread::Post([&] { seen.push_back(-1); }); });
  // The outer call runs in this frame and queues the inner one, which has to wait, so the size
  // stays at 100 until the following Step.
  Step();
  EXPECT_EQ(seen.size(), 100u);
  Step();
  EXPECT_EQ(seen.back(), -1);
}

TEST_F(Frame, RandomFollowsTheSeedAndScriptedDraws) {
  Random::InitState(42);
  RandomState saved = Random::State();
  int first = Random::Range(0, 1000);
  float second = Random::Value();
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(0, 1000), first);
  EXPECT_EQ(Random::Value(), second);
  // Seeding: s0 = seed, then each next = previous * 1812433253 + 1.
  Random::InitState(1);
  // The products wrap modulo 2 to the 32nd, as unsigned arithmetic does; with seed 1 the second
  // word is 1 * 1812433253 + 1 = 1812433254.
  EXPECT_EQ(Random::State(), (RandomState{1u, 1812433254u, 1812433254u * 1812433253u + 1u,
                                          (1812433254u * 1812433253u + 1u) * 1812433253u + 1u}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range yields its first bound; otherwise the upper bound is left
  // out, unlike the float version, which may return it.
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 200; ++i) {
    int v = Random::Range(-3, 3);
    EXPECT_TRUE(v >= -3 && v < 3);
    float f = Random::Range(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    EXPECT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
    EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
  }
  RandomState before = Random::State();
  Random::Script({2, 0.25f, 1});
  EXPECT_EQ(Random::Range(0, 3), 2);
  EXPECT_EQ(Random::Value(), 0.25f);
  // A scripted value is the result itself and not a fraction of the range: 1 as a fraction would
  // have given 4 here.
  EXPECT_EQ(Random::Range(0.0f, 4.0f), 1.0f);
  EXPECT_EQ(Random::State(), before);  // scripted draws leave the generator alone
  // Scripted values are checked when drawn: 5 lies outside 0 to 4, 0.5 is not whole, and 1.5 is
  // above the top of Value().
  Random::Script({5});
  EXPECT_THROW(Random::Range(0, 5), Base::InvalidOperationException);
  Random::Script({0.5f});
  EXPECT_THROW(Random::Range(0, 5), Base::InvalidOperationException);
  Random::Script({1.5f});
  EXPECT_THROW(Random::Value(), Base::InvalidOperationException);
}

}  // namespace
}  // namespace Platform::Testing
