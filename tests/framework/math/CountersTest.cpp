// Elapsed and remaining counters, change checkers and ranges.
#include <gtest/gtest.h>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/FloatElapsed.h"
#include "framework/math/IntegerChecker.h"
#include "framework/math/RandomUtil.h"
#include "framework/math/RangeFloat.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// Reaching the target subtracts it once instead of zeroing the value: 0.6 + 0.6 = 1.2 fires and
// leaves 0.2. Counting down mirrors this by adding the target: 0.3 - 0.5 = -0.2 fires and leaves
// 0.8. The non-resetting check only adds, so 1.5 + 1.0 stays at 2.5, and Normalized is not capped
// at 1.
TEST(FloatElapsed, KeepsTheOvershoot) {
  FloatElapsed timer = 1.0f;
  EXPECT_FALSE(timer.CheckElapsed(0.6f));
  EXPECT_TRUE(timer.CheckElapsed(0.6f));
  EXPECT_NEAR(timer.Value, 0.2f, 1e-6);
  EXPECT_FALSE(timer.IsElapsed());
  FloatElapsed countdown(1.0f);
  countdown.Value = 0.3f;
  EXPECT_TRUE(countdown.CheckRemaining(0.5f));
  EXPECT_NEAR(countdown.Value, 0.8f, 1e-6);
  FloatElapsed step = 2;
  EXPECT_FALSE(step.Step(1.5f));
  EXPECT_TRUE(step.CheckElapsedNonResetting(1.0f));
  EXPECT_FLOAT_EQ(step.Value, 2.5f);  // nothing subtracted
  EXPECT_FLOAT_EQ(step.Normalized(), 1.25f);
  EXPECT_EQ(static_cast<std::int32_t>(step), 2);
  FloatElapsed disabled;
  EXPECT_FALSE(disabled.IsEnabled());
  EXPECT_TRUE(disabled.CheckElapsed(0.0f));  // a zero target reports on every call
}

// One call takes off one target at most: adding 7 to an empty counter of 3 leaves 4, which is
// still above the target. The 64-bit counter works alike, 4 + 8 = 12 leaving 2 of a target of 10.
TEST(Counters, StepCountersAndCountdown) {
  IntElapsed steps = 3;
  EXPECT_FALSE(steps.CheckElapsed());
  EXPECT_FALSE(steps.CheckElapsed());
  EXPECT_TRUE(steps.CheckElapsed());
  EXPECT_EQ(static_cast<std::int32_t>(steps), 0);
  EXPECT_TRUE(steps.CheckElapsed(7));
  EXPECT_EQ(static_cast<std::int32_t>(steps), 4);
  LongElapsed ticks = std::int64_t{10};
  EXPECT_FALSE(ticks.CheckElapsed(std::int64_t{4}));
  EXPECT_EQ(ticks.ValueToWait(), 6);
  EXPECT_TRUE(ticks.CheckElapsed(std::int64_t{8}));
  EXPECT_EQ(ticks.Value, 2);
  // FloatRemaining starts full and counts down to zero without refilling, so it keeps reporting
  // once it has run out. Its Normalized is the share already elapsed, hence 1 at a value of 0.
  FloatRemaining remaining = 3.0f;
  EXPECT_TRUE(remaining.CheckRemaining(3.0f));
  EXPECT_EQ(remaining.Value, 0.0f);
  EXPECT_FLOAT_EQ(remaining.Normalized(), 1.0f);
  EXPECT_TRUE(remaining.CheckRemaining(1.0f));  // no reload
  FloatRemaining reset = 2.0f;
  // Reset leaves the counter finished, not refilled to 2.
  reset.Reset();
  EXPECT_TRUE(reset.IsElapsed());
}

// Tests that need a frame time or the engine's random source use this fixture; the rest are plain
// tests without an engine.
class CountersEngineTest : public Platform::Testing::EngineTest {};

TEST_F(CountersEngineTest, FrameTimeForms) {
  // Sets a frame time of 0.25, which the checks without an argument use as their step, so a target
  // of 0.5 is reached on the second call.
  Step(1, 0.25f);
  FloatElapsed timer = 0.5f;
  EXPECT_FALSE(timer.CheckElapsed());
  EXPECT_TRUE(timer.CheckElapsed());
  FloatElapsed seconds = 10.0f;
  seconds.Value = 1.8f;
  // The question is whether the next frame crosses a whole number: 1.8 + 0.25 = 2.05 does, 1.5 +
  // 0.25 = 1.75 does not. Asking does not advance the counter, as the countdown below shows: it
  // still goes from 2.1 to 1.85 afterwards.
  EXPECT_TRUE(seconds.WillChangeElapsedInt());
  seconds.Value = 1.5f;
  EXPECT_FALSE(seconds.WillChangeElapsedInt());
  FloatRemaining countdown = 2.1f;
  EXPECT_TRUE(countdown.WillChangeRemainingInt());
  EXPECT_FALSE(countdown.CheckRemaining());
  EXPECT_NEAR(countdown.Value, 1.85f, 1e-6);
  FloatElapsed fixed = 1.0f;
  EXPECT_FALSE(fixed.CheckElaspedFixed());
  EXPECT_FLOAT_EQ(fixed.Value, Platform::Time::FixedDeltaTime());
}

