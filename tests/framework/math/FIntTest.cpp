/*
 * Pins down the fixed-point number FInt bit by bit. A value is a 64-bit integer counting steps of
 * 1/32768, so 1 is raw 32768 and 1.5 is raw 49152. Most checks compare RawValue exactly, because a
 * different rounding by a single step would otherwise go unnoticed; approximate functions are
 * compared within a tolerance. Rounding differs by operation, and each test fixes the direction
 * for its group.
 */
#include "framework/math/FInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// Gives access to single steps, which are awkward to write as decimals.
constexpr FInt Raw(std::int64_t raw) { return FInt::FromRaw(raw); }

// Exact halves go to the even neighbour: 1.5 and 2.5 steps both give 2, and 3.5 gives 4. NaN
// becomes zero and values out of range stop at the 64-bit limits instead of wrapping.
TEST(FInt, CreationRoundsHalfToEven) {
  struct Case {
    float value;
    std::int64_t raw;
  };
  const Case cases[] = {
      {0.5f / 32768.0f, 0}, {1.5f / 32768.0f, 2},   {-1.5f / 32768.0f, -2}, {2.5f / 32768.0f, 2},
      {3.5f / 32768.0f, 4}, {-2.5f / 32768.0f, -2}, {1.5f, 49152},          {-0.25f, -8192},
      {std::nanf(""), 0},   {1e30f, INT64_MAX},     {-1e30f, INT64_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(FInt::Create(c.value).RawValue, c.raw) << c.value;
  EXPECT_EQ(FInt(0.1).RawValue, 3277);   // implicit from double
  EXPECT_EQ(FInt(0.1f).RawValue, 3277);  // explicit from float
  EXPECT_EQ(FInt(-3).RawValue, -98304);  // implicit from int
  // The flag tells whether the integer is a whole number to be scaled (3 * 32768 = 98304) or
  // already a raw value.
  EXPECT_EQ(FInt::Create(3, true).RawValue, 98304);
  EXPECT_EQ(FInt::Create(3, false).RawValue, 3);
  EXPECT_EQ(FInt::FromParts(3, 250).RawValue, 106496);   // 3.25
  // The thousandths count upward even for a negative whole part: -2 + 0.5 = -1.5, raw -49152.
  EXPECT_EQ(FInt::FromParts(-2, 500).RawValue, -49152);  // thousandths are added
  EXPECT_EQ(FInt::FromParts(7, 0), FInt(7));
  // The quotient is truncated, 32768 / 3 = 10922, so multiplying back by 3 gives 32766 and not
  // One.
  EXPECT_EQ(FInt::IntegerToScalar(1, 3).RawValue, 10922);
  EXPECT_EQ((FInt::IntegerToScalar(1, 3) * 3).RawValue, 32766);
  EXPECT_EQ(FInt::IntegerToScalar(1, 0), FInt::Zero);
  EXPECT_EQ(FInt::IntegerToScalarSquare(1, 2), FInt::FromRaw(8192));
}

// Converting to an integer floors, while rounding adds a half and then floors. Halves therefore go
// up: 2.5 gives 3, but -2.5 gives -2. Reminder is the distance above the floor, so -0.25 gives
// 0.75.
TEST(FInt, Conversions) {
  EXPECT_EQ(static_cast<std::int32_t>(FInt(-0.5)), -1);  // floor
  EXPECT_EQ(FInt(-0.5).RoundInt(), 0);
  EXPECT_EQ(FInt(-2.5).Round(), FInt(-2));
  EXPECT_EQ(FInt(2.5).Round(), FInt(3));
  EXPECT_EQ(FInt(2.49).Round(), FInt(2));
  EXPECT_EQ(FInt(-0.25).Reminder(), FInt(0.75));
  EXPECT_EQ(FInt(1.75).Int(), 1);
  EXPECT_FLOAT_EQ(FInt(1.5).Float(), 1.5f);
  EXPECT_DOUBLE_EQ(Raw(1).Double(), 1.0 / 32768.0);
  // Inverse changes the sign; it is not the reciprocal.
  EXPECT_EQ(FInt(3).Inverse(), FInt(-3));
  // The lowest 64-bit value has no positive counterpart, so it stays negative.
  EXPECT_EQ(FInt::MinValue.Absolute(), FInt::MinValue);
  EXPECT_EQ(FInt(-2).Absolute(), FInt(2));
}

// Multiplication and division round negative results differently: raw -1 times a half is floored
// to -1, raw -1 divided by 2 is cut to 0. Dividing by zero gives zero and a remainder by zero
// returns the dividend; neither raises an error. Overflow wraps: 2^48 scaled by 2^15 becomes the
// minimum, and dividing that by -1 must yield the minimum again.
TEST(FInt, ArithmeticOnRawValues) {
  struct Case {
    const char* name;
    FInt result;
    std::int64_t raw;
  };
  const Case cases[] = {
      {"add", FInt(1.5) + FInt(2), 114688},
      {"add int", FInt(1.5) + 2, 114688},
      {"int minus", 2 - FInt(0.5), 49152},
      {"multiply floors", Raw(-1) * FInt::Half, -1},
      {"multiply", FInt(1.5) * FInt(-2), -98304},
      {"divide truncates", Raw(-1) / FInt(2), 0},
      {"divide", FInt(3) / FInt(2), 49152},
      {"int divided", 1 / FInt(4), 8192},
      {"divide by zero", FInt::One / FInt::Zero, 0},
      {"divide by int zero", FInt::One / 0, 0},
      {"remainder has the dividend's sign", FInt(-5) % FInt(3), -65536},
      {"remainder by zero", FInt::One % FInt::Zero, 32768},
      {"int remainder by zero", 5 % FInt::Zero, 163840},
      {"shift left", FInt::One << 1, 65536},
      {"shift count modulo 64", FInt::One << 64, 32768},
      {"shift right is arithmetic", FInt(-1) >> 1, -16384},
      {"wraps", FInt::MaxValue + FInt::Epsilon, INT64_MIN},
      {"minimum over -1 wraps", Raw(1LL << 48) / Raw(-1), INT64_MIN},
      {"minimum remainder -1", FInt::MinValue % Raw(-1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result.RawValue, c.raw) << c.name;
  FInt f = 2;
  EXPECT_EQ((++f).RawValue, 98304);
  EXPECT_EQ((f--).RawValue, 98304);
  EXPECT_EQ(f, FInt(2));
  // Pow2, Min and Max write their result into the variable they are given.
  f.Pow2();
  EXPECT_EQ(f, FInt(4));
  FInt a = 5;
  FInt::Min(a, FInt(3));
  EXPECT_EQ(a, FInt(3));
  FInt::Max(a, FInt(7));
  EXPECT_EQ(a, FInt(7));
}

TEST(FInt, ComparisonsAndEquality) {
  EXPECT_TRUE(FInt(2) < 3);
  EXPECT_TRUE(3 > FInt(2));
  EXPECT_TRUE(FInt(2) == 2);
  EXPECT_TRUE(FInt(-1) < FInt::Zero);
  EXPECT_FALSE(FInt(1).Equals(Base::Any::From(1)));  // a boxed int is never equal
  EXPECT_FALSE(FInt(1).Equals(Base::Any::From(1.0f)));
  EXPECT_TRUE(FInt(1).Equals(Base::Any::From(FInt(1))));
  // The hash folds the upper 32 bits onto the lower ones with XOR, so equal halves cancel to 0 and
  // unequal numbers can share a hash.
  EXPECT_EQ(Raw(0x100000001).GetHashCode(), 0);
  EXPECT_EQ(Raw(5).GetHashCode(), 5);
  EXPECT_EQ(Raw(-1).GetHashCode(), 0);
}

TEST(FInt, SquareRoots) {
  EXPECT_EQ(FInt::Sqrt(FInt(4), 4).RawValue, 65536);
  // The search starts from (x + 1) / 2, here 2.5, and zero steps return that start unrefined.
  EXPECT_EQ(FInt::Sqrt(FInt(4), 0).RawValue, (131072 + 32768) >> 1);  // the start value
  EXPECT_EQ(FInt::Sqrt(FInt(-4)), FInt::Zero);
  EXPECT_EQ(FInt::Sqrt(FInt::Zero, 4), FInt::Zero);
  // For -1 the start value is (-1 + 1) / 2 = 0, which later becomes a divisor.
  EXPECT_EQ(FInt::Sqrt(Raw(-32768), 4), FInt::Zero);  // a zero step value does not trap
  EXPECT_EQ(FInt::Sqrt(FInt(100)), FInt(10));         // ten steps above 12.5
  EXPECT_EQ(FInt::SqrtQuick(FInt(9)), FInt(3));
  EXPECT_NEAR(FInt::Q_rsqrt(FInt(4)).Double(), 0.5, 0.001);
  EXPECT_EQ(FInt::Q_rsqrt(FInt::Zero), FInt::Zero);
}

// Multiples of a quarter turn must be exact, other angles only within 0.01. Angles outside one
// turn, negative ones included, are reduced first.
TEST(FInt, Trigonometry) {
  const FInt halfPi = FInt::PI / 2;
  EXPECT_EQ(FInt::Sin(FInt::Zero), FInt::Zero);
  EXPECT_EQ(FInt::Sin(halfPi), FInt::One);  // 4096 × 8
  EXPECT_EQ(FInt::Sin(FInt::PI), FInt::Zero);
  EXPECT_EQ(FInt::Sin(FInt::PI + halfPi), -FInt::One);
  EXPECT_EQ(FInt::Sin(-halfPi), -FInt::One);
  EXPECT_EQ(FInt::Sin(FInt::TwoPIF * 5 + halfPi), FInt::One);
  EXPECT_EQ(FInt::Sin(FInt::MinValue), FInt::Sin(FInt::MinValue));  // no endless loop
  EXPECT_EQ(FInt::Cos(FInt::Zero), FInt::One);
  EXPECT_NEAR(FInt::Sin(FInt::PI / 6).Double(), 0.5, 0.01);
  EXPECT_NEAR(FInt::Tan(FInt::PI / 4).Double(), 1.0, 0.01);
  EXPECT_EQ(FInt::Asin(FInt::One), halfPi);
  EXPECT_NEAR(FInt::Asin(FInt::Half).Double(), 0.5236, 0.01);
  EXPECT_NEAR(FInt::Asin(-FInt::Half).Double(), -0.5236, 0.01);
  EXPECT_NEAR(FInt::Atan(FInt::One).Double(), 0.7854, 0.01);
  EXPECT_EQ(FInt::Atan2(FInt::Zero, FInt::Zero), FInt::Zero);
  EXPECT_EQ(FInt::Atan2(FInt(-1), FInt::Zero), -halfPi);
  // With a negative second argument, half a turn is added or taken off to reach the right
  // quadrant: -0.785 + 3.142 = 2.356.
  EXPECT_NEAR(FInt::Atan2(FInt(1), FInt(-1)).Double(), 2.356, 0.01);
  EXPECT_NEAR(FInt::Atan2(FInt(-1), FInt(-1)).Double(), -2.356, 0.01);
  try {
    FInt::Asin(FInt(1.5));
    FAIL() << "no error";
  } catch (const ArithmeticException& e) {
    EXPECT_EQ(e.Message(), "Bad Asin Input:1.5");
  }
}

TEST(FInt, TextFormsAreInvariant) {
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  EXPECT_EQ(FInt::Parse("0.1").RawValue, 3277);
  EXPECT_EQ(FInt::Parse("1.5").RawValue, 49152);
  EXPECT_EQ(FInt::Parse(" -2 ").RawValue, -65536);
  EXPECT_THROW(FInt::Parse("abc"), Base::FormatException);
  EXPECT_THROW(FInt::Parse(""), Base::FormatException);
  EXPECT_EQ(FInt(1.5).ToString(), "1.5");
  EXPECT_EQ(FInt(-0.25).ToString(), "-0.25");
  EXPECT_EQ(FInt(3).ToString(), "3");
  EXPECT_EQ(FInt(1.5).ToStringDecimal2(), "1.5");
  EXPECT_EQ(FInt(2).ToStringDecimal2(), "2");
  // The named forms limit the decimals without padding, unlike the "0.00" format, which gives
  // "1.50".
  EXPECT_EQ(FInt::IntegerToScalar(1, 3).ToStringDecimal3(), "0.333");
  EXPECT_EQ(FInt(1.5).ToString("0.00"), "1.50");
  // Small values survive the round trip through text.
  for (const std::int64_t raw : {1, 3277, -49152, 10922, 8388607}) {
    EXPECT_EQ(FInt::Parse(Raw(raw).ToString()).RawValue, raw) << raw;
  }
}

}  // namespace
}  // namespace Quarn
