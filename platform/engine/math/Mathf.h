#pragma once
// The engine's float maths: constants, clamped interpolation, angle helpers, rounding (halves to
// even), smoothing and noise. Everything works in float precision; conversions to int saturate
// instead of overflowing.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace Platform {

struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // The smallest positive float (a denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float p) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
  }
  static float Log10(float f) { return std::log10(f); }

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  // Throws OverflowException for INT_MIN, whose absolute value is not an int.
  static int Abs(int value);

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Of a list: 0 when the list is empty.
  static float Min(std::span<const float> values);
  static float Min(std::initializer_list<float> values) { return Min(Span(values)); }
  static int Min(std::span<const int> values);
  static int Min(std::initializer_list<int> values) { return Min(Span(values)); }
  static float Max(std::span<const float> values);
  static float Max(std::initializer_list<float> values) { return Max(Span(values)); }
  static int Max(std::span<const int> values);
  static int Max(std::initializer_list<int> values) { return Max(Span(values)); }

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
  static float Round(float f);
  static int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
  static int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }
  static int RoundToInt(float f) { return SaturateToInt(Round(f)); }

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to 0..1; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Interpolates along the shorter way round the circle (degrees).
  static float LerpAngle(float a, float b, float t);
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped approach of target. The frame's delta time is passed explicitly.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // Wraps t into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2).
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // Goes 0 -> length -> 0 as t grows; symmetric for negative t.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // The shortest signed difference from current to target in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);

  // |a - b| within a millionth of the larger magnitude (or a few denormals near zero).
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  static bool IsPowerOfTwo(int value);
  // The smallest power of two >= value (0 for value <= 0).
  static int NextPowerOfTwo(int value);
  // The nearer power of two; ties go up (3 -> 4).
  static int ClosestPowerOfTwo(int value);

  static float Gamma(float value, float absmax, float gamma);
  // sRGB transfer curves, extended above 1 with a plain power for HDR values.
  static float GammaToLinearSpace(float value);
  static float LinearToGammaSpace(float value);

  // Improved Perlin noise sampled on the plane; values lie about 0..1 and are 0.5 at integer
  // coordinates.
  static float PerlinNoise(float x, float y);

  // float -> int: out-of-range values saturate and NaN gives 0 (a plain cast would be undefined
  // behaviour).
  static int SaturateToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }

 private:
  template <class T>
  static std::span<const T> Span(std::initializer_list<T> values) {
    return std::span<const T>(values.begin(), values.size());
  }
};

}  // namespace Platform
