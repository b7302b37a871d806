/*
 * Pins the results of the MathUtil helpers on integer, floating, fixed-point, colour and matrix
 * input, with weight on NaN, inverted bounds, overflow and empty input. The tests share no state.
 * Helpers that also write to an argument have both the return value and the written value checked.
 * The random tests run a second generator from the same seed beside the first, so the number of
 * draws a helper makes is part of what they hold fixed.
 */
#include "framework/math/MathUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/FastRandom.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

TEST(MathUtil, NextPowerOfTwoIsTheSmallestPowerNotBelow) {
  struct Case {
    int value;
    int expected;
  };
  // The rule in the test's name holds from 1 to 2^30. Above that the next power, 2^31, does not
  // fit in an int and its bit pattern reads as INT_MIN; 0 and -1 give 0.
  const Case cases[] = {
      {0, 0},
      {-1, 0},
      {INT_MIN, INT_MIN},
      {1, 1},
      {2, 2},
      {3, 4},
      {5, 8},
      {16, 16},
      {17, 32},
      {64, 64},
      {65, 128},
      {1025, 2048},
      {1 << 30, 1 << 30},
      {(1 << 30) + 1, INT_MIN},
      {INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathUtil::NextPowerOfTwo(c.value), c.expected) << c.value;
  }
}

TEST(MathUtil, ClampTestsMaxFirst) {
  EXPECT_EQ(MathUtil::Clamp(5, 0, 10), 5);
  EXPECT_EQ(MathUtil::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(MathUtil::Clamp(12, 0, 10), 10);
  // min above max: values above max give max, all others min.
  EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 0);
  // -5 is not above max 0, so the min test decides and gives 10. Testing min first would turn the
  // 5 above into 10 as well.
  EXPECT_EQ(MathUtil::Clamp(-5, 10, 0), 10);
}

