#pragma once
// The particle system's value sources: a float (MinMaxCurve) and a colour (MinMaxGradient) that is
// a constant, a random pick between two constants, a curve/gradient over time, or a random pick
// between two curves/gradients. `lerp` picks between the two ends (0 the minimum, 1 the maximum);
// callers draw it from the engine random once per particle.
//
// Curves here are piecewise linear over their keys (time 0..1), clamped outside them, and scaled
// by curveMultiplier.

#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/render/Gradient.h"

namespace Platform {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode {
  Color = 0,
  Gradient = 1,
  TwoColors = 2,
  TwoGradients = 3,
  RandomColor = 4
};

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  std::vector<CurveKey> curveMin;
  std::vector<CurveKey> curveMax;
  float curveMultiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float constant)  // NOLINT: a constant converts, as in the engine
      : constantMin(constant), constantMax(constant) {}
  MinMaxCurve(float min, float max)
      : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, std::vector<CurveKey> curve)
      : mode(ParticleSystemCurveMode::Curve),
        curveMax(std::move(curve)),
        curveMultiplier(multiplier) {}
  MinMaxCurve(float multiplier, std::vector<CurveKey> min, std::vector<CurveKey> max)
      : mode(ParticleSystemCurveMode::TwoCurves),
        curveMin(std::move(min)),
        curveMax(std::move(max)),
        curveMultiplier(multiplier) {}

  // The constant (the maximum end of two constants).
  float Constant() const noexcept { return constantMax; }
  void SetConstant(float value) noexcept { constantMin = constantMax = value; }
  // Constant: the constant; curves: the multiplier.
  float Multiplier() const noexcept;
  void SetMultiplier(float value);

  // time is 0..1 where it matters (curves).
  float Evaluate(float time, float lerp = 1.0f) const;

  static float EvaluateCurve(const std::vector<CurveKey>& curve, float time);

  friend bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;
};

struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Platform::Color colorMin = Color::White();
  Platform::Color colorMax = Color::White();
  Platform::Gradient gradientMin;
  Platform::Gradient gradientMax;

  MinMaxGradient() = default;
  MinMaxGradient(const Platform::Color& color)  // NOLINT: a colour converts, as in the engine
      : colorMin(color), colorMax(color) {}
  MinMaxGradient(const Platform::Color& min, const Platform::Color& max)
      : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(const Platform::Gradient& gradient)  // NOLINT
      : mode(ParticleSystemGradientMode::Gradient), gradientMax(gradient) {}
  MinMaxGradient(const Platform::Gradient& min, const Platform::Gradient& max)
      : mode(ParticleSystemGradientMode::TwoGradients), gradientMin(min), gradientMax(max) {}

  // The constant colour (the maximum end of two colours).
  Platform::Color Color() const noexcept { return colorMax; }
  void SetColor(const Platform::Color& color) noexcept { colorMin = colorMax = color; }

  // RandomColor picks a colour of gradientMax at `lerp`.
  Platform::Color Evaluate(float time, float lerp = 1.0f) const;

  friend bool operator==(const MinMaxGradient&, const MinMaxGradient&) = default;
};

}  // namespace Platform
