#pragma once
// FInt: the framework's deterministic number, a signed 64-bit count of 1/32768 units (15 fraction
// bits). Every operation is plain 64-bit two's-complement integer arithmetic that wraps silently,
// so games and saved data get the same results on every device.
//
//   FInt a = 3;                 // implicit from int: raw 3 × 32768
//   FInt b = 0.5;               // implicit from double: rounded half to even
//   FInt c = FInt(1.25f);       // explicit from float (Create)
//   FInt r = FInt::FromRaw(2);  // a raw value
//
// Only exact int and double convert implicitly (a long, a float or a char does not), so that a
// mixed expression never narrows silently. Division by zero gives Zero and a remainder by zero
// the dividend; the only errors are the arcsine domain error and text parsing errors. Text forms
// read and write the invariant culture.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace Base {
class Any;
}

namespace Quarn {

// An arithmetic domain error (the runtime's ArithmeticException), raised by FInt::Asin.
class ArithmeticException : public Base::Exception {
 public:
  explicit ArithmeticException(std::string message =
                                   "Overflow or underflow in the arithmetic "
                                   "operation.")
      : Base::Exception(std::move(message)) {}
  std::string_view KindName() const noexcept override { return "ArithmeticException"; }
};

namespace detail {
// Two's-complement wrapping helpers: signed overflow is undefined in C++, not in the runtime.
constexpr std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapSub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapMul(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapNeg(std::int64_t a) {
  return static_cast<std::int64_t>(0u - static_cast<std::uint64_t>(a));
}
constexpr std::int64_t WrapShl(std::int64_t a, int count) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << (count & 63));
}
// Truncating division; MinValue / -1 wraps to MinValue instead of trapping. b must not be 0.
constexpr std::int64_t WrapDiv(std::int64_t a, std::int64_t b) {
  return b == -1 ? WrapNeg(a) : a / b;
}
// Remainder with the dividend's sign; b must not be 0.
constexpr std::int64_t WrapRem(std::int64_t a, std::int64_t b) { return b == -1 ? 0 : a % b; }
}  // namespace detail

class FInt {
 public:
  static constexpr int SHIFT_AMOUNT = 15;
  static constexpr std::int64_t OneRaw = 32768;
  static constexpr std::int32_t OneI = 32768;
  // Bytes of one FInt in binary forms (its raw value as a little-endian 64-bit integer).
  static constexpr std::int32_t Size = 8;

  // The number times 32768.
  std::int64_t RawValue = 0;

  constexpr FInt() = default;
  // Implicit from int: raw = value × 32768, exact for every 32-bit value.
  template <class I>
  requires std::same_as<I, std::int32_t>
  constexpr FInt(I value)  // NOLINT: implicit, as the number type is used with int literals
      : RawValue(static_cast<std::int64_t>(value) * OneRaw) {}
  // Implicit from double: value × 32768 formed in double precision, rounded half to even.
  template <class D>
  requires std::same_as<D, double> FInt(D value)  // NOLINT: implicit, as with double literals
      : RawValue(RoundDouble(value * 32768.0)) {}
  // Explicit from float: Create(value).
  template <class F>
  requires std::same_as<F, float>
  explicit FInt(F value) : RawValue(Create(value).RawValue) {}

  // The FInt whose raw value is `raw` (the runtime form's long constructor).
  static constexpr FInt FromRaw(std::int64_t raw) {
    FInt f;
    f.RawValue = raw;
    return f;
  }
  // raw = startingRawValue × 32768 when useMultiple, else startingRawValue.
  static constexpr FInt Create(std::int64_t startingRawValue, bool useMultiple) {
    return FromRaw(useMultiple ? detail::WrapShl(startingRawValue, SHIFT_AMOUNT)
                               : startingRawValue);
  }
  // raw = value × 32768 in single precision, rounded half to even; NaN gives 0. Values beyond
  // the 64-bit range (outside the contract) saturate.
  static FInt Create(float value);
  // PreDecimal + PostDecimal thousandths: (3, 250) is 3.25, (-2, 500) is -1.5.
  static FInt FromParts(std::int32_t preDecimal, std::int32_t postDecimal);
  // value / divider as FInt division (truncating); divider 0 gives Zero.
  static FInt IntegerToScalar(std::int32_t value, std::int32_t divider);
  static FInt IntegerToScalarSquare(std::int32_t value, std::int32_t divider);
  // Create of the text read as a float in the invariant culture ("0.1" gives raw 3277); malformed
  // text raises Base::FormatException.
  static FInt Parse(std::string_view text);

