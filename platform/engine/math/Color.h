#pragma once
// Colours, the engine's value types: Color holds float channels (0..1, more for HDR), Color32
// holds bytes. Color == is Vector4's approximate equality; Color32 == is exact. Color -> Color32
// rounds the clamped channel x 255 (halves to even); Color32 -> Color divides by 255.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/math/detail/Hash.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
  constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT: implicit
  constexpr operator Vector4() const { return {r, g, b, a}; }            // NOLINT

  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // The engine's yellow is not pure: (1, 235/255, 4/255), about (1, 0.92, 0.016).
  static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Luminance with the weights 0.299, 0.587, 0.114.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // Channels through the sRGB curve; alpha is kept.
  Color Linear() const;
  Color Gamma() const;

  static constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // Hue, saturation and value, each 0..1 (hue 0 for greys).
  static void RGBToHSV(const Color& rgbColor, float& h, float& s, float& v);
  // Opaque colour from hue (0..1, wrapping once either way), saturation and value. Without hdr
  // the channels are clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  // "RGBA(1.000, 0.000, 0.000, 1.000)"; format applies to each channel (default "F3").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
  constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
  constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
  constexpr Color& operator*=(float d) { return *this = *this * d; }
  constexpr Color& operator/=(float d) { return *this = *this / d; }

  friend constexpr Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  }
  friend constexpr Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  }
  friend constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
  }
  friend constexpr Color operator*(const Color& a, float d) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
  }
  friend constexpr Color operator*(float d, const Color& a) { return a * d; }
  friend constexpr Color operator/(const Color& a, float d) {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
  }
  friend constexpr bool operator==(const Color& a, const Color& b) {
    return Vector4(a) == Vector4(b);
  }
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  Color32(const Color& c)  // NOLINT: implicit as in the engine
      : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const {  // NOLINT: implicit as in the engine
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // "RGBA(255, 0, 0, 255)"; format applies to each channel.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  static std::uint8_t ToByte(float channel) {
    // Through SaturateToInt so that NaN gives 0 rather than undefined behaviour.
    return static_cast<std::uint8_t>(
        Mathf::SaturateToInt(Mathf::Round(Mathf::Clamp01(channel) * 255.0f)));
  }
};

}  // namespace Platform

template <>
struct std::hash<Platform::Color> {
  std::size_t operator()(const Platform::Color& c) const noexcept {
    using namespace Platform::detail;
    return HashCombine(HashCombine(HashCombine(HashFloat(c.r), HashFloat(c.g)), HashFloat(c.b)),
                       HashFloat(c.a));
  }
};

template <>
struct std::hash<Platform::Color32> {
  std::size_t operator()(const Platform::Color32& c) const noexcept {
    return (std::size_t{c.r} << 24) | (std::size_t{c.g} << 16) | (std::size_t{c.b} << 8) | c.a;
  }
};
