/*
 * Collects stateless numeric helpers: interpolation curves, angles, colour and matrix blends, bit
 * and wrap-around integer arithmetic, fixed-point functions and weighted chance. State that must
 * last between calls belongs to the caller, such as the averaging window and the damping velocity.
 * Integer helpers go through unsigned wrappers where a sum may overflow. Fixed-point results are
 * reached partly through floating point.
 */
#include "framework/math/MathUtil.h"

#include <bit>
#include <cmath>
#include <limits>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "framework/math/FastRandom.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"

namespace Quarn::MathUtil {

namespace {
constexpr float kEnginePi = 3.14159274f;

// Goes through unsigned because signed overflow is undefined, while unsigned wraps.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// The remainder with the dividend's sign; the minimum % -1 gives 0 instead of trapping.
std::int32_t Rem(std::int32_t a, std::int32_t b) { return b == -1 ? 0 : a % b; }
float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
}  // namespace

const Base::CultureInfo& NumericalFormatProvider() { return Base::CultureInfo::InvariantCulture(); }

float ClampedAndNormalized(float value, float min, float max) {
  if (value < min) return 0.0f;
  if (value > max) return 1.0f;
  return (value - min) / (max - min);
}

// The weight has zero slope at both ends; an amount of 0.25 gives 0.0625 × 2.5 = 0.15625.
float SmoothStep(float value1, float value2, float amount) {
  const float t = Clamp(amount);
  return value1 + (value2 - value1) * (t * t * (3.0f - 2.0f * t));
}

float Barycentric(float value1, float value2, float value3, float amount1, float amount2) {
  return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
}

// The curve runs from value2 at amount 0 to value3 at amount 1; the outer two values only shape
// its slope.
float CatmullRom(float value1, float value2, float value3, float value4, float amount) {
  const float a = value1, b = value2, c = value3, d = value4, t = amount;
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                 (3.0f * b - a - 3.0f * c + d) * t3);
}

// Starts at value1 with slope tangent1 and arrives at value2 with slope tangent2.
float Hermite(float value1, float tangent1, float value2, float tangent2, float amount) {
  const float t = amount, t2 = t * t, t3 = t2 * t;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * value1 + (t3 - 2.0f * t2 + t) * tangent1 +
         (3.0f * t2 - 2.0f * t3) * value2 + (t3 - t2) * tangent2;
}

float Distance(float value1, float value2) { return std::fabs(value1 - value2); }

// With a positive step it approaches from either side and stops on the target: toward 4 by 2, 3
// gives 4 and 9 gives 7.
float LerpTill(float value, float step, float target) {
  if (value < target) {
    const float next = value + step;
    return next > target ? target : next;
  }
  const float next = value - step;
  return next < target ? target : next;
}

// No direction is remembered; the value alone decides. In [0, 10] with step 3, 8 gives 10, 10
// gives 7, and 7 gives 10 again.
float OscillateValue(float value, float step, float min, float max) {
  if (min > max) throw Base::ArgumentException("Min must be less than or equal to Max");
  if (value < min) {
    value = min;
  } else if (value > max) {
    return std::fmax(max - step, min);
  }
  if (value < max && (value != min || step > 0.0f)) return std::fmin(value + step, max);
  return std::fmax(value - step, min);
}

float ToDegrees(float radians) { return radians * DegreesPerRadian; }

float NormalizeAngle(float angleInRadians) {
  // The remainder keeps the sign and stays within one turn, so a single correction is enough: 4
  // becomes about -2.283.
  float angle = std::fmod(angleInRadians, TwoPi);
  if (angle < -Pi) {
    angle += TwoPi;
  } else if (angle > Pi) {
    angle -= TwoPi;
  }
  return angle;
}

// Measures forward from angle1 to angle2. For angles within the same turn the result is not
// negative: from 3 to 1 is about 4.283.
float AngleDelta(float angle1, float angle2) {
  return (angle2 < angle1 ? angle2 + TwoPi : angle2) - angle1;
}

// A parabola that is 0 at both ends and 1 in the middle; 0.25 gives 0.75.
float SmoothArc(float destCoef) {
  const float x = 2.0f * destCoef - 1.0f;
  return 1.0f - x * x;
}

