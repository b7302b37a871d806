#pragma once
// Quarn::Random::XorRandom: a tiny 32-bit xor-shift generator whose whole state is one integer
// seed (a seed of 0 stays 0). XorRandomUtil draws weighted ids and indexes with it.

#include <cstdint>
#include <span>

namespace Quarn::Random {

class XorRandom {
 public:
  // RAND_MAX of the runtime form (the C library owns that name).
  static constexpr std::int32_t RandMax = 32767;

  XorRandom(std::int32_t seed) : seed(seed) {}    // NOLINT: implicit from int, as in the runtime
  operator std::int32_t() const { return seed; }  // NOLINT: the current seed

  // One step: the new seed, 0 ≤ s ≤ 2^31 - 1 (unless the seed is the 32-bit minimum).
  std::int32_t Next();
  // s % max (the sign of s); max 0 gives s.
  std::int32_t Next(std::int32_t max);
  // max without a step when max = min; otherwise min + s % (max - min).
  std::int32_t Next(std::int32_t min, std::int32_t max);
  // min + (max - min) × ((s % 32767) / 32768), clamped to [min, max].
  float Next(float min, float max);

  std::int32_t seed = 0;
};

// A weight with its id, for GetRandomWeightId.
class RandomWeightInt {
 public:
  RandomWeightInt(std::int32_t id, std::int32_t weight) : id(id), weight(weight) {}
  std::int32_t id = 0;
  std::int32_t weight = 0;
};

class RandomWeightFloat {
 public:
  RandomWeightFloat(std::int32_t id, float weight) : id(id), weight(weight) {}
  std::int32_t id = 0;
  float weight = 0.0f;
};

namespace XorRandomUtil {

// weightsSum 0 gives -1 without a step; otherwise r = random.Next() % weightsSum and the id of
// the first entry whose running sum exceeds r; -1 when none does.
std::int32_t GetRandomWeightId(XorRandom& random, std::int32_t weightsSum,
                               std::span<const RandomWeightInt> weightsList);
// weightsSum ≤ 0 gives -1 without a step; otherwise r = random.Next(0, weightsSum) (the float
// draw) and the id of the first entry whose running sum is at least r; -1 when none is.
std::int32_t GetRandomWeightId(XorRandom& random, float weightsSum,
                               std::span<const RandomWeightFloat> weightsList);
// r = random.Next() % (sum of the chances) (a zero sum leaves r = s); the first index whose
// running sum exceeds r, else the last index (-1 for no chances).
std::int32_t Chance(XorRandom& random, std::span<const std::int32_t> chances);

}  // namespace XorRandomUtil
}  // namespace Quarn::Random
