/*
 * Works out list extremes, half-to-even rounding, angle steps, damped motion, powers of two,
 * colour curves and gradient noise. Nothing is remembered between calls: the velocity that
 * SmoothDamp needs lives with the caller, who must pass the same variable on each step. LerpAngle
 * and MoveTowardsAngle follow the shorter turn and do not wrap their results, so an angle may pass
 * 360.
 */
#include "platform/engine/math/Mathf.h"

#include <array>
#include <cstdint>
#include <limits>

#include "base/Errors.h"

namespace Platform {

int Mathf::Abs(int value) {
  // Must come before the negation: the int range reaches one further below zero than above, so
  // -value would overflow here.
  if (value == std::numeric_limits<int>::min()) {
    throw Base::OverflowException(
        "Negating the minimum value of a twos complement number is invalid.");
  }
  return value < 0 ? -value : value;
}

namespace {

// The earliest of equal elements wins, because the comparisons passed in are strict. NaN never
// compares as better, so {1, NaN} gives 1 while {NaN, 1} gives NaN.
template <class T, class Better>
T Pick(std::span<const T> values, Better better) {
  if (values.empty()) return T{};
  T best = values[0];
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (better(values[i], best)) best = values[i];
  }
  return best;
}

}  // namespace

float Mathf::Min(std::span<const float> values) {
  return Pick(values, [](float a, float b) { return a < b; });
}
int Mathf::Min(std::span<const int> values) {
  return Pick(values, [](int a, int b) { return a < b; });
}
float Mathf::Max(std::span<const float> values) {
  return Pick(values, [](float a, float b) { return a > b; });
}
int Mathf::Max(std::span<const int> values) {
  return Pick(values, [](int a, int b) { return a > b; });
}

float Mathf::Round(float f) {
  // Independent of the FPU rounding mode, unlike nearbyint. f - floor(f) is exact for floats.
  const float floor = std::floor(f);
  const float fraction = f - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1.0f;
  // Exactly half goes to the even neighbour: for -2.5 the floor is -3, fmod gives -1, and the
  // result is -2. An infinite f has a NaN fraction, reaches this line and stays infinite.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  // From 350 to 10 the difference -340 repeats to 20, so t = 1 gives 370 and not 10.
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float deltaAngle = DeltaAngle(current, target);
  // Within reach the target itself is returned, free of rounding or an extra full turn. A negative
  // maxDelta fails this test and moves away from the target.
  if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
  return MoveTowards(current, current + deltaAngle, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap approximation of e^-x: at x = 1 the divisor is 2.715, against e = 2.718.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // The limited change defines a nearer, temporary target; originalTo keeps the real one for the
  // overshoot test.
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot: stop at the target. The velocity there is zero (the engine divides 0 by
  // deltaTime, which turns into NaN on a paused frame and poisons every later call).
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    // From 10 towards 0, an output of -0.5 makes both comparisons false, hence equal, and lands
    // here.
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // A difference of 340 becomes -20, while exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// value & (value - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 is 4. Testing the sign
// first also keeps value - 1 from overflowing at INT_MIN.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Taking 1 off lets a power of two map to itself. The shifts copy the highest set bit into all
  // lower ones, so 5 gives 4, then 7, then 8.
  std::uint32_t v = static_cast<std::uint32_t>(value) - 1;
  v |= v >> 16;
  v |= v >> 8;
  v |= v >> 4;
  v |= v >> 2;
  v |= v >> 1;
  // Above 2^30 there is no int power of two: the result wraps to INT_MIN.
  return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  const auto v = static_cast<std::uint32_t>(value);
  const auto next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
  const std::uint32_t previous = next >> 1;
  // For 5 the distances are 1 and 3, giving 4; for 6 both are 2, giving 8.
  return static_cast<int>(v - previous < next - v ? previous : next);
}

float Mathf::Gamma(float value, float absmax, float gamma) {
  // Pow of a negative base with a fractional exponent is NaN, so the sign is set aside and put
  // back.
  const bool negative = value < 0.0f;
  const float absval = Abs(value);
  if (absval > absmax) return negative ? -absval : absval;
  const float result = Pow(absval / absmax, gamma) * absmax;
  return negative ? -result : result;
}

float Mathf::GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  if (value < 1.0f) return Pow((value + 0.055f) / 1.055f, 2.4f);
  return Pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
  // Negative input becomes 0 here, though GammaToLinearSpace lets it through, so such values do
  // not survive a round trip.
  if (value <= 0.0f) return 0.0f;
  if (value <= 0.0031308f) return 12.92f * value;
  if (value < 1.0f) return 1.055f * Pow(value, 0.4166667f) - 0.055f;
  return Pow(value, 0.45454545f);
}

namespace {

// Ken Perlin's reference permutation, repeated so that lookups need no wrapping.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask is required: a hash plus yi + 1 can reach 511, while the table holds 256 entries.
int Perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// Rises from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join
// smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The reference gradients (cube edge midpoints) in the z = 0 slice.
float Grad(int hash, float x, float y) {
  const int h = hash & 15;
  const float u = h < 8 ? x : y;
  const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  // Infinity minus its floor is NaN, which would spread through the result.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x), fy = std::floor(y);
  // Wrap the lattice cell into 0..255 without converting huge floats to int.
  const int xi = static_cast<int>(std::fmod(fx, 256.0f) + (fx < 0.0f ? 256.0f : 0.0f)) & 255;
  // fmod keeps the sign, so -3 becomes 253; -256 becomes 256, which the mask turns into 0.
  const int yi = static_cast<int>(std::fmod(fy, 256.0f) + (fy < 0.0f ? 256.0f : 0.0f)) & 255;
  x -= fx;
  y -= fy;
  const float u = Fade(x), v = Fade(y);
  const int a = Perm(xi) + yi, b = Perm(xi + 1) + yi;
  // Blends along x in both rows, then along y. Each gradient uses the offset from its own corner,
  // so at a lattice point the one corner with weight contributes 0.
  const float n = LerpUnclamped(
      LerpUnclamped(Grad(Perm(a), x, y), Grad(Perm(b), x - 1.0f, y), u),
      LerpUnclamped(Grad(Perm(a + 1), x, y - 1.0f), Grad(Perm(b + 1), x - 1.0f, y - 1.0f), u), v);
  return (n + 1.0f) * 0.5f;
}

}  // namespace Platform
