/*
 * Checks timers, delayed events, tick reporters, Bezier curves and triangle edges. The timer tests
 * hand callbacks to the shared EngineTimeHelper through Wait, whose last two arguments choose
 * unscaled time and a single run. Nothing runs inside Wait itself: Step advances the frames, and a
 * pass in each frame calls what is due. TimerCount then tells whether a finished, failed or
 * refused timer has left the list. The curve and edge tests need no engine and compare results
 * with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/Errors.h"
#include "framework/engine/scene/Bezier.h"
#include "framework/engine/scene/DelayedEventExecution.h"
#include "framework/engine/scene/EdgeHelper.h"
#include "framework/engine/scene/EngineTimeHelper.h"
#include "framework/engine/scene/NativeUtils.h"
#include "framework/engine/scene/Reporter.h"
#include "platform/engine/Time.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Velmoor::Lib::Util {
namespace {

using Platform::Ref;
using Platform::Vector3;

class TimersTest : public Quarn::EngineTests::EngineKitTest {
 protected:
  Ref<EngineTimeHelper> timers() { return EngineTimeHelper::Instance(); }
};

TEST_F(TimersTest, ARepeatingTimerFiresAsOftenAsTheFrameHoldsItsPeriod) {
  int fired = 0;
  timers()->Wait(
      0.1f, [&] { ++fired; }, true, false);  // real time: frames are not clamped
  // A single frame of 0.35 s holds the 0.1 s period three times, so the callback runs three times
  // in that frame.
  Step(1, 0.35f);
  EXPECT_EQ(fired, 3);
  Step(1, 0.04f);  // 0.05 carried over: 0.09 so far
  EXPECT_EQ(fired, 3);
  // 0.09 + 0.02 = 0.11 passes the period once more. The timer repeats, so it is still counted at
  // the end.
  Step(1, 0.02f);
  EXPECT_EQ(fired, 4);
  EXPECT_EQ(timers()->TimerCount(), 1u);
}

TEST_F(TimersTest, AZeroOneShotRunsInTheNextPassAndIsRemoved) {
  int fired = 0;
  timers()->Wait(0, [&] { ++fired; });
  // Even with a time of zero the callback waits for the next pass, so code after Wait can rely on
  // running first.
  EXPECT_EQ(fired, 0);
  Step(1);
  EXPECT_EQ(fired, 1);
  Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timers()->TimerCount(), 0u);
}

TEST_F(TimersTest, BadRequestsAreRefused) {
  // A negative time is refused for both kinds, zero for repeating timers alone: a period of zero
  // would fit into a frame without end. The first pair is spelled out so that the type of the list
  // can be deduced.
  for (auto [seconds, once] : {std::pair{-1.0f, true}, {0.0f, false}, {-0.5f, false}}) {
    try {
      timers()->Wait(
          seconds, [] {}, true, once);
      ADD_FAILURE() << seconds << " " << once;
    } catch (const Base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "seconds");
      EXPECT_NE(std::string(e.what()).find("Time should be greater than 0!"), std::string::npos);
    }
  }
  EXPECT_THROW(timers()->Wait(1, Base::Action<>()), Base::ArgumentNullException);
  // A refused request must leave no timer behind.
  EXPECT_EQ(timers()->TimerCount(), 0u);
}

TEST_F(TimersTest, UnscaledTimersRunWhileTimeStands) {
  int scaled = 0, unscaled = 0;
  timers()->Wait(
      0.1f, [&] { ++scaled; }, false);
  timers()->Wait(
      0.1f, [&] { ++unscaled; }, true);
  Platform::Time::SetTimeScale(0);
  // Three frames of 0.05 s make 0.15 s of unscaled time, enough for the 0.1 s timer, which runs
  // once by default. At time scale 0 the scaled timer gets no time at all.
  Step(3, 0.05f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

// A throwing callback used to end the whole pass and, being a one-shot not yet removed, to run
// again in every later frame; now it is logged and ends only its own timer.
TEST_F(TimersTest, AFailingCallbackEndsOnlyItsOwnTimer) {
  int failures = 0, others = 0, repeating = 0;
  timers()->Wait(0, [&] {
    ++failures;
    throw std::runtime_error("boom");
  });
  timers()->Wait(0, [&] { ++others; });
  // The 0.01 s period fits twice into the first 0.02 s frame, yet the count stays at 1: the
  // exception ends the timer at once, not at the end of the pass.
  timers()->Wait(
      0.01f,
      [&] {
        ++repeating;
        throw Base::InvalidOperationException("again");
      },
      false, false);
  Step(1, 0.02f);
  Step(1, 0.02f);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(others, 1);
  EXPECT_EQ(repeating, 1);
  EXPECT_EQ(timers()->TimerCount(), 0u);
  // One entry for each of the two timers that threw.
  EXPECT_EQ(CountLog("A timer callback failed", Platform::LogType::Error), 2);
}

TEST_F(TimersTest, ATimerAddedByACallbackRunsInTheSamePass) {
  std::vector<int> order;
  timers()->Wait(0, [&] {
    order.push_back(1);
    // Adds to the timers while the pass is going through them, so the pass has to cope with a list
    // that grows under it.
    timers()->Wait(0, [&] { order.push_back(2); });
  });
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimersTest, DelayedEventsAndEndOfFrame) {
  auto object = CreateObject("Delayed");
  auto delayed = object->AddComponent<DelayedEventExecution>();
  int invoked = 0;
  delayed->Action.AddListener([&] { ++invoked; });
  delayed->Execute(0.2f);
  StepSeconds(0.25f, 0.05f);
  EXPECT_EQ(invoked, 1);
  delayed->Execute(0.2f);
  // Destroyed while the second delay is pending; the steps that follow run past its 0.2 s.
  Platform::Object::Destroy(object);
  StepSeconds(0.3f, 0.05f);
  EXPECT_EQ(invoked, 1);  // its component is gone
}

TEST_F(TimersTest, ReportersRaiseTicksAndAreFoundOnce) {
  using MonoEventReporters::FixedUpdateReporter;
  using MonoEventReporters::UpdateRepoter;
  auto object = CreateObject("Reported");
  auto first = UpdateRepoter::Get(object);
  // Get returns the reporter already on the object instead of adding a second one.
  EXPECT_EQ(UpdateRepoter::Get(object), first);
  int updates = 0, fixed = 0;
  auto a = first->UpdateEvent.Subscribe([&] { ++updates; });
  auto b = FixedUpdateReporter::Get(object)->FixedUpdateEvent.Subscribe([&] { ++fixed; });
  Step(2, 0.05f);  // the first frame starts them
  EXPECT_GE(updates, 1);
  EXPECT_GE(fixed, 2);
  // The callback fails the test if it runs: here the alert must not answer by itself.
  NativeUtils::ShowNativeAlert("title", "message", "ok", [] { ADD_FAILURE(); });
}

TEST(Bezier, PointsOnTheCurve) {
  // The two middle arguments are offsets from the ends: 0 + 1 = 1 and 3 - 1 = 2. With control
  // values 0, 1, 2 and 3 the middle is (0 + 3 + 6 + 3) / 8 = 1.5.
  const Bezier curve({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {3, 0, 0});
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vector3(1.5f, 0, 0));
  EXPECT_EQ(curve.GetPointAtTime(0), Vector3(0, 0, 0));
  EXPECT_EQ(curve.GetPointAtTime(1), Vector3(3, 0, 0));
  Vector3 point;
  // The static forms take each end followed by its offset, so the end point comes third here and
  // not last as in the constructor.
  Bezier::GetPointAt(point, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_EQ(point, Vector3(1.5f, 0, 0));
  EXPECT_FLOAT_EQ(Bezier::GetAt(0, 1, 3, -1, 0.5f), 1.5f);
  EXPECT_EQ(Bezier::GetAt(Platform::Vector2(0, 0), {1, 1}, {3, 0}, {-1, 1}, 1.0f),
            Platform::Vector2(3, 0));
  // This one takes absolute control points, hence 2 where the others have -1.
  Bezier::CalculateBezierPoint(point, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
  EXPECT_EQ(point, Vector3(1.5f, 0, 0));

  // Loaded data has no coefficients until a setter runs.
  Bezier loaded;
  loaded.p0 = {1, 1, 1};
  loaded.p3 = {5, 5, 5};
  EXPECT_EQ(loaded.GetPointAtTime(0.5f), Vector3(1, 1, 1));
  // The end already has this value, yet the setter must still compute the coefficients; before it
  // the curve stays at its start.
  loaded.SetEnd({5, 5, 5});
  EXPECT_EQ(loaded.GetPointAtTime(1), Vector3(5, 5, 5));
}

TEST(EdgeHelper, TheOutlineOfTwoTriangles) {
  using Edge = EdgeHelper::Edge;
  // The third number of an edge is where its triangle begins in the index list: 0 for the first, 3
  // for the second.
  const auto edges = EdgeHelper::GetEdges({0, 1, 2, 0, 2, 3});
  EXPECT_EQ(edges,
            (std::vector<Edge>{{0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {0, 2, 3}, {2, 3, 3}, {3, 0, 3}}));
  // Edges 2-0 and 0-2 are the same side walked in opposite directions. Both are dropped, which
  // leaves the outline.
  const auto boundary = EdgeHelper::FindBoundary(edges);
  EXPECT_EQ(boundary, (std::vector<Edge>{{0, 1, 0}, {1, 2, 0}, {2, 3, 3}, {3, 0, 3}}));
  EXPECT_EQ(edges.size(), 6u);  // the input is left alone
  // Keeps the first edge and then chains the others, each beginning where the one before ended:
  // 2-3, 3-0, 0-1, 1-2.
  const auto sorted = EdgeHelper::SortEdges({{2, 3, 0}, {0, 1, 0}, {3, 0, 0}, {1, 2, 0}});
  EXPECT_EQ(sorted, (std::vector<Edge>{{2, 3, 0}, {3, 0, 0}, {0, 1, 0}, {1, 2, 0}}));
  // Two indices do not make a whole triangle.
  EXPECT_THROW(EdgeHelper::GetEdges({0, 1}), Base::ArgumentException);
}

}  // namespace
}  // namespace Velmoor::Lib::Util
