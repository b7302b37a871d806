/*
 * Conversions, text forms, roots and trigonometry for a fixed-point number whose raw value counts
 * 1/32768 units. Floats and doubles enter through one saturating round, and text passes through
 * single precision both ways. Cos and Tan build on the table-driven Sin, while Atan2 leads to Atan
 * and then to Asin, which relies on Sqrt. Apart from the floating-point first estimate in Q_rsqrt,
 * roots and angles are computed in integers.
 */
#include "framework/math/FInt.h"

#include <cmath>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Format.h"
#include "base/Parse.h"

namespace Quarn {

namespace {

// sin of the whole degrees 0..90 in units of 1/4096.
constexpr std::int32_t kSinTable[91] = {
    0,    71,   142,  214,  285,  357,  428,  499,  570,  641,  711,  781,  851,  921,  990,  1060,
    1128, 1197, 1265, 1333, 1400, 1468, 1534, 1600, 1665, 1730, 1795, 1859, 1922, 1985, 2048, 2109,
    2170, 2230, 2290, 2349, 2407, 2464, 2521, 2577, 2632, 2686, 2740, 2793, 2845, 2896, 2946, 2995,
    3043, 3091, 3137, 3183, 3227, 3271, 3313, 3355, 3395, 3434, 3473, 3510, 3547, 3582, 3616, 3649,
    3681, 3712, 3741, 3770, 3797, 3823, 3849, 3872, 3895, 3917, 3937, 3956, 3974, 3991, 4006, 4020,
    4033, 4045, 4056, 4065, 4073, 4080, 4086, 4090, 4093, 4095, 4096};

// A table entry in the type's scale (1/4096 → 1/32768).
std::int64_t TableEntry(std::int32_t degree) {
  return static_cast<std::int64_t>(kSinTable[degree]) * 8;
}

// The sine of k degrees and j tenths, interpolated linearly between whole degrees.
std::int64_t SinLookup(std::int32_t k, std::int32_t j) {
  // k < 90 keeps k + 1 inside the table. For 30.5 degrees (k 30, j 5) the entries are 16384 and
  // 16872, so the result is 16384 + 488 * 5 / 10 = 16628.
  if (j > 0 && j < 10 && k < 90) {
    return TableEntry(k) + (TableEntry(k + 1) - TableEntry(k)) * j / 10;
  }
  return TableEntry(k);
}

std::int64_t SaturatingRound(double scaled) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(scaled)) return 0;
  const double rounded = std::nearbyint(scaled);  // the default mode rounds half to even
  // The literal becomes 2^63 as a double, so >= also catches the first value that no longer fits
  // 64 bits.
  if (rounded >= 9223372036854775807.0) return INT64_MAX;
  if (rounded <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::int64_t FInt::RoundDouble(double scaled) { return SaturatingRound(scaled); }

FInt FInt::Create(float value) {
  const float scaled = value * 32768.0f;  // exact: a power-of-two scale
  return FromRaw(SaturatingRound(static_cast<double>(scaled)));
}

FInt FInt::FromParts(std::int32_t preDecimal, std::int32_t postDecimal) {
  // postDecimal counts thousandths, not digits: 5 means 0.005 and adds raw 163 after truncation.
  return FInt(preDecimal) + Create(static_cast<float>(postDecimal)) / FInt(1000);
}

FInt FInt::IntegerToScalar(std::int32_t value, std::int32_t divider) {
  return FInt(value) / FInt(divider);
}

FInt FInt::IntegerToScalarSquare(std::int32_t value, std::int32_t divider) {
  const FInt f = IntegerToScalar(value, divider);
  return f * f;
}

FInt FInt::Parse(std::string_view text) {
  return Create(Base::ParseFloat(text, Base::CultureInfo::InvariantCulture()));
}

bool FInt::Equals(const Base::Any& obj) const {
  const FInt* other = obj.TryGet<FInt>();
  return other != nullptr && other->RawValue == RawValue;
}

std::string FInt::ToString() const { return Base::FormatNumber(Float()); }

std::string FInt::ToString(std::string_view format) const {
  return Base::FormatNumber(Float(), format);
}

std::string FInt::ToStringDecimal2() const { return Base::FormatNumber(Float(), "0.##"); }

std::string FInt::ToStringDecimal3() const { return Base::FormatNumber(Float(), "0.###"); }

FInt FInt::Sqrt(FInt f, std::int32_t numberOfIterations) {
  const std::int64_t rf = f.RawValue;
  if (rf == 0) return Zero;
  std::int64_t k = detail::WrapAdd(rf, OneRaw) >> 1;
  if (numberOfIterations < 1) return FromRaw(k);
  // Shifting first keeps scaled / k in raw units. For f = 4 the start is raw 81920 (2.5) and the
  // first step gives (81920 + 52428) >> 1 = 67174, about 2.05.
  const std::int64_t scaled = detail::WrapShl(rf, SHIFT_AMOUNT);
  for (std::int32_t i = 0; i < numberOfIterations; ++i) {
    if (k == 0) return Zero;  // only negative inputs get here; the runtime form would trap
    k = detail::WrapAdd(k, detail::WrapDiv(scaled, k)) >> 1;
  }
  return FromRaw(k);
}

FInt FInt::Sqrt(FInt f) {
  if (f.RawValue <= 0) return Zero;
  // Raw 409600 is 12.5. The start value (f + 1) / 2 lies further from the root as f grows, so
  // larger inputs get more steps.
  return Sqrt(f, f.RawValue <= 409600 ? 4 : 10);
}

FInt FInt::SqrtQuick(FInt z) { return z.RawValue == 0 ? Zero : Sqrt(z); }

FInt FInt::Q_rsqrt(FInt number) {
  if (number.RawValue <= 0) return Zero;
  FInt y = 1.0 / std::sqrt(number.Double());
  // Newton step y * (1.5 - number / 2 * y * y); for 4 the estimate 0.5 gives 0.5 * (1.5 - 0.5) and
  // stays 0.5.
  y = y * (threehalfs - (number * Half) * y * y);
  return y;
}

FInt FInt::Sin(FInt i) {
  std::int64_t r = i.RawValue;
  // Adding full turns until the angle is not negative, without looping over huge values.
  if (r < 0) {
    // The remainder keeps the dividend's sign, so one more turn may be needed: raw -51472 becomes
    // 154416, which is 270 degrees and gives -One.
    r %= TwoPIF.RawValue;
    if (r < 0) r += TwoPIF.RawValue;
  }
  if (r > TwoPIF.RawValue) r %= TwoPIF.RawValue;
  const std::int64_t tenths = r * 1800 / PI.RawValue;  // exact at the quarter turns
  const auto k = static_cast<std::int32_t>(tenths / 10);
  const auto j = static_cast<std::int32_t>(tenths % 10);
  if (k <= 90) return FromRaw(SinLookup(k, j));
  if (k <= 180) return FromRaw(SinLookup(180 - k, j));
  if (k <= 270) return FromRaw(-SinLookup(k - 180, j));
  return FromRaw(-SinLookup(360 - k, j));
}

// A quarter turn ahead of the sine: Cos(Zero) looks up 90 degrees and gives exactly One.
FInt FInt::Cos(FInt i) { return Sin(i + PI / FInt(2)); }

// Where the cosine is zero, as at PI / 2, the division rule makes the result Zero.
FInt FInt::Tan(FInt i) { return Sin(i) / Cos(i); }

FInt FInt::Asin(FInt f) {
  const FInt a = Abs(f);
  if (a > One) {
    throw ArithmeticException("Bad Asin Input:" + Base::FormatNumber(a.Double()));
  }
  const FInt c4 = FromRaw(4 * 64);  // n / 512 in the type's scale
  const FInt c3 = FromRaw(-18 * 64);
  const FInt c2 = FromRaw(43 * 64);
  const FInt c1 = FromRaw(-109 * 64);
  const FInt c0 = FromRaw(804 * 64);
  // Horner evaluation of the cubic-and-higher fit p in asin(a) = PI / 2 - sqrt(1 - a) * p(a). It
  // works on |f|, and the sign is put back at the end; for a = One the root is zero and the result
  // is exactly PI / 2.
  const FInt p = mul(mul(mul(mul(c4, a) + c3, a) + c2, a) + c1, a) + c0;
  const FInt r = PI / FInt(2) - mul(Sqrt(One - a), p);
  return f.RawValue < 0 ? -r : r;
}

// Uses atan(f) = asin(f / sqrt(1 + f * f)).
FInt FInt::Atan(FInt f) { return Asin(f / Sqrt(One + f * f)); }

FInt FInt::Atan2(FInt f1, FInt f2) {
  if (f1.RawValue == 0 && f2.RawValue == 0) return Zero;
  if (f2.RawValue > 0) return Atan(f1 / f2);
  // Must be handled before any division by f2, since a zero divisor would yield Zero instead of a
  // quarter turn.
  if (f2.RawValue == 0) {
    const FInt halfPi = PI / FInt(2);
    return f1.RawValue < 0 ? -halfPi : halfPi;
  }
  // For negative x, b is the angle to the negative x axis. The point y = 1, x = -1 has b near PI /
  // 4 and gives about 3/4 PI; y = -1 gives the negative of that.
  const FInt b = Atan(Abs(f1 / f2));
  return f1.RawValue >= 0 ? PI - b : b - PI;
}

}  // namespace Quarn