float SmoothCos(float frac) { return 1.0f - (Cos(frac * kEnginePi) + 1.0f) / 2.0f; }

// Eases from start to bump, then from bump to end. Returns true while under way; from frac 1 on it
// yields exactly end and returns false. For frac from 0 up, a bumpFrac of 0 skips the first branch
// and a bumpFrac of 1 the second, so neither divides by zero.
bool SmoothStepDouble(float frac, float bumpFrac, float start, float end, float bump,
                      float& result) {
  float angle = 0.0f, from = 0.0f, to = 0.0f;
  if (frac < bumpFrac) {
    angle = frac / bumpFrac * kEnginePi;
    from = start;
    to = bump;
  } else if (frac < 1.0f) {
    angle = (frac - bumpFrac) / (1.0f - bumpFrac) * kEnginePi;
    from = bump;
    to = end;
  } else {
    result = end;
    return false;
  }
  const float a = Clamp(1.0f - (Cos(angle) + 1.0f) / 2.0f);
  result = from + (to - from) * a;
  return true;
}

Platform::Color Lerp(float frac, const Platform::Color& colorLeft,
                     const Platform::Color& colorMiddle, const Platform::Color& colorRight,
                     float transitionMin, float transitionMiddle, float transitionMax) {
  // The transition bounds are in units of frac, but transitionMiddle is compared with the
  // normalised t. With bounds 10 and 20 and middle 0.5, frac 14 gives t 0.4, which is 0.8 of the
  // way to colorMiddle.
  const float t =
      (Clamp(frac, transitionMin, transitionMax) - transitionMin) / (transitionMax - transitionMin);
  const auto mix = [](const Platform::Color& a, const Platform::Color& b, float u) {
    return Platform::Color(a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
                           a.a + (b.a - a.a) * u);
  };
  if (t < transitionMiddle) return mix(colorLeft, colorMiddle, Clamp(2.0f * t));
  return mix(colorMiddle, colorRight, Clamp(2.0f * (t - transitionMiddle)));
}

void MatrixLerp(const Platform::Matrix4x4& from, const Platform::Matrix4x4& to, float time,
                Platform::Matrix4x4& result) {
  time = Clamp(time, 0.0f, 1.0f);
  // Elements are blended independently, so a mix of two rotations is generally not itself a
  // rotation.
  for (int i = 0; i < 16; ++i) result[i] = from[i] + time * (to[i] - from[i]);
}

float AverageStep(std::span<float> values, float newValue) {
  if (values.empty()) return std::numeric_limits<float>::quiet_NaN();
  // The window runs oldest first and is the caller's storage: {1, 2, 3} with 7 becomes {2, 3, 7},
  // average 4. Entries count from the first call, so their initial contents affect early averages.
  for (std::size_t i = 0; i + 1 < values.size(); ++i) values[i] = values[i + 1];
  values.back() = newValue;
  float sum = 0.0f;
  for (const float value : values) sum += value;
  return sum / static_cast<float>(values.size());
}

float KmPerHourToMetresPerSecond(float speed) { return speed * 1000.0f / 3600.0f; }

std::string ToStringDecimal2(float value) { return Base::FormatNumber(value, "0.##"); }

std::string ToStringDecimal3(float value) { return Base::FormatNumber(value, "0.###"); }

// Copies the highest set bit into every lower one, then adds 1. Subtracting first keeps exact
// powers: 8 goes through 7 back to 8, while 5 goes through 4 and 7 to 8.
std::int32_t NextPowerOfTwo(std::int32_t value) {
  // Unsigned steps give the 32-bit wrap-around of value - 1 and of the final + 1.
  auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1u);
  v |= v >> 1;  // sign-filling shifts: negative inputs smear to -1 and end at 0
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

std::int32_t WrapInRange(std::int32_t value, std::int32_t start, std::int32_t length) {
  if (length <= 0) throw Base::ArgumentException("Length must be positive", "length");
  // Adding length lifts a negative remainder: value -1 with start 0 and length 5 gives 4.
  const std::int32_t offset = WrapAdd(WrapSub(value, start) % length, length) % length;
  return WrapAdd(start, offset);
}