// The first number is the least change that counts, the second the last accepted value. From 10
// with a step of 5, 12.9 is too close and 15 is accepted and stored. Floats are cut toward zero
// (-3.7 gives -3) while FInt is floored (-6.5 gives -7).
TEST(Checkers, MinimumChange) {
  IntegerChecker checker{5, 10};
  EXPECT_FALSE(checker.Check(12.9f));
  EXPECT_TRUE(checker.Check(15.0f));
  EXPECT_EQ(checker.Value, 15);
  EXPECT_FALSE(checker.Check(15.7f));  // the same whole number
  IntegerChecker fromZero{3, 0};
  EXPECT_TRUE(fromZero.Check(-3.7f));
  EXPECT_EQ(fromZero.Value, -3);
  EXPECT_TRUE(fromZero.Check(FInt(-6.5)));  // floor: -7
  EXPECT_EQ(fromZero.Value, -7);
  // This checker reacts to increases only: 3 lies 7 away from 10 but below it, so it is refused.
  Integer64Checker rises{5, 10};
  EXPECT_FALSE(rises.Check(3));
  EXPECT_FALSE(rises.Check(14));
  EXPECT_TRUE(rises.Check(15));
  ScalarChecker accumulator = ScalarChecker::One();
  EXPECT_FALSE(accumulator.CheckElasped(FInt(0.4)));
  EXPECT_FALSE(accumulator.CheckElasped(FInt(0.4)));
  EXPECT_TRUE(accumulator.CheckElasped(FInt(0.4)));
  EXPECT_EQ(accumulator.Value, FInt::Zero);  // the overshoot is dropped
  EXPECT_EQ(ScalarChecker().Normalized(), FInt::Zero);
}

// The text is Delta, a bar, then Value, and a missing Value reads as zero. The Russian culture
// writes decimals with a comma, so the test fails if parsing or printing follows the current
// culture.
TEST(Checkers, ScalarCheckerText) {
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  const ScalarChecker parsed = ScalarChecker::Parse("1.5|0.5");
  EXPECT_EQ(parsed.Delta, FInt(1.5));
  EXPECT_EQ(parsed.Value, FInt(0.5));
  EXPECT_EQ(parsed.ToString(), "1.5|0.5");
  EXPECT_EQ(ScalarChecker::Parse("2").Value, FInt::Zero);
  EXPECT_THROW(ScalarChecker::Parse("x|1"), Base::FormatException);
}

// Both a dash and a bar separate the ends, yet a leading minus stays a sign, as in "-1|2". The
// German culture is set because it uses a decimal comma.
TEST(Ranges, ParseAndText) {
  const Base::CultureScope comma(Base::CultureInfo::Get("de-DE"));
  struct Case {
    const char* text;
    bool ok;
    RangeFloat range;
  };
  const Case cases[] = {
      {"4", true, RangeFloat(4.0f)},     {"1-3", true, RangeFloat(1.0f, 3.0f)},
      {"-1|2", true, RangeFloat(-1, 2)}, {"1.5|2", true, RangeFloat(1.5f, 2.0f)},
      {"abc", false, RangeFloat()},      {"1|x", false, RangeFloat(1.0f, 0.0f)},
  };
  for (const Case& c : cases) {
    // Starts from a value that no case expects, so a successful parse that wrote nothing would be
    // noticed.
    RangeFloat range(9.0f);
    EXPECT_EQ(RangeFloat::TryParse(c.text, range), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(range, c.range) << c.text;
    }
  }
  RangeFloat partial;
  EXPECT_FALSE(RangeFloat::TryParse("1|x", partial, '|'));
  EXPECT_EQ(partial.Min, 1.0f);  // Min may already be set
  EXPECT_EQ(RangeFloat(1.5f, 2.0f).ToString(), "1.5|2");
  RangeInt ints;
  EXPECT_TRUE(RangeInt::TryParse("2-5", ints));
  EXPECT_EQ(ints, RangeInt(2, 5));
  EXPECT_FALSE(RangeInt::TryParse("1.5|2", ints));
  EXPECT_EQ(SpanInt::Parse("4"), SpanInt(4, 4));
  EXPECT_EQ(SpanInt::Parse("4|7"), SpanInt(4, 7));
  EXPECT_THROW(SpanInt::Parse("4.5"), Base::FormatException);
  EXPECT_EQ(SpanInt(4, 7).ToString(), "4|7");
}

// GetCoef is not clamped: (8 - 2) / 4 = 1.5. Length is the difference of the ends, 5 - 1 = 4, not
// the five whole numbers in the range.
TEST(Ranges, Measures) {
  const RangeFloat range(2.0f, 6.0f);
  EXPECT_EQ(range.Delta(), 4.0f);
  EXPECT_EQ(range.GetCoef(8.0f), 1.5f);
  EXPECT_TRUE(range.InRange(6.0f));
  EXPECT_FALSE(range.InRange(6.5f));
  EXPECT_EQ(RangeInt(1, 5).Length(), 4);
  EXPECT_EQ(RangeInt(1, 5).GetNormalized(2), 0.25f);
}

TEST_F(CountersEngineTest, RandomRangesIncludeBothEnds) {
  for (int i = 0; i < 30; ++i) EXPECT_EQ(RangeInt(2, 2).Random(), 2);
  bool seen[4] = {};
  for (int i = 0; i < 300; ++i) {
    const std::int32_t v = RangeInt(1, 3).Random();
    // Has to be fatal, because v indexes the four-element array on the next line.
    ASSERT_TRUE(v >= 1 && v <= 3);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
  // Scripting the draw makes the check of the upper end independent of chance.
  Platform::Random::Script({3});
  EXPECT_EQ(RandomUtil::RandomFromRange(RangeInt(1, 3)), 3);
  for (int i = 0; i < 30; ++i) {
    const float f = RangeFloat(1.0f, 2.0f).Random();
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
  }
}

}  // namespace
}  // namespace Quarn
