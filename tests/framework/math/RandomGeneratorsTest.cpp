// FastRandom, XorRandom, XorRandomUtil and Chance.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/Errors.h"
#include "framework/math/Chance.h"
#include "framework/math/FastRandom.h"
#include "framework/math/XorRandom.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn::Random {
namespace {

// Exact words are pinned, so any change to the seeding or to the step order shows up here, and a
// negative seed is accepted like any other.
TEST(FastRandom, FirstOutputsOfKnownSeeds) {
  const struct {
    std::int32_t seed;
    std::array<std::uint32_t, 5> words;
  } cases[] = {
      {0, {273327012u, 2660065245u, 3082852308u, 4072804168u, 3083912503u}},
      {42, {273412830u, 2659978919u, 3082929838u, 4072889906u, 3176243126u}},
  };
  for (const auto& c : cases) {
    FastRandom random(c.seed);
    for (const std::uint32_t word : c.words) EXPECT_EQ(random.NextUInt(), word) << c.seed;
  }
  FastRandom negative(-7);
  EXPECT_EQ(negative.NextUInt(), 273323114u);
  EXPECT_EQ(negative.SeedX(), 842502087u);  // x moved on to the second word
}

TEST(FastRandom, DrawsAreScaledFromTheSameSteps) {
  FastRandom a(42);
  // A draw scales the low 31 bits of the word: 273412830 / 2^31 * 100 = 12.7, cut to 12. The
  // second word loses its top bit first, leaving 512495271 and so 23.
  const std::int32_t expected[] = {12, 23, 43, 89, 47};
  for (const std::int32_t value : expected) EXPECT_EQ(a.Next(100), value);
  FastRandom b(42);
  EXPECT_DOUBLE_EQ(b.NextDouble(), 273412830.0 / 2147483648.0);
  FastRandom c(42);
  EXPECT_EQ(c.NextFixed().RawValue, 4171);
  EXPECT_EQ(c.NextScalar().RawValue, 7820);
  // The fraction is cut to fixed point before the multiplication: 14273 * 2 = 28546, where scaling
  // first would give 28547.
  EXPECT_EQ(c.NextScalar(FInt(2)).RawValue, 14273 * 2);
  FastRandom d(42);
  EXPECT_EQ(d.NextInt(), 273412830);
  // Clearing the top bit keeps the result non-negative.
  EXPECT_EQ(d.NextInt(), static_cast<std::int32_t>(2659978919u & 0x7FFFFFFFu));
}

TEST(FastRandom, RangesAndDeterminism) {
  // Both generators must make the same calls in the same order; one extra draw on either side
  // would break each later comparison.
  FastRandom a(11), b(11);
  for (int i = 0; i < 200; ++i) {
    const std::int32_t v = a.Next(-5, 5);
    EXPECT_EQ(v, b.Next(-5, 5));
    // The lower bound can be drawn, the upper one can't.
    EXPECT_TRUE(v >= -5 && v < 5);
    const std::int32_t wide = a.Next(INT32_MIN, INT32_MAX);  // the difference overflows 32 bits
    EXPECT_EQ(wide, b.Next(INT32_MIN, INT32_MAX));
    const float f = a.NextFloat(2.0f, 3.0f);
    EXPECT_EQ(f, b.NextFloat(2.0f, 3.0f));
    EXPECT_TRUE(f >= 2.0f && f < 3.0f);
    const float centred = a.NextFloatZeroCenter();
    EXPECT_EQ(centred, b.NextFloatZeroCenter());
    EXPECT_TRUE(centred >= -1.0f && centred < 1.0f);
    const FInt s = a.NextScalar(FInt(-1), FInt(1));
    EXPECT_EQ(s, b.NextScalar(FInt(-1), FInt(1)));
    EXPECT_TRUE(s >= FInt(-1) && s < FInt(1));
  }
  // Equal bounds give the bound and still advance the state.
  FastRandom c(3), d(3);
  EXPECT_EQ(c.Next(5, 5), 5);
  d.NextUInt();
  EXPECT_EQ(c.NextUInt(), d.NextUInt());
  // Inverted bounds give values between them.
  for (int i = 0; i < 50; ++i) {
    // The negative width is scaled and cut towards zero: half of -8 gives 10 - 4 = 6. So 10 can
    // occur and 2 can't.
    const std::int32_t v = c.Next(10, 2);
    EXPECT_TRUE(v > 2 && v <= 10) << v;
  }
}

TEST(FastRandom, BytesAndBooleans) {
  FastRandom a(42);
  std::vector<std::uint8_t> bytes(6);
  a.NextBytes(bytes);
  // 273412830 = 0x104BF2DE, then the low two bytes of 2659978919 = 0x9E8C0EA7.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xDE, 0xF2, 0x4B, 0x10, 0xA7, 0x0E}));
  FastRandom b(42);
  const std::uint32_t word = 273412830u;
  // One word serves 32 calls, read from the top bit down, and a clear bit means true.
  for (int bit = 31; bit >= 0; --bit) {
    EXPECT_EQ(b.NextBool(), ((word >> bit) & 1u) == 0) << bit;
  }
  EXPECT_EQ(b.NextBool(), ((2659978919u >> 31) & 1u) == 0);  // the second step's top bit
  // Reinitialise keeps the bit buffer.
  b.Reinitialise(42);
  EXPECT_EQ(b.NextUInt(), 273412830u);
}

TEST(XorRandom, FirstOutputsAndRanges) {
  XorRandom random(1);
  // The steps are xor-shifts by 13, 17 and 5. From 1: 1 ^ (1 << 13) = 8193, the right shift by 17
  // adds nothing, and 8193 ^ (8193 << 5) = 270369.
  const std::int32_t expected[] = {270369, 67601921, 1815334946, 792396775, 1480635196};
  for (const std::int32_t value : expected) EXPECT_EQ(random.Next(), value);
  // The conversion reads the current state without stepping.
  EXPECT_EQ(static_cast<std::int32_t>(random), 1480635196);
  XorRandom zero(0);
  // Shifting and xoring zero gives zero, so this seed never leaves it.
  EXPECT_EQ(zero.Next(), 0);
  EXPECT_EQ(zero.Next(), 0);
  XorRandom same(7);
  EXPECT_EQ(same.Next(3, 3), 3);
  EXPECT_EQ(same.seed, 7);  // no step
  XorRandom r(1);
  EXPECT_EQ(r.Next(10), 270369 % 10);
  EXPECT_EQ(r.Next(5, 9), 5 + 67601921 % 4);
  // A bound of 0 returns the whole word, which avoids a remainder by zero.
  EXPECT_EQ(r.Next(0), 1815334946);
  const float f = r.Next(1.0f, 2.0f);
  // The remainder is at most 32766, so the fraction stays below 1: 25181 / 32768 gives about
  // 1.768.
  EXPECT_FLOAT_EQ(f, 1.0f + static_cast<float>(792396775 % 32767) / 32768.0f);
  XorRandom minimum(INT32_MIN);
  EXPECT_NO_THROW(minimum.Next(-1));
}

TEST(XorRandomUtil, WeightedIds) {
  const std::vector<RandomWeightInt> ints{{10, 1}, {20, 0}, {30, 3}};
  XorRandom a(1), b(1);
  for (int i = 0; i < 30; ++i) {
    // The second generator foretells the draw. Of the four outcomes 0 belongs to id 10 and 1 to 3
    // to id 30; weight 0 leaves id 20 no share.
    const std::int32_t r = b.Next() % 4;
    EXPECT_EQ(XorRandomUtil::GetRandomWeightId(a, 4, ints), r == 0 ? 10 : 30);
  }
  XorRandom c(5);
  EXPECT_EQ(XorRandomUtil::GetRandomWeightId(c, 0, ints), -1);
  EXPECT_EQ(c.seed, 5);  // no step
  // A sum above the weights' total can miss every entry.
  for (int i = 0; i < 30; ++i) {
    // The copy peeks at the next draw without moving the original.
    XorRandom copy = c;
    const std::int32_t r = copy.Next() % 100;
    EXPECT_EQ(XorRandomUtil::GetRandomWeightId(c, 100, ints), r == 0 ? 10 : (r < 4 ? 30 : -1));
  }
  const std::vector<RandomWeightFloat> floats{{1, 0.5f}, {2, 0.5f}};
  EXPECT_EQ(XorRandomUtil::GetRandomWeightId(c, 0.0f, floats), -1);
  for (int i = 0; i < 30; ++i) {
    const std::int32_t id = XorRandomUtil::GetRandomWeightId(c, 1.0f, floats);
    EXPECT_TRUE(id == 1 || id == 2);
  }
  EXPECT_EQ(XorRandomUtil::Chance(c, std::span<const std::int32_t>()), -1);
  const std::int32_t onlyLast[] = {0, 0, 5};
  // Zero weights in front are passed over, so the last index takes every draw.
  EXPECT_EQ(XorRandomUtil::Chance(c, onlyLast), 2);
  const std::int32_t zeros[] = {0, 0};
  EXPECT_EQ(XorRandomUtil::Chance(c, zeros), 1);  // no running sum exceeds r: the last index
}

// The engine fixture is needed because RollEngine draws from the engine's random, which the tests
// script.
class ChanceTest : public Platform::Testing::EngineTest {};

TEST_F(ChanceTest, RollsByRunningSums) {
  Chance chance;
  chance.Add(1);
  chance.Add(0);
  chance.Add(3);
  EXPECT_EQ(chance.Count(), 3);
  EXPECT_EQ(chance[2], 3);
  // Returns the sum of the weights and must come before a roll.
  EXPECT_EQ(chance.Prepare(), 4);
  const struct {
    int r;
    std::int32_t index;
  } cases[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}};
  // The running sums are 1, 1 and 4, and the first one above r wins: r = 1 passes both ones and
  // lands on index 2.
  for (const auto& c : cases) {
    Platform::Random::Script({c.r});
    EXPECT_EQ(chance.RollEngine(), c.index) << c.r;
  }
  FastRandom a(8), b(8);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(chance.Roll(a), b.Next(4) == 0 ? 0 : 2);
}

TEST_F(ChanceTest, FilteredRollAndEdgeCases) {
  Chance chance;
  chance.Add(5);
  chance.Add(5);
  chance.Prepare();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(chance.RollEngine([](std::int32_t i) { return i == 1; }), 1);
  // With no entry accepted there is nothing to pick, hence -1.
  EXPECT_EQ(chance.RollEngine([](std::int32_t) { return false; }), -1);
  Chance empty;
  EXPECT_THROW(empty.RollEngine(), Base::InvalidOperationException);  // never prepared
  EXPECT_EQ(empty.Prepare(), 0);
  FastRandom a(1), b(1);
  // An empty but prepared object answers -1, where an unprepared one throws.
  EXPECT_EQ(empty.Roll(a), -1);
  b.NextUInt();
  EXPECT_EQ(a.NextUInt(), b.NextUInt());  // the draw was made anyway
  chance.Reset();
  EXPECT_EQ(chance.Count(), 0);
  EXPECT_EQ(chance.Prepare(), 0);
}

}  // namespace
}  // namespace Quarn::Random
