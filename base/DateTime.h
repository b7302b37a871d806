#pragma once
// A date and time of the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31, in ticks of
// 100 ns, with a kind flag (Unspecified, Utc, Local), as the runtime's DateTime. Arithmetic and
// comparisons work on the clock value alone and ignore the kind; conversions between UTC and
// local time use the machine's time zone (TZ honoured, re-read on every call).
//
// Text: the standard formats "d D f F g G M m O o R r s t T u U Y y" and custom patterns built
// from d dd ddd dddd, M MM MMM MMMM (genitive month names when a day number is in the pattern),
// y yy yyy yyyy, h hh H HH m mm s ss, f…fffffff, F…FFFFFFF, t tt, z zz zzz, K, ":" and "/" (the
// culture's separators), 'quoted' and "quoted" text, "\x" escapes and "%d" for a one-letter
// pattern. Other characters are copied.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CultureInfo.h"
#include "base/TimeSpan.h"

namespace Base {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How parsing treats white space and time zones.
enum class DateTimeStyles : unsigned {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  // Give the result in UTC (kind Utc) when the text has an offset or an Assume flag applies.
  AdjustToUniversal = 16,
  // Text without an offset is local (or UTC) time.
  AssumeLocal = 32,
  AssumeUniversal = 64,
  // Text ending in "Z" gives a Utc value instead of the converted local time.
  RoundtripKind = 128,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasFlag(DateTimeStyles styles, DateTimeStyles flag) {
  return (styles & flag) == flag;
}

class DateTime {
 public:
  // 0001-01-01 00:00:00, Unspecified.
  constexpr DateTime() = default;
  // ArgumentOutOfRangeException outside MinValue()…MaxValue(); ArgumentException for a kind that
  // is none of the three.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // ArgumentOutOfRangeException for a date or time that does not exist ("Year, Month, and Day
  // parameters describe an un-representable DateTime." and the like).
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue();
  static DateTime MaxValue();  // 9999-12-31 23:59:59.9999999
  // 1970-01-01 00:00:00, Utc.
  static DateTime UnixEpoch();

  // From the injectable Clock: UtcNow is Utc, Now and Today are Local.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  ::Base::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;
  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  // All of these keep the kind and throw ArgumentOutOfRangeException when the result leaves the
  // calendar. Fractional amounts are kept to the tick.
  DateTime Add(TimeSpan value) const;
  DateTime AddDays(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddTicks(std::int64_t value) const;
  // The day is clamped to the end of the target month (Jan 31 + 1 month = Feb 28 or 29).
  DateTime AddMonths(int months) const;
  // Feb 29 becomes Feb 28 in a year that is not a leap year.
  DateTime AddYears(int years) const;
  TimeSpan Subtract(DateTime value) const;
  DateTime Subtract(TimeSpan value) const;

  // ArgumentOutOfRangeException for a month outside 1…12 or a year outside 1…9999.
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  // Utc and Unspecified values are read as UTC; a Local value is returned as it is. Results
  // beyond the calendar are clamped to MinValue()/MaxValue().
  DateTime ToLocalTime() const;
  // Local and Unspecified values are read as local time; a Utc value is returned as it is. A
  // local time skipped by a daylight-saving change, or one that occurs twice, is read with the
  // standard-time offset (except the first of a repeated hour produced by ToLocalTime, which
  // remembers that it is the daylight-saving one).
  DateTime ToUniversalTime() const;
  // The offset from UTC of this value: zero for Utc, the local zone's offset otherwise (what
  // "zzz" and, for Local values, "K" print).
  TimeSpan UtcOffset() const;

  // Whole seconds / milliseconds since the Unix epoch, rounded down. A Local value is converted
  // to UTC first; Utc and Unspecified values are taken as UTC.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;
  // Utc values; ArgumentOutOfRangeException beyond the calendar.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

  // "G" with the current culture.
  std::string ToString() const;
  // With the current culture.
  std::string ToString(std::string_view format) const;
  // FormatException for an unknown standard letter or a broken pattern (unclosed quote, "\" or
  // "%" at the end, more than seven "f").
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

  // Reads the round-trip form ("2024-03-05T14:07:09.1234567Z", offsets "+01:00"), "s"
  // ("2024-03-05T14:07:09"), "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fffffff]]", and the culture's
  // short date with an optional time (its long or short time, or H:mm[:ss]); one-digit months,
  // days and hours are accepted. Surrounding and inner white space is allowed. Text with "Z" or
  // an offset gives local time (kind Local) unless styles say otherwise. FormatException ("String
  // 'x' was not recognized as a valid DateTime.") when nothing matches.
  static DateTime Parse(std::string_view text);  // current culture
  static DateTime Parse(std::string_view text, const CultureInfo& culture,
                        DateTimeStyles styles = DateTimeStyles::None);
  // False (and a MinValue() result) where Parse throws for bad text.
  static bool TryParse(std::string_view text, DateTime& result);
  static bool TryParse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles,
                       DateTime& result);
  // The text must match the format (a standard letter or a custom pattern) exactly; fields the
  // pattern lacks default to today's date (when no date field is given) or to 1 and 0.
  // FormatException for text that does not match or a format that is invalid.
  // ArgumentException for contradicting styles (AssumeLocal with AssumeUniversal, RoundtripKind
  // with an Assume flag or AdjustToUniversal), also from the Try forms.
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             const CultureInfo& culture,
                             DateTimeStyles styles = DateTimeStyles::None);
  // The first of the formats that matches.
  static DateTime ParseExact(std::string_view text, const std::vector<std::string>& formats,
                             const CultureInfo& culture,
                             DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParseExact(std::string_view text, std::string_view format,
                            const CultureInfo& culture, DateTimeStyles styles, DateTime& result);
  static bool TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                            const CultureInfo& culture, DateTimeStyles styles, DateTime& result);

  DateTime& operator+=(TimeSpan value);
  DateTime& operator-=(TimeSpan value);

  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind, bool ambiguousDst)
      : ticks_(ticks), kind_(kind), ambiguousDst_(ambiguousDst) {}
  DateTime WithTicks(std::int64_t ticks) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  // A Local value in the first (daylight-saving) pass of a repeated hour.
  bool ambiguousDst_ = false;
};

// ArgumentOutOfRangeException when the result leaves the calendar.
DateTime operator+(DateTime value, TimeSpan span);
DateTime operator-(DateTime value, TimeSpan span);
// The clock difference; kinds are ignored.
TimeSpan operator-(DateTime a, DateTime b);

}  // namespace Base

template <>
struct std::hash<Base::DateTime> {
  std::size_t operator()(Base::DateTime value) const noexcept {
    return std::hash<std::int64_t>()(value.Ticks());
  }
};
