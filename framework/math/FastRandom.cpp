/*
 * Advances a four-word xorshift state and shapes its 32-bit output into integers, fractions,
 * fixed-point values, bytes and booleans. Draws take their bits from Step, so results depend on
 * the seed and on the order and kind of earlier calls. Adding, removing or reordering a draw
 * therefore shifts what follows. NextBool also keeps a buffer of unused bits outside the four
 * words.
 */
#include "framework/math/FastRandom.h"

#include <chrono>

namespace Quarn::Random {

namespace {
// The platform's millisecond tick count, wrapped to 32 bits as the runtime's is.
std::int32_t TickCount() {
  // Generators default-constructed within the same millisecond get the same seed and so the same
  // sequence.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}
}  // namespace

FastRandom::FastRandom() { Reinitialise(TickCount()); }

FastRandom::FastRandom(std::int32_t seed) { Reinitialise(seed); }

void FastRandom::Reinitialise(std::int32_t seed) {
  x = static_cast<std::uint32_t>(seed);
  // The fixed nonzero words keep the state from being all zero, even for seed 0; an all-zero
  // xorshift state would produce only zeros.
  y = Y;
  z = Z;
  w = W;
}

// Shifts the words down one place and mixes the old x into a new w, which is the output. After the
// first step x no longer holds the seed.
std::uint32_t FastRandom::Step() {
  const std::uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = (w ^ (w >> 19)) ^ (t ^ (t >> 8));
  return w;
}

std::int32_t FastRandom::Next() {
  for (;;) {
    const std::uint32_t result = Step() & 0x7FFFFFFFu;
    if (result != 0x7FFFFFFFu) return static_cast<std::int32_t>(result);
  }
}

std::int32_t FastRandom::Next(std::int32_t upperBound) {
  const auto low = static_cast<std::int32_t>(Step() & 0x7FFFFFFFu);
  // Evaluated left to right in double, so low * upperBound never overflows as an integer. With low
  // = 2^30 and a bound of 10 this is 0.5 * 10 = 5.
  return static_cast<std::int32_t>(REAL_UNIT_INT * low * upperBound);
}

std::int32_t FastRandom::Next(std::int32_t lowerBound, std::int32_t upperBound) {
  const std::uint32_t value = Step();
  const auto range = static_cast<std::int32_t>(static_cast<std::uint32_t>(upperBound) -
                                               static_cast<std::uint32_t>(lowerBound));
  // A difference of 2^31 or more wraps negative here: -2000000000 to 2000000000 takes the 64-bit
  // path, where value 0x80000000 gives offset 2000000000 and result 0. Bounds 10 and 0 also go
  // there and give 1 to 10.
  if (range >= 0) {
    const auto low = static_cast<std::int32_t>(value & 0x7FFFFFFFu);
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(lowerBound) +
        static_cast<std::uint32_t>(static_cast<std::int32_t>(REAL_UNIT_INT * low * range)));
  }
  // The 64-bit difference: the offset may exceed 31 bits, so it is added in 64 bits.
  const std::int64_t span = static_cast<std::int64_t>(upperBound) - lowerBound;
  const auto offset = static_cast<std::int64_t>(REAL_UNIT_UINT * value * static_cast<double>(span));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(lowerBound + offset));
}

double FastRandom::NextDouble() {
  return REAL_UNIT_INT * static_cast<std::int32_t>(Step() & 0x7FFFFFFFu);
}

float FastRandom::NextFloat() { return static_cast<float>(NextDouble()); }

float FastRandom::NextFloatZeroCenter() { return (NextFloat() - 0.5f) * 2.0f; }

float FastRandom::NextFloat(float max) { return NextFloat() * max; }

float FastRandom::NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }

FInt FastRandom::NextFixed() {
  // Truncation keeps the largest draw at raw 32767, so One is not returned.
  return FInt::FromRaw(static_cast<std::int64_t>(NextDouble() * 32768.0));
}

FInt FastRandom::NextScalar(FInt max) { return NextFixed() * max; }

// The step product rounds toward minus infinity before min is added.
FInt FastRandom::NextScalar(FInt min, FInt max) { return min + NextFixed() * (max - min); }

std::uint32_t FastRandom::NextUInt() { return Step(); }

std::int32_t FastRandom::NextInt() { return static_cast<std::int32_t>(Step() & 0x7FFFFFFFu); }

void FastRandom::NextBytes(std::span<std::uint8_t> buffer) {
  std::size_t i = 0;
  const std::size_t length = buffer.size();
  while (i + 4 <= length) {
    const std::uint32_t value = Step();
    buffer[i++] = static_cast<std::uint8_t>(value);
    buffer[i++] = static_cast<std::uint8_t>(value >> 8);
    buffer[i++] = static_cast<std::uint8_t>(value >> 16);
    buffer[i++] = static_cast<std::uint8_t>(value >> 24);
  }
  // The extra step is taken only for leftover bytes: 8 bytes use two steps, 9 use three, and an
  // empty buffer leaves the state untouched.
  if (i < length) {
    std::uint32_t value = Step();
    while (i < length) {
      buffer[i++] = static_cast<std::uint8_t>(value);
      value >>= 8;
    }
  }
}

bool FastRandom::NextBool() {
  // Mask 1 means the last buffered bit is used up, and it is also the initial value, so the first
  // call steps. Bits still buffered survive a Reinitialise.
  if (bitMask == 1) {
    bitBuffer = Step();
    bitMask = 0x80000000u;
  } else {
    bitMask >>= 1;
  }
  return (bitBuffer & bitMask) == 0;
}

}  // namespace Quarn::Random
