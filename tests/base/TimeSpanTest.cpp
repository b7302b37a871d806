/*
 * Checks Base::TimeSpan, a signed 64-bit count of ticks, from construction and arithmetic to
 * formatting and parsing. Much of it is table driven, with exact tick counts or texts as the
 * expected values. The tests concentrate on the ends of the range, on how fractions of a tick are
 * handled and on which kind of error each failure raises. Formats and parsers run under the
 * invariant and the Russian culture, and the last test ties both directions together by writing
 * spans and reading them back.
 */
#include "base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "base/Format.h"

namespace {

using Base::CultureInfo;
using Base::TimeSpan;

const CultureInfo& Invariant() { return CultureInfo::InvariantCulture(); }
// This culture writes a decimal comma, which shows which formats depend on the culture.
const CultureInfo& Russian() { return CultureInfo::Get("ru-RU"); }

// A tick is 100 nanoseconds, so a millisecond has 10,000.
constexpr std::int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;

TEST(TimeSpan, ConstructorsAndComponents) {
  struct Case {
    TimeSpan span;
    std::int64_t ticks;
    int days, hours, minutes, seconds, milliseconds;
  };
  // The totals are plain sums: 3723 is 3600 + 120 + 3 seconds, and 93784 adds a day of 86400 to
  // two hours, three minutes and four seconds. In the overflow row, 61 seconds carry a minute, 62
  // minutes carry an hour and 26 hours carry a day, giving 1 day 2:02:01. A span of one negative
  // tick is not zero, yet its listed components are.
  const Case cases[] = {
      {TimeSpan(1, 2, 3), 3723 * TimeSpan::TicksPerSecond, 0, 1, 2, 3, 0},
      {TimeSpan(1, 2, 3, 4), (93784) * TimeSpan::TicksPerSecond, 1, 2, 3, 4, 0},
      {TimeSpan(1, 2, 3, 4, 5), 93784005 * kTicksPerMs, 1, 2, 3, 4, 5},
      // Components overflow into each other and carry the sign.
      {TimeSpan(0, 25, 61, 61), (26 * 3600 + 2 * 60 + 1) * TimeSpan::TicksPerSecond, 1, 2, 2, 1, 0},
      {TimeSpan(-1, -2, -3, -4, -5), -93784005 * kTicksPerMs, -1, -2, -3, -4, -5},
      {TimeSpan::FromTicks(-1), -1, 0, 0, 0, 0, 0},
      {TimeSpan::MaxValue(), INT64_MAX, 10675199, 2, 48, 5, 477},
      {TimeSpan::MinValue(), INT64_MIN, -10675199, -2, -48, -5, -477},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(c.span.Ticks(), c.ticks);
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
  }
}

TEST(TimeSpan, ConstructorRejectsTotalsBeyondTheRange) {
  // This is the last whole millisecond that fits: INT64_MAX divided by 10,000 is
  // 922337203685477.58. One more millisecond, as below, overflows.
  EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477).Ticks(), 922337203685477 * kTicksPerMs);
  // Caught by hand because the message is checked as well as the type; FAIL covers the case where
  // nothing is thrown.
  try {
    TimeSpan(10675199, 2, 48, 5, 478);
    FAIL();
  } catch (const Base::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "TimeSpan overflowed because the duration is too long.");
  }
  EXPECT_THROW(TimeSpan(-10675199, -2, -48, -5, -478), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), Base::ArgumentOutOfRangeException);
}

