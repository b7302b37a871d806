/*
 * Checks the scalar maths functions by calling them with fixed inputs and comparing against
 * hand-worked results. Table-driven tests loop over a local array of cases and stream the input
 * into the failure message, so a broken row can be found by its value. Tests share no state, but
 * the damping tests carry position and velocity from frame to frame, because SmoothDamp updates
 * the velocity it is given. Exact comparison is used where the result must be a precise value, and
 * a tolerance where float rounding is expected.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Errors.h"

namespace {

using Platform::Mathf;

TEST(Mathf, ConstantsAreTheEngines) {
  // This literal rounds to the smallest positive subnormal float, so the comparison has to be
  // exact; a tolerance of a few float steps would accept zero.
  EXPECT_EQ(Mathf::Epsilon, 1.401298E-45f);
  EXPECT_EQ(Mathf::PI, 3.14159274f);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
}

TEST(Mathf, RoundingSendsHalvesToEven) {
  struct Case {
    float value;
    int rounded;
  };
  // Exact halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where adding a half and
  // truncating would give 1 and 3. The rows 2.4999 and 2.5001 show that values beside a half still
  // go to the nearest integer.
  const Case cases[] = {{0.5f, 0},    {1.5f, 2},   {2.5f, 2},   {3.5f, 4},
                        {-0.5f, 0},   {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2},
                        {2.5001f, 3}, {-2.6f, -3}, {7.0f, 7},   {-7.0f, -7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
  }
}

TEST(Mathf, FloatToIntConversionsSaturateInsteadOfOverflowing) {
  // Flooring goes towards negative infinity, so -0.5 gives -1; a plain cast to int would truncate
  // it to 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
  // Casting a float beyond the int range is undefined behaviour in C++, so these results require
  // the value to be limited before the cast.
  EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
  // NaN is neither above nor below the int limits, so it needs its own result, 0.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeInputs) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat follows t - floor(t / length) * length: for -0.5 and 2 that is -0.5 + 2 = 1.5, where
  // fmod would return -0.5. PingPong folds a period of twice the length: -0.5 wraps to 3.5 within
  // 4, and 2 - |3.5 - 2| = 0.5. At t = length the two part, with Repeat back at 0 and PingPong at
  // its peak.
  const Case cases[] = {
      {0.0f, 2.0f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {2.0f, 2.0f, 0.0f, 2.0f},
      {3.0f, 2.0f, 1.0f, 1.0f},  {4.0f, 2.0f, 0.0f, 0.0f},  {5.5f, 2.0f, 1.5f, 1.5f},
      {-1.0f, 2.0f, 1.0f, 1.0f}, {-0.5f, 2.0f, 1.5f, 0.5f}, {-3.0f, 2.0f, 1.0f, 1.0f},
      {-4.0f, 2.0f, 0.0f, 0.0f}, {-1.0f, 3.0f, 2.0f, 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
  }
}

TEST(Mathf, AnglesWrapTheShortWay) {
  struct Case {
    float current, target, delta;
  };
  // The difference is wrapped into the range above -180 up to and including 180: from 350 to 10
  // the raw -340 becomes 20. Half turns come out as +180 whichever sign the target has.
  const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                        {0, 180, 180}, {0, -180, 180}, {720, 0, 0},   {0, 540, 180},
                        {-30, 30, 60}, {179, -179, 2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
        << c.current << " -> " << c.target;
  }
  // The result is the start plus a share of the wrapped difference and is not wrapped again: 350 +
  // 20 * 0.5 = 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  // The fraction is cut to 1, so the answer is 10 - 20 = -10 rather than 350.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The gap is 20 degrees, less than the step of 30, so the target is returned as it was passed
  // in, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, InterpolationClampsExceptWhereNamedUnclamped) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // A reversed range still works because the signs cancel: (15 - 20) / (10 - 20) = 0.5.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
  // Equal ends would divide zero by zero, so this case must yield 0 instead of NaN.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SignIsPositiveForZeroAndClampOrdersItsChecks) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it counts as positive too; a test of the sign bit
  // would give -1 here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  // These four rows fit a tolerance of about one millionth of the larger value: near 1 a gap of
  // 1e-5 is too wide, while near 1e6 a gap of 0.5 passes and 2 does not.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
  // A purely relative tolerance shrinks to nothing at zero, so a tiny absolute floor must take
  // over. It accepts the smallest subnormal but not 1e-40.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(Mathf, MinAndMaxOfListsAreZeroWhenEmpty) {
  EXPECT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
  EXPECT_EQ(Mathf::Max({3.0f, 1.0f, 2.0f}), 3.0f);
  EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
  EXPECT_EQ(Mathf::Max({4, -2, 9}), 9);
  const std::vector<float> values = {0.5f, -1.5f};
  EXPECT_EQ(Mathf::Min(values), -1.5f);
  // An empty span has no first element to start from, so 0 is returned without reading it. Callers
  // can't tell this from a list whose extreme really is 0.
  EXPECT_EQ(Mathf::Max(std::span<const float>()), 0.0f);
  EXPECT_EQ(Mathf::Min(std::span<const int>()), 0);
}

TEST(Mathf, AbsOfTheSmallestIntIsAnOverflow) {
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  // The positive counterpart of INT_MIN does not fit in an int, and negating it would be
  // undefined.
  EXPECT_THROW(Mathf::Abs(INT_MIN), Base::OverflowException);
}

TEST(Mathf, LogarithmsAndPowers) {
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
  // The curve works on the magnitude and puts the sign back: 0.25 to the power 0.5 is 0.5, and
  // -0.25 gives -0.5. A magnitude above the maximum of 1 passes through unchanged, as 3 does.
  EXPECT_FLOAT_EQ(Mathf::Gamma(0.25f, 1.0f, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::Gamma(-0.25f, 1.0f, 0.5f), -0.5f);
  EXPECT_FLOAT_EQ(Mathf::Gamma(3.0f, 1.0f, 0.5f), 3.0f);
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next, closest;
  };
  // Ties go up: 3, 6 and 12 sit midway and give 4, 8 and 16, while 139 is 11 from 128 and 117 from
  // 256. Zero and negative values are not powers and give 0. 1 << 30 is the largest power an int
  // holds, so it must return itself rather than be doubled.
  const Case cases[] = {{0, false, 0, 0},
                        {1, true, 1, 1},
                        {2, true, 2, 2},
                        {3, false, 4, 4},
                        {5, false, 8, 4},
                        {6, false, 8, 8},
                        {12, false, 16, 16},
                        {139, false, 256, 128},
                        {256, true, 256, 256},
                        {-4, false, 0, 0},
                        {1 << 30, true, 1 << 30, 1 << 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

TEST(Mathf, ColourSpaceCurvesRoundTrip) {
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.2140411f, 1e-6f);
  // Small inputs lie on the straight segment of the sRGB curve, where the value is divided by
  // 12.92 instead of raised to a power.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.04f), 0.04f / 12.92f, 1e-7f);
  EXPECT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
  EXPECT_NEAR(Mathf::GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
  // Above 1 the conversion is a plain power of 2.2, so 2 gives about 4.59.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(2.0f), std::pow(2.0f, 2.2f), 1e-5f);
  EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
  // The samples reach the straight segment, the curved middle and the range above 1, so the two
  // functions must change branch at matching places to undo each other.
  for (float v : {0.001f, 0.1f, 0.5f, 0.9f, 1.5f}) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-4f) << v;
  }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  // The velocity is state owned by the caller and must survive between calls; resetting it each
  // frame would restart the motion.
  float current = 0.0f, velocity = 0.0f;
  float previous = current;
  for (int frame = 0; frame < 180; ++frame) {
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    // ASSERT stops at the first frame that passes the target or moves backwards, instead of
    // reporting the frames after it too.
    ASSERT_LE(current, 10.0f);
    ASSERT_GE(current, previous);
    previous = current;
  }
  // 180 frames of 1/60 s make 3 s, ten times the smoothing time of 0.3.
  EXPECT_NEAR(current, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsTheSpeedLimit) {
  float current = 0.0f, velocity = 0.0f;
  for (int frame = 0; frame < 50; ++frame) {
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.5f, 1.0f, 0.02f);
  }
  // 50 steps of 0.02 s last 1 s, so a speed limit of 1 allows about 1 unit of the 10. The lower
  // bound rules out a result that hardly moves.
  EXPECT_GT(current, 0.5f);
  EXPECT_LE(current, 1.05f);
}

TEST(Mathf, SmoothDampOnAPausedFrameKeepsAFiniteVelocity) {
  float velocity = 0.0f;
  // With a time step of zero, a velocity worked out as distance over time would be 0 / 0. The
  // velocity passed in must come back unchanged, as the second call shows with 2.
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
  velocity = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, PerlinNoiseIsSmoothDeterministicAndAboutZeroToOne) {
  // Gradient noise is zero at whole-number coordinates, which maps to the midpoint 0.5, on the
  // negative side as well.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(-2.0f, 0.0f), 0.5f);
  // The bounds start crossed over, so that samples between 0 and 1 pull them outwards.
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 100; ++i) {
    for (int j = 0; j < 100; ++j) {
      // The fractional steps spread samples across the insides of cells, with x running from -8 to
      // about 9.1 and so crossing zero.
      const float x = static_cast<float>(i) * 0.173f - 8.0f, y = static_cast<float>(j) * 0.129f;
      const float n = Mathf::PerlinNoise(x, y);
      low = Mathf::Min(low, n);
      high = Mathf::Max(high, n);
      // A jump at a cell border would show here as a large change over a step of 0.001.
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f) << x << "," << y;
      ASSERT_EQ(Mathf::PerlinNoise(x, y), n);
    }
  }
  EXPECT_GE(low, -0.05f);
  EXPECT_LE(high, 1.05f);
  // Without these two checks a constant 0.5 would pass the range test.
  EXPECT_LT(low, 0.25f);
  EXPECT_GT(high, 0.75f);
  EXPECT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
  // Coordinates this large do not fit in an int, so the cell lookup can't simply cast them.
  EXPECT_FALSE(std::isnan(Mathf::PerlinNoise(1e30f, -1e30f)));
}

}  // namespace
