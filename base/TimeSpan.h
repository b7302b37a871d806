#pragma once
// A signed duration counted in ticks of 100 ns, with the runtime's TimeSpan semantics: exact
// integer arithmetic that throws OverflowException instead of wrapping, the "c", "g", "G" and
// custom text forms, and the matching parsers.
//
// Text forms:
//   "c" (also "t", "T", and the default): [-][d.]hh:mm:ss[.fffffff]
//   "g": [-][d:]h:mm:ss[.FFFFFFF] with the culture's decimal separator
//   "G": [-]d:hh:mm:ss.fffffff with the culture's decimal separator
//   custom: d…dddddddd, h hh, m mm, s ss, f…fffffff, F…FFFFFFF, 'quoted' and "quoted" text,
//   "\x" escapes, "%h" for a one-letter pattern. Every other character is an error (literals
//   must be quoted or escaped: "hh\\:mm"). Custom forms never print a sign.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/CultureInfo.h"

namespace Base {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // These throw ArgumentOutOfRangeException when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds);

  // The product is truncated to whole ticks. NaN → ArgumentException; beyond the range →
  // OverflowException.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t value) { return TimeSpan(value); }

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components truncate toward zero and carry the sign of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
  }
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  // Clamped to the whole milliseconds that fit in the range, as the runtime does.
  double TotalMilliseconds() const;

  // The absolute value; OverflowException for MinValue().
  TimeSpan Duration() const;
  // OverflowException for MinValue().
  TimeSpan Negate() const;

  // "c" form.
  std::string ToString() const;
  // With the current culture.
  std::string ToString(std::string_view format) const;
  // FormatException for an unknown standard letter or a bad custom pattern.
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

  // Reads "[ws][-]{ d | [d.]h:m[:s[.f]] | d:h:m:s[.f] }[ws]" with "." or the culture's decimal
  // separator before the fraction. Malformed text → FormatException; a component out of range
  // (hours > 23, more than 7 fraction digits, …) or a total beyond the range → OverflowException.
  static TimeSpan Parse(std::string_view text);  // current culture
  static TimeSpan Parse(std::string_view text, const CultureInfo& culture);
  // False (and a zero result) where Parse throws.
  static bool TryParse(std::string_view text, TimeSpan& result);
  static bool TryParse(std::string_view text, const CultureInfo& culture, TimeSpan& result);
  // "c", "g", "G" or a custom pattern as ToString takes; the text must match it fully.
  static TimeSpan ParseExact(std::string_view text, std::string_view format,
                             const CultureInfo& culture);
  static bool TryParseExact(std::string_view text, std::string_view format,
                            const CultureInfo& culture, TimeSpan& result);

  TimeSpan& operator+=(TimeSpan other);
  TimeSpan& operator-=(TimeSpan other);

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  std::int64_t ticks_ = 0;
};

// All of these throw OverflowException when the result leaves the range; multiplying or
// dividing by NaN throws ArgumentException. Products and quotients round to the nearest tick
// (ties to even).
TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan value);
TimeSpan operator*(TimeSpan value, double factor);
TimeSpan operator*(double factor, TimeSpan value);
TimeSpan operator/(TimeSpan value, double divisor);
double operator/(TimeSpan value, TimeSpan divisor);

}  // namespace Base

template <>
struct std::hash<Base::TimeSpan> {
  std::size_t operator()(Base::TimeSpan value) const noexcept {
    return std::hash<std::int64_t>()(value.Ticks());
  }
};
