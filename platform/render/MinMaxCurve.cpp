/*
 * Turns a mode and its stored ends into one float or colour. The mode decides which fields are
 * read, and the others are ignored.
 */
#include "platform/render/MinMaxCurve.h"

#include "platform/engine/math/Mathf.h"

namespace Platform {

// Keys must be in ascending time, because the search stops at the first key later than `time`.
// Keys (0, 2) and (1, 6) at time 0.25 give 2 + 0.25 * 4 = 3. Between the ends, two keys at one
// time make a jump, and the later key wins at that exact time.
float MinMaxCurve::EvaluateCurve(const std::vector<CurveKey>& curve, float time) {
  if (curve.empty()) return 0.0f;
  if (time <= curve.front().time) return curve.front().value;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (time < curve[i].time) {
      const float span = curve[i].time - curve[i - 1].time;
      const float t = span > 0.0f ? (time - curve[i - 1].time) / span : 1.0f;
      return Mathf::LerpUnclamped(curve[i - 1].value, curve[i].value, t);
    }
  }
  return curve.back().value;
}

float MinMaxCurve::Multiplier() const noexcept {
  return mode == ParticleSystemCurveMode::Constant || mode == ParticleSystemCurveMode::TwoConstants
             ? constantMax
             : curveMultiplier;
}

void MinMaxCurve::SetMultiplier(float value) {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      constantMin = constantMax = value;
      break;
    case ParticleSystemCurveMode::TwoConstants:
      // Moves just the maximum end: 1..3 set to 6 becomes 1..6.
      constantMax = value;
      break;
    default:
      curveMultiplier = value;
      break;
  }
}

float MinMaxCurve::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      return constantMax;
    case ParticleSystemCurveMode::TwoConstants:
      return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
    case ParticleSystemCurveMode::Curve:
      return EvaluateCurve(curveMax, time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
      // Both curves are read at the same time and blended before scaling, so one multiplier covers
      // both ends.
      return Mathf::LerpUnclamped(EvaluateCurve(curveMin, time), EvaluateCurve(curveMax, time),
                                  lerp) *
             curveMultiplier;
  }
  return constantMax;
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemGradientMode::Color:
      return colorMax;
    case ParticleSystemGradientMode::TwoColors:
      return Color::LerpUnclamped(colorMin, colorMax, lerp);
    case ParticleSystemGradientMode::Gradient:
      return gradientMax.Evaluate(time);
    case ParticleSystemGradientMode::TwoGradients:
      return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    case ParticleSystemGradientMode::RandomColor:
      // Here `lerp` is the position in the gradient and `time` is unused.
      return gradientMax.Evaluate(lerp);
  }
  return colorMax;
}

}  // namespace Platform
