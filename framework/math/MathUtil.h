#pragma once
// Float, integer and FInt helpers used across the framework: clamping, wrapping, interpolation
// curves, angles, the power-of-two size rule of the growable array, bit reinterpretation, a
// fixed-point smooth damp, weighted picks with the fast generator, and the separators and
// culture every text parser of the framework uses.
//
// Overloads that would only differ in taking their first argument by reference (the runtime's
// "ref" forms of Clamp, Min and Max) are left out: write `value = MathUtil::Clamp(value, a, b)`.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/math/FInt.h"

namespace Base {
class CultureInfo;
}

namespace Platform {
struct Color;
struct Matrix4x4;
}  // namespace Platform

namespace Quarn {
namespace Random {
class FastRandom;
}

namespace MathUtil {

inline constexpr float E = 2.718282f;
inline constexpr float Log10E = 0.4342945f;
inline constexpr float Log2E = 1.442695f;
inline constexpr float Pi = 3.141593f;
inline constexpr float PiOver2 = 1.570796f;
inline constexpr float PiOver4 = 0.7853982f;
inline constexpr float TwoPi = 6.283186f;
inline constexpr float Sqrt12 = 0.7071068f;
// The largest finite float.
inline constexpr float Infinity = 3.40282347e+38f;
inline constexpr float LargeFloat = 1e18f;
inline constexpr float Epsilon = 1.192093e-07f;
inline constexpr float ConvexDistanceMargin = 0.04f;
inline constexpr float RadiansPerDegree = 0.01745329f;
inline constexpr float DegreesPerRadian = 57.29578f;
inline constexpr std::int32_t SecondsPerHour = 3600;
inline constexpr std::string_view VectorSplitter = "|";

// The characters that separate the components of a value in text ("3|-2") and the items of a
// list ("1,2").
inline constexpr std::u32string_view ValueSplitter = U"|";
inline constexpr std::u32string_view ArraySplitter = U",";
// The culture of every number the framework reads or writes: the invariant culture.
const Base::CultureInfo& NumericalFormatProvider();

// ---- float -----------------------------------------------------------------------------------

// max when value > max or value is NaN, else min when value < min, else value.
constexpr float Clamp(float value, float min, float max) {
  if (!(value <= max)) return max;
  if (value < min) return min;
  return value;
}
// Clamped to [0, 1]; NaN gives 1.
constexpr float Clamp(float value) { return Clamp(value, 0.0f, 1.0f); }
// Clamped to [-minMax, minMax].
constexpr float Clamp(float value, float minMax) { return Clamp(value, -minMax, minMax); }
// `max` when value > max, else `min` when value < min, else value. The test against max comes
// first, so when min > max every value above max gives max and every other value gives min.
constexpr std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}
// max unless value < max; then min unless value > min; else value.
constexpr double Clamp(double value, double min, double max) {
  if (!(value < max)) return max;
  if (!(value > min)) return min;
  return value;
}
// 0 below min, 1 above max, else (value - min) / (max - min).
float ClampedAndNormalized(float value, float min, float max);

constexpr bool IfInRange(FInt value, FInt min, FInt max) { return min <= value && value <= max; }
constexpr bool IfInRange(float value, float min, float max) { return min <= value && value <= max; }
constexpr bool IfInRange(std::int32_t value, std::int32_t min, std::int32_t max) {
  return min <= value && value <= max;
}

// value1 + (value2 - value1) × amount, amount not clamped.
constexpr float Lerp(float value1, float value2, float amount) {
  return value1 + (value2 - value1) * amount;
}
// amount clamped to [0, 1] (NaN gives 1), eased by t²(3 - 2t).
float SmoothStep(float value1, float value2, float amount);
float Barycentric(float value1, float value2, float value3, float amount1, float amount2);
float CatmullRom(float value1, float value2, float value3, float value4, float amount);
float Hermite(float value1, float tangent1, float value2, float tangent2, float amount);
float Distance(float value1, float value2);
// Moves value toward target by step without passing it.
float LerpTill(float value, float step, float target);
// One step of a movement bounded by [min, max]; min > max raises Base::ArgumentException
// "Min must be less than or equal to Max".
float OscillateValue(float value, float step, float min, float max);
float ToDegrees(float radians);
// The angle wrapped into [-π, π].
float NormalizeAngle(float angleInRadians);
// (angle2 + 2π when angle2 < angle1, else angle2) - angle1.
float AngleDelta(float angle1, float angle2);
// 1 - (2·destCoef - 1)²: 0 at both ends, 1 in the middle.
float SmoothArc(float destCoef);
// 1 - (cos(frac·π) + 1) / 2.
float SmoothCos(float frac);
// A two-stage cosine ease from start through bump to end; false (result = end) once frac ≥ 1.
bool SmoothStepDouble(float frac, float bumpFrac, float start, float end, float bump,
                      float& result);
// A three-colour gradient over frac in [transitionMin, transitionMax], switching from the first
// pair to the second at transitionMiddle.
Platform::Color Lerp(float frac, const Platform::Color& colorLeft,
                     const Platform::Color& colorMiddle, const Platform::Color& colorRight,
                     float transitionMin, float transitionMiddle, float transitionMax);
// time clamped to [0, 1]; each element from + time × (to - from).
void MatrixLerp(const Platform::Matrix4x4& from, const Platform::Matrix4x4& to, float time,
                Platform::Matrix4x4& result);
// Shifts the values one place toward index 0, stores newValue last and returns their mean (a
// moving average); no values give NaN.
float AverageStep(std::span<float> values, float newValue);
float KmPerHourToMetresPerSecond(float speed);
std::string ToStringDecimal2(float value);  // "0.##", invariant
std::string ToStringDecimal3(float value);  // "0.###", invariant

// ---- integers and bits -----------------------------------------------------------------------

// The smallest power of two not below `value`: 0 for 0 and for every negative value; inputs
// above 2^30 wrap to the lowest 32-bit value. Bit smearing, as the framework's array sizes need.
std::int32_t NextPowerOfTwo(std::int32_t value);
// start + a true modulo of (value - start) by length; length ≤ 0 raises Base::ArgumentException
// "Length must be positive" naming "length".
std::int32_t WrapInRange(std::int32_t value, std::int32_t start, std::int32_t length);
// (value + 1) % length with the dividend's sign; length 0 gives value + 1.
std::int32_t Loop(std::int32_t value, std::int32_t length);
// (value << shift) | (value >> (32 - shift)), the right shift arithmetic, counts modulo 32.
std::int32_t CircularBitShift(std::int32_t value, std::int32_t shift);
// Bit pos of b; positions 8 to 31 give false.
bool IsBitSet(std::uint8_t b, std::int32_t pos);
// IEEE bit patterns and back.
std::int32_t ToBytes(float value);
float FloatFromBytes(std::int32_t value);
std::int64_t ToBytes(double value);
std::int64_t ToLong(double value);
// The float whose bit pattern is the low 32 bits of value.
float FloatFromBytes(std::int64_t value);
FInt ScalarFromBytes(std::int64_t value);
// The text read as a decimal 64-bit integer and taken as a raw value; bad text raises
// Base::FormatException or Base::OverflowException.
FInt ScalarFromIntString(std::string_view value);

// ---- FInt ------------------------------------------------------------------------------------

// The square root in double precision, rounded half to even; negative values give Zero.
FInt Sqrt(FInt a);
constexpr FInt Clamp(FInt value, FInt min, FInt max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}
// Clamped to [Zero, One].
constexpr FInt Clamp(FInt value) { return Clamp(value, FInt::Zero, FInt::One); }
// Clamps in place; true when the value changed.
constexpr bool TryClamp(FInt& value, FInt min, FInt max) {
  const FInt clamped = Clamp(value, min, max);
  const bool changed = clamped != value;
  value = clamped;
  return changed;
}
constexpr FInt Max(FInt a, FInt b) { return a > b ? a : b; }
constexpr FInt Min(FInt a, FInt b) { return a < b ? a : b; }
constexpr FInt Lerp(FInt a, FInt b, FInt frac) { return a + (b - a) * frac; }
// Raises a negative value to Zero.
constexpr void NotLowerThanZero(FInt& result) {
  if (result < FInt::Zero) result = FInt::Zero;
}
// A critically damped spring step toward target; returns target with zero velocity when the
// step would overshoot.
FInt SmoothDamp(FInt current, FInt target, FInt& currentVelocity, FInt smoothTime, FInt maxSpeed,
                FInt deltaTime);
// false without a generator; otherwise percent ≥ fastRandom->NextScalar(100).
bool Chance(Random::FastRandom* fastRandom, FInt percent);
// A weighted pick: r = fastRandom.Next(sum); the first index whose running sum exceeds r, the
// last index when none does.
std::int32_t Chance(Random::FastRandom& fastRandom, std::span<const std::int32_t> chances);

}  // namespace MathUtil
}  // namespace Quarn
