/*
 * Converts by counting ticks from the Unix epoch: TicksSinceEpoch turns a date-time into such an
 * offset, and EpochPlus turns a stamp back into a date-time. The current-time getters divide that
 * offset by the ticks of their unit and truncate, while ToUnix and ToUnixInMs go through
 * FloorDivide, which matters for moments before 1970.
 */
#include "framework/core/utilities/TimeUtil.h"

#include <limits>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/TimeSpan.h"

namespace Quarn {

namespace {

std::int64_t EpochTicks() { return Base::DateTime::UnixEpoch().Ticks(); }

// Ticks from the epoch to the date-time, on clock values alone.
std::int64_t TicksSinceEpoch(const Base::DateTime& dateTime) {
  return dateTime.Ticks() - EpochTicks();
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  // Integer division truncates towards zero, so an inexact negative quotient is one too high: -15
  // / 10 gives -1 and is lowered to -2, while -20 / 10 stays -2. This relies on a positive
  // divisor.
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

std::int64_t NowTicksSinceEpoch() { return TicksSinceEpoch(Base::DateTime::UtcNow()); }

Base::DateTime EpochPlus(std::int64_t amount, std::int64_t ticksPerUnit) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Checked before multiplying, because signed 64-bit overflow is undefined behaviour. The bound
  // protects only the product; AddTicks still receives amounts that may lie outside the calendar.
  if (amount > kMax / ticksPerUnit || amount < -(kMax / ticksPerUnit)) {
    throw Base::ArgumentOutOfRangeException(
        "value", "The added or subtracted value results in an un-representable DateTime.");
  }
  return Base::DateTime::UnixEpoch().AddTicks(amount * ticksPerUnit);
}

}  // namespace

Base::DateTime TimeUtil::UnixEpoch() { return Base::DateTime::UnixEpoch(); }

std::int64_t TimeUtil::MillisecondsToSeconds(std::int64_t milliseconds) {
  return milliseconds / 1000;
}

double TimeUtil::SecondsToHours(double seconds) { return seconds / 3600.0; }

double TimeUtil::SecondsToDays(double seconds) { return seconds / 3600.0 / 24.0; }

std::int64_t TimeUtil::UnixNowSeconds() {
  return NowTicksSinceEpoch() / Base::TimeSpan::TicksPerSecond;
}

std::int64_t TimeUtil::UnixNowMilliseconds() {
  return NowTicksSinceEpoch() / Base::TimeSpan::TicksPerMillisecond;
}

std::int64_t TimeUtil::UnixNowMinutes() {
  return NowTicksSinceEpoch() / Base::TimeSpan::TicksPerMinute;
}

std::int64_t TimeUtil::UnixNowHours() {
  return NowTicksSinceEpoch() / Base::TimeSpan::TicksPerHour;
}

Base::DateTime TimeUtil::DateTimeFromUnixTimeStampMillis(std::int64_t milliseconds) {
  return EpochPlus(milliseconds, Base::TimeSpan::TicksPerMillisecond);
}

Base::DateTime TimeUtil::DateTimeFromUnixTimeStampSeconds(std::int64_t seconds) {
  return EpochPlus(seconds, Base::TimeSpan::TicksPerSecond);
}

std::int64_t TimeUtil::ToUnix(const Base::DateTime& dateTime) {
  return FloorDivide(TicksSinceEpoch(dateTime), Base::TimeSpan::TicksPerSecond);
}

std::int64_t TimeUtil::ToUnixInMs(const Base::DateTime& dateTime) {
  return FloorDivide(TicksSinceEpoch(dateTime), Base::TimeSpan::TicksPerMillisecond);
}

float TimeUtil::GetSecondsToWait(std::int64_t unixSeconds) {
  // Floating-point division keeps the fraction of the current second: a stamp of 100 at 98.75
  // gives 1.25. The subtraction stays in double because a float near present-day stamps resolves
  // only steps of 128 seconds.
  const double now = static_cast<double>(NowTicksSinceEpoch()) /
                     static_cast<double>(Base::TimeSpan::TicksPerSecond);
  return static_cast<float>(static_cast<double>(unixSeconds) - now);
}

float TimeUtil::GetSecondsToWait(const Base::DateTime& utcTime) {
  return static_cast<float>((utcTime - Base::DateTime::UtcNow()).TotalSeconds());
}

std::int64_t TimeUtil::DaysHoursMinutesToUnixTime(std::int32_t days, std::int32_t hours,
                                                  std::int32_t minutes) {
  // Widened before multiplying, since 30 days are already 2,592,000,000 ms, beyond 32 bits. One
  // day, 2 hours and 3 minutes give 93,780 s, so 93,780,000.
  return (std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60) *
         1000;
}

bool TimeUtil::IsPassedMoreThan24Hours(const Base::DateTime& dateTime) {
  // A date-time in the future gives a negative difference and so false.
  return Base::DateTime::UtcNow().Ticks() - dateTime.Ticks() >= Base::TimeSpan::TicksPerDay;
}

std::string TimeUtil::ToLongTimeWithMs(const Base::DateTime& dateTime) {
  return dateTime.ToString("HH:mm:ss.fff", Base::CultureInfo::CurrentCulture());
}

}  // namespace Quarn
