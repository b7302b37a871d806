/*
 * Converts colours between red-green-blue and hue, saturation and lightness, carrying alpha beside
 * them. The byte and packed-colour overloads scale or unpack their channels and end in the float
 * FromRgb, which does the analysis. Color goes the other way, reading one ramp at three hue
 * offsets. Results come back as copies, and SetColor alone changes the object it is called on.
 */
#include "framework/math/HslColor.h"

#include <algorithm>

namespace Quarn {

namespace {

// A channel hue brought into [0, 1] by one step.
float Norm(float tc) {
  if (tc < 0.0f) return tc + 1.0f;
  if (tc > 1.0f) return tc - 1.0f;
  return tc;
}

// One ramp serves all channels: up from p to q, flat at q, down, flat at p. With H 30, S 1, L 0.5,
// p is 0 and q is 1, giving (1, 0.5, 0).
float Component(float tc, float p, float q) {
  if (tc < 0.16666667f) return p + (q - p) * 6.0f * tc;
  if (tc < 0.5f) return q;
  if (tc < 0.6666667f) return p + (q - p) * 6.0f * (0.6666667f - tc);
  return p;
}

}  // namespace

Platform::Color HslColor::Color() const {
  const float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
  const float p = 2.0f * L - q;
  const float h = H / 360.0f;
  const float third = 1.0f / 3.0f;
  return Platform::Color(Component(Norm(h + third), p, q), Component(Norm(h), p, q),
                         Component(Norm(h - third), p, q), A);
}

void HslColor::SetColor(const Platform::Color& color) {
  const HslColor hsl = FromRgb(color.r, color.g, color.b);
  H = hsl.H;
  S = hsl.S;
  L = hsl.L;
  A = color.a;
}

HslColor HslColor::FromRgb(float r, float g, float b) {
  HslColor hsl;
  hsl.A = 1.0f;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  hsl.L = (max + min) / 2.0f;
  // Greys leave with H and S at 0, before black or white could make a divisor below zero.
  if (max == min) return hsl;
  const float d = max - min;
  if (r == max) {
    hsl.H = 60.0f * (g - b) / d;
    // Hues between blue and red come out negative: (1, 0, 0.5) gives -30, stored as 330.
    if (g < b) hsl.H += 360.0f;
  } else if (g == max) {
    hsl.H = 60.0f * (b - r) / d + 120.0f;
  } else {
    hsl.H = 60.0f * (r - g) / d + 240.0f;
  }
  hsl.S = hsl.L <= 0.5f ? d / (2.0f * hsl.L) : d / (2.0f - 2.0f * hsl.L);
  return hsl;
}

HslColor HslColor::FromArgb(float a, float r, float g, float b) {
  HslColor hsl = FromRgb(r, g, b);
  hsl.A = a;
  return hsl;
}

HslColor HslColor::FromColor(const Platform::Color& c) { return FromArgb(c.a, c.r, c.g, c.b); }

HslColor HslColor::FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return FromRgb(ByteToPct(r), ByteToPct(g), ByteToPct(b));
}

HslColor HslColor::FromArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return FromArgb(ByteToPct(a), ByteToPct(r), ByteToPct(g), ByteToPct(b));
}

HslColor HslColor::Lighten(float pct) const {
  HslColor copy = *this;
  copy.L = std::min(std::max(L + pct, 0.0f), 1.0f);
  return copy;
}

std::uint8_t HslColor::PctToByte(float pct) {
  const float value = pct * 255.0f + 0.5f;
  // Written negated so that NaN also gives 0 and never reaches the cast.
  if (!(value > 0.0f)) return 0;
  if (value >= 255.0f) return 255;
  return static_cast<std::uint8_t>(value);
}

}  // namespace Quarn
