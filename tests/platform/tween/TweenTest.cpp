/*
 * Tests single tweens and the manager behind them with time stepped by hand. The tests follow a
 * tween from its first move through delay, loops, playback controls and completion or killing, and
 * check both the value and the order of its callbacks. Others cover handles that outlive their
 * tween, changes made from inside callbacks, failing setters, lookup by id, pool growth and
 * default settings. Step takes the scaled frame time and optionally a separate unscaled one. The
 * tests at the end make their own managers to show which one is current.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

class TweenTest : public TweenFixture {};

// From 0.1 to 0.7 with OutQuad, half the time gives 0.1 + 0.6 * 0.75 = 0.55. The end is compared
// exactly, so rounding in the interpolation must not leave it beside 0.7. The kill at the end
// comes from auto kill.
TEST_F(TweenTest, RunsItsCallbacksInOrderAndLandsExactlyOnTheEnd) {
  Value x{0.1f};
  Tween t = x.To(0.7f, 1.0f)
                .OnStart(Note("start"))
                .OnPlay(Note("play"))
                .OnUpdate(Note("update"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Step(0.5f);
  EXPECT_FLOAT_EQ(x.value, 0.1f + 0.6f * 0.75f);  // default ease OutQuad
  EXPECT_EQ(TakeEvents(), (Events{"start", "play", "update"}));
  Step(0.5f);
  EXPECT_EQ(x.value, 0.7f);
  EXPECT_EQ(TakeEvents(), (Events{"update", "step", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(static_cast<bool>(t));  // killed, not null
}

// OutBack passes its end on the way, which makes it a good check that a frame five times too long
// still lands on 10 itself.
TEST_F(TweenTest, ABigFrameDoesNotOvershootTheEnd) {
  Value x;
  Tween t = x.To(10.0f, 1.0f).SetEase(Ease::OutBack);
  Step(5.0f);
  EXPECT_EQ(x.value, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, MadeDuringTheUpdateItFirstMovesInTheNextOne) {
  Value a, b;
  Tween made;
  // The inner tween is made while the manager is in the middle of its update pass, so it must wait
  // for the next pass even though it has no delay.
  a.To(1.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] {
    made = b.To(1.0f, 1.0f).SetEase(Ease::Linear).OnStart(Note("b start"));
  });
  Step(0.25f);
  EXPECT_EQ(b.value, 0.0f);
  EXPECT_TRUE(events.empty());
  Step(0.25f);
  EXPECT_FLOAT_EQ(b.value, 0.25f);
  EXPECT_EQ(TakeEvents(), Events{"b start"});
}

TEST_F(TweenTest, DelayCountsBeforeTheStartAndTheRestOfTheFrameCarriesOn) {
  Value x;
  x.value = 3.0f;
  x.To(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Step(0.3f);
  EXPECT_EQ(x.value, 3.0f);  // not even read yet
  EXPECT_TRUE(events.empty());
  x.value = 0.0f;  // the start value is read when the delay is over
  // The frames add up to 0.6 s. The delay takes 0.5 of it and the remaining 0.1 moves the tween in
  // this same frame.
  Step(0.3f);
  EXPECT_EQ(TakeEvents(), Events{"start"});
  EXPECT_NEAR(x.value, 0.1f, 1e-5);
}

TEST_F(TweenTest, FloatFrameTimesThatAddUpToTheDurationReachIt) {
  bool called = false;
  Tweens::DelayedCall(1.0f, [&] { called = true; });
  Step(0.7f);
  // Without some tolerance at the end, the timer would fire one frame late.
  Step(0.3f);  // 0.7f + 0.3f is a hair below 1 in double
  EXPECT_TRUE(called);
}

// One way of looping and the values it should give at fixed times. The list must match the frames
// in the test in length and order.
struct LoopCase {
  LoopType type;
  std::vector<float> expected;  // at 0.25, 1.0, 1.25, 2.5, 3.75, 4.0 s
};

// Combines the shared fixture with a parameter. TEST_P needs both, and WithParamInterface adds the
// parameter to a class that already derives from a test fixture.
class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaceTheValueAndCountTheSteps) {
  Value x;
  int steps = 0;
  bool completed = false;
  x.To(10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(4, GetParam().type)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { completed = true; });
  // The frame times add up to the moments listed in LoopCase. Two of the frames cross a loop
  // boundary, and one ends right on 1.0, where the value must still be the end of the finished
  // loop, 10, and not the start of the next.
  const float frames[] = {0.25f, 0.75f, 0.25f, 1.25f, 1.25f, 0.25f};
  const int expectedSteps[] = {0, 1, 1, 2, 3, 4};
  for (int i = 0; i < 6; ++i) {
    Step(frames[i]);
    EXPECT_NEAR(x.value, GetParam().expected[i], 1e-4) << "frame " << i;
    EXPECT_EQ(steps, expectedSteps[i]) << "frame " << i;
  }
  EXPECT_TRUE(completed);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, {2.5f, 10, 2.5f, 5, 7.5f, 10}},
                      LoopCase{LoopType::Yoyo, {2.5f, 10, 7.5f, 5, 2.5f, 0}},
                      LoopCase{LoopType::Incremental, {2.5f, 10, 12.5f, 25, 37.5f, 40}}),
    [](const auto& info) {
      // Turns the loop type into a name for the test. The return after the switch covers a value
      // outside the three cases.
      switch (info.param.type) {
        case LoopType::Restart:
          return std::string("Restart");
        case LoopType::Yoyo:
          return std::string("Yoyo");
        case LoopType::Incremental:
          return std::string("Incremental");
      }
      return std::string();
    });

// One frame of 2.5 s finishes two loops and leaves half of the third. Each finished loop is
// reported, and the total duration is infinite because there is no last loop.
TEST_F(TweenTest, EndlessLoopsCarryTheRestOfABigFrameIntoTheNextLoop) {
  Value x;
  int steps = 0;
  Tween t = x.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Step(2.5f);
  EXPECT_NEAR(x.value, 0.5f, 1e-5);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(t.CompletedLoops(), 2);
  EXPECT_TRUE(std::isinf(t.Duration()));
  EXPECT_TRUE(t.IsActive());
}

// Kill(true) jumps to the end and runs the remaining callbacks before it returns, with no step
// needed. OnStart is left out because the tween had not moved.
TEST_F(TweenTest, KillWithCompleteFinishesBeforeReturning) {
  Value x;
  Tween t = x.To(4.0f, 1.0f)
                .OnStart(Note("start"))
                .OnUpdate(Note("update"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  t.Kill(true);  // before it ever moved: it never started
  EXPECT_EQ(TakeEvents(), (Events{"update", "step", "complete", "kill"}));
  EXPECT_EQ(x.value, 4.0f);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // twice: harmless
  t.Kill();
  Step();
  EXPECT_TRUE(events.empty());
}

// Killed after a quarter of the way to 4, the value stays at 1 and neither step nor completion is
// reported.
TEST_F(TweenTest, KillWithoutCompleteRunsOnlyOnKill) {
  Value x;
  Tween t = x.To(4.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Step(0.25f);
  t.Kill();
  EXPECT_EQ(TakeEvents(), Events{"kill"});
  EXPECT_FLOAT_EQ(x.value, 1.0f);  // stays where it was
  Step(1.0f);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
}

// Complete does nothing to an endless tween. Kill(true) still ends it, but without OnComplete,
// since there is no end to jump to.
TEST_F(TweenTest, EndlessLoopsHaveNoEndToComplete) {
  Value x;
  Tween t = x.To(4.0f, 1.0f).SetLoops(-1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Step(0.5f);
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  t.Kill(true);
  EXPECT_EQ(TakeEvents(), Events{"kill"});
}

TEST_F(TweenTest, DelayedCallsCanBeCancelledOrCompleted) {
  int calls = 0;
  Tween cancelled = Tweens::DelayedCall(1.0f, [&] { ++calls; });
  Step(0.5f);
  cancelled.Kill();
  Step(1.0f);
  EXPECT_EQ(calls, 0);

  Tween completed = Tweens::DelayedCall(1.0f, [&] { ++calls; });
  completed.Kill(true);
  EXPECT_EQ(calls, 1);  // before Kill returned
  Step(2.0f);
  EXPECT_EQ(calls, 1);

  // Three loops of 0.5 s fit into the 2 s step, so the count goes from 1 to 4 and the timer then
  // ends by itself.
  Tween repeating = Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetLoops(3);
  Step(2.0f);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(repeating.IsActive());

  Tweens::DelayedCall(0.0f, [&] { ++calls; });
  Step();
  EXPECT_EQ(calls, 5);  // no delay: in the first update
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileIndependentOnesRun) {
  Value scaled, independent;
  scaled.To(1.0f, 1.0f).SetEase(Ease::Linear).OnStart(Note("scaled start"));
  independent.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  bool called = false;
  Tweens::DelayedCall(0.5f, [&] { called = true; });  // real time by default
  // The first argument is scaled time, here frozen, and the second is real time.
  Step(0.0f, 0.5f);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_TRUE(events.empty());  // a frozen tween does not even start
  EXPECT_FLOAT_EQ(independent.value, 0.5f);
  EXPECT_TRUE(called);
  manager.SetTimeScale(2.0f);  // the library's own speed applies to both
  // The manager's speed doubles both: the scaled tween gets 0.25 * 2 = 0.5, and the independent
  // one adds another 0.5 and finishes.
  Step(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(scaled.value, 0.5f);
  EXPECT_FLOAT_EQ(independent.value, 1.0f);
}

TEST_F(TweenTest, ATweensOwnTimeScaleMultipliesItsTimeOnTopOfTheOthers) {
  Value slow, held, independent;
  Tween slowTween = slow.To(1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(0.5f);
  held.To(1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(0.0f).OnStart(Note("held start"));
  independent.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true).SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(slowTween.TimeScale(), 0.5f);
  // The scaled tween moves 0.4 * 0.5 = 0.2 and the independent one 0.8 * 0.5 = 0.4.
  Step(0.4f, 0.8f);
  EXPECT_FLOAT_EQ(slow.value, 0.2f);
  EXPECT_FLOAT_EQ(independent.value, 0.4f);  // unscaled time, then its own scale
  EXPECT_EQ(held.value, 0.0f);
  EXPECT_TRUE(events.empty());  // held at 0: not started either
  manager.SetTimeScale(2.0f);
  // The manager's 2 and the tween's own 0.5 cancel out, so the value grows by exactly the 0.2 of
  // the frame.
  Step(0.2f, 0.2f);
  EXPECT_FLOAT_EQ(slow.value, 0.4f);
  // Changed while it runs: from the next update on.
  slowTween.SetTimeScale(3.0f);
  // Now 0.1 * 2 * 3 = 0.6 is added to 0.4, which reaches the end and finishes the tween.
  Step(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(slow.value, 1.0f);
  EXPECT_FALSE(slowTween.IsActive());
  EXPECT_FLOAT_EQ(slowTween.TimeScale(), 1.0f);  // an inert handle answers the default
  EXPECT_THROW(Value().To(1.0f, 1.0f).SetTimeScale(-1.0f), Base::ArgumentOutOfRangeException);
}

TEST_F(TweenTest, ASequencesTimeScaleDrivesItsNestedTweens) {
  Value a, b;
  Tween nested = b.To(1.0f, 1.0f).SetEase(Ease::Linear);
  Sequence sequence = Tweens::Sequence()
                          .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))
                          .Append(nested)
                          .AppendCallback(Note("end"))
                          .SetTimeScale(0.5f);
  // Has no effect: b takes 0.5 s below, at the speed of 2 set on the sequence, and not a quarter
  // of that.
  nested.SetTimeScale(4.0f);  // a nested tween moves with its sequence
  // At half speed, one second covers half of a. It takes another to finish a, and b is still at 0
  // then.
  Step(1.0f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 0.0f);
  sequence.SetTimeScale(2.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"end"});
}

// The second tween may take over the storage of the first. Calls through the old handle must be
// ignored and not reach the new tween: five loops or a jump to 0.9 there would spoil the single
// completion expected after one second.
TEST_F(TweenTest, KilledHandlesStayInertWhenTheStorageIsReused) {
  Value a, b;
  Tween old = a.To(1.0f, 1.0f).SetId(7);
  old.Kill();
  Tween reused = b.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("b complete"));
  EXPECT_NE(old, reused);
  EXPECT_FALSE(old.IsActive());
  old.Kill(true);
  old.Pause();
  old.SetLoops(5).SetEase(Ease::InBack).OnComplete(Note("old"));
  old.Goto(0.9f);
  EXPECT_EQ(old.Elapsed(), 0.0f);
  EXPECT_EQ(old.CompletedLoops(), 0);
  EXPECT_TRUE(reused.IsPlaying());
  Step(1.0f);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_EQ(TakeEvents(), Events{"b complete"});
  EXPECT_EQ(a.value, 0.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
  Value a, b, c, made;
  Tween tb, tc, late;
  // Updates follow the order of creation, so a's callback runs before b has moved. The check on
  // `late` limits it to one new tween, since OnUpdate runs in each frame.
  a.To(1.0f, 1.0f).OnUpdate([&] {
    tb.Kill();  // before its turn in this pass
    if (!late) late = made.To(1.0f, 1.0f);
  });
  tb = b.To(1.0f, 1.0f).OnKill(Note("b killed"));
  tc = c.To(1.0f, 1.0f).OnUpdate([&] { tc.Kill(); }).OnKill(Note("c killed"));
  Step(0.5f);
  EXPECT_EQ(TakeEvents(), (Events{"b killed", "c killed"}));
  EXPECT_EQ(b.value, 0.0f);
  EXPECT_GT(c.value, 0.0f);     // it moved, then killed itself
  EXPECT_EQ(made.value, 0.0f);  // made during the pass
  EXPECT_FALSE(tc.IsActive());
  // The two left are a and the tween made in its callback.
  EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
  Step(0.5f);
  EXPECT_GT(made.value, 0.0f);
}

// The step is reported before the completion, so a kill at that point must suppress OnComplete.
// The tween is also killed only once, although the frame went past its end.
TEST_F(TweenTest, ACallbackThatKillsItsOwnTweenEndsItThere) {
  Value x;
  Tween t;
  t = x.To(1.0f, 1.0f)
          .OnStepComplete([&] { t.Kill(); })
          .OnComplete(Note("complete"))
          .OnKill(Note("kill"));
  Step(2.0f);
  EXPECT_EQ(TakeEvents(), Events{"kill"});
}

// Auto kill is off so that one tween can go through all the controls, including those used after
// its end.
TEST_F(TweenTest, PlaybackControls) {
  Value x;
  Tween t = x.To(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnRewind(Note("rewind"));
  Step(0.5f);
  t.Pause();
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 5.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.TogglePause();
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 7.5f);

  // Goto moves the value at once and leaves the tween paused unless its second argument is true.
  // From 0.4 a further 0.1 s then gives 5.
  t.Goto(0.2f);
  EXPECT_FLOAT_EQ(x.value, 2.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Goto(0.4f, true);
  Step(0.1f);
  EXPECT_FLOAT_EQ(x.value, 5.0f);

  t.Rewind();
  EXPECT_EQ(x.value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(TakeEvents(), Events{"rewind"});

  t.Goto(1.0f);  // the end: complete, but kept alive without auto kill
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  t.Play();
  EXPECT_FALSE(t.IsPlaying());  // nothing left to play forwards
  t.PlayBackwards();
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 7.5f);
  EXPECT_FALSE(t.IsComplete());
  // The frame is longer than the 0.75 s left, so the tween stops at 0 and does not run below it.
  // Reaching the start this way reports a rewind as well.
  Step(1.0f);
  EXPECT_EQ(x.value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());  // stops at the start
  EXPECT_EQ(TakeEvents(), Events{"rewind"});

  // Restart has to reset the direction too, as the tween was last played backwards.
  t.Restart();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(t.IsBackwards());
  Step(0.5f);
  EXPECT_FLOAT_EQ(x.value, 5.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(TweenTest, RestartRunsTheDelayAgainUnlessTold) {
  Value x;
  Tween t = x.To(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
  Step(1.0f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  t.Restart();
  EXPECT_EQ(x.value, 0.0f);
  // The two frames make 0.75 s: the delay uses 0.5 again and 0.25 is left for the value.
  Step(0.25f);
  EXPECT_EQ(x.value, 0.0f);  // in the delay again
  Step(0.5f);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  // With false the delay is skipped for this run, so the next frame moves the value right away.
  // The delay itself stays stored as 0.5.
  t.Restart(false);
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  EXPECT_FLOAT_EQ(t.Delay(), 0.5f);
}

// At exactly 1.0 s the position could be read as the end of loop one or the start of loop two. The
// queries must agree on the end: one loop done, 1.0 elapsed within the loop, and a third of the
// total.
TEST_F(TweenTest, LoopQueriesAtABoundaryShowTheLoopJustFinished) {
  Value x;
  Tween t = x.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3);
  Step(1.0f);
  EXPECT_EQ(x.value, 1.0f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 1.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.0f);
  EXPECT_NEAR(t.ElapsedPercentage(), 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
  EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
  Value relative{5.0f};
  // The end is worked out from the value at the start, not at creation: 6 + 3 = 9.
  relative.To(3.0f, 1.0f).SetRelative();
  relative.value = 6.0f;  // read when it starts
  Value from{5.0f};
  // From() swaps the ends: 10 becomes the start and the current 5 the end. From(2.0f) only
  // replaces the start, so that tween still ends at 10.
  from.To(10.0f, 1.0f).From();
  EXPECT_EQ(from.value, 10.0f);  // jumps to the from value at once
  Value given{5.0f};
  given.To(10.0f, 1.0f).From(2.0f);
  EXPECT_EQ(given.value, 2.0f);
  Value wrong{5.0f};
  // A vector cannot start a float tween. The call is ignored with a warning, and the tween runs on
  // to 10.
  wrong.To(10.0f, 1.0f).From(Vector3{1, 2, 3});
  EXPECT_EQ(CountLog("does not fit", LogType::Warning), 1);
  Step(1.0f);
  EXPECT_EQ(relative.value, 9.0f);
  EXPECT_EQ(from.value, 5.0f);
  EXPECT_EQ(given.value, 10.0f);
  EXPECT_EQ(wrong.value, 10.0f);
}

TEST_F(TweenTest, ValueKindsAndCustomCurves) {
  int count = 0;
  Tweens::To([&] { return count; }, [&](int v) { count = v; }, 3, 1.0f).SetEase(Ease::Linear);
  Vector3 position;
  Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{2, 4, 6}, 1.0f)
      .SetEase(Ease::Linear);
  Color color{0, 0, 0, 1};
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 0}, 1.0f)
      .SetEase(Ease::Linear);
  double precise = 1.0;
  // The custom curve gives 0.5 cubed = 0.125 at half time, so the value is 1 + 2 * 0.125 = 1.25.
  Tweens::To([&] { return precise; }, [&](double v) { precise = v; }, 3.0, 1.0f)
      .SetEase([](float u) { return u * u * u; });
  std::vector<float> virtualValues;
  // This form has no getter. The start is given, and the setter receives one value per update.
  Tweens::To([&](float v) { virtualValues.push_back(v); }, 10.0f, 20.0f, 1.0f)
      .SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(count, 2);  // 1.5 rounds to even
  EXPECT_FLOAT_EQ(position.y, 2.0f);
  EXPECT_FLOAT_EQ(color.g, 0.25f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_DOUBLE_EQ(precise, 1.0 + 2.0 * 0.125);
  Step(0.5f);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(virtualValues, (std::vector<float>{15.0f, 20.0f}));
}

TEST_F(TweenTest, FailuresAreContained) {
  Value x;
  // A duration that is not finite is refused when the tween is made, and a negative frame time
  // when stepping.
  EXPECT_THROW(x.To(1.0f, std::numeric_limits<float>::quiet_NaN()),
               Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Tweens::DelayedCall(std::numeric_limits<float>::infinity(), [] {}),
               Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Step(-1.0f), Base::ArgumentOutOfRangeException);

  // A failing setter stops its tween without further callbacks.
  Tween broken =
      Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f)
          .OnComplete(Note("complete"))
          .OnKill(Note("kill"));
  // A failing callback is logged and the tween goes on.
  x.To(1.0f, 1.0f)
      .OnUpdate([] { throw std::runtime_error("oops"); })
      .OnComplete(Note("noisy complete"));
  Value other;
  Tween instant = other.To(1.0f, -3.0f).OnComplete(Note("instant"));  // negative counts as 0
  Step(1.0f);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_EQ(CountLog("Tween stopped: its setter failed", LogType::Warning), 1);
  EXPECT_EQ(x.value, 1.0f);
  EXPECT_EQ(CountLog("oops", LogType::Exception), 1);
  EXPECT_EQ(TakeEvents(), (Events{"noisy complete", "instant"}));
  EXPECT_FALSE(instant.IsActive());
}

TEST_F(TweenTest, GlobalOperationsFindTweensById) {
  Value a, b, c;
  a.To(1.0f, 1.0f).SetId(1).OnComplete(Note("a"));
  b.To(1.0f, 1.0f).SetId("hint").OnComplete(Note("b"));
  Tween tc = c.To(1.0f, 1.0f).SetId(1).SetLoops(-1);
  EXPECT_TRUE(Tweens::IsTweening(1));
  EXPECT_FALSE(Tweens::IsTweening(2));
  // Matches both tweens with id 1. They stay active while paused, but IsTweening with true asks
  // for playing ones, and b is then the only tween left playing.
  EXPECT_EQ(Tweens::Pause(1), 2);
  EXPECT_FALSE(Tweens::IsTweening(1, true));
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
  EXPECT_EQ(Tweens::Play(1), 2);
  EXPECT_EQ(Tweens::Complete("hint"), 1);
  EXPECT_EQ(TakeEvents(), Events{"b"});
  EXPECT_EQ(Tweens::Complete(1), 1);  // the endless one has no end
  EXPECT_EQ(TakeEvents(), Events{"a"});
  // The endless tween was passed over by Complete and is the only one left with this id.
  EXPECT_EQ(Tweens::Kill(1), 1);
  EXPECT_FALSE(tc.IsActive());
  Value d;
  d.To(1.0f, 1.0f).OnComplete(Note("d"));
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(TakeEvents(), Events{"d"});
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// Tweens and sequences have separate pools that double when full. The third and fifth tween each
// cause growth, from 2 to 4 and from 4 to 8. The first sequence fits its pool of 1, and the second
// makes it 2.
TEST_F(TweenTest, PoolsGrowPastCapacityWithAWarning) {
  manager.SetTweensCapacity(2, 1);
  std::vector<Value> values(5);
  std::vector<Tween> tweens;
  for (auto& v : values) tweens.push_back(v.To(1.0f, 1.0f));
  EXPECT_EQ(CountLog("Max Tweens reached", LogType::Warning), 2);  // 2 -> 4 -> 8
  EXPECT_EQ(manager.TweenersCapacity(), 8);
  Tweens::Sequence();
  EXPECT_EQ(CountLog("Max Tweens reached", LogType::Warning), 2);
  Tweens::Sequence();
  EXPECT_EQ(CountLog("Max Tweens reached", LogType::Warning), 3);
  EXPECT_EQ(manager.SequencesCapacity(), 2);
  Step(1.0f);
  // Tweens that were alive when the pool grew must still reach their ends.
  for (auto& v : values) EXPECT_EQ(v.value, 1.0f);
}

// Half time gives 0.5 and not the 0.75 of OutQuad, and the tween outlives its end, so both new
// defaults were taken up.
TEST_F(TweenTest, SettingsApplyToNewTweens) {
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
  Tweens::SetDefaultEase(Ease::Linear);
  Tweens::SetDefaultAutoKill(false);
  Value x;
  Tween t = x.To(1.0f, 1.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  Step(0.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_THROW(Tweens::SetTimeScale(-1.0f), Base::ArgumentOutOfRangeException);
}

// Uses plain TEST because TweenFixture has a manager of its own, and the first check needs there
// to be none. A new manager becomes the current one, and when it is destroyed the one before it
// takes over again.
TEST(TweenManagerCurrent, NeedsAnEngineOrAnExplicitManager) {
  EXPECT_THROW(Tweens::Sequence(), Base::InvalidOperationException);
  TweenManager outer;
  {
    TweenManager inner;
    EXPECT_EQ(&TweenManager::Current(), &inner);
  }
  EXPECT_EQ(&TweenManager::Current(), &outer);
}

// A handle kept after its manager is destroyed must count as inactive, and a kill through it must
// do nothing.
TEST(TweenManagerCurrent, HandlesOutliveTheirManager) {
  Tween t;
  {
    TweenManager manager;
    t = Tweens::DelayedCall(1.0f, [] {});
  }
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
}

}  // namespace
}  // namespace Platform::Testing
