/*
 * Tests DateTime as a value, its conversions between UTC and local time, the replaceable clock,
 * and formatting and parsing by culture. Most tests walk a table of cases and compare the result
 * with a value built by constructor. Equality ignores the kind, so tests that care about UTC,
 * Local or Unspecified check Kind() separately. Time zone, clock and culture are state shared by
 * the process; scope objects set them for a test and put them back at its end, and results that
 * depend on them are only right while the scope is alive.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/Format.h"

namespace {

using Base::Clock;
using Base::ClockOverride;
using Base::CultureInfo;
using Base::DateTime;
using Base::DateTimeKind;
using Base::DateTimeStyles;
using Base::DayOfWeek;
using Base::TimeSpan;

// The culture helpers return references, and the case tables store those references in their rows,
// so no culture is copied.
const CultureInfo& Invariant() { return CultureInfo::InvariantCulture(); }
const CultureInfo& English() { return CultureInfo::Get("en-US"); }
const CultureInfo& Russian() { return CultureInfo::Get("ru-RU"); }
const CultureInfo& German() { return CultureInfo::Get("de-DE"); }

// Berlin's rules written out, so that the tests need no zone database.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets TZ for a scope and restores the previous value.
class TzScope {
 public:
  // The old value has to be read before setenv replaces it, and is copied into a string because
  // the pointer from getenv may not survive that call. tzset then makes the C library take up the
  // new zone.
  explicit TzScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // Restores the earlier state, including the state of having no TZ at all. Nested scopes unwind
  // in reverse order, so an inner one gives back the zone of the outer one.
  ~TzScope() {
    if (saved_)
      ::setenv("TZ", saved_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // A copy would restore the variable a second time from its own destructor, so copying is ruled
  // out.
  TzScope(const TzScope&) = delete;
  TzScope& operator=(const TzScope&) = delete;

 private:
  // Empty when TZ was not set before, which is different from TZ holding some value.
  std::optional<std::string> saved_;
};

// The kind comes last in the DateTime constructor, after the time fields. This helper and the next
// let a case name the date and leave out the time fields that are zero.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// 2024-03-05 14:07:09.1234567, a Tuesday.
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
  // A tick is 100 nanoseconds, so 123 ms are 1230000 ticks. The constructor takes no finer unit,
  // and the other 4567 ticks are added afterwards to reach .1234567.
  return DateTime(2024, 3, 5, 14, 7, 9, 123, kind).AddTicks(4567);
}

// E is named by the caller and F is deduced. Only E is caught; another exception type leaves the
// function and fails the test. If nothing is thrown the placeholder text is returned, so the
// comparison fails with a readable difference.
template <class E, class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return "(no exception)";
}

// ---- values and calendar ----------------------------------------------------------------------

TEST(DateTime, Components) {
  // The expected fields are spelled out one by one, so a mistake in the calendar arithmetic cannot
  // cancel itself out as it might in a round trip.
  struct Case {
    DateTime value;
    int year, month, day, hour, minute, second, millisecond;
    DayOfWeek dayOfWeek;
    int dayOfYear;
  };
  // The rows sit at the edges of the calendar rules. 29 February 2024 is day 31 + 29 = 60, and 1
  // March 2100 is also day 60, because 2100 is no leap year: 31 + 28 + 1. The last day of 2000 is
  // day 366.
  const Case cases[] = {
      {DateTime::MinValue(), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
      {DateTime(2024, 2, 29, 12, 34, 56, 789), 2024, 2, 29, 12, 34, 56, 789, DayOfWeek::Thursday,
       60},
      {DateTime(2000, 12, 31), 2000, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 366},
      {DateTime(2100, 3, 1), 2100, 3, 1, 0, 0, 0, 0, DayOfWeek::Monday, 60},
      {DateTime::UnixEpoch(), 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
      {Sample(), 2024, 3, 5, 14, 7, 9, 123, DayOfWeek::Tuesday, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.Ticks());
    EXPECT_EQ(c.value.Year(), c.year);
    EXPECT_EQ(c.value.Month(), c.month);
    EXPECT_EQ(c.value.Day(), c.day);
    EXPECT_EQ(c.value.Hour(), c.hour);
    EXPECT_EQ(c.value.Minute(), c.minute);
    EXPECT_EQ(c.value.Second(), c.second);
    EXPECT_EQ(c.value.Millisecond(), c.millisecond);
    EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
  }
  // Ticks count from 1 January of year 1. The epoch lies 719162 days later, and at 864000000000
  // ticks a day that gives this number.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
  // One tick before the start of year 10000, so the last representable moment includes the full
  // fraction of its second.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime().Ticks(), 0);
  EXPECT_EQ(Sample().Date(), DateTime(2024, 3, 5));
  // The time of day keeps the ticks below a millisecond; leaving out the added 4567 would make
  // this fail.
  EXPECT_EQ(Sample().TimeOfDay(), TimeSpan(0, 14, 7, 9, 123) + TimeSpan::FromTicks(4567));
}

TEST(DateTime, ConstructorsRejectImpossibleValues) {
  // Date faults and time faults have separate messages, while a bad millisecond names its
  // parameter instead.
  const std::string ymd = "Year, Month, and Day parameters describe an un-representable DateTime.";
  const std::string hms =
      "Hour, Minute, and Second parameters describe an un-representable DateTime.";
  using AOORE = Base::ArgumentOutOfRangeException;
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2023, 2, 29); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(0, 1, 1); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(10000, 1, 1); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 13, 1); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 31); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 0); }), ymd);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 1, 24, 0, 0); }), hms);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 1, 0, -1, 0); }), hms);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 1, 0, 0, 60); }), hms);
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime(2024, 4, 1, 0, 0, 0, 1000); }),
            "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
  // The constructor from ticks accepts 0 up to MaxValue().Ticks(); one step beyond either end
  // throws.
  EXPECT_THROW(DateTime(-1), AOORE);
  EXPECT_THROW(DateTime(DateTime::MaxValue().Ticks() + 1), AOORE);
  EXPECT_THROW(DateTime(0, static_cast<DateTimeKind>(3)), Base::ArgumentException);
  // The counterpart to 29 February 2023 above: the same day is accepted in a leap year.
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  struct Case {
    int year, month, days;
    bool leap;
  };
  // 1900 and 2000 cover the century rule: a year divisible by 100 is a leap year only if 400
  // divides it too. 1 and 9999 are the ends of the accepted year range.
  const Case cases[] = {{2024, 2, 29, true}, {2023, 2, 28, false}, {1900, 2, 28, false},
                        {2000, 2, 29, true}, {2024, 4, 30, true},  {9999, 12, 31, false},
                        {1, 1, 31, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
  }
  EXPECT_THROW(DateTime::DaysInMonth(2024, 0), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::DaysInMonth(0, 1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::IsLeapYear(10000), Base::ArgumentOutOfRangeException);
}

TEST(DateTime, AddMonthsAndYearsClampToTheMonthEnd) {
  // One table serves both operations. The flag chooses between AddMonths and AddYears, and the
  // count is read in that unit.
  struct Case {
    DateTime from;
    int months;  // or years when `years`
    bool years;
    DateTime expected;
  };
  // A day that the target month lacks becomes its last day: 31 January plus one month is 29
  // February in 2024 and 28 February in 2023. Counts can cross several years, as 13 months back
  // from January 2024 gives December 2022. The time of day is carried over unchanged.
  const Case cases[] = {
      {DateTime(2024, 1, 31), 1, false, DateTime(2024, 2, 29)},
      {DateTime(2023, 1, 31), 1, false, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, false, DateTime(2024, 2, 29)},
      {DateTime(2024, 12, 15), 1, false, DateTime(2025, 1, 15)},
      {DateTime(2024, 1, 15), -1, false, DateTime(2023, 12, 15)},
      {DateTime(2024, 1, 15), -13, false, DateTime(2022, 12, 15)},
      {DateTime(2024, 1, 15), 24, false, DateTime(2026, 1, 15)},
      {DateTime(2024, 5, 31, 10, 20, 30), 1, false, DateTime(2024, 6, 30, 10, 20, 30)},
      {DateTime(2024, 2, 29), 1, true, DateTime(2025, 2, 28)},
      {DateTime(2024, 2, 29), 4, true, DateTime(2028, 2, 29)},
      {DateTime(2024, 2, 29), -1, true, DateTime(2023, 2, 28)},
      {DateTime(2023, 3, 1, 8, 0, 0), 1, true, DateTime(2024, 3, 1, 8, 0, 0)},
  };
  for (const Case& c : cases) {
    const DateTime result = c.years ? c.from.AddYears(c.months) : c.from.AddMonths(c.months);
    EXPECT_EQ(result, c.expected) << c.from.ToString("s", Invariant()) << " + " << c.months;
  }
  EXPECT_EQ(Utc(2024, 1, 31).AddMonths(1).Kind(), DateTimeKind::Utc);
  // The count is small here, but the result would leave the years 1 to 9999, so it is refused
  // rather than clamped.
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), Base::ArgumentOutOfRangeException);
  // 120001 months from year 1 would leave the calendar anyway. The message shows that the limit on
  // the argument is reported first, and AddYears below behaves in the same way.
  EXPECT_EQ(MessageOf<Base::ArgumentOutOfRangeException>([] { DateTime().AddMonths(120001); }),
            "Months value must be between +/-120000. (Parameter 'months')");
  EXPECT_THROW(DateTime(9999, 1, 1).AddYears(1), Base::ArgumentOutOfRangeException);
  EXPECT_EQ(MessageOf<Base::ArgumentOutOfRangeException>([] { DateTime().AddYears(10001); }),
            "Years value must be between +/-10000. (Parameter 'years')");
}

// Fractions of a unit are kept down to one tick of 100 nanoseconds and cut off below it, not
// rounded.
TEST(DateTime, AddUnitsKeepsTickPrecision) {
  const DateTime start(2024, 3, 5, 12, 0, 0);
  EXPECT_EQ(start.AddDays(0.5), DateTime(2024, 3, 6));
  EXPECT_EQ(start.AddDays(-1), DateTime(2024, 3, 4, 12, 0, 0));
  EXPECT_EQ(start.AddHours(-1.5), DateTime(2024, 3, 5, 10, 30, 0));
  EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 3, 5, 13, 30, 0));
  // 1e-7 seconds is exactly one tick, the smallest step that can be seen.
  EXPECT_EQ(start.AddSeconds(1e-7).Ticks(), start.Ticks() + 1);
  // 0.00015 ms is 1.5 ticks. The result moves by 1, so the half tick is dropped; rounding would
  // have given 2.
  EXPECT_EQ(start.AddMilliseconds(0.00015).Ticks(), start.Ticks() + 1);
  EXPECT_EQ(start.AddMilliseconds(1.5).Ticks(), start.Ticks() + 15000);
  EXPECT_EQ(start.AddTicks(-7).Ticks(), start.Ticks() - 7);
  EXPECT_EQ(start.Add(TimeSpan(1, 0, 0, 0)), DateTime(2024, 3, 6, 12, 0, 0));

  using AOORE = Base::ArgumentOutOfRangeException;
  EXPECT_EQ(MessageOf<AOORE>([] { DateTime::MaxValue().AddTicks(1); }),
            "The added or subtracted value results in an un-representable DateTime. "
            "(Parameter 'value')");
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), AOORE);
  // Comparisons with NaN are false, so a check written only as "too small or too large" would let
  // it through.
  EXPECT_THROW(start.AddDays(std::nan("")), AOORE);
  // Ten million days exceed the whole calendar of about 3.65 million, so the amount itself is
  // reported as out of range. The message differs from the one for a result that leaves the
  // calendar.
  EXPECT_EQ(MessageOf<AOORE>([&] { start.AddDays(1e7); }),
            "Value to add was out of range. (Parameter 'value')");
  EXPECT_THROW(start.AddHours(std::numeric_limits<double>::infinity()), AOORE);
  EXPECT_THROW(start.AddTicks(INT64_MIN), AOORE);
  // Adding INT64_MAX to these ticks would overflow a signed 64-bit integer, which is undefined in
  // C++, so a check made on the finished sum could not be relied on.
  EXPECT_THROW(start.AddTicks(INT64_MAX), AOORE);
}

TEST(DateTime, DifferencesAndComparisonsIgnoreTheKind) {
  // February 2024 has 29 days, so the first days of February and March are 29 days apart. Swapping
  // the operands changes only the sign.
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 1) - DateTime(2024, 3, 1), TimeSpan(-29, 0, 0, 0));
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(),
            TimeSpan::FromTicks(DateTime::MaxValue().Ticks()));
  // Only the ticks are subtracted. Times of different kinds are not brought to a common zone
  // first, so equal wall times give zero.
  EXPECT_EQ(Utc(2024, 3, 1) - Local(2024, 3, 1), TimeSpan::Zero());
  EXPECT_EQ(DateTime(2024, 3, 1) - TimeSpan(1, 0, 0, 0), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 1) + TimeSpan(1, 0, 0), DateTime(2024, 3, 1, 1, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1).Subtract(DateTime(2024, 2, 29)), TimeSpan(1, 0, 0, 0));
  EXPECT_THROW(DateTime::MinValue() - TimeSpan::FromTicks(1), Base::ArgumentOutOfRangeException);
  // The smallest TimeSpan has no positive counterpart in 64 bits, so subtracting it by negating
  // and then adding would overflow. It must end in the range exception.
  EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan::FromTicks(1), Base::ArgumentOutOfRangeException);

  EXPECT_EQ(Utc(2024, 1, 1), Local(2024, 1, 1));
  EXPECT_LT(Utc(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1));
  EXPECT_GE(DateTime::MaxValue(), Sample());
  // Values that compare equal must have equal hashes, or unordered containers would lose them. As
  // equality ignores the kind, the hash has to ignore it as well.
  EXPECT_EQ(std::hash<DateTime>()(Utc(2024, 1, 1)), std::hash<DateTime>()(Local(2024, 1, 1)));

  DateTime moving(2024, 1, 1);
  // Two days on is 3 January 00:00, and one hour back is 2 January 23:00. The compound operators
  // change the object in place.
  moving += TimeSpan(2, 0, 0, 0);
  moving -= TimeSpan(1, 0, 0);
  EXPECT_EQ(moving, DateTime(2024, 1, 2, 23, 0, 0));
}

// Arithmetic and Date() pass the kind on to their result. It changes only through SpecifyKind or a
// conversion.
TEST(DateTime, KindIsKeptAndSpecified) {
  const DateTime utc = Utc(2024, 3, 5, 10);
  EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.AddHours(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.AddYears(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ((utc - TimeSpan(1, 0, 0)).Kind(), DateTimeKind::Utc);
  // SpecifyKind relabels the value without moving it: the ticks stay the same, unlike with
  // ToLocalTime, which shifts them by the offset.
  const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Ticks(), utc.Ticks());
  EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Unspecified).Kind(),
            DateTimeKind::Unspecified);
  EXPECT_THROW(DateTime::SpecifyKind(utc, static_cast<DateTimeKind>(9)), Base::ArgumentException);
  // Conversions to the kind a value already has change nothing.
  EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
}

// Unix time counts from 1970 in UTC, and fractions are cut toward the past, not toward zero.
TEST(DateTime, UnixTime) {
  struct Case {
    DateTime value;
    std::int64_t seconds, milliseconds;
  };
  // Half a second before the epoch is second -1 and millisecond -500. One tick before it is -1 in
  // both units; division that truncates toward zero would give 0 and place the moment after the
  // epoch.
  const Case cases[] = {
      {DateTime::UnixEpoch(), 0, 0},
      {DateTime(1970, 1, 1, 0, 0, 0, 999, DateTimeKind::Utc), 0, 999},
      {DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), -1, -500},
      {DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(9999), -1, -1},
      {Utc(2024, 3, 5, 14, 7, 9), 1709647629, 1709647629000},
      // Unspecified is taken as UTC.
      {DateTime(2024, 3, 5, 14, 7, 9), 1709647629, 1709647629000},
      {DateTime::MinValue(), -62135596800, -62135596800000},
      {DateTime::MaxValue(), 253402300799, 253402300799999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToUnixTimeSeconds(), c.seconds) << c.value.Ticks();
    EXPECT_EQ(c.value.ToUnixTimeMilliseconds(), c.milliseconds) << c.value.Ticks();
  }
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(250).ToUnixTimeMilliseconds(), 250);
  // A millisecond is 10000 ticks, so -1 gives 621355968000000000 - 10000.
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(621355967999990000));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue());
  // The limits are the first second of year 1 and the last second of 9999. One second beyond
  // either of them throws.
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), Base::ArgumentOutOfRangeException);
  // Scaling this to ticks multiplies by 10000000 and would overflow 64 bits, so an unchecked
  // product could wrap into a date that looks valid.
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(INT64_MIN), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(253402300800000),
               Base::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), Base::ArgumentOutOfRangeException);
}

// ---- time zones -----------------------------------------------------------------------------

TEST(DateTimeZone, UtcToLocalAcrossDaylightSavingChanges) {
  // In a POSIX zone string the sign is reversed: CET-1 is one hour ahead of UTC. M3.5.0 is the
  // last Sunday in March, and M10.5.0/3 is the last Sunday in October at 03:00 local time.
  TzScope tz(kBerlin);
  // The offset is listed apart from the local time, because in the repeated hour two rows have the
  // same local reading and differ only in the offset.
  struct Case {
    DateTime utc;
    DateTime local;
    int offsetHours;
  };
  const Case cases[] = {
      {Utc(2024, 1, 15, 12), Local(2024, 1, 15, 13), 1},
      {Utc(2024, 7, 1, 12), Local(2024, 7, 1, 14), 2},
      // Spring forward at 01:00 UTC: local 02:00…02:59 does not exist.
      {Utc(2024, 3, 31, 0, 59, 59), Local(2024, 3, 31, 1, 59, 59), 1},
      {Utc(2024, 3, 31, 1), Local(2024, 3, 31, 3), 2},
      // Fall back at 01:00 UTC: local 02:00…02:59 happens twice.
      {Utc(2024, 10, 27, 0, 30), Local(2024, 10, 27, 2, 30), 2},
      {Utc(2024, 10, 27, 1, 30), Local(2024, 10, 27, 2, 30), 1},
      {Utc(2024, 12, 31, 23, 30), Local(2025, 1, 1, 0, 30), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc.ToString("o", Invariant()));
    const DateTime local = c.utc.ToLocalTime();
    // Equality looks at the ticks alone, so 02:30 from the first pass equals the 02:30 built by
    // constructor. The offset check below tells them apart.
    EXPECT_EQ(local, c.local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.UtcOffset(), TimeSpan(c.offsetHours, 0, 0));
    // Both passes of the repeated hour find their way back.
    const DateTime back = local.ToUniversalTime();
    // 00:30 and 01:30 UTC on 27 October both read 02:30 in Berlin. To return to the right one, the
    // converted value has to remember which pass it came from, since its ticks do not say.
    EXPECT_EQ(back, c.utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // Unspecified converts as UTC in ToLocalTime.
    EXPECT_EQ(DateTime::SpecifyKind(c.utc, DateTimeKind::Unspecified).ToLocalTime(), c.local);
  }
}

TEST(DateTimeZone, LocalWallTimesThatAreSkippedOrRepeatedUseStandardTime) {
  // Here the wall times are constructed and not converted from UTC, so nothing tells which side of
  // a change they belong to. Standard time decides: 02:30 minus one hour is 01:30 UTC on both
  // change days.
  TzScope tz(kBerlin);
  // Skipped: 02:30 on the spring day is read with +01:00.
  EXPECT_EQ(Local(2024, 3, 31, 2, 30).ToUniversalTime(), Utc(2024, 3, 31, 1, 30));
  // Repeated: a constructed 02:30 on the autumn day is the second (standard-time) one.
  EXPECT_EQ(Local(2024, 10, 27, 2, 30).ToUniversalTime(), Utc(2024, 10, 27, 1, 30));
  EXPECT_EQ(Local(2024, 10, 27, 2, 30).UtcOffset(), TimeSpan(1, 0, 0));
  // Unspecified converts as local time in ToUniversalTime.
  EXPECT_EQ(DateTime(2024, 7, 1, 14, 0, 0).ToUniversalTime(), Utc(2024, 7, 1, 12));
  // The offset of an Unspecified value is that of the local zone on that date, in July +02:00. A
  // Utc value has offset zero whatever the zone.
  EXPECT_EQ(DateTime(2024, 7, 1, 14, 0, 0).UtcOffset(), TimeSpan(2, 0, 0));
  EXPECT_EQ(Utc(2024, 7, 1, 14).UtcOffset(), TimeSpan::Zero());
  // Every quarter hour across both change days survives the round trip.
  for (DateTime start : {Utc(2024, 3, 30, 22), Utc(2024, 10, 26, 22)}) {
    // 32 quarter hours from 22:00 UTC reach 05:45 the next morning, so the change at 01:00 UTC
    // lies well inside the span, with times on both sides of it.
    for (int quarter = 0; quarter < 4 * 8; ++quarter) {
      const DateTime utc = start.AddMinutes(15.0 * quarter);
      EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc) << utc.ToString("o", Invariant());
    }
  }
}

TEST(DateTimeZone, ConversionsClampAtTheCalendarEnds) {
  // JST-9 is nine hours ahead of UTC. MaxValue taken as UTC would pass the end of 9999, and
  // MinValue taken as local would fall before year 1; both stop at the limit and do not throw.
  TzScope tz("JST-9");
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  // The kind still changes when the time itself was clamped.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Kind(), DateTimeKind::Utc);
}

TEST(DateTimeZone, ZoneChangesTakeEffectAtOnce) {
  // One UTC moment is read in three zones. A zone cached at the first conversion would leave the
  // later blocks with the wrong hour.
  const DateTime utc = Utc(2024, 7, 1, 12);
  {
    TzScope tz("UTC0");
    EXPECT_EQ(utc.ToLocalTime(), Local(2024, 7, 1, 12));
  }
  {
    TzScope tz("JST-9");
    EXPECT_EQ(utc.ToLocalTime(), Local(2024, 7, 1, 21));
  }
  {
    TzScope tz("EST5EDT,M3.2.0,M11.1.0");
    // The rules run from the second Sunday in March to the first Sunday in November, so July has
    // daylight time at UTC-4: 12:00 becomes 08:00.
    EXPECT_EQ(utc.ToLocalTime(), Local(2024, 7, 1, 8));
    EXPECT_EQ(Local(2024, 7, 1, 8).ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
  }
}

TEST(DateTimeZone, OffsetsInFormats) {
  TzScope tz(kBerlin);
  // Summer and winter values are both needed, since the offset printed depends on the date of the
  // value and not on the present day.
  const DateTime summer = Local(2024, 7, 1, 14, 0, 0);
  const DateTime winter = Local(2024, 1, 15, 13, 0, 0);
  EXPECT_EQ(summer.ToString("o", Invariant()), "2024-07-01T14:00:00.0000000+02:00");
  // A single letter would be taken for a standard format. The percent sign marks it as a custom
  // pattern of one specifier.
  EXPECT_EQ(summer.ToString("%K", Invariant()), "+02:00");
  EXPECT_EQ(winter.ToString("yyyy-MM-dd HH:mm zzz", Invariant()), "2024-01-15 13:00 +01:00");
  // The number of letters sets the width: one prints the hours without padding, two pad to two
  // digits, three add the minutes.
  EXPECT_EQ(winter.ToString("%z", Invariant()), "+1");
  EXPECT_EQ(winter.ToString("zz", Invariant()), "+01");
  // Unspecified values print the local offset for "z" but nothing for "K".
  EXPECT_EQ(DateTime(2024, 7, 1).ToString("zzz", Invariant()), "+02:00");
  EXPECT_EQ(DateTime(2024, 7, 1).ToString("HH:mmK", Invariant()), "00:00");
  EXPECT_EQ(Utc(2024, 7, 1).ToString("zzz K", Invariant()), "+00:00 Z");
  // "U" converts to UTC first; "u" and "r" do not.
  EXPECT_EQ(summer.ToString("U", Invariant()), "Monday, 01 July 2024 12:00:00");
  // The "Z" in this form is fixed text: 14:00 local is printed unchanged and not turned into
  // 12:00.
  EXPECT_EQ(summer.ToString("u", Invariant()), "2024-07-01 14:00:00Z");
  {
    // Nested inside the Berlin zone, which comes back when this block ends. A zone west of UTC
    // checks the negative sign.
    TzScope west("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(Local(2024, 1, 15, 8, 0, 0).ToString("zzz", Invariant()), "-05:00");
  }
}

// ---- the clock ------------------------------------------------------------------------------

TEST(Clock, OverrideFixesAndMovesTime) {
  {
    // While the override lives, UtcNow() returns this fixed moment and does not run on by itself.
    // Advance moves it by an amount, and Set replaces it.
    ClockOverride clock(Utc(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 3, 5, 15, 7, 9));
    clock.Set(Utc(2030, 1, 1));
    EXPECT_EQ(DateTime::UtcNow(), Utc(2030, 1, 1));
    {
      // An override can also ask a function for the time. It then has no fixed moment to replace,
      // so Set is refused.
      ClockOverride inner([] { return Utc(2001, 1, 1).Ticks(); });
      EXPECT_EQ(DateTime::UtcNow(), Utc(2001, 1, 1));
      EXPECT_THROW(inner.Set(Utc(2002, 1, 1)), Base::InvalidOperationException);
    }
    // The inner override has ended, and the outer one is in force again with the time it held
    // before.
    EXPECT_EQ(DateTime::UtcNow(), Utc(2030, 1, 1));
    EXPECT_THROW(clock.Advance(TimeSpan::MaxValue()), Base::ArgumentOutOfRangeException);
    // The failed Advance must leave the clock where it was, not at a partly updated or wrapped
    // time.
    EXPECT_EQ(DateTime::UtcNow(), Utc(2030, 1, 1));
  }
  // Back on the system clock.
  EXPECT_GE(DateTime::UtcNow().Year(), 2024);
  EXPECT_NE(DateTime::UtcNow(), Utc(2030, 1, 1));
}

TEST(Clock, NowAndTodayAreLocal) {
  TzScope tz(kBerlin);
  // The moment is chosen so that the UTC date and the local date differ: 23:30 on 30 March is
  // 00:30 on the 31st in Berlin. The change to summer time comes later that night, so the offset
  // is still one hour.
  ClockOverride clock(Utc(2024, 3, 30, 23, 30));
  EXPECT_EQ(DateTime::Now(), Local(2024, 3, 31, 0, 30));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // Today() is the local date at midnight, here the 31st although UTC is still on the 30th.
  EXPECT_EQ(DateTime::Today(), Local(2024, 3, 31));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
  // A Local time given to the override is converted to UTC.
  clock.Set(Local(2024, 7, 1, 14, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 7, 1, 12));
}

TEST(Clock, ProviderCanBeInstalledAndReset) {
  // No scope object removes this provider, so the test must do it. Left in place, it would make
  // later tests in the process see the year 2020.
  Clock::SetUtcNowProvider([] { return Utc(2020, 2, 2).Ticks(); });
  EXPECT_EQ(DateTime::UtcNow(), Utc(2020, 2, 2));
  EXPECT_EQ(Clock::UtcNowTicks(), Utc(2020, 2, 2).Ticks());
  Clock::Reset();
  EXPECT_NE(DateTime::UtcNow(), Utc(2020, 2, 2));
  Clock::SetUtcNowProvider([] { return Utc(2020, 2, 2).Ticks(); });
  // Installing nullptr has the same effect as Reset: the system clock is used again.
  Clock::SetUtcNowProvider(nullptr);
  EXPECT_NE(DateTime::UtcNow(), Utc(2020, 2, 2));
  EXPECT_GT(Clock::SystemUtcNowTicks(), Utc(2024, 1, 1).Ticks());
}

// ---- formatting -----------------------------------------------------------------------------

struct FormatCase {
  const char* format;
  const CultureInfo& culture;
  const char* expected;
};

// A single letter names a standard format whose pattern comes from the culture, so the same letter
// gives different texts for different cultures.
TEST(DateTimeFormat, StandardFormats) {
  // "o", "r" and "s" print the same text under Russian or German as they would under the invariant
  // culture. No format at all gives the "G" form. In Russian, "M" uses the genitive month name
  // beside a day number, "5 марта", while "Y" has no day and uses the nominative, "март 2024".
  const FormatCase cases[] = {
      {"d", Invariant(), "03/05/2024"},
      {"D", Invariant(), "Tuesday, 05 March 2024"},
      {"f", Invariant(), "Tuesday, 05 March 2024 14:07"},
      {"F", Invariant(), "Tuesday, 05 March 2024 14:07:09"},
      {"g", Invariant(), "03/05/2024 14:07"},
      {"G", Invariant(), "03/05/2024 14:07:09"},
      {"", Invariant(), "03/05/2024 14:07:09"},
      {"M", Invariant(), "March 05"},
      {"m", Invariant(), "March 05"},
      {"o", Invariant(), "2024-03-05T14:07:09.1234567"},
      {"O", Russian(), "2024-03-05T14:07:09.1234567"},
      {"R", Invariant(), "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"r", Russian(), "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"s", German(), "2024-03-05T14:07:09"},
      {"t", Invariant(), "14:07"},
      {"T", Invariant(), "14:07:09"},
      {"u", Invariant(), "2024-03-05 14:07:09Z"},
      {"Y", Invariant(), "2024 March"},
      {"d", English(), "3/5/2024"},
      {"D", English(), "Tuesday, March 5, 2024"},
      {"f", English(), "Tuesday, March 5, 2024 2:07 PM"},
      {"G", English(), "3/5/2024 2:07:09 PM"},
      {"M", English(), "March 5"},
      {"t", English(), "2:07 PM"},
      {"y", English(), "March 2024"},
      {"d", Russian(), "05.03.2024"},
      {"D", Russian(), "5 марта 2024 г."},
      {"F", Russian(), "5 марта 2024 г. 14:07:09"},
      {"G", Russian(), "05.03.2024 14:07:09"},
      {"M", Russian(), "5 марта"},
      {"Y", Russian(), "март 2024"},
      {"d", German(), "05.03.2024"},
      {"D", German(), "Dienstag, 5. März 2024"},
      {"M", German(), "5. März"},
      {"G", German(), "05.03.2024 14:07:09"},
  };
  const DateTime value = Sample();
  for (const FormatCase& c : cases)
    EXPECT_EQ(value.ToString(c.format, c.culture), c.expected)
        << c.format << " " << c.culture.Name();
  // In this form the kind shows as a suffix: Utc adds "Z", while Unspecified adds nothing. The
  // fraction is printed with seven digits even when it is zero.
  EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("o", Invariant()), "2024-03-05T14:07:09.1234567Z");
  EXPECT_EQ(DateTime(2024, 3, 5).ToString("o", Invariant()), "2024-03-05T00:00:00.0000000");
}

TEST(DateTimeFormat, CustomPatterns) {
  // The rows show how repetition and quoting work. "yyyyy" pads the year to five digits, and more
  // than two "h" print like two. "'it''s'" is two quoted runs side by side, not an escaped quote,
  // so it gives "its". The slash stands for the culture's date separator, which turns it into a
  // dot in German.
  const FormatCase cases[] = {
      {"yyyy-MM-dd HH:mm:ss", Invariant(), "2024-03-05 14:07:09"},
      {"dd.MM.yyyy", Invariant(), "05.03.2024"},
      {"%d", Invariant(), "5"},
      {"%M", Invariant(), "3"},
      {"%y", Invariant(), "24"},
      {"yy", Invariant(), "24"},
      {"yyyyy", Invariant(), "02024"},
      {"%h", Invariant(), "2"},
      {"hh", Invariant(), "02"},
      {"hhh", Invariant(), "02"},
      {"%H", Invariant(), "14"},
      {"h:mm tt", Invariant(), "2:07 PM"},
      {"%t", Invariant(), "P"},
      {"%m:%s", Invariant(), "7:9"},
      {"%f", Invariant(), "1"},
      {"fff", Invariant(), "123"},
      {"fffffff", Invariant(), "1234567"},
      {"FFFFFFF", Invariant(), "1234567"},
      {"ddd MMM", Invariant(), "Tue Mar"},
      {"dddd MMMM", Invariant(), "Tuesday March"},
      {"'Date:' yyyy", Invariant(), "Date: 2024"},
      {"\"at\" HH", Invariant(), "at 14"},
      {"'it''s' d", Invariant(), "its 5"},
      {"\\h\\h h", Invariant(), "hh 2"},
      {"yyyy-MM-ddTHH", Invariant(), "2024-03-05T14"},
      {"yyyy/MM/dd HH:mm", German(), "2024.03.05 14:07"},
      {"yyyy/MM/dd", Invariant(), "2024/03/05"},
      {"MMMM", Russian(), "март"},
      {"dd MMMM", Russian(), "05 марта"},
      {"d MMM", Russian(), "5 мар."},
      {"MMM", Russian(), "март"},
      {"dddd MMMM", Russian(), "вторник март"},
      {"dddd, d MMMM", Russian(), "вторник, 5 марта"},
      {"MMMM yyyy 'd'", Russian(), "марта 2024 d"},  // the genitive scan ignores quotes
      {"ddd", German(), "Di"},
      {"tt", Russian(), ""},
  };
  const DateTime value = Sample();
  for (const FormatCase& c : cases)
    EXPECT_EQ(value.ToString(c.format, c.culture), c.expected)
        << c.format << " " << c.culture.Name();

  const DateTime midnight(1, 1, 1);
  // Hour 0 prints as 12 AM and hour 12 as 12 PM; a plain remainder by 12 would print 0. The same
  // value shows that year 1 is padded to four digits.
  EXPECT_EQ(midnight.ToString("yyyy h tt", Invariant()), "0001 12 AM");
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("h tt", Invariant()), "12 PM");
  // A whole second drops the point before an empty "F" fraction.
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 9).ToString("ss.FFF", Invariant()), "09");
  // "F" drops trailing zeros, so 500 milliseconds print as "5". Lowercase "f" keeps them, as the
  // next line shows.
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 9, 500).ToString("ss.FFF", Invariant()), "09.5");
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 9).ToString("ss.fff", Invariant()), "09.000");
}

// The rejected patterns are unknown single letters, fractions longer than the seven digits a tick
// allows, quotes left open, a backslash with nothing after it, and a percent sign without a
// specifier to follow.
TEST(DateTimeFormat, BadFormatsThrow) {
  const DateTime value = Sample();
  for (const char* format :
       {"q", "x", "fffffffff", "FFFFFFFFF", "'open", "\"open", "yyyy\\", "%", "%%", "'a\\"}) {
    EXPECT_THROW(value.ToString(format, Invariant()), Base::FormatException) << format;
  }
}

TEST(DateTimeFormat, PlainToStringUsesTheCurrentCulture) {
  const DateTime value(2024, 3, 5, 14, 7, 9);
  // Relies on the current culture being the invariant one when the test begins, so a test that
  // changes the culture has to put it back.
  EXPECT_EQ(value.ToString(), "03/05/2024 14:07:09");
  {
    // Switches the current culture until the end of the block. Calls without a culture argument
    // follow it, with or without a format.
    Base::CultureScope scope("ru-RU");
    EXPECT_EQ(value.ToString(), "05.03.2024 14:07:09");
    EXPECT_EQ(value.ToString("D"), "5 марта 2024 г.");
  }
  // The composite formatting helpers pass their own culture.
  EXPECT_EQ(Base::ToString(value, "yyyy-MM-dd"), "2024-03-05");
  EXPECT_EQ(Base::ToString(value, "D", German()), "Dienstag, 5. März 2024");
}

// ---- parsing --------------------------------------------------------------------------------

TEST(DateTimeParse, ExactPatterns) {
  // With local time equal to UTC, the conversions leave the clock reading alone, and the rows
  // differ only in their kind. The Berlin tests further down check the shift itself.
  TzScope tz("UTC0");
  // A text without a date takes its date from the clock. Fixing the clock at 15 June 2024 is what
  // makes rows such as "07:15" predictable.
  ClockOverride clock(Utc(2024, 6, 15, 10));
  struct Case {
    const char* text;
    const char* format;
    const CultureInfo& culture;
    DateTimeStyles styles;
    DateTime expected;
    // Checked by itself, because comparing DateTime values would not notice a wrong kind.
    DateTimeKind kind;
  };
  const auto none = DateTimeStyles::None;
  const auto unspecified = DateTimeKind::Unspecified;
  // Worked rows: 14:07:09 at +02:00 is 12:07:09 in UTC, and 12:00 at -05:30 is 17:30. "12:30 AM"
  // is half past midnight. Two-digit years turn over between 49 and 50, giving 2049 and 1950.
  // Month names match without regard to case, including Cyrillic ones, and both "марта" and "март"
  // are accepted.
  const Case cases[] = {
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", Invariant(), none,
       DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"05.03.2024", "dd.MM.yyyy", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {"5 марта 2024", "d MMMM yyyy", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {"5 МАРТА 2024", "d MMMM yyyy", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {"март 2024", "MMMM yyyy", Russian(), none, DateTime(2024, 3, 1), unspecified},
      {"5 мар. 2024", "d MMM yyyy", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {"Dienstag, 5. März 2024", "D", German(), none, DateTime(2024, 3, 5), unspecified},
      {"tue, 05 MAR 2024 14:07:09 gmt", "r", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9),
       unspecified},
      {"2024-03-05T14:07:09.1234567", "o", Invariant(), none, Sample(), unspecified},
      {"2024-03-05T14:07:09.1234567Z", "o", Invariant(), DateTimeStyles::RoundtripKind, Sample(),
       DateTimeKind::Utc},
      {"2024-03-05T14:07:09.1234567+02:00", "o", Invariant(), DateTimeStyles::AdjustToUniversal,
       Sample().AddHours(-2), DateTimeKind::Utc},
      // Without RoundtripKind, a "Z" time becomes local time (UTC here).
      {"2024-03-05T14:07:09.1234567Z", "o", Invariant(), none, Sample(), DateTimeKind::Local},
      {"2024-03-05 14:07:09Z", "u", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"3/5/2024 2:07:09 PM", "G", English(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"Tuesday, 05 March 2024 14:07:09", "U", Invariant(), none, Utc(2024, 3, 5, 14, 7, 9),
       DateTimeKind::Utc},
      // Missing date fields: today without any, else 1 (and this year without a year).
      {"2:07 pm", "h:mm tt", English(), none, DateTime(2024, 6, 15, 14, 7, 0), unspecified},
      {"12:30 AM", "hh:mm tt", English(), none, DateTime(2024, 6, 15, 0, 30, 0), unspecified},
      {"07:15", "hh:mm", Invariant(), none, DateTime(2024, 6, 15, 7, 15, 0), unspecified},
      {"5", "%d", Invariant(), none, DateTime(2024, 1, 5), unspecified},
      {"1999", "yyyy", Invariant(), none, DateTime(1999, 1, 1), unspecified},
      {"24", "yy", Invariant(), none, DateTime(2024, 1, 1), unspecified},
      {"49", "yy", Invariant(), none, DateTime(2049, 1, 1), unspecified},
      {"50", "yy", Invariant(), none, DateTime(1950, 1, 1), unspecified},
      {"14:07:09.5", "HH:mm:ss.FFF", Invariant(), none, DateTime(2024, 6, 15, 14, 7, 9, 500),
       unspecified},
      {"14:07:09", "HH:mm:ss.FFF", Invariant(), none, DateTime(2024, 6, 15, 14, 7, 9), unspecified},
      {"  2024-03-05  ", "yyyy-MM-dd", Invariant(), DateTimeStyles::AllowWhiteSpaces,
       DateTime(2024, 3, 5), unspecified},
      {"2024 - 03-05", "yyyy-MM-dd", Invariant(), DateTimeStyles::AllowInnerWhite,
       DateTime(2024, 3, 5), unspecified},
      {"Tue Mar 5 12:00:00 2024 +0300", "ddd MMM d HH:mm:ss yyyy K", Invariant(),
       DateTimeStyles::AdjustToUniversal, Utc(2024, 3, 5, 9), DateTimeKind::Utc},
      {"2024-03-05 12:00 -05:30", "yyyy-MM-dd HH:mm zzz", Invariant(),
       DateTimeStyles::AdjustToUniversal, Utc(2024, 3, 5, 17, 30), DateTimeKind::Utc},
      {"2024-03-05 12:00", "yyyy-MM-dd HH:mm", Invariant(), DateTimeStyles::AssumeUniversal,
       Local(2024, 3, 5, 12), DateTimeKind::Local},
      {"2024-03-05 12:00", "yyyy-MM-dd HH:mm", Invariant(),
       DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal, Utc(2024, 3, 5, 12),
       DateTimeKind::Utc},
      {"2024-03-05 12:00", "yyyy-MM-dd HH:mm", Invariant(), DateTimeStyles::AssumeLocal,
       Local(2024, 3, 5, 12), DateTimeKind::Local},
      {"2024-03-05 12:00", "yyyy-MM-dd HH:mm", Invariant(),
       DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal, Utc(2024, 3, 5, 12),
       DateTimeKind::Utc},
  };
  for (const Case& c : cases) {
    // The same text appears in several rows with different styles, so the trace names text and
    // pattern for a failure.
    SCOPED_TRACE(std::string(c.text) + " | " + c.format);
    const DateTime parsed = DateTime::ParseExact(c.text, c.format, c.culture, c.styles);
    EXPECT_EQ(parsed, c.expected) << parsed.ToString("o", Invariant());
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
}

TEST(DateTimeParse, ExactStylesConvertOffsetsToLocalTime) {
  TzScope tz(kBerlin);
  const DateTime fromZ = DateTime::ParseExact("2024-07-01T12:00:00.0000000Z", "o", Invariant());
  // 12:00 in UTC is 14:00 in Berlin in July. With no style given, a text that carries a zone comes
  // back as local time.
  EXPECT_EQ(fromZ, Local(2024, 7, 1, 14));
  EXPECT_EQ(fromZ.Kind(), DateTimeKind::Local);
  const DateTime fromOffset =
      DateTime::ParseExact("2024-01-15 12:00 +03:00", "yyyy-MM-dd HH:mm zzz", Invariant(),
                           DateTimeStyles::RoundtripKind);
  // 12:00 at +03:00 is 09:00 UTC and 10:00 in Berlin in January. RoundtripKind cannot preserve a
  // foreign offset, since a DateTime holds only a kind, so the result is local.
  EXPECT_EQ(fromOffset, Local(2024, 1, 15, 10));
  EXPECT_EQ(fromOffset.Kind(), DateTimeKind::Local);
  // AssumeLocal with AdjustToUniversal uses the local offset of that date.
  EXPECT_EQ(DateTime::ParseExact("2024-07-01 14:00", "yyyy-MM-dd HH:mm", Invariant(),
                                 DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal),
            Utc(2024, 7, 1, 12));
  // Round trip of a local value through "o".
  const DateTime local = Local(2024, 10, 27, 2, 30);
  // This time falls in the repeated hour. Printed with the standard offset +01:00, it names 01:30
  // UTC and so comes back as 02:30.
  EXPECT_EQ(DateTime::ParseExact(local.ToString("o", Invariant()), "o", Invariant()), local);
}

TEST(DateTimeParse, ExactRejectsTextThatDoesNotMatch) {
  struct Case {
    // A std::string, so a row can contain a zero byte or be very long. The constructor that takes
    // a length keeps the text after the zero byte.
    std::string text;
    const char* format;
    const CultureInfo& culture;
  };
  // The rows break one thing at a time: a missing digit, text left over, a field out of range, a
  // 24-hour value that contradicts AM or PM, an offset beyond 14 hours or without its sign, and
  // two years that disagree. The long digit runs must not overflow a number, and broken UTF-8 must
  // not be read past its end.
  const Case cases[] = {
      {"2024-02-30", "yyyy-MM-dd", Invariant()},
      {"2024-3-05", "yyyy-MM-dd", Invariant()},
      {"24-03-05", "yyyy-MM-dd", Invariant()},
      {"2024-03-05x", "yyyy-MM-dd", Invariant()},
      {"2024-03-0", "yyyy-MM-dd", Invariant()},
      {"", "yyyy-MM-dd", Invariant()},
      {" 2024-03-05", "yyyy-MM-dd", Invariant()},
      {"2024-03-05 25:00", "yyyy-MM-dd HH:mm", Invariant()},
      {"2024-03-05 12:60", "yyyy-MM-dd HH:mm", Invariant()},
      {"13:00 AM", "HH:mm tt", English()},
      {"01:00 PM", "HH:mm tt", English()},
      {"13:00", "hh:mm", Invariant()},
      {"12:00 XM", "hh:mm tt", English()},
      {"5 Märzen 2024", "d MMMM yyyy", German()},
      {"2024-03-05 12:00 +15:00", "yyyy-MM-dd HH:mm zzz", Invariant()},
      {"2024-03-05 12:00 +01:60", "yyyy-MM-dd HH:mm zzz", Invariant()},
      {"2024-03-05 12:00 01:00", "yyyy-MM-dd HH:mm zzz", Invariant()},
      {"2024-03-05T14:07:09.123Z", "o", Invariant()},
      {"2024 2025", "yyyy yyyy", Invariant()},
      {"99999999999999999999999", "yyyyyyyyyyyyyyyyyyyyyyy", Invariant()},
      {std::string(10000, '9'), "yyyy", Invariant()},
      {std::string("2024\0-03-05", 11), "yyyy-MM-dd", Invariant()},
      {"\xff\xfe\xfd", "MMMM", Russian()},
      {"\xd0", "MMMM", Russian()},
  };
  for (const Case& c : cases) {
    // Cuts the text for the trace, since one row is 10000 characters long.
    SCOPED_TRACE(c.text.substr(0, 40) + " | " + c.format);
    EXPECT_EQ(MessageOf<Base::FormatException>(
                  [&] { DateTime::ParseExact(c.text, c.format, c.culture); }),
              "String '" + c.text + "' was not recognized as a valid DateTime.");
    // Starts from a real date so that the check below proves something: a failed attempt
    // overwrites the result with MinValue and does not leave the old value behind.
    DateTime parsed = Sample();
    EXPECT_FALSE(
        DateTime::TryParseExact(c.text, c.format, c.culture, DateTimeStyles::None, parsed));
    EXPECT_EQ(parsed, DateTime::MinValue());
  }
  // The text fits the pattern and the date exists, but 5 March 2024 is a Tuesday. That case has
  // its own message.
  EXPECT_EQ(MessageOf<Base::FormatException>(
                [] { DateTime::ParseExact("Mon Mar 5 2024", "ddd MMM d yyyy", Invariant()); }),
            "String 'Mon Mar 5 2024' was not recognized as a valid DateTime because the day of "
            "week was incorrect.");
  // 23:00 at -02:00 is 01:00 UTC on the next day, which would be in year 10000.
  EXPECT_EQ(MessageOf<Base::FormatException>([] {
              DateTime::ParseExact("9999-12-31 23:00 -02:00", "yyyy-MM-dd HH:mm zzz", Invariant(),
                                   DateTimeStyles::AdjustToUniversal);
            }),
            "The UTC representation of the date falls outside the year range 1-9999.");
}

TEST(DateTimeParse, InvalidFormatsAndStyles) {
  // Here the pattern is at fault, not the text. ParseExact reports that with a separate message,
  // while TryParseExact still only returns false.
  for (const char* format : {"", "q", "%", "'open", "yyyy\\"}) {
    EXPECT_EQ(MessageOf<Base::FormatException>(
                  [&] { DateTime::ParseExact("2024", format, Invariant()); }),
              "Format specifier was invalid.")
        << format;
    DateTime parsed;
    EXPECT_FALSE(
        DateTime::TryParseExact("2024", format, Invariant(), DateTimeStyles::None, parsed));
  }
  DateTime parsed;
  // The combinations contradict each other: a time cannot be assumed both local and universal, and
  // RoundtripKind excludes adjusting or assuming. The last value is a bit outside the known
  // styles.
  for (DateTimeStyles styles : {DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal,
                                DateTimeStyles::RoundtripKind | DateTimeStyles::AdjustToUniversal,
                                DateTimeStyles::RoundtripKind | DateTimeStyles::AssumeLocal,
                                static_cast<DateTimeStyles>(0x1000)}) {
    // Unlike bad text or a bad pattern, bad styles throw even from the Try methods, so a false
    // result does not cover them.
    EXPECT_THROW(DateTime::TryParseExact("2024", "yyyy", Invariant(), styles, parsed),
                 Base::ArgumentException);
    EXPECT_THROW(DateTime::TryParse("2024-03-05", Invariant(), styles, parsed),
                 Base::ArgumentException);
  }
}

TEST(DateTimeParse, ExactWithSeveralFormats) {
  // A text needs to match only one pattern. "05/03/2024" fits the second, which puts the day
  // first, so it is 5 March and not 3 May.
  const std::vector<std::string> formats = {"yyyy-MM-dd", "dd/MM/yyyy", "MMMM d, yyyy"};
  DateTime parsed;
  ASSERT_TRUE(
      DateTime::TryParseExact("05/03/2024", formats, Invariant(), DateTimeStyles::None, parsed));
  EXPECT_EQ(parsed, DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("March 5, 2024", formats, Invariant()), DateTime(2024, 3, 5));
  EXPECT_FALSE(
      DateTime::TryParseExact("5.3.2024", formats, Invariant(), DateTimeStyles::None, parsed));
  EXPECT_THROW(DateTime::ParseExact("5.3.2024", formats, Invariant()), Base::FormatException);
  // With an empty list nothing can match, so this ends in the same exception type as text that
  // does not fit.
  EXPECT_THROW(DateTime::ParseExact("2024", std::vector<std::string>{}, Invariant()),
               Base::FormatException);
}

TEST(DateTimeParse, ParseReadsTheCommonForms) {
  // On 5 March Berlin is still on standard time, so local times in the rows below are one hour
  // ahead of UTC.
  TzScope tz(kBerlin);
  struct Case {
    const char* text;
    const CultureInfo& culture;
    DateTimeStyles styles;
    DateTime expected;
    DateTimeKind kind;
  };
  const auto none = DateTimeStyles::None;
  const auto unspecified = DateTimeKind::Unspecified;
  // No pattern is given, so the culture decides the order of the fields: "3/5/2024" is 5 March in
  // English. The year-first form is read under Russian too. 14:07:09 at +03:00 is 11:07:09 UTC and
  // 12:07:09 in Berlin, and midnight assumed to be UTC becomes 01:00 local.
  const Case cases[] = {
      {"2024-03-05T14:07:09.1234567Z", Invariant(), none, Sample().AddHours(1),
       DateTimeKind::Local},
      {"2024-03-05T14:07:09.1234567Z", Invariant(), DateTimeStyles::RoundtripKind, Sample(),
       DateTimeKind::Utc},
      {"2024-03-05T14:07:09+03:00", Invariant(), none, Local(2024, 3, 5, 12, 7, 9),
       DateTimeKind::Local},
      {"2024-03-05T14:07:09-0100", Invariant(), DateTimeStyles::AdjustToUniversal,
       Utc(2024, 3, 5, 15, 7, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"2024-03-05T14:07", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 0), unspecified},
      {"2024-03-05", Invariant(), none, DateTime(2024, 3, 5), unspecified},
      {"2024-3-5", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {" 2024-03-05 14:07:09 ", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"2024-03-05 14:07:09.5", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9, 500),
       unspecified},
      {"2024-03-05 14:07", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 0), unspecified},
      {"2024-03-05 14:07:09Z", Invariant(), DateTimeStyles::RoundtripKind,
       Utc(2024, 3, 5, 14, 7, 9), DateTimeKind::Utc},
      {"03/05/2024 14:07:09", Invariant(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"05.03.2024", Russian(), none, DateTime(2024, 3, 5), unspecified},
      {"5.3.2024 14:07", Russian(), none, DateTime(2024, 3, 5, 14, 7, 0), unspecified},
      {"05.03.2024 14:07:09", German(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"3/5/2024 2:07:09 PM", English(), none, DateTime(2024, 3, 5, 14, 7, 9), unspecified},
      {"3/5/2024 2:07 am", English(), none, DateTime(2024, 3, 5, 2, 7, 0), unspecified},
      {"3/5/2024 14:07", English(), none, DateTime(2024, 3, 5, 14, 7, 0), unspecified},
      {"3/5/2024", English(), none, DateTime(2024, 3, 5), unspecified},
      {"3/5/2024", English(), DateTimeStyles::AssumeUniversal, Local(2024, 3, 5, 1),
       DateTimeKind::Local},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " | " + c.culture.Name());
    const DateTime parsed = DateTime::Parse(c.text, c.culture, c.styles);
    EXPECT_EQ(parsed, c.expected) << parsed.ToString("o", Invariant());
    EXPECT_EQ(parsed.Kind(), c.kind);
    DateTime tried;
    // TryParse must agree with Parse on the same input, so both are run for the row.
    EXPECT_TRUE(DateTime::TryParse(c.text, c.culture, c.styles, tried));
    EXPECT_EQ(tried, c.expected);
  }
  {
    // The overloads without a culture follow the current one. In Russian the day comes first, so
    // "5.3.2024" is 5 March.
    Base::CultureScope scope("ru-RU");
    EXPECT_EQ(DateTime::Parse("05.03.2024 14:07"), DateTime(2024, 3, 5, 14, 7, 0));
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParse("5.3.2024", parsed));
    EXPECT_EQ(parsed, DateTime(2024, 3, 5));
  }
}

TEST(DateTimeParse, ParseRoundTripsTheGeneralForm) {
  // The times include midnight and half past noon, where 12-hour cultures are easiest to get
  // wrong. With 2 November, a swap of day and month still gives a valid date and shows up only in
  // the comparison.
  const DateTime values[] = {DateTime(2024, 3, 5, 14, 7, 9), DateTime(1999, 12, 31, 0, 0, 0),
                             DateTime(2024, 11, 2, 12, 30, 1)};
  // Goes through the cultures that All() lists, so one added there is tested without a change
  // here. Its own short and general forms have to be readable by its own parser.
  for (const CultureInfo* culture : CultureInfo::All()) {
    for (const DateTime& value : values) {
      for (const char* format : {"G", "g", "d", "s", "o"}) {
        const std::string text = value.ToString(format, *culture);
        DateTime parsed;
        // Some formats lose information, so the expected value is reduced to match: "d" leaves
        // only the date, and "g" has no seconds.
        const bool dateOnly = std::string(format) == "d";
        const bool minutes = std::string(format) == "g";
        EXPECT_TRUE(DateTime::TryParse(text, *culture, DateTimeStyles::None, parsed))
            << culture->Name() << " " << text;
        DateTime expected = dateOnly ? value.Date() : value;
        // Takes the seconds off again: 14:07:09 less 9 seconds is 14:07:00, which is what the "g"
        // text can express.
        if (minutes) expected = expected.AddSeconds(-value.Second());
        EXPECT_EQ(parsed, expected) << culture->Name() << " " << text;
      }
    }
  }
}

TEST(DateTimeParse, ParseRejectsBadText) {
  // Besides wrong dates, the list holds texts that strain the parser: thousands of digits or
  // spaces, zero bytes, invalid UTF-8 and separators with nothing between them. Eight digits of
  // fraction are one more than a tick can hold, and "T" with no time after it is incomplete.
  const std::string hostile[] = {"",
                                 "   ",
                                 "not a date",
                                 "2024-13-01",
                                 "2024-02-30",
                                 "2024-03-05T25:00:00",
                                 "2024-03-05T14:07:09+15:00",
                                 "2024-03-05T14:07:09.12345678",
                                 "2024-03-05 14:07:09 garbage",
                                 "10000-01-01",
                                 std::string(10000, '1'),
                                 std::string(5000, ' ') + "x",
                                 std::string("\0\0\0", 3),
                                 "\xff\xfe\xfd\xfc",
                                 "2024-03-05T",
                                 "2024--05",
                                 "////"};
  for (const std::string& text : hostile) {
    SCOPED_TRACE(text.substr(0, 40));
    // The message quotes the input in full, zero bytes and long runs included, so the expected
    // text is built from the string object and not from a character pointer.
    EXPECT_EQ(MessageOf<Base::FormatException>([&] { DateTime::Parse(text, Invariant()); }),
              "String '" + text + "' was not recognized as a valid DateTime.");
    DateTime parsed;
    EXPECT_FALSE(DateTime::TryParse(text, Invariant(), DateTimeStyles::None, parsed));
  }
  EXPECT_THROW(DateTime::Parse("32.01.2024", Russian()), Base::FormatException);
  // 13 is no month whichever field is read first, so a parser that tried the other order would
  // have to reject this as well.
  EXPECT_THROW(DateTime::Parse("13/13/2024", English()), Base::FormatException);
}

}  // namespace
