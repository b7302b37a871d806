/*
 * Steps a xor-shift seed and shapes the result into ranged integers, floats and weighted picks.
 * The ranged overloads and the picks go through the parameterless Next, so a call moves the seed
 * at most once, and the order of calls on a shared XorRandom decides what each one gets.
 */
#include "framework/math/XorRandom.h"

#include <cstdint>

namespace Quarn::Random {

namespace {
// s % m with the dividend's sign; the minimum % -1 gives 0 instead of trapping.
std::int32_t Rem(std::int32_t s, std::int32_t m) { return m == -1 ? 0 : s % m; }
// Adds as unsigned, so an overflowing sum wraps instead of being undefined.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

std::int32_t XorRandom::Next() {
  auto s = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) ^
                                     (static_cast<std::uint32_t>(seed) << 13));
  s ^= s >> 17;  // arithmetic
  s = static_cast<std::int32_t>(static_cast<std::uint32_t>(s) ^
                                (static_cast<std::uint32_t>(s) << 5));
  // Folds negative values to positive; INT32_MIN is left alone because it has no positive
  // counterpart. Seed 1 becomes 8193, stays 8193 after the right shift, and ends as 270369.
  if (s < 0 && s != INT32_MIN) s = -s;
  seed = s;
  return s;
}

std::int32_t XorRandom::Next(std::int32_t max) {
  const std::int32_t s = Next();
  return max == 0 ? s : Rem(s, max);
}

std::int32_t XorRandom::Next(std::int32_t min, std::int32_t max) {
  if (max == min) return max;
  const std::int32_t s = Next();
  const auto range =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
  // With min 1, max 5 and s 270369, range is 4, the remainder 1 and the result 2.
  return WrapAdd(min, Rem(s, range));
}

float XorRandom::Next(float min, float max) {
  const std::int32_t s = Next();
  const float value =
      min + (max - min) * (static_cast<float>(s % RandMax) / static_cast<float>(RandMax + 1));
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

namespace XorRandomUtil {

std::int32_t GetRandomWeightId(XorRandom& random, std::int32_t weightsSum,
                               std::span<const RandomWeightInt> weightsList) {
  // Also keeps the remainder below from dividing by zero.
  if (weightsSum == 0) return -1;
  const std::int32_t r = Rem(random.Next(), weightsSum);
  std::int32_t sum = 0;
  for (const RandomWeightInt& entry : weightsList) {
    // Weights 2, 3, 5 with r = 2: the sum 2 does not exceed 2, 5 does, so the second entry wins.
    sum = WrapAdd(sum, entry.weight);
    if (sum > r) return entry.id;
  }
  return -1;
}

std::int32_t GetRandomWeightId(XorRandom& random, float weightsSum,
                               std::span<const RandomWeightFloat> weightsList) {
  if (weightsSum <= 0.0f) return -1;
  const float r = random.Next(0.0f, weightsSum);
  float sum = 0.0f;
  for (const RandomWeightFloat& entry : weightsList) {
    sum += entry.weight;
    if (sum >= r) return entry.id;
  }
  return -1;
}

std::int32_t Chance(XorRandom& random, std::span<const std::int32_t> chances) {
  std::int32_t sum = 0;
  for (const std::int32_t chance : chances) sum = WrapAdd(sum, chance);
  const std::int32_t s = random.Next();
  const std::int32_t r = sum == 0 ? s : Rem(s, sum);
  std::int32_t running = 0;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    running = WrapAdd(running, chances[i]);
    if (running > r) return static_cast<std::int32_t>(i);
  }
  return static_cast<std::int32_t>(chances.size()) - 1;
}

}  // namespace XorRandomUtil
}  // namespace Quarn::Random