  static const FInt One;
  static const FInt Zero;
  static const FInt Half;
  static const FInt Epsilon;
  static const FInt MinValue;
  static const FInt MaxValue;
  static const FInt PI;
  static const FInt TwoPIF;
  static const FInt PIOver180F;
  static const FInt threehalfs;

  // r × 2^-15 in single precision (explicit to float gives the same).
  float Float() const { return static_cast<float>(RawValue) * (1.0f / 32768.0f); }
  double Double() const { return static_cast<double>(RawValue) * (1.0 / 32768.0); }
  // Floor of the value as a 32-bit integer (-0.5 gives -1); explicit to int gives the same.
  constexpr std::int32_t Int() const { return static_cast<std::int32_t>(RawValue >> SHIFT_AMOUNT); }
  constexpr FInt Inverse() const { return FromRaw(detail::WrapNeg(RawValue)); }
  // |value|; MinValue stays MinValue.
  constexpr FInt Absolute() const { return RawValue < 0 ? Inverse() : *this; }
  // The nearest whole number, halves toward plus infinity (2.5 → 3, -2.5 → -2).
  constexpr FInt Round() const {
    return FromRaw(detail::WrapAdd(RawValue, OneRaw / 2) & ~(OneRaw - 1));
  }
  constexpr std::int32_t RoundInt() const {
    return static_cast<std::int32_t>(detail::WrapAdd(RawValue, OneRaw / 2) >> SHIFT_AMOUNT);
  }
  // The fraction bits; for negative numbers the two's-complement fraction (-0.25 gives 0.75).
  constexpr FInt Reminder() const { return FromRaw(RawValue & (OneRaw - 1)); }

  constexpr explicit operator std::int32_t() const { return Int(); }
  explicit operator float() const { return Float(); }

  friend constexpr FInt operator+(FInt a, FInt b) {
    return FromRaw(detail::WrapAdd(a.RawValue, b.RawValue));
  }
  friend constexpr FInt operator-(FInt a, FInt b) {
    return FromRaw(detail::WrapSub(a.RawValue, b.RawValue));
  }
  friend constexpr FInt operator-(FInt a) { return a.Inverse(); }
  // (ra × rb) wrapped to 64 bits, then shifted right 15: rounds toward minus infinity.
  friend constexpr FInt operator*(FInt a, FInt b) {
    return FromRaw(detail::WrapMul(a.RawValue, b.RawValue) >> SHIFT_AMOUNT);
  }
  // (ra << 15) / rb truncated toward zero; a zero divisor gives Zero.
  friend constexpr FInt operator/(FInt a, FInt b) {
    if (b.RawValue == 0) return FromRaw(0);
    return FromRaw(detail::WrapDiv(detail::WrapShl(a.RawValue, SHIFT_AMOUNT), b.RawValue));
  }
  // Truncating remainder (the dividend's sign); a zero divisor gives the dividend.
  friend constexpr FInt operator%(FInt a, FInt b) {
    if (b.RawValue == 0) return a;
    return FromRaw(detail::WrapRem(a.RawValue, b.RawValue));
  }
  // Shift counts are taken modulo 64; right shifts are arithmetic.
  friend constexpr FInt operator<<(FInt a, std::int32_t n) {
    return FromRaw(detail::WrapShl(a.RawValue, n));
  }
  friend constexpr FInt operator>>(FInt a, std::int32_t n) {
    return FromRaw(a.RawValue >> (n & 63));
  }

