#pragma once
// Quarn::Random::FastRandom: a seedable xorshift128 generator (shifts 11, 8 and 19). Given the
// same seed it produces the same sequence on every device, which grid generation, random sides
// and directions and percentage chances rely on. Not synchronised: one user at a time.

#include <cstdint>
#include <span>

#include "framework/math/FInt.h"

namespace Quarn::Random {

class FastRandom {
 public:
  static constexpr std::uint32_t Y = 842502087u;
  static constexpr std::uint32_t Z = 3579807591u;
  static constexpr std::uint32_t W = 273326509u;
  static constexpr double REAL_UNIT_INT = 1.0 / 2147483648.0;
  static constexpr double REAL_UNIT_UINT = 1.0 / 4294967296.0;

  // Seeded with the platform's millisecond tick count.
  FastRandom();
  explicit FastRandom(std::int32_t seed);

  // x = the seed's bits, y, z, w the fixed words; the NextBool buffer is kept.
  void Reinitialise(std::int32_t seed);

  // Never read or written by the generator itself.
  std::int32_t RandomGenerations() const { return _randomGenerations; }
  void SetRandomGenerations(std::int32_t value) { _randomGenerations = value; }
  std::uint32_t SeedX() const { return x; }

  // 0 ≤ result < 2^31 - 1 (steps again when the low 31 bits are all ones).
  std::int32_t Next();
  // [0, upperBound): one step, no argument check (a negative bound gives (upperBound, 0]).
  std::int32_t Next(std::int32_t upperBound);
  // [lowerBound, upperBound): one step; a range beyond 32 bits is drawn over the 64-bit
  // difference. No argument check: inverted bounds give values between them.
  std::int32_t Next(std::int32_t lowerBound, std::int32_t upperBound);
  // [0, 1).
  double NextDouble();
  float NextFloat();
  // [-1, 1).
  float NextFloatZeroCenter();
  float NextFloat(float max);
  float NextFloat(float min, float max);
  // An FInt in [0, 1): raw 0..32767.
  FInt NextFixed();
  FInt NextScalar() { return NextFixed(); }
  FInt NextScalar(FInt max);
  FInt NextScalar(FInt min, FInt max);
  // All 32 bits of one step.
  std::uint32_t NextUInt();
  // The low 31 bits of one step (2^31 - 1 included).
  std::int32_t NextInt();
  // Four bytes per step, least significant first; a final step supplies the last 1 to 3.
  void NextBytes(std::span<std::uint8_t> buffer);
  // 32 booleans per step, most significant bit first; true for a clear bit.
  bool NextBool();

 private:
  std::uint32_t Step();

  std::uint32_t x = 0, y = 0, z = 0, w = 0;
  std::int32_t _randomGenerations = 0;
  std::uint32_t bitBuffer = 0;
  std::uint32_t bitMask = 1;
};

}  // namespace Quarn::Random