TEST(MathUtil, FloatClampsAndNaN) {
  // Ordered comparisons with NaN are false, so the result depends on how each test is phrased.
  // Here NaN must come out as the upper end: 5, 1, and 10 for SmoothStep.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(MathUtil::Clamp(nan, 0.0f, 5.0f), 5.0f);
  EXPECT_EQ(MathUtil::Clamp(nan), 1.0f);
  // With a single bound the range is symmetric, -2 to 2.
  EXPECT_EQ(MathUtil::Clamp(-3.0f, 2.0f), -2.0f);
  EXPECT_EQ(MathUtil::Clamp(1.5f), 1.0f);
  EXPECT_EQ(MathUtil::Clamp(7.0, 0.0, 7.0), 7.0);
  // (15 - 10) / (20 - 10) = 0.5; 25 would give 1.5 and is cut to 1.
  EXPECT_EQ(MathUtil::ClampedAndNormalized(15.0f, 10.0f, 20.0f), 0.5f);
  EXPECT_EQ(MathUtil::ClampedAndNormalized(25.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_EQ(MathUtil::SmoothStep(0.0f, 10.0f, nan), 10.0f);
  EXPECT_EQ(MathUtil::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_TRUE(MathUtil::IfInRange(FInt(1), FInt(1), FInt(2)));
  EXPECT_FALSE(MathUtil::IfInRange(3, 1, 2));
}

TEST(MathUtil, CurvesAndAngles) {
  // Evenly spaced points make the curve a straight line, so halfway between the inner points 1 and
  // 2 is 1.5.
  EXPECT_FLOAT_EQ(MathUtil::CatmullRom(0, 1, 2, 3, 0.5f), 1.5f);
  EXPECT_FLOAT_EQ(MathUtil::Hermite(1, 0, 3, 0, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hermite(1, 0, 3, 0, 1.0f), 3.0f);
  // 1 + 0.5 * (2 - 1) + 0.5 * (3 - 1) = 2.5.
  EXPECT_FLOAT_EQ(MathUtil::Barycentric(1, 2, 3, 0.5f, 0.5f), 2.5f);
  EXPECT_EQ(MathUtil::LerpTill(1.0f, 5.0f, 3.0f), 3.0f);
  EXPECT_EQ(MathUtil::LerpTill(5.0f, 1.0f, 3.0f), 4.0f);
  EXPECT_FLOAT_EQ(MathUtil::SmoothArc(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtil::SmoothArc(0.0f), 0.0f);
  EXPECT_NEAR(MathUtil::SmoothCos(0.5f), 0.5f, 1e-6);
  // One full turn is taken off or added: 7 becomes about 0.717 and -4 about 2.283.
  EXPECT_NEAR(MathUtil::NormalizeAngle(7.0f), 7.0f - MathUtil::TwoPi, 1e-5);
  EXPECT_NEAR(MathUtil::NormalizeAngle(-4.0f), -4.0f + MathUtil::TwoPi, 1e-5);
  // The delta runs forward through the wrap, about 4.283, and not back by the shorter -2.
  EXPECT_FLOAT_EQ(MathUtil::AngleDelta(3.0f, 1.0f), 1.0f + MathUtil::TwoPi - 3.0f);
  EXPECT_FLOAT_EQ(MathUtil::KmPerHourToMetresPerSecond(36.0f), 10.0f);
  float result = 0.0f;
  // Two eased halves meet at time 0.5 and value 2. At 0.25 the first half is midway from 0 to 2,
  // giving 1; at 0.75 the second is midway from 2 to 4, giving 3. At time 1 the return turns
  // false, but the end value 4 is still written.
  EXPECT_TRUE(MathUtil::SmoothStepDouble(0.25f, 0.5f, 0.0f, 4.0f, 2.0f, result));
  EXPECT_NEAR(result, 1.0f, 1e-5);
  EXPECT_TRUE(MathUtil::SmoothStepDouble(0.75f, 0.5f, 0.0f, 4.0f, 2.0f, result));
  EXPECT_NEAR(result, 3.0f, 1e-5);
  EXPECT_FALSE(MathUtil::SmoothStepDouble(1.0f, 0.5f, 0.0f, 4.0f, 2.0f, result));
  EXPECT_EQ(result, 4.0f);
}

TEST(MathUtil, OscillateValue) {
  EXPECT_EQ(MathUtil::OscillateValue(5.0f, 1.0f, 0.0f, 10.0f), 6.0f);
  EXPECT_EQ(MathUtil::OscillateValue(9.5f, 1.0f, 0.0f, 10.0f), 10.0f);
  // A value at or beyond a limit is put on that limit and then stepped inwards: 12 goes to 10,
  // then 9. The step's sign does not matter there, so 0 with step -1 still gives 1.
  EXPECT_EQ(MathUtil::OscillateValue(12.0f, 1.0f, 0.0f, 10.0f), 9.0f);
  EXPECT_EQ(MathUtil::OscillateValue(-3.0f, 1.0f, 0.0f, 10.0f), 1.0f);
  EXPECT_EQ(MathUtil::OscillateValue(10.0f, 1.0f, 0.0f, 10.0f), 9.0f);
  EXPECT_EQ(MathUtil::OscillateValue(0.0f, -1.0f, 0.0f, 10.0f), 1.0f);
  try {
    MathUtil::OscillateValue(0.0f, 1.0f, 2.0f, 1.0f);
    // Reached only when the call above does not throw for min 2 above max 1.
    FAIL();
  } catch (const Base::ArgumentException& e) {
    EXPECT_NE(e.Message().find("Min must be less than or equal to Max"), std::string::npos);
  }
}

TEST(MathUtil, ColourGradientAndMatrix) {
  const Platform::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
  // The last three numbers are the positions of the colours. 0.25 lies halfway between red at 0
  // and green at 0.5, so both channels are 0.5.
  const Platform::Color quarter = MathUtil::Lerp(0.25f, red, green, blue, 0.0f, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(quarter.r, 0.5f);
  EXPECT_FLOAT_EQ(quarter.g, 0.5f);
  const Platform::Color end = MathUtil::Lerp(2.0f, red, green, blue, 0.0f, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(end.b, 1.0f);
  Platform::Matrix4x4 from, to, result;
  for (int i = 0; i < 16; ++i) {
    from[i] = static_cast<float>(i);
    to[i] = static_cast<float>(i + 10);
  }
  MathUtil::MatrixLerp(from, to, 0.5f, result);
  EXPECT_FLOAT_EQ(result[7], 12.0f);
  // The factor is held at 1: element 15 ends at its target 25, where an unclamped 3 would give 45.
  MathUtil::MatrixLerp(from, to, 3.0f, result);
  EXPECT_FLOAT_EQ(result[15], 25.0f);
  std::vector<float> window{1, 2, 3};
  // The oldest sample, 1, is dropped and 6 appended in the caller's window before averaging: (2 +
  // 3 + 6) / 3.
  EXPECT_FLOAT_EQ(MathUtil::AverageStep(window, 6.0f), 11.0f / 3.0f);
  EXPECT_EQ(window, (std::vector<float>{2, 3, 6}));
  EXPECT_TRUE(std::isnan(MathUtil::AverageStep({}, 1.0f)));
}

TEST(MathUtil, IntegersAndBits) {
  EXPECT_EQ(MathUtil::WrapInRange(-1, 0, 4), 3);
  EXPECT_EQ(MathUtil::WrapInRange(9, 5, 4), 5);
  // C++ remainders keep the dividend's sign, so INT_MIN % 7 is -2 and needs the added 7 to land on
  // 5.
  EXPECT_EQ(MathUtil::WrapInRange(INT_MIN, 0, 7), ((INT_MIN % 7) + 7) % 7);
  try {
    MathUtil::WrapInRange(3, 0, 0);
    FAIL();
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "length");
    EXPECT_NE(e.Message().find("Length must be positive"), std::string::npos);
  }
  // The value goes up by one and then takes the remainder: 4 % 4 = 0, while -2 % 4 stays -2. A
  // length of 0 means no wrapping, and INT_MAX with -1 covers the overflowing increment.
  EXPECT_EQ(MathUtil::Loop(3, 4), 0);
  EXPECT_EQ(MathUtil::Loop(3, 0), 4);
  EXPECT_EQ(MathUtil::Loop(-3, 4), -2);
  EXPECT_EQ(MathUtil::Loop(INT_MAX, -1), 0);
  EXPECT_EQ(MathUtil::CircularBitShift(1, 1), 2);
  // The left shift drops the only set bit and the sign fill of the right shift sets all 32, hence
  // -1.
  EXPECT_EQ(MathUtil::CircularBitShift(INT_MIN, 1), -1);  // the right shift is arithmetic
  EXPECT_EQ(MathUtil::CircularBitShift(5, 32), 5);
  EXPECT_TRUE(MathUtil::IsBitSet(0b100, 2));
  EXPECT_FALSE(MathUtil::IsBitSet(0xFF, 8));
  EXPECT_EQ(MathUtil::ToBytes(1.0f), 0x3F800000);
  EXPECT_EQ(MathUtil::FloatFromBytes(0x3F800000), 1.0f);
  EXPECT_EQ(MathUtil::ToBytes(1.0), 0x3FF0000000000000LL);
  // Only the low 32 bits count; 0x40000000 is 2.0f and the high half is ignored.
  EXPECT_EQ(MathUtil::FloatFromBytes(std::int64_t{0x7700000000000000LL | 0x40000000}), 2.0f);
  // The argument is taken as raw units, 32768 to one whole. The string form below works alike:
  // -49152 / 32768 = -1.5.
  EXPECT_EQ(MathUtil::ScalarFromBytes(5).RawValue, 5);
  EXPECT_EQ(MathUtil::ScalarFromIntString("-49152"), FInt(-1.5));
  EXPECT_THROW(MathUtil::ScalarFromIntString("1.5"), Base::FormatException);
  EXPECT_EQ(MathUtil::ToStringDecimal2(2.346f), "2.35");
  EXPECT_EQ(MathUtil::ToStringDecimal3(2.0f), "2");
}

TEST(MathUtil, FixedPointHelpers) {
  EXPECT_EQ(MathUtil::Sqrt(FInt(2)).RawValue, 46341);  // 1.41421356 × 32768 = 46340.95
  EXPECT_EQ(MathUtil::Sqrt(FInt(-1)), FInt::Zero);
  FInt value = 5;
  // The return value tells whether the argument had to change: 5 becomes 3, and a second call
  // finds nothing to do.
  EXPECT_TRUE(MathUtil::TryClamp(value, FInt(0), FInt(3)));
  EXPECT_EQ(value, FInt(3));
  EXPECT_FALSE(MathUtil::TryClamp(value, FInt(0), FInt(3)));
  EXPECT_EQ(MathUtil::Clamp(FInt(2)), FInt::One);
  EXPECT_EQ(MathUtil::Lerp(FInt(2), FInt(4), FInt::Half), FInt(3));
  FInt negative = -1;
  MathUtil::NotLowerThanZero(negative);
  EXPECT_EQ(negative, FInt::Zero);
}

TEST(MathUtil, SmoothDampStepsAndStopsAtTheTarget) {
  // Velocity is carried between calls by reference, so the caller must keep one variable per
  // damped value.
  FInt velocity = 0;
  const FInt step = MathUtil::SmoothDamp(0, 1, velocity, 1, 10, 0.1);
  EXPECT_GT(step, FInt::Zero);
  EXPECT_LT(step, FInt(0.1));
  EXPECT_GT(velocity, FInt::Zero);
  FInt fast = 100;  // would overshoot
  // Passing the target snaps the result onto it and clears the velocity, so the next step does not
  // carry on beyond 1.
  EXPECT_EQ(MathUtil::SmoothDamp(0.99, 1, fast, 1, 1000, 0.1), FInt(1));
  EXPECT_EQ(fast, FInt::Zero);
}

TEST(MathUtil, ChancesWithTheFastGenerator) {
  // Without a generator even 100 percent fails.
  EXPECT_FALSE(MathUtil::Chance(nullptr, FInt(100)));
  Random::FastRandom random(3);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(MathUtil::Chance(&random, FInt(100)));
  // The same draws as NextScalar(100): percent ≥ draw.
  Random::FastRandom a(9), b(9);
  for (int i = 0; i < 20; ++i) {
    const FInt draw = b.NextScalar(FInt(100));
    EXPECT_EQ(MathUtil::Chance(&a, FInt(40)), FInt(40) >= draw);
  }
  // Weighted: r = Next(sum); the zero weight is never picked.
  const std::int32_t weights[] = {1, 0, 3};
  Random::FastRandom c(5), d(5);
  for (int i = 0; i < 50; ++i) {
    const std::int32_t r = d.Next(4);
    // The weights sum to 4: r = 0 falls to index 0, and 1 to 3 fall to index 2.
    EXPECT_EQ(MathUtil::Chance(c, weights), r == 0 ? 0 : 2);
  }
  EXPECT_EQ(MathUtil::Chance(c, std::span<const std::int32_t>()), -1);
}

}  // namespace
}  // namespace Quarn