TEST(TimeSpan, FromUnitsTruncatesToTicks) {
  struct Case {
    TimeSpan span;
    std::int64_t ticks;
  };
  // Fractions of a tick are cut toward zero: 1.5 ticks become 1 and -1.5 become -1.
  const Case cases[] = {
      {TimeSpan::FromDays(1.5), 36 * TimeSpan::TicksPerHour},
      {TimeSpan::FromHours(-0.5), -30 * TimeSpan::TicksPerMinute},
      {TimeSpan::FromMinutes(90), 90 * TimeSpan::TicksPerMinute},
      {TimeSpan::FromSeconds(1e-7), 1},
      {TimeSpan::FromSeconds(-0.00000015), -1},  // toward zero
      {TimeSpan::FromMilliseconds(0.00015), 1},  // 1.5 ticks, no rounding to whole milliseconds
      {TimeSpan::FromDays(1e7), 10'000'000 * TimeSpan::TicksPerDay},
      // long.MaxValue as a double is 2^63; the runtime gives MaxValue for it.
      {TimeSpan::FromMilliseconds(922337203685477.58), INT64_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);

  try {
    // The limit is about 10,675,199 days, so 1.1e7 is too many. These functions raise
    // OverflowException where the constructors raise ArgumentOutOfRangeException.
    TimeSpan::FromDays(1.1e7);
    FAIL();
  } catch (const Base::OverflowException& e) {
    EXPECT_EQ(e.Message(), "TimeSpan overflowed because the duration is too long.");
  }
  EXPECT_THROW(TimeSpan::FromHours(-1e20), Base::OverflowException);
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()),
               Base::OverflowException);
  // NaN is treated as a bad argument, not as a value out of range.
  EXPECT_THROW(TimeSpan::FromMinutes(std::nan("")), Base::ArgumentException);
}

TEST(TimeSpan, Totals) {
  const TimeSpan span(1, 12, 0, 0);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 36);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600);
  EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(-5).TotalMilliseconds(), -0.0005);
  // Clamped to whole milliseconds at the ends of the range.
  EXPECT_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
  EXPECT_EQ(TimeSpan::MinValue().TotalMilliseconds(), -922337203685477.0);
}

TEST(TimeSpan, ArithmeticAndComparisons) {
  const TimeSpan hour = TimeSpan::FromHours(1);
  EXPECT_EQ(hour + hour, TimeSpan::FromHours(2));
  EXPECT_EQ(hour - TimeSpan::FromHours(3), TimeSpan::FromHours(-2));
  EXPECT_EQ(-hour, TimeSpan::FromHours(-1));
  EXPECT_EQ(TimeSpan::FromHours(-2).Duration(), TimeSpan::FromHours(2));
  EXPECT_EQ(hour.Negate().Negate(), hour);
  EXPECT_EQ(hour * 1.5, TimeSpan::FromMinutes(90));
  EXPECT_EQ(2.0 * hour, TimeSpan::FromHours(2));
  EXPECT_EQ(hour / 4.0, TimeSpan::FromMinutes(15));
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90) / hour, 1.5);
  // Products round to the nearest tick, ties to even.
  EXPECT_EQ((TimeSpan::FromTicks(5) * 0.5).Ticks(), 2);
  // A half goes to the even neighbour: 3.5 becomes 4, while the 2.5 in the checks around it
  // becomes 2. The From functions cut instead of rounding.
  EXPECT_EQ((TimeSpan::FromTicks(7) * 0.5).Ticks(), 4);
  EXPECT_EQ((TimeSpan::FromTicks(10) / 4.0).Ticks(), 2);

  TimeSpan total;
  total += hour;
  total += hour;
  total -= TimeSpan::FromMinutes(30);
  EXPECT_EQ(total, TimeSpan::FromMinutes(90));

  EXPECT_LT(TimeSpan::FromTicks(-1), TimeSpan::Zero());
  EXPECT_GT(TimeSpan::MaxValue(), hour);
  // Equal spans must hash alike, however they were built.
  EXPECT_EQ(std::hash<TimeSpan>()(hour), std::hash<TimeSpan>()(TimeSpan::FromMinutes(60)));
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
  const TimeSpan tick = TimeSpan::FromTicks(1);
  EXPECT_THROW(TimeSpan::MaxValue() + tick, Base::OverflowException);
  EXPECT_THROW(TimeSpan::MinValue() - tick, Base::OverflowException);
  // The negative range is one tick longer than the positive one, so MinValue has no opposite.
  EXPECT_THROW(-TimeSpan::MinValue(), Base::OverflowException);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), Base::OverflowException);
  EXPECT_THROW(TimeSpan::MaxValue() * 2.0, Base::OverflowException);
  EXPECT_THROW(tick / 0.0, Base::OverflowException);
  EXPECT_THROW(TimeSpan::Zero() / 0.0, Base::OverflowException);  // NaN ticks
  // A NaN operand is an argument error, whereas a NaN that arises from 0 / 0 counts as overflow.
  EXPECT_THROW(tick * std::nan(""), Base::ArgumentException);
  EXPECT_THROW(tick / std::nan(""), Base::ArgumentException);
  TimeSpan max = TimeSpan::MaxValue();
  EXPECT_THROW(max += tick, Base::OverflowException);
  // A failed += must leave its target unchanged.
  EXPECT_EQ(max, TimeSpan::MaxValue());
}

