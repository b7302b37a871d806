/*
 * Compares EaseEvaluate with curves written separately in double precision. Curves() pairs an Ease
 * with a reference function over normalised time, and the parameterised EaseCurve suite takes its
 * cases from that table: one test samples the curve within a tolerance, the other demands exact
 * values at and beyond the ends. Two plain tests cover the optional overshoot, amplitude and
 * period arguments. An ease without a row in the table is not covered here, so a new one needs its
 * own row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace Platform {
namespace {

// Reference curves over normalised time u in [0, 1], written from the textbook forms.
constexpr double kPi = 3.14159265358979323846;
// Overshoot of the Back curves. The elastic rows also pass it as their amplitude.
constexpr double kC1 = 1.70158;
constexpr double kC2 = kC1 * 1.525;
// One more than kC1, so that InBack ends on kC3 - kC1 = 1.
constexpr double kC3 = kC1 + 1;

// Four parabolas of equal steepness, each shifted along u and raised. Because n is d squared, the
// pieces meet: at u = 1/d the first gives 1, and the second gives 0.25 + 0.75 = 1. The last one
// ends on 0.015625 + 0.984375 = 1.
double OutBounceRef(double u) {
  const double n = 7.5625, d = 2.75;
  if (u < 1 / d) return n * u * u;
  if (u < 2 / d) return n * (u - 1.5 / d) * (u - 1.5 / d) + 0.75;
  if (u < 2.5 / d) return n * (u - 2.25 / d) * (u - 2.25 / d) + 0.9375;
  return n * (u - 2.625 / d) * (u - 2.625 / d) + 0.984375;
}

// Elastic with amplitude a (>= 1) and period p, both relative to a unit duration.
double InElasticRef(double u, double a, double p) {
  // The shift makes the sine equal -1/a at u = 1, which cancels the amplitude and gives exactly 1
  // there. With a below 1, asin would return NaN.
  const double s = p / (2 * kPi) * std::asin(1 / a);
  return -(a * std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - s) * 2 * kPi / p));
}
double OutElasticRef(double u, double a, double p) {
  const double s = p / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
double InOutElasticRef(double u, double a, double p) {
  const double s = p / (2 * kPi) * std::asin(1 / a);
  // Maps u to -1..1, so that the two halves meet at t = 0. The wave is -1/a there, and both
  // branches give 0.5.
  const double t = 2 * u - 1;
  const double wave = std::sin((t - s) * 2 * kPi / p);
  if (t < 0) return -0.5 * a * std::pow(2, 10 * t) * wave;
  return 0.5 * a * std::pow(2, -10 * t) * wave + 1;
}

struct Curve {
  Ease ease;
  std::function<double(double)> reference;
};

const std::vector<Curve>& Curves() {
  // Built on the first call, so the table does not depend on the initialisation order of globals.
  static const std::vector<Curve> curves = {
      {Ease::Linear, [](double u) { return u; }},
      {Ease::InSine, [](double u) { return 1 - std::cos(u * kPi / 2); }},
      {Ease::OutSine, [](double u) { return std::sin(u * kPi / 2); }},
      {Ease::InOutSine, [](double u) { return -(std::cos(kPi * u) - 1) / 2; }},
      {Ease::InQuad, [](double u) { return u * u; }},
      {Ease::OutQuad, [](double u) { return 1 - (1 - u) * (1 - u); }},
      {Ease::InOutQuad,
       [](double u) { return u < 0.5 ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2) / 2; }},
      {Ease::InCubic, [](double u) { return u * u * u; }},
      {Ease::OutCubic, [](double u) { return 1 - std::pow(1 - u, 3); }},
      {Ease::InOutCubic,
       [](double u) { return u < 0.5 ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3) / 2; }},
      {Ease::InQuart, [](double u) { return std::pow(u, 4); }},
      {Ease::OutQuart, [](double u) { return 1 - std::pow(1 - u, 4); }},
      {Ease::InOutQuart,
       [](double u) { return u < 0.5 ? 8 * std::pow(u, 4) : 1 - std::pow(-2 * u + 2, 4) / 2; }},
      {Ease::InQuint, [](double u) { return std::pow(u, 5); }},
      {Ease::OutQuint, [](double u) { return 1 - std::pow(1 - u, 5); }},
      {Ease::InOutQuint,
       [](double u) { return u < 0.5 ? 16 * std::pow(u, 5) : 1 - std::pow(-2 * u + 2, 5) / 2; }},
      {Ease::InExpo, [](double u) { return u == 0 ? 0 : std::pow(2, 10 * u - 10); }},
      {Ease::OutExpo, [](double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); }},
      {Ease::InOutExpo,
       [](double u) {
         // The formula leaves 2^-10 / 2, about 0.0005, at u = 0. That is more than the tolerance
         // of the sample test, so the ends are given outright.
         if (u == 0 || u == 1) return u;
         return u < 0.5 ? std::pow(2, 20 * u - 10) / 2 : (2 - std::pow(2, -20 * u + 10)) / 2;
       }},
      {Ease::InCirc, [](double u) { return 1 - std::sqrt(1 - u * u); }},
      {Ease::OutCirc, [](double u) { return std::sqrt(1 - (u - 1) * (u - 1)); }},
      {Ease::InOutCirc,
       [](double u) {
         return u < 0.5 ? (1 - std::sqrt(1 - 4 * u * u)) / 2
                        : (std::sqrt(1 - std::pow(-2 * u + 2, 2)) + 1) / 2;
       }},
      {Ease::InElastic, [](double u) { return u == 0 || u == 1 ? u : InElasticRef(u, kC1, 0.3); }},
      {Ease::OutElastic,
       [](double u) { return u == 0 || u == 1 ? u : OutElasticRef(u, kC1, 0.3); }},
      {Ease::InOutElastic,
       [](double u) { return u == 0 || u == 1 ? u : InOutElasticRef(u, kC1, 0.45); }},
      {Ease::InBack, [](double u) { return kC3 * u * u * u - kC1 * u * u; }},
      {Ease::OutBack,
       [](double u) { return 1 + kC3 * std::pow(u - 1, 3) + kC1 * std::pow(u - 1, 2); }},
      {Ease::InOutBack,
       [](double u) {
         // At u = 0.5 the first half gives ((kC2 + 1) - kC2) / 2 = 0.5, where the second half
         // takes over.
         return u < 0.5 ? std::pow(2 * u, 2) * ((kC2 + 1) * 2 * u - kC2) / 2
                        : (std::pow(2 * u - 2, 2) * ((kC2 + 1) * (u * 2 - 2) + kC2) + 2) / 2;
       }},
      {Ease::InBounce, [](double u) { return 1 - OutBounceRef(1 - u); }},
      {Ease::OutBounce, [](double u) { return OutBounceRef(u); }},
      {Ease::InOutBounce,
       [](double u) {
         // The first half is the bounce mirrored and halved. For u = 0.25 it is (1 -
         // OutBounceRef(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
         return u < 0.5 ? (1 - OutBounceRef(1 - 2 * u)) / 2 : (1 + OutBounceRef(2 * u - 1)) / 2;
       }},
  };
  return curves;
}

class EaseCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EaseCurve, MatchesTheReferenceAtSamplePoints) {
  const Curve& curve = GetParam();
  const float duration = 2.0f;  // not 1, so that time and duration both count
  // These points are exact in float, so the conversion of the time adds no error of its own.
  for (double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const float time = static_cast<float>(u) * duration;
    EXPECT_NEAR(EaseEvaluate(curve.ease, time, duration), curve.reference(u), 2e-5)
        << ToString(curve.ease) << " at " << u;
  }
}

// Compared without a tolerance, because a tween has to land on its end value and not merely near
// it.
TEST_P(EaseCurve, IsExactlyZeroAndOneAtTheEnds) {
  const Ease ease = GetParam().ease;
  EXPECT_EQ(EaseEvaluate(ease, 0.0f, 0.7f), 0.0f);
  EXPECT_EQ(EaseEvaluate(ease, 0.7f, 0.7f), 1.0f);
  EXPECT_EQ(EaseEvaluate(ease, 5.0f, 0.7f), 1.0f);   // past the end
  EXPECT_EQ(EaseEvaluate(ease, -1.0f, 0.7f), 0.0f);  // before the start
  EXPECT_EQ(EaseEvaluate(ease, 0.0f, 0.0f), 1.0f);   // no duration: at the end
}

// The names of the eases become test names, so ToString must give a distinct, purely alphanumeric
// name for each row.
INSTANTIATE_TEST_SUITE_P(Ease, EaseCurve, ::testing::ValuesIn(Curves()),
                         [](const auto& info) { return std::string(ToString(info.param.ease)); });

// With overshoot 3 at the midpoint, OutBack is 1 - 4 * 0.125 + 3 * 0.25 = 1.25. The default
// overshoot would give about 1.09, so an ignored argument shows up.
TEST(Ease, BackTakesItsOvershoot) {
  const double s = 3.0;
  const double u = 0.5;
  EXPECT_NEAR(EaseEvaluate(Ease::OutBack, 0.5f, 1.0f, 3.0f),
              1 + (s + 1) * std::pow(u - 1, 3) + s * std::pow(u - 1, 2), 1e-5);
  EXPECT_NEAR(EaseEvaluate(Ease::InBack, 0.5f, 1.0f, 0.0f), u * u * u, 1e-6);  // no overshoot
}

TEST(Ease, ElasticTakesAmplitudeAndPeriodInSeconds) {
  // Period 0.5 s of a 2 s tween is 0.25 of it.
  EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.6f, 2.0f, 2.0f, 0.5f), OutElasticRef(0.3, 2.0, 0.25),
              1e-5);
  // An amplitude below 1 cannot reach the end: it is raised to 1 with a quarter-period shift.
  const double p = 0.3;
  const double below = 1 * std::pow(2, -10 * 0.4) * std::sin((0.4 - p / 4) * 2 * kPi / p) + 1;
  // The last argument, a period of 0, selects the default, which is 0.3 of this one-second
  // duration.
  EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.4f, 1.0f, 0.5f, 0.0f), below, 1e-5);
}

}  // namespace
}  // namespace Platform
