#include "platform/engine/math/Color.h"

#include <cmath>

namespace Platform {

Color Color::Linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b),
          a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b),
          a};
}

namespace {

// offset is the hue sextant pair of the dominant channel (0 red, 2 green, 4 blue); one and two
// are the other channels in hue order.
void RGBToHSVHelper(float offset, float dominant, float one, float two, float& h, float& s,
                    float& v) {
  v = dominant;
  if (v == 0.0f) {
    s = 0.0f;
    h = 0.0f;
    return;
  }
  const float smallest = one > two ? two : one;
  const float diff = v - smallest;
  if (diff != 0.0f) {
    s = diff / v;
    h = offset + (one - two) / diff;
  } else {
    s = 0.0f;
    h = offset + (one - two);
  }
  h /= 6.0f;
  if (h < 0.0f) h += 1.0f;
}

}  // namespace

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  if (c.b > c.g && c.b > c.r) {
    RGBToHSVHelper(4.0f, c.b, c.r, c.g, h, s, v);
  } else if (c.g > c.r) {
    RGBToHSVHelper(2.0f, c.g, c.b, c.r, h, s, v);
  } else {
    RGBToHSVHelper(0.0f, c.r, c.g, c.b, h, s, v);
  }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result = White();
  if (s == 0.0f) {
    result.r = result.g = result.b = v;
    return result;
  }
  result.r = result.g = result.b = 0.0f;
  if (v == 0.0f) return result;
  const float scaled = h * 6.0f;
  const float sextant = std::floor(scaled);
  // Hues outside -1/6 .. 7/6 (and NaN) fall in no sextant and give black.
  if (!(sextant >= -1.0f && sextant <= 6.0f)) return result;
  const float t = scaled - sextant;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * t);
  const float u = v * (1.0f - s * (1.0f - t));
  // Channels per sextant; sextant 6 (hue 1) is 0 again and -1 (just below 0) is 5.
  const float channels[6][3] = {{v, u, p}, {q, v, p}, {p, v, u}, {p, q, v}, {u, p, v}, {v, p, q}};
  const auto& rgb = channels[(static_cast<int>(sextant) + 6) % 6];
  result.r = rgb[0];
  result.g = rgb[1];
  result.b = rgb[2];
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

}  // namespace Platform
