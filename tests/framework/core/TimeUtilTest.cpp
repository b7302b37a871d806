/*
 * Checks the conversions between calendar times and Unix stamps, the range errors at the far ends,
 * and the helpers that read the current time. The latter run under a clock override, so "now" is
 * one fixed instant and the expected values are exact. The last test swaps the current culture for
 * the whole process and puts it back by hand.
 */
#include "framework/core/utilities/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Clock.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/TimeSpan.h"

namespace Quarn {
namespace {

using Base::DateTime;
using Base::DateTimeKind;

TEST(TimeUtil, UnixConversions) {
  struct Case {
    DateTime time;
    std::int64_t seconds;
    std::int64_t milliseconds;
  };
  // Seconds round down, not towards zero: half a second before the epoch is -500 ms but second -1,
  // while 999 ms after it is still second 0.
  const std::vector<Case> cases = {
      {DateTime(1970, 1, 1, 0, 0, 0, 999, DateTimeKind::Utc), 0, 999},
      {DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), -1, -500},
      {DateTime(2024, 3, 5, 14, 7, 9, 250, DateTimeKind::Utc), 1709647629, 1709647629250},
      // The kind is ignored: a local time counts as if it were UTC.
      {DateTime(2024, 3, 5, 14, 7, 9, 250, DateTimeKind::Local), 1709647629, 1709647629250},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::ToUnix(c.time), c.seconds) << c.seconds;
    EXPECT_EQ(TimeUtil::ToUnixInMs(c.time), c.milliseconds) << c.seconds;
  }
  EXPECT_EQ(TimeUtil::DateTimeFromUnixTimeStampSeconds(0), TimeUtil::UnixEpoch());
  EXPECT_EQ(TimeUtil::DateTimeFromUnixTimeStampSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeUtil::ToUnixInMs(TimeUtil::DateTimeFromUnixTimeStampMillis(250)), 250);
  // The milliseconds survive the way back: -1500 is one and a half seconds before midnight, so the
  // fraction is 500 and the second 58.
  EXPECT_EQ(TimeUtil::DateTimeFromUnixTimeStampMillis(-1500),
            DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc));
  // This division cuts towards zero, so -1500 gives -1; rounding down as ToUnix does would give
  // -2.
  EXPECT_EQ(TimeUtil::MillisecondsToSeconds(-1500), -1);
  EXPECT_EQ(TimeUtil::MillisecondsToSeconds(1999), 1);
  EXPECT_DOUBLE_EQ(TimeUtil::SecondsToHours(5400), 1.5);
  EXPECT_DOUBLE_EQ(TimeUtil::SecondsToDays(129600), 1.5);
}

TEST(TimeUtil, StampsBeyondTheCalendarAreRangeErrors) {
  EXPECT_THROW(TimeUtil::DateTimeFromUnixTimeStampSeconds(INT64_MAX),
               Base::ArgumentOutOfRangeException);
  EXPECT_THROW(TimeUtil::DateTimeFromUnixTimeStampMillis(INT64_MIN),
               Base::ArgumentOutOfRangeException);
  // This stamp fits 64 bits with ease, even in milliseconds, but lies beyond the year 11000. The
  // error must therefore come from the calendar's limit and not just from an arithmetic overflow,
  // as the two extreme values might suggest.
  EXPECT_THROW(TimeUtil::DateTimeFromUnixTimeStampSeconds(300'000'000'000LL),
               Base::ArgumentOutOfRangeException);
}

TEST(TimeUtil, NowCountdownsAndDurations) {
  // Holds the clock half a second past noon for the rest of the test. The fraction shows which
  // helpers drop it and which keep it.
  Base::ClockOverride clock(DateTime(2024, 3, 5, 12, 0, 0, 500, DateTimeKind::Utc));
  EXPECT_EQ(TimeUtil::UnixNowSeconds(), 1709640000);
  EXPECT_EQ(TimeUtil::UnixNowMilliseconds(), 1709640000500);
  EXPECT_EQ(TimeUtil::UnixNowMinutes(), 1709640000 / 60);
  EXPECT_EQ(TimeUtil::UnixNowHours(), 1709640000 / 3600);

  // The wait is measured from the exact time, 10 - 0.5 = 9.5 seconds, and a moment already past
  // gives a negative wait instead of zero. The braces fix the argument's type, as the function
  // also takes a DateTime.
  EXPECT_FLOAT_EQ(TimeUtil::GetSecondsToWait(std::int64_t{1709640010}), 9.5f);
  EXPECT_FLOAT_EQ(TimeUtil::GetSecondsToWait(std::int64_t{1709639990}), -10.5f);
  EXPECT_FLOAT_EQ(TimeUtil::GetSecondsToWait(DateTime(2024, 3, 5, 12, 1, 0, DateTimeKind::Utc)),
                  59.5f);

  // The result is a length in milliseconds, not a point in time. Thirty days are 2592000000 ms,
  // more than 32 bits can hold with a sign, so the product has to be computed in 64 bits.
  EXPECT_EQ(TimeUtil::DaysHoursMinutesToUnixTime(30, 0, 0), 30LL * 86400 * 1000);
  EXPECT_EQ(TimeUtil::DaysHoursMinutesToUnixTime(0, 1, 30), 5400000);

  const DateTime now = DateTime::UtcNow();
  // Exactly 24 hours already count as passed. The check works to the instant because the clock
  // stands still between reading "now" and the call.
  EXPECT_TRUE(TimeUtil::IsPassedMoreThan24Hours(now - Base::TimeSpan::FromHours(24)));
  EXPECT_FALSE(TimeUtil::IsPassedMoreThan24Hours(now - Base::TimeSpan::FromHours(23.9)));
  EXPECT_FALSE(TimeUtil::IsPassedMoreThan24Hours(now + Base::TimeSpan::FromHours(30)));
}

TEST(TimeUtil, LongTimeWithMillisecondsUsesTheCultureTimeSeparator) {
  const DateTime time(2024, 3, 5, 21, 7, 9, 45);
  // The separator depends on the culture the tests run under, so the expected text is built with
  // that same culture.
  EXPECT_EQ(TimeUtil::ToLongTimeWithMs(time),
            time.ToString("HH:mm:ss.fff", Base::CultureInfo::CurrentCulture()));
  const Base::CultureInfo& previous = Base::CultureInfo::CurrentCulture();
  // With the invariant culture the text can be written out: colons, and 45 ms padded to three
  // digits. The earlier culture must be put back, or later tests in the process would format
  // differently.
  Base::CultureInfo::SetCurrentCulture(Base::CultureInfo::InvariantCulture());
  EXPECT_EQ(TimeUtil::ToLongTimeWithMs(time), "21:07:09.045");
  Base::CultureInfo::SetCurrentCulture(previous);
  EXPECT_EQ(TimeUtil::RealtimeSinceStartup(), 0.0);
  EXPECT_FALSE(TimeUtil::IsEditorPaused());
}

}  // namespace
}  // namespace Quarn