// "c", also reached through "" and "T", ignores the culture, while "g" and "G" use its decimal
// separator. "g" leaves out zero days and trailing zeros; "G" prints days and seven fraction
// digits in every case. A percent sign makes a lone letter a custom pattern. Runs of f keep zeros
// and runs of F drop trailing ones, so "FF" on .005 sees 00 and prints nothing.
TEST(TimeSpan, Formats) {
  struct Case {
    TimeSpan span;
    const char* format;
    const CultureInfo* culture;
    const char* expected;
  };
  const TimeSpan full(1, 2, 3, 4, 5);  // 1.02:03:04.005
  // Zero days and a short fraction show what "g" leaves out and "G" keeps.
  const TimeSpan half(0, 2, 3, 4, 500);
  const CultureInfo* inv = &Invariant();
  const CultureInfo* ru = &Russian();
  const Case cases[] = {
      {full, "c", inv, "1.02:03:04.0050000"},
      {full, "", inv, "1.02:03:04.0050000"},
      {full, "T", inv, "1.02:03:04.0050000"},
      {TimeSpan(0, 0, 1), "c", inv, "00:00:01"},
      {TimeSpan(0, 0, -1), "c", inv, "-00:00:01"},
      {TimeSpan::MaxValue(), "c", inv, "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "c", inv, "-10675199.02:48:05.4775808"},
      {full, "g", inv, "1:2:03:04.005"},
      {half, "g", inv, "2:03:04.5"},
      {half, "g", ru, "2:03:04,5"},
      {TimeSpan(0, 0, -1), "g", inv, "-0:00:01"},
      {half, "G", inv, "0:02:03:04.5000000"},
      {half, "G", ru, "0:02:03:04,5000000"},
      {TimeSpan(0, 0, -1), "G", inv, "-0:00:00:01.0000000"},
      {full, "hh\\:mm\\:ss", inv, "02:03:04"},
      {full, "%h", inv, "2"},
      {full, "d\\.hh", inv, "1.02"},
      {full, "dddd", inv, "0001"},
      {full, "%m' min'", inv, "3 min"},
      {full, "\"at \"ss", inv, "at 04"},
      {full, "fff", inv, "005"},
      {full, "FFF", inv, "005"},
      {full, "FF", inv, ""},
      {half, "FFFF", inv, "5"},
      {half, "ffff", inv, "5000"},
      // Unlike date-time patterns, a time-span pattern keeps an escaped point before nothing.
      {TimeSpan(0, 0, 4), "ss\\.FFF", inv, "04."},
      // Custom patterns print no sign.
      {TimeSpan(-1, -2, -3), "hh\\:mm", inv, "01:02"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.ToString(c.format, *c.culture), c.expected)
        << c.format << " " << c.culture->Name();
  }
  EXPECT_EQ(full.ToString(), "1.02:03:04.0050000");
  EXPECT_EQ(Base::ToString(half, "g", Russian()), "2:03:04,5");
  {
    // Without a culture argument, ToString follows the scope's culture; the block limits how long
    // that lasts.
    Base::CultureScope scope("ru-RU");
    EXPECT_EQ(half.ToString("g"), "2:03:04,5");
  }
}

// A lone letter is taken as a standard format, so "d" fails although "%d" would be a pattern. The
// others have runs of a letter that are too long, colons or spaces without an escape, or an
// unfinished quote, backslash or percent sign.
TEST(TimeSpan, BadFormatsThrow) {
  const TimeSpan span(1, 2, 3);
  for (const char* format :
       {"x", "d", "hhh", "hh:mm", "fffffffff", "ddddddddd", "'open", "hh\\", "%", "%%", "mm ss"}) {
    EXPECT_THROW(span.ToString(format, Invariant()), Base::FormatException) << format;
  }
}

TEST(TimeSpan, ParseAcceptsConstantAndGeneralForms) {
  struct Case {
    const char* text;
    const CultureInfo* culture;
    std::int64_t ticks;
  };
  const CultureInfo* inv = &Invariant();
  // A single number means days, and two numbers mean hours and minutes. Days may be followed by a
  // point or a colon. Under the Russian culture both a comma and a point can start the fraction.
  const Case cases[] = {
      {"1.02:03:04.5", inv, TimeSpan(1, 2, 3, 4, 500).Ticks()},
      {"02:03", inv, TimeSpan(2, 3, 0).Ticks()},
      {"2:3:4", inv, TimeSpan(2, 3, 4).Ticks()},
      {"-00:00:01", inv, -TimeSpan::TicksPerSecond},
      {"5", inv, 5 * TimeSpan::TicksPerDay},
      {"1.02:03", inv, TimeSpan(1, 2, 3, 0).Ticks()},
      {"  1:02:03:04  ", inv, TimeSpan(1, 2, 3, 4).Ticks()},
      {"1:02:03:04.25", inv, TimeSpan(1, 2, 3, 4, 250).Ticks()},
      {"00:00:00.0000001", inv, 1},
      {"1:02:03:04,5", &Russian(), TimeSpan(1, 2, 3, 4, 500).Ticks()},
      {"1:02:03:04.5", &Russian(), TimeSpan(1, 2, 3, 4, 500).Ticks()},
      {"10675199.02:48:05.4775807", inv, INT64_MAX},
      {"-10675199.02:48:05.4775808", inv, INT64_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeSpan::Parse(c.text, *c.culture).Ticks(), c.ticks) << c.text;
    TimeSpan parsed;
    EXPECT_TRUE(TimeSpan::TryParse(c.text, *c.culture, parsed)) << c.text;
    EXPECT_EQ(parsed.Ticks(), c.ticks);
  }
}

// Two kinds of failure are kept apart. Text of the wrong shape raises FormatException; text of the
// right shape with a number out of range raises OverflowException.
TEST(TimeSpan, ParseRejectsBadTextWithTheRightError) {
  for (const char* text :
       {"", "  ", "abc", "-", "1.2", "1:2:3:4:5", "12:", ":12", "1:2.5", "- 1:00", "1:00x",
        "1..2:00", "1:00:00.", "1:00:00.5.5", "+1:00", "1.2:3:4:5", "\xff\xfe"}) {
    SCOPED_TRACE(text);
    try {
      TimeSpan::Parse(text, Invariant());
      ADD_FAILURE();
    } catch (const Base::FormatException& e) {
      EXPECT_EQ(e.Message(),
                std::string("String '") + text + "' was not recognized as a valid TimeSpan.");
    }
    // Starts at 42 so that the check for 0 proves a failed TryParse resets its output.
    TimeSpan parsed = TimeSpan::FromTicks(42);
    EXPECT_FALSE(TimeSpan::TryParse(text, Invariant(), parsed));
    EXPECT_EQ(parsed.Ticks(), 0);
  }
  // Hours stop at 23 and minutes and seconds at 59, so "24:00" does not carry into a day as it
  // would in the constructor. A fraction may have at most seven digits, and 4775808 is one tick
  // beyond MaxValue.
  for (const char* text : {"24:00", "00:60", "00:00:60", "10675200", "00:00:00.12345678",
                           "10675199.02:48:05.4775808", "99999999999:00", "1:24:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(TimeSpan::Parse(text, Invariant()), Base::OverflowException);
    TimeSpan parsed;
    EXPECT_FALSE(TimeSpan::TryParse(text, Invariant(), parsed));
  }
}

TEST(TimeSpan, ParseExact) {
  struct Case {
    const char* text;
    const char* format;
    std::int64_t ticks;
  };
  // The text must follow the pattern. "FFF" accepts fewer digits, even none after the point, as in
  // "04.", while "fff" is matched with exactly three here.
  const Case cases[] = {
      {"02:03:04", "hh\\:mm\\:ss", TimeSpan(2, 3, 4).Ticks()},
      {"2:3", "%h\\:%m", TimeSpan(2, 3, 0).Ticks()},
      {"1.02", "d\\.hh", TimeSpan(1, 2, 0, 0).Ticks()},
      {"02:03:04.5", "hh\\:mm\\:ss\\.FFF", TimeSpan(0, 2, 3, 4, 500).Ticks()},
      {"04.", "ss\\.FFF", 4 * TimeSpan::TicksPerSecond},
      {"04.050", "ss\\.fff", TimeSpan(0, 0, 0, 4, 50).Ticks()},
      {"3 min", "%m' min'", 3 * TimeSpan::TicksPerMinute},
      {"1.02:03:04.5", "c", TimeSpan(1, 2, 3, 4, 500).Ticks()},
      {"1:02:03:04.5", "g", TimeSpan(1, 2, 3, 4, 500).Ticks()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeSpan::ParseExact(c.text, c.format, Invariant()).Ticks(), c.ticks)
        << c.text << " " << c.format;
  }
  // "hh" demands two digits, so a single 2 is refused.
  EXPECT_THROW(TimeSpan::ParseExact("2:03:04", "hh\\:mm\\:ss", Invariant()), Base::FormatException);
  EXPECT_THROW(TimeSpan::ParseExact("02:03:04x", "hh\\:mm\\:ss", Invariant()),
               Base::FormatException);
  // "c" wants a point after the days; the colon form belongs to "g".
  EXPECT_THROW(TimeSpan::ParseExact("1:02:03:04", "c", Invariant()), Base::FormatException);
  EXPECT_THROW(TimeSpan::ParseExact("24", "hh", Invariant()), Base::OverflowException);
  EXPECT_THROW(TimeSpan::ParseExact("02", "hhh", Invariant()), Base::FormatException);
  EXPECT_THROW(TimeSpan::ParseExact("02:03", "hh:mm", Invariant()), Base::FormatException);
  // Parsing succeeds here; the error comes from the unknown format "q" given to ToString.
  EXPECT_THROW(TimeSpan::ParseExact("02", "hh", Invariant()).ToString("q", Invariant()),
               Base::FormatException);
  TimeSpan parsed;
  // A pattern may not name the same component twice, even if both values agree.
  EXPECT_FALSE(TimeSpan::TryParseExact("02 02", "hh' 'hh", Invariant(), parsed));
  EXPECT_FALSE(TimeSpan::TryParseExact("1", "x", Invariant(), parsed));
}

// Each of the three forms must keep every tick, including at both ends of the range.
TEST(TimeSpan, StandardFormsRoundTrip) {
  const TimeSpan spans[] = {TimeSpan::Zero(),        TimeSpan(1, 2, 3, 4, 5),
                            TimeSpan::FromTicks(-1), TimeSpan::FromTicks(1234567),
                            TimeSpan::MaxValue(),    TimeSpan::MinValue()};
  for (const CultureInfo* culture : {&Invariant(), &Russian()}) {
    for (const TimeSpan& span : spans) {
      for (const char* format : {"c", "g", "G"}) {
        const std::string text = span.ToString(format, *culture);
        EXPECT_EQ(TimeSpan::ParseExact(text, format, *culture), span) << text;
        // Parse gets no format and has to recognise the form from the text alone.
        EXPECT_EQ(TimeSpan::Parse(text, *culture), span) << text;
      }
    }
  }
}

}  // namespace
