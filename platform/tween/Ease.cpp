/*
 * Maps elapsed time to the progress of a tween, where 0 is the start value and 1 the end value.
 * EaseEvaluate settles the ends and invalid times itself and hands only times strictly inside the
 * duration to the formulas in Evaluate. Back and Elastic curves may leave the 0 to 1 range on the
 * way. A second function gives each curve's name as text.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float time, float duration) {
  time /= duration;
  if (time < 1.0f / 2.75f) return 7.5625f * time * time;
  if (time < 2.0f / 2.75f) {
    time -= 1.5f / 2.75f;
    return 7.5625f * time * time + 0.75f;
  }
  if (time < 2.5f / 2.75f) {
    time -= 2.25f / 2.75f;
    return 7.5625f * time * time + 0.9375f;
  }
  time -= 2.625f / 2.75f;
  return 7.5625f * time * time + 0.984375f;
}

// OutBounce played backwards and upside down: a quarter of the way in gives 1 - OutBounce at three
// quarters, about 0.027.
float InBounce(float time, float duration) { return 1.0f - OutBounce(duration - time, duration); }

// Elastic's phase shift; an amplitude below 1 cannot reach the end value and is raised to 1.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is raised through the reference, so the caller's formula uses the corrected
  // value too.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  // Chosen so that amplitude * sin(shift * 2 pi / period) is exactly 1, which makes the curve
  // start at 0 or end at 1. Amplitude 2 with period 0.3 gives a shift of 0.025. The quarter period
  // above is the same formula for amplitude 1.
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Expects 0 < time < duration. For the Back curves s is the overshoot, for the Elastic ones the
// amplitude; period matters to Elastic alone. The parameters are copies and are reused as working
// values.
float Evaluate(Ease ease, float time, float duration, float s, float period) {
  switch (ease) {
    case Ease::Linear:
      return time / duration;
    case Ease::InSine:
      return -std::cos(time / duration * kHalfPi) + 1.0f;
    case Ease::OutSine:
      return std::sin(time / duration * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * time / duration) - 1.0f);
    case Ease::InQuad:
      time /= duration;
      return time * time;
    case Ease::OutQuad:
      time /= duration;
      return -time * (time - 2.0f);
    case Ease::InOutQuad:
      // Dividing by half the duration makes time run from 0 to 2, with the halves meeting at 1 and
      // a value of 0.5; the other InOut power curves do the same. At three quarters time is 1.5,
      // then 0.5, and the result is 0.875.
      time /= duration * 0.5f;
      if (time < 1.0f) return 0.5f * time * time;
      time -= 1.0f;
      return -0.5f * (time * (time - 2.0f) - 1.0f);
    case Ease::InCubic:
      time /= duration;
      return time * time * time;
    case Ease::OutCubic:
      // The Out curves shift time to run from -1 to 0, so the power fades to 0 at the end. Halfway
      // this gives -0.125 + 1 = 0.875.
      time = time / duration - 1.0f;
      return time * time * time + 1.0f;
    case Ease::InOutCubic:
      time /= duration * 0.5f;
      if (time < 1.0f) return 0.5f * time * time * time;
      time -= 2.0f;
      return 0.5f * (time * time * time + 2.0f);
    case Ease::InQuart:
      time /= duration;
      return time * time * time * time;
    case Ease::OutQuart:
      time = time / duration - 1.0f;
      // An even power loses the sign of the negative time, so the result is negated here, unlike
      // the cubic and quintic: halfway it is -(0.0625 - 1) = 0.9375.
      return -(time * time * time * time - 1.0f);
    case Ease::InOutQuart:
      time /= duration * 0.5f;
      if (time < 1.0f) return 0.5f * time * time * time * time;
      time -= 2.0f;
      return -0.5f * (time * time * time * time - 2.0f);
    case Ease::InQuint:
      time /= duration;
      return time * time * time * time * time;
    case Ease::OutQuint:
      time = time / duration - 1.0f;
      return time * time * time * time * time + 1.0f;
    case Ease::InOutQuint:
      time /= duration * 0.5f;
      if (time < 1.0f) return 0.5f * time * time * time * time * time;
      time -= 2.0f;
      return 0.5f * (time * time * time * time * time + 2.0f);
    case Ease::InExpo:
      // Approaches 2^-10, about 0.001, at the start rather than 0; EaseEvaluate supplies the exact
      // 0.
      return std::pow(2.0f, 10.0f * (time / duration - 1.0f));
    case Ease::OutExpo:
      return -std::pow(2.0f, -10.0f * time / duration) + 1.0f;
    case Ease::InOutExpo:
      time /= duration * 0.5f;
      if (time < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (time - 1.0f));
      time -= 1.0f;
      return 0.5f * (-std::pow(2.0f, -10.0f * time) + 2.0f);
    case Ease::InCirc:
      time /= duration;
      return -(std::sqrt(1.0f - time * time) - 1.0f);
    case Ease::OutCirc:
      time = time / duration - 1.0f;
      return std::sqrt(1.0f - time * time);
    case Ease::InOutCirc:
      time /= duration * 0.5f;
      if (time < 1.0f) return -0.5f * (std::sqrt(1.0f - time * time) - 1.0f);
      time -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - time * time) + 1.0f);
    case Ease::InElastic: {
      time /= duration;
      // A period of 0 selects the default, 30% of the duration. The period is in the same units as
      // time, so time is multiplied by the duration again inside the sine.
      if (period == 0.0f) period = duration * 0.3f;
      const float shift = ElasticShift(s, period);
      time -= 1.0f;
      return -(s * std::pow(2.0f, 10.0f * time) *
               std::sin((time * duration - shift) * kTwoPi / period));
    }
    case Ease::OutElastic: {
      time /= duration;
      if (period == 0.0f) period = duration * 0.3f;
      const float shift = ElasticShift(s, period);
      // At time 0 the sine equals -1 / s thanks to the shift, so the sum starts at -1 + 1 = 0.
      return s * std::pow(2.0f, -10.0f * time) *
                 std::sin((time * duration - shift) * kTwoPi / period) +
             1.0f;
    }
    case Ease::InOutElastic: {
      time /= duration * 0.5f;
      if (period == 0.0f) period = duration * (0.3f * 1.5f);
      const float shift = ElasticShift(s, period);
      time -= 1.0f;
      // Shared by both halves: at the middle it is -1 / s, and both branches give 0.5 there.
      const float wave = std::sin((time * duration - shift) * kTwoPi / period);
      if (time < 0.0f) return -0.5f * (s * std::pow(2.0f, 10.0f * time) * wave);
      return s * std::pow(2.0f, -10.0f * time) * wave * 0.5f + 1.0f;
    }
    case Ease::InBack:
      time /= duration;
      // Dips below 0 first when s is positive: s = 2 halfway gives 0.25 * (1.5 - 2) = -0.125. With
      // s = 0 it is the cubic curve.
      return time * time * ((s + 1.0f) * time - s);
    case Ease::OutBack:
      time = time / duration - 1.0f;
      return time * time * ((s + 1.0f) * time + s) + 1.0f;
    case Ease::InOutBack:
      time /= duration * 0.5f;
      // Each half is scaled by 0.5, which would also halve the overshoot; the larger s makes up
      // for it. For s near 1.7 the dip stays about 0.1.
      s *= 1.525f;
      if (time < 1.0f) return 0.5f * (time * time * ((s + 1.0f) * time - s));
      time -= 2.0f;
      return 0.5f * (time * time * ((s + 1.0f) * time + s) + 2.0f);
    case Ease::InBounce:
      return InBounce(time, duration);
    case Ease::OutBounce:
      return OutBounce(time, duration);
    case Ease::InOutBounce:
      // Each half runs a full bounce at double speed and half height: a quarter of the way in
      // gives InBounce at one half, about 0.234, times 0.5, or 0.117.
      if (time < duration * 0.5f) return InBounce(time * 2.0f, duration) * 0.5f;
      return OutBounce(time * 2.0f - duration, duration) * 0.5f + 0.5f;
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return time / duration;
}

}  // namespace

// The duration is tested first, so a zero, negative or NaN duration gives 1 even at time 0. The
// negated comparisons are deliberate in effect: they are true for NaN, where the plain opposite
// would be false.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude,
                   float period) {
  // The curves are exactly 0 and 1 at their ends; float rounding in the formulas is not.
  if (!(duration > 0.0f) || time >= duration) return 1.0f;
  // Also catches a NaN time, which passes the test above.
  if (!(time > 0.0f)) return 0.0f;
  return Evaluate(ease, time, duration, overshootOrAmplitude, period);
}

// The views point to string literals and stay valid for the program's life. Values outside the
// enum give "Unknown".
std::string_view ToString(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
  }
  return "Unknown";
}

}  // namespace Platform