  constexpr FInt& operator+=(FInt b) { return *this = *this + b; }
  constexpr FInt& operator-=(FInt b) { return *this = *this - b; }
  constexpr FInt& operator*=(FInt b) { return *this = *this * b; }
  constexpr FInt& operator/=(FInt b) { return *this = *this / b; }
  constexpr FInt& operator%=(FInt b) { return *this = *this % b; }
  constexpr FInt& operator++() {
    RawValue = detail::WrapAdd(RawValue, OneRaw);
    return *this;
  }
  constexpr FInt& operator--() {
    RawValue = detail::WrapSub(RawValue, OneRaw);
    return *this;
  }
  constexpr FInt operator++(int) {
    const FInt before = *this;
    ++*this;
    return before;
  }
  constexpr FInt operator--(int) {
    const FInt before = *this;
    --*this;
    return before;
  }

  // Raw values compared as signed 64-bit integers; an int operand is first made an FInt.
  friend constexpr bool operator==(FInt a, FInt b) { return a.RawValue == b.RawValue; }
  friend constexpr std::strong_ordering operator<=>(FInt a, FInt b) {
    return a.RawValue <=> b.RawValue;
  }
  constexpr bool Equals(FInt other) const { return RawValue == other.RawValue; }
  // True only for a boxed FInt with the same raw value (a boxed int or float never is).
  bool Equals(const Base::Any& obj) const;
  // The 64-bit integer hash: low 32 bits XOR high 32 bits of the raw value.
  constexpr std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RawValue) ^
                                     static_cast<std::uint32_t>(RawValue >> 32));
  }

  // Stores the smaller (larger) of the two into the first argument.
  static constexpr void Min(FInt& resultValueA, FInt valueB) {
    if (valueB < resultValueA) resultValueA = valueB;
  }
  static constexpr void Max(FInt& resultValueA, FInt valueB) {
    if (valueB > resultValueA) resultValueA = valueB;
  }
  // Replaces the value by its square.
  constexpr void Pow2() { *this = *this * *this; }
  static constexpr FInt mul(FInt f1, FInt f2) { return f1 * f2; }
  static constexpr FInt Abs(FInt f) { return f.Absolute(); }

  // The value as a float in the invariant culture's general format: 1.5, -0.25, 3.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToStringDecimal2() const;  // "0.##"
  std::string ToStringDecimal3() const;  // "0.###"

  // Newton's method on raw values from (f + 1) / 2, exactly `numberOfIterations` steps (none:
  // the start value). Valid inputs are below 2^33; zero and a start value of 0 give Zero.
  static FInt Sqrt(FInt f, std::int32_t numberOfIterations);
  // Zero for non-positive values; 4 steps up to 12.5, 10 above.
  static FInt Sqrt(FInt f);
  static FInt SqrtQuick(FInt z);
  // An inverse square root, 1 / sqrt(number), refined by one Newton step; Zero for non-positive
  // values.
  static FInt Q_rsqrt(FInt number);

  // Sine by a table of whole degrees with linear interpolation by tenths; angles in radians.
  static FInt Sin(FInt i);
  static FInt Cos(FInt i);
  static FInt Tan(FInt i);
  // Polynomial arcsine; |f| > 1 raises ArithmeticException "Bad Asin Input:" followed by |f|.
  static FInt Asin(FInt f);
  static FInt Atan(FInt f);
  // f1 is y, f2 is x.
  static FInt Atan2(FInt f1, FInt f2);

 private:
  static std::int64_t RoundDouble(double scaled);
};

inline constexpr FInt FInt::One = FInt::FromRaw(32768);
inline constexpr FInt FInt::Zero = FInt::FromRaw(0);
inline constexpr FInt FInt::Half = FInt::FromRaw(16384);
inline constexpr FInt FInt::Epsilon = FInt::FromRaw(1);
inline constexpr FInt FInt::MinValue = FInt::FromRaw(INT64_MIN);
inline constexpr FInt FInt::MaxValue = FInt::FromRaw(INT64_MAX);
// The single-precision 3.141593 converted by Create.
inline constexpr FInt FInt::PI = FInt::FromRaw(102944);
inline constexpr FInt FInt::TwoPIF = FInt::FromRaw(205888);
inline constexpr FInt FInt::PIOver180F = FInt::FromRaw(571);
inline constexpr FInt FInt::threehalfs = FInt::FromRaw(49152);

}  // namespace Quarn

template <>
struct std::hash<Quarn::FInt> {
  std::size_t operator()(Quarn::FInt value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
  }
};