// Steps an index and returns to 0 at length: 4 with length 5 gives 0. A length of 0 means no
// wrapping.
std::int32_t Loop(std::int32_t value, std::int32_t length) {
  const std::int32_t next = WrapAdd(value, 1);
  return length == 0 ? next : Rem(next, length);
}

std::int32_t CircularBitShift(std::int32_t value, std::int32_t shift) {
  const auto left = static_cast<std::uint32_t>(value) << (shift & 31);
  const auto right = static_cast<std::uint32_t>(value >> ((32 - shift) & 31));
  return static_cast<std::int32_t>(left | right);
}

bool IsBitSet(std::uint8_t b, std::int32_t pos) { return ((b >> (pos & 31)) & 1) != 0; }

std::int32_t ToBytes(float value) { return std::bit_cast<std::int32_t>(value); }

float FloatFromBytes(std::int32_t value) { return std::bit_cast<float>(value); }

std::int64_t ToBytes(double value) { return std::bit_cast<std::int64_t>(value); }

std::int64_t ToLong(double value) { return std::bit_cast<std::int64_t>(value); }

// Keeps only the low 32 bits, so a float pattern that was sign-extended to 64 bits is restored
// unchanged.
float FloatFromBytes(std::int64_t value) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(value));
}

FInt ScalarFromBytes(std::int64_t value) { return FInt::FromRaw(value); }

// The text is the raw fixed-point integer, not the number it represents.
FInt ScalarFromIntString(std::string_view value) {
  return FInt::FromRaw(Base::ParseInt64(value, NumericalFormatProvider()));
}

FInt Sqrt(FInt a) {
  // Negative input gives zero, where the floating-point root would be NaN.
  if (a < FInt::Zero) return FInt::Zero;
  return FInt(std::sqrt(a.Double()));
}

// Moves current toward target like a critically damped spring. The caller keeps currentVelocity
// and passes the same variable each step.
FInt SmoothDamp(FInt current, FInt target, FInt& currentVelocity, FInt smoothTime, FInt maxSpeed,
                FInt deltaTime) {
  // The floor keeps the division for omega away from zero.
  smoothTime = Max(smoothTime, FInt(0.0001));
  const FInt omega = FInt(2) / smoothTime;
  const FInt x = omega * deltaTime;
  const double xd = x.Float();
  // Approximates exp(-x) without calling it: x 0.5 gives about 0.606.
  const FInt k = 1.0 / (1.0 + xd + 0.48 * xd * xd + 0.235 * xd * xd * xd);
  const FInt maxChange = maxSpeed * smoothTime;
  const FInt change = Clamp(current - target, -maxChange, maxChange);
  const FInt temp = (currentVelocity + omega * change) * deltaTime;
  // Must follow temp, which needs the velocity from before this step.
  currentVelocity = (currentVelocity - omega * temp) * k;
  const FInt output = current - change + (change + temp) * k;
  // True when the step passed the target from either side, and also when already resting on it;
  // landing exactly and clearing the velocity prevents swinging back.
  if ((target.Float() - current.Float() > 0.0f) == (output.Float() > target.Float())) {
    currentVelocity = FInt::Zero;
    return target;
  }
  return output;
}

bool Chance(Random::FastRandom* fastRandom, FInt percent) {
  if (fastRandom == nullptr) return false;
  return percent >= fastRandom->NextScalar(FInt(100));
}

std::int32_t Chance(Random::FastRandom& fastRandom, std::span<const std::int32_t> chances) {
  std::int32_t sum = 0;
  for (const std::int32_t chance : chances) sum = WrapAdd(sum, chance);
  const std::int32_t r = fastRandom.Next(sum);
  std::int32_t running = 0;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    running = WrapAdd(running, chances[i]);
    // Strictly greater, so an entry with chance 0 is not picked. With chances {1, 3}, a draw of 0
    // gives index 0 and draws 1 to 3 give index 1.
    if (running > r) return static_cast<std::int32_t>(i);
  }
  return static_cast<std::int32_t>(chances.size()) - 1;
}

}  // namespace Quarn::MathUtil
