#pragma once
// Conversions between Unix time stamps (seconds or milliseconds since 1970-01-01 00:00:00 UTC) and
// date-times, the current Unix time in several units, countdowns and a log-friendly time text.
// Differences between date-times are taken on their clock values alone: the kind is ignored, so a
// local time counts as if it were UTC. "Now" comes from Base::Clock (injectable in tests).

#include <cstdint>

#include "base/DateTime.h"

namespace Quarn {

struct TimeUtil {
  static constexpr std::int32_t DaysToSeconds = 86400;
  static constexpr std::int32_t HoursToMilliseconds = 3600000;
  static constexpr std::int32_t HoursToSeconds = 3600;
  static constexpr std::int32_t HoursToMinutes = 60;
  static constexpr std::int32_t MinutesToSeconds = 60;
  static constexpr std::int32_t MinutesToMilliSeconds = 60000;
  static constexpr std::int32_t SecondsInHour = 3600;
  static constexpr std::int32_t SecondsInDays = 86400;
  static constexpr std::int32_t SecondsToMilliseconds = 1000;

  // 1970-01-01 00:00:00, UTC.
  static Base::DateTime UnixEpoch();

  // Shared values nothing in the app writes: they read 0 and false.
  static double RealtimeSinceStartup() { return 0.0; }
  static bool IsEditorPaused() { return false; }

  // Truncates towards zero: -1500 gives -1.
  static std::int64_t MillisecondsToSeconds(std::int64_t milliseconds);
  static double SecondsToHours(double seconds);
  static double SecondsToDays(double seconds);

  // Whole units from the epoch to now (UTC), fractions cut off.
  static std::int64_t UnixNowSeconds();
  static std::int64_t UnixNowMilliseconds();
  static std::int64_t UnixNowMinutes();
  static std::int64_t UnixNowHours();

  // UnixEpoch plus the stamp, kind UTC. A stamp beyond the calendar (years 1 to 9999) is a
  // Base::ArgumentOutOfRangeException.
  static Base::DateTime DateTimeFromUnixTimeStampMillis(std::int64_t milliseconds);
  static Base::DateTime DateTimeFromUnixTimeStampSeconds(std::int64_t seconds);
  // Floor of the seconds / milliseconds from the epoch: 1969-12-31 23:59:59.5 gives -1.
  static std::int64_t ToUnix(const Base::DateTime& dateTime);
  static std::int64_t ToUnixInMs(const Base::DateTime& dateTime);

  // Seconds from now to the moment; negative once it has passed.
  static float GetSecondsToWait(std::int64_t unixSeconds);
  static float GetSecondsToWait(const Base::DateTime& utcTime);

  // A duration in milliseconds (not a time stamp), in 64-bit arithmetic.
  static std::int64_t DaysHoursMinutesToUnixTime(std::int32_t days, std::int32_t hours,
                                                 std::int32_t minutes);
  // True once 24 hours or more have passed since the date-time (exactly 24 hours counts).
  static bool IsPassedMoreThan24Hours(const Base::DateTime& dateTime);
  // "HH:mm:ss.fff" with the current culture's time separator.
  static std::string ToLongTimeWithMs(const Base::DateTime& dateTime);
};

}  // namespace Quarn
