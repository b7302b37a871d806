#pragma once
// A colour in hue (degrees, 0 ≤ H < 360), saturation, lightness and alpha (0..1), with the
// framework's exact conversions to and from red-green-blue.

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace Quarn {

class HslColor {
 public:
  float A = 0.0f;
  float H = 0.0f;
  float S = 0.0f;
  float L = 0.0f;

  Platform::Color Color() const;
  // H, S and L from the colour's channels, A from its alpha.
  void SetColor(const Platform::Color& color);
  void ToColor(Platform::Color& color) const { color = Color(); }

  static HslColor FromRgb(float r, float g, float b);
  static HslColor FromArgb(float a, float r, float g, float b);
  static HslColor FromColor(const Platform::Color& c);
  static HslColor FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  static HslColor FromArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  // A copy with L = min(max(L + pct, 0), 1).
  HslColor Lighten(float pct) const;
  HslColor Darken(float pct) const { return Lighten(-pct); }

  // v / 255 in single precision.
  static float ByteToPct(std::uint8_t v) { return v * 0.003921569f; }
  // pct × 255 + 0.5, clamped to [0, 255] and truncated.
  static std::uint8_t PctToByte(float pct);
};

}  // namespace Quarn
