#pragma once
// Proleptic Gregorian calendar arithmetic on day numbers counted from 0001-01-01 (day 0).

#include <cstdint>

namespace Base::detail {

inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01
inline constexpr std::int64_t kMaxDateTimeTicks =
    3155378975999999999;  // 9999-12-31 23:59:59.9999999

inline constexpr int kDaysToMonth365[13] = {0,   31,  59,  90,  120, 151, 181,
                                            212, 243, 273, 304, 334, 365};
inline constexpr int kDaysToMonth366[13] = {0,   31,  60,  91,  121, 152, 182,
                                            213, 244, 274, 305, 335, 366};

// Division rounding toward negative infinity (ticks before an epoch count down to it).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int MonthLength(int year, int month) {
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

// Day number of a valid date (year 1…9999, month 1…12, day within the month).
constexpr std::int64_t DaysFromDate(int year, int month, int day) {
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

struct CivilDate {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// The date of a day number 0…3652058.
constexpr CivilDate DateFromDays(std::int64_t dayNumber) {
  int n = static_cast<int>(dayNumber);
  const int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  const int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  int month = (n >> 5) + 1;
  while (n >= days[month]) ++month;
  return CivilDate{year, month, n - days[month - 1] + 1, n + 1};
}

}  // namespace Base::detail
