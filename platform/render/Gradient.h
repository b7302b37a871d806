#pragma once
// A colour gradient over 0..1: colour keys and alpha keys (each sorted by time) evaluated
// separately, blended linearly between keys or held (Fixed: each key holds until the next key's
// time). Before the first key the first key's value holds, after the last the last one's. A new
// gradient is opaque white.

#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform {

enum class GradientMode { Blend = 0, Fixed = 1 };

struct GradientColorKey {
  Platform::Color color;
  float time = 0.0f;
  friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
  GradientMode mode = GradientMode::Blend;

  // Keys are sorted by time; empty lists keep white / opaque.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  Color Evaluate(float time) const;

  // A two-key gradient from `start` at 0 to `end` at 1.
  static Gradient Between(const Color& start, const Color& end);

  friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace Platform
