/*
 * Implements a point in time as a count of 100 ns ticks since 0001-01-01, together with a kind and
 * a flag for local times that occur twice. Calendar fields are computed from the ticks on demand,
 * and arithmetic checks its range before it builds a new value. Time zone offsets, formatting and
 * parsing are left to the detail functions; this code picks the culture, turns parse error codes
 * into exceptions and keeps kind and flag consistent. The current time comes from Clock, so an
 * installed provider affects UtcNow, Now and Today alike.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/detail/DateTimeCalendar.h"
#include "base/detail/DateTimeFormatter.h"
#include "base/detail/DateTimeParser.h"
#include "base/detail/DateTimeZone.h"

namespace Base {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kMaxTicks = detail::kMaxDateTimeTicks;
// Days from 0001-01-01 to 10000-01-01: 9999 * 365 plus 2424 leap days. It bounds the amounts the
// Add methods accept.
constexpr std::int64_t kDaysTo10000 = 3652059;

constexpr const char* kDateArithmetic =
    "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* kBadYearMonthDay =
    "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadHourMinuteSecond =
    "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* kBadYear = "Year must be between 1 and 9999.";

// An enum can hold any number through a cast, so the three valid kinds are tested by name.
void CheckKind(DateTimeKind kind) {
  if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
    throw ArgumentException("Invalid DateTimeKind value.", "kind");
}

// Year and month are tested before the day, so MonthLength is only reached with valid arguments.
// 2023-02-29 fails because that month has 28 days.
std::int64_t DateTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > detail::MonthLength(year, month))
    throw ArgumentOutOfRangeException({}, kBadYearMonthDay);
  return detail::DaysFromDate(year, month, day) * kTicksPerDay;
}

// Hour 24 and second 60 are rejected. The cast makes the whole product 64-bit: a day's 86399
// seconds times ten million does not fit in an int.
std::int64_t TimeTicks(int hour, int minute, int second) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
    throw ArgumentOutOfRangeException({}, kBadHourMinuteSecond);
  return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// Returns its argument so that the check can stand inside a member initializer.
int CheckMillisecond(int millisecond) {
  if (millisecond < 0 || millisecond >= 1000)
    throw ArgumentOutOfRangeException("millisecond",
                                      "Valid values are between 0 and 999, inclusive.");
  return millisecond;
}

// The division drops the time of day. Ticks are never negative, so it always rounds down to the
// start of the day.
detail::CivilDate Civil(std::int64_t ticks) { return detail::DateFromDays(ticks / kTicksPerDay); }

// Gives Parse and ParseExact the same messages for the same error. It never returns: codes without
// a case of their own get the general message.
[[noreturn]] void ThrowParseError(detail::DateTimeParseError error, std::string_view text) {
  switch (error) {
    case detail::DateTimeParseError::BadFormat:
      throw FormatException("Format specifier was invalid.");
    case detail::DateTimeParseError::DayOfWeek:
      throw FormatException("String '" + std::string(text) +
                            "' was not recognized as a valid DateTime because the day of week "
                            "was incorrect.");
    case detail::DateTimeParseError::UtcRange:
      throw FormatException(
          "The UTC representation of the date falls outside the year range 1-9999.");
    default:
      throw FormatException("String '" + std::string(text) +
                            "' was not recognized as a valid DateTime.");
  }
}

// Tries the formats in order and stops at the first that matches. Failures are folded into
// BadDateTime, so a wrong weekday gets its own message with a single format but the general one
// with a list.
detail::DateTimeParseError ParseExactList(std::string_view text,
                                          const std::vector<std::string>& formats,
                                          const CultureInfo& culture, DateTimeStyles styles,
                                          DateTime& result) {
  detail::ValidateDateTimeStyles(styles);
  // Runs over the whole list before any parsing, so an empty format fails the call even when an
  // earlier format would have matched.
  for (const std::string& format : formats)
    if (format.empty()) return detail::DateTimeParseError::BadFormat;
  for (const std::string& format : formats)
    if (detail::ParseDateTimeExact(text, format, culture, styles, result) ==
        detail::DateTimeParseError::None)
      return detail::DateTimeParseError::None;
  return detail::DateTimeParseError::BadDateTime;
}

}  // namespace

// Throwing from the body leaves no object behind, so storing the ticks before testing them does no
// harm.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks)
    throw ArgumentOutOfRangeException(
        "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), kind_(kind) {
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(CheckMillisecond(millisecond) * TimeSpan::TicksPerMillisecond +
             DateTicks(year, month, day) + TimeTicks(hour, minute, second)),
      kind_(kind) {
  CheckKind(kind);
}

DateTime DateTime::MinValue() { return DateTime(); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified, false); }
DateTime DateTime::UnixEpoch() {
  return DateTime(detail::kUnixEpochTicks, DateTimeKind::Utc, false);
}

// Uses the checking constructor, so a provider that returns ticks outside the calendar causes an
// ArgumentOutOfRangeException here.
DateTime DateTime::UtcNow() { return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
// Midnight of the local day, with kind Local, since Date keeps the kind.
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return Civil(ticks_).year; }
int DateTime::Month() const { return Civil(ticks_).month; }
int DateTime::Day() const { return Civil(ticks_).day; }
int DateTime::DayOfYear() const { return Civil(ticks_).dayOfYear; }
// Total hours since the start modulo 24; the minute, second and millisecond work the same way with
// their own units.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

::Base::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<::Base::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return WithTicks(ticks_ - ticks_ % kTicksPerDay); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

// Replaces the ticks but carries over the kind and the ambiguity flag; Date and the tick
// arithmetic rely on this.
DateTime DateTime::WithTicks(std::int64_t ticks) const {
  if (ticks < 0 || ticks > kMaxTicks) throw ArgumentOutOfRangeException("value", kDateArithmetic);
  return DateTime(ticks, kind_, ambiguousDst_);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t value) const {
  // Compares against the room left on each side instead of forming the sum, which could overflow.
  // With 100 ticks, -100 is accepted and gives 0, while -101 throws.
  if (value > kMaxTicks - ticks_ || value < -ticks_)
    throw ArgumentOutOfRangeException("value", kDateArithmetic);
  return WithTicks(ticks_ + value);
}

namespace {

// Whole units exactly, the fraction to the tick.
std::int64_t UnitsToTicks(double value, std::int64_t maxUnits, std::int64_t ticksPerUnit) {
  // NaN has to be caught first: it compares false with everything, so it would pass the range test
  // and reach an undefined conversion to integer.
  if (std::isnan(value)) throw ArgumentOutOfRangeException("value", kDateArithmetic);
  // Also stops the infinities. The limit keeps the product below within 64 bits: 3652059 days are
  // about 3.2e18 ticks.
  if (std::fabs(value) > static_cast<double>(maxUnits))
    throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
  // Large tick counts exceed the 53 bits a double holds exactly, so only the fraction is
  // multiplied as a double. Truncation gives both parts the same sign: -1.5 splits into -1 and
  // -0.5.
  const double integral = std::trunc(value);
  const double fraction = value - integral;
  return static_cast<std::int64_t>(integral) * ticksPerUnit +
         static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
}

}  // namespace

// The limit only bounds the amount added; AddTicks then decides whether the resulting date exists.
DateTime DateTime::AddDays(double value) const {
  return AddTicks(UnitsToTicks(value, kDaysTo10000, kTicksPerDay));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(UnitsToTicks(value, kDaysTo10000 * 24, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(UnitsToTicks(value, kDaysTo10000 * 1440, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(UnitsToTicks(value, kDaysTo10000 * 86400, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(UnitsToTicks(value, kDaysTo10000 * 86400000, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::AddMonths(int months) const {
  // Besides limiting the argument, this keeps the sum below from overflowing an int.
  if (months < -120000 || months > 120000)
    throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
  const detail::CivilDate date = Civil(ticks_);
  const int index = date.month - 1 + months;  // months from January of this year
  int year = date.year;
  int month = 0;
  if (index >= 0) {
    // November plus 3 months: index 13 gives month 2 and one more year.
    month = index % 12 + 1;
    year += index / 12;
  } else {
    // Integer division truncates toward zero, so negative indexes need shifted formulas. March
    // minus 5 months: index -3 gives month 12 + (-2) = 10 and year -14 / 12 = -1. Index -12 gives
    // January of the year before.
    month = 12 + (index + 1) % 12;
    year += (index - 11) / 12;
  }
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months", kDateArithmetic);
  // Clamps to the end of a shorter month: January 31 plus one month is February 28 or 29. Adding
  // and then subtracting the same months may therefore not return to the start.
  const int day = std::min(date.day, detail::MonthLength(year, month));
  return DateTime(detail::DaysFromDate(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay,
                  kind_, ambiguousDst_);
}

// The month stays the same, so only February 29 can need the clamp: 2024-02-29 plus one year is
// 2025-02-28.
DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000)
    throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
  const detail::CivilDate date = Civil(ticks_);
  const int year = date.year + years;
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("years", kDateArithmetic);
  const int day = std::min(date.day, detail::MonthLength(year, date.month));
  return DateTime(
      detail::DaysFromDate(year, date.month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_,
      ambiguousDst_);
}

// Compares raw ticks and ignores the kinds; convert both values to the same kind first if the real
// elapsed time is wanted.
TimeSpan DateTime::Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }

// Does not negate the span and call Add, because the smallest 64-bit value has no positive
// counterpart. The first test catches results before year 1, the second those past the maximum.
DateTime DateTime::Subtract(TimeSpan value) const {
  const std::int64_t v = value.Ticks();
  if (v > ticks_ || v < ticks_ - kMaxTicks)
    throw ArgumentOutOfRangeException("value", kDateArithmetic);
  return WithTicks(ticks_ - v);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12)
    throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", kBadYear);
  return detail::MonthLength(year, month);
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", kBadYear);
  return detail::IsLeap(year);
}

// Relabels the same ticks without converting them, and clears the ambiguity flag, which belonged
// to the old reading.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  CheckKind(kind);
  return DateTime(value.ticks_, kind, false);
}

// An Unspecified value is taken as UTC here, whereas ToUniversalTime takes it as local. Converting
// one in either direction therefore applies the offset.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  bool dst = false;
  const std::int64_t local = ticks_ + detail::LocalOffsetAtUtc(ticks_, &dst);
  // Results beyond the calendar are clamped to its ends, not reported as errors.
  if (local > kMaxTicks) return DateTime(kMaxTicks, DateTimeKind::Local, false);
  if (local < 0) return DateTime(0, DateTimeKind::Local, false);
  // If clocks go back from 03:00 to 02:00, 02:30 occurs twice. The flag marks the first,
  // daylight-saving one, so that converting back to UTC finds the right instant.
  return DateTime(local, DateTimeKind::Local, dst && detail::IsAmbiguousLocal(local));
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const std::int64_t utc = ticks_ - UtcOffset().Ticks();
  if (utc > kMaxTicks) return DateTime(kMaxTicks, DateTimeKind::Utc, false);
  if (utc < 0) return DateTime(0, DateTimeKind::Utc, false);
  return DateTime(utc, DateTimeKind::Utc, false);
}

// The flag counts only for Local values; an Unspecified one is looked up as a local time without
// it.
TimeSpan DateTime::UtcOffset() const {
  if (kind_ == DateTimeKind::Utc) return TimeSpan::Zero();
  return TimeSpan(
      detail::LocalOffsetAtLocal(ticks_, kind_ == DateTimeKind::Local && ambiguousDst_));
}

// Only Local values are converted; Unspecified ticks are read as UTC. Rounding down matters before
// 1970: one millisecond before the epoch is second -1, not 0.
std::int64_t DateTime::ToUnixTimeSeconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return detail::FloorDiv(utc - detail::kUnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return detail::FloorDiv(utc - detail::kUnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMin = -detail::kUnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t kMax = (kMaxTicks - detail::kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Tested before the multiplication below, which could otherwise overflow. The limits come from
  // the constants, but the message spells them out and must be changed along with them.
  if (seconds < kMin || seconds > kMax)
    throw ArgumentOutOfRangeException(
        "seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTime(detail::kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -detail::kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr std::int64_t kMax =
      (kMaxTicks - detail::kUnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < kMin || milliseconds > kMax)
    throw ArgumentOutOfRangeException(
        "milliseconds", "Valid values are between -62135596800000 and 253402300799999, inclusive.");
  return DateTime(detail::kUnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Utc);
}

// Reads the current culture at the moment of the call, so the same value can print differently
// after a culture change.
std::string DateTime::ToString() const {
  return detail::FormatDateTime(*this, "G", CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(std::string_view format) const {
  return detail::FormatDateTime(*this, format, CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
  return detail::FormatDateTime(*this, format, culture);
}

DateTime DateTime::Parse(std::string_view text) {
  return Parse(text, CultureInfo::CurrentCulture(), DateTimeStyles::None);
}

DateTime DateTime::Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
  detail::ValidateDateTimeStyles(styles);
  DateTime result;
  // The parser reports failure as a code, which lets TryParse share it without the cost of an
  // exception.
  const auto error = detail::ParseDateTimeAny(text, culture, styles, result);
  if (error != detail::DateTimeParseError::None) ThrowParseError(error, text);
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  return TryParse(text, CultureInfo::CurrentCulture(), DateTimeStyles::None, result);
}

bool DateTime::TryParse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles,
                        DateTime& result) {
  detail::ValidateDateTimeStyles(styles);
  // Clears the caller's old value before parsing, so it cannot be mistaken for a result after a
  // failure.
  result = DateTime();
  return detail::ParseDateTimeAny(text, culture, styles, result) ==
         detail::DateTimeParseError::None;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format,
                              const CultureInfo& culture, DateTimeStyles styles) {
  detail::ValidateDateTimeStyles(styles);
  DateTime result;
  const auto error = detail::ParseDateTimeExact(text, format, culture, styles, result);
  if (error != detail::DateTimeParseError::None) ThrowParseError(error, text);
  return result;
}

DateTime DateTime::ParseExact(std::string_view text, const std::vector<std::string>& formats,
                              const CultureInfo& culture, DateTimeStyles styles) {
  // An empty list is an error here, while the Try form below finds no match in it and returns
  // false.
  if (formats.empty()) throw FormatException("No format specifiers were provided.");
  DateTime result;
  const auto error = ParseExactList(text, formats, culture, styles, result);
  if (error != detail::DateTimeParseError::None) ThrowParseError(error, text);
  return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format,
                             const CultureInfo& culture, DateTimeStyles styles, DateTime& result) {
  detail::ValidateDateTimeStyles(styles);
  result = DateTime();
  return detail::ParseDateTimeExact(text, format, culture, styles, result) ==
         detail::DateTimeParseError::None;
}

bool DateTime::TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                             const CultureInfo& culture, DateTimeStyles styles, DateTime& result) {
  result = DateTime();
  return ParseExactList(text, formats, culture, styles, result) == detail::DateTimeParseError::None;
}

// The sum is computed before the assignment, so if it is out of range and throws, the value stays
// as it was.
DateTime& DateTime::operator+=(TimeSpan value) { return *this = Add(value); }
DateTime& DateTime::operator-=(TimeSpan value) { return *this = Subtract(value); }

DateTime operator+(DateTime value, TimeSpan span) { return value.Add(span); }
DateTime operator-(DateTime value, TimeSpan span) { return value.Subtract(span); }
TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }

}  // namespace Base
