#include "base/detail/DateTimeFormatter.h"

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/detail/DateTimeCalendar.h"
#include "base/detail/DateTimeText.h"

namespace Base::detail {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// Whether a "MMM"/"MMMM" at format[index] takes the genitive name: a "d" or "dd" (a day number,
// not a day name) somewhere before or after it. The scan ignores quoting, as the runtime's does.
bool UseGenitive(std::string_view format, std::size_t index, int length) {
  std::ptrdiff_t i = static_cast<std::ptrdiff_t>(index) - 1;
  while (i >= 0 && format[static_cast<std::size_t>(i)] != 'd') --i;
  if (i >= 0) {
    int repeat = 0;
    while (--i >= 0 && format[static_cast<std::size_t>(i)] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  std::size_t j = index + static_cast<std::size_t>(length);
  while (j < format.size() && format[j] != 'd') ++j;
  if (j < format.size()) {
    int repeat = 0;
    while (++j < format.size() && format[j] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  return false;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int length) {
  out += offsetTicks < 0 ? '-' : '+';
  const std::int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
  const std::int64_t hours = magnitude / TimeSpan::TicksPerHour;
  AppendPadded(out, hours, length == 1 ? 1 : 2);
  if (length >= 3) {
    out += ':';
    AppendPadded(out, magnitude / TimeSpan::TicksPerMinute % 60, 2);
  }
}

std::string FormatCustom(const DateTime& value, std::string_view format,
                         const DateTimeFormatInfo& info) {
  const std::int64_t ticks = value.Ticks();
  const CivilDate date = DateFromDays(ticks / TimeSpan::TicksPerDay);
  const int hour = static_cast<int>(ticks / TimeSpan::TicksPerHour % 24);
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int n = 1;
    switch (c) {
      case 'h':
        n = RepeatCount(format, i);
        AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n > 2 ? 2 : n);
        break;
      case 'H':
        n = RepeatCount(format, i);
        AppendPadded(out, hour, n > 2 ? 2 : n);
        break;
      case 'm':
        n = RepeatCount(format, i);
        AppendPadded(out, ticks / TimeSpan::TicksPerMinute % 60, n > 2 ? 2 : n);
        break;
      case 's':
        n = RepeatCount(format, i);
        AppendPadded(out, ticks / TimeSpan::TicksPerSecond % 60, n > 2 ? 2 : n);
        break;
      case 'f':
      case 'F': {
        n = RepeatCount(format, i);
        if (n > 7) throw FormatException(kBadFormat);
        const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond / Pow10(7 - n);
        if (c == 'f') {
          AppendPadded(out, fraction, n);
        } else if (!AppendTrimmedFraction(out, fraction, n) && !out.empty() && out.back() == '.') {
          out.pop_back();  // "ss.FFF" of a whole second prints no dangling point
        }
        break;
      }
      case 't': {
        n = RepeatCount(format, i);
        const std::string& designator = hour < 12 ? info.AMDesignator : info.PMDesignator;
        if (n == 1)
          out += FirstCodePoint(designator);
        else
          out += designator;
        break;
      }
      case 'd':
        n = RepeatCount(format, i);
        if (n <= 2)
          AppendPadded(out, date.day, n);
        else if (n == 3)
          out += info.AbbreviatedDayNames[static_cast<std::size_t>(value.DayOfWeek())];
        else
          out += info.DayNames[static_cast<std::size_t>(value.DayOfWeek())];
        break;
      case 'M': {
        n = RepeatCount(format, i);
        const auto month = static_cast<std::size_t>(date.month - 1);
        if (n <= 2) {
          AppendPadded(out, date.month, n);
        } else {
          const bool genitive = UseGenitive(format, i, n);
          if (n == 3)
            out += genitive ? info.AbbreviatedMonthGenitiveNames[month]
                            : info.AbbreviatedMonthNames[month];
          else
            out += genitive ? info.MonthGenitiveNames[month] : info.MonthNames[month];
        }
        break;
      }
      case 'y':
        n = RepeatCount(format, i);
        AppendPadded(out, n <= 2 ? date.year % 100 : date.year, n);
        break;
      case 'z':
        n = RepeatCount(format, i);
        AppendOffset(out, value.UtcOffset().Ticks(), n);
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
          AppendOffset(out, value.UtcOffset().Ticks(), 3);
        break;
      case ':':
        out += info.TimeSeparator;
        break;
      case '/':
        out += info.DateSeparator;
        break;
      case '\'':
      case '"':
        n = static_cast<int>(ReadQuoted(format, i, out) - i);
        break;
      case '%':
        // "%d": the next letter alone, so that a one-letter custom pattern is possible.
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(kBadFormat);
        break;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException(kBadFormat);
        out += format[i + 1];
        n = 2;
        break;
      default:
        out += c;
        break;
    }
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// "o": fixed digits whatever the culture.
std::string FormatRoundTrip(const DateTime& value) {
  const std::int64_t ticks = value.Ticks();
  const CivilDate date = DateFromDays(ticks / TimeSpan::TicksPerDay);
  std::string out;
  out.reserve(33);
  AppendPadded(out, date.year, 4);
  out += '-';
  AppendPadded(out, date.month, 2);
  out += '-';
  AppendPadded(out, date.day, 2);
  out += 'T';
  AppendPadded(out, ticks / TimeSpan::TicksPerHour % 24, 2);
  out += ':';
  AppendPadded(out, ticks / TimeSpan::TicksPerMinute % 60, 2);
  out += ':';
  AppendPadded(out, ticks / TimeSpan::TicksPerSecond % 60, 2);
  out += '.';
  AppendPadded(out, ticks % TimeSpan::TicksPerSecond, 7);
  if (value.Kind() == DateTimeKind::Utc)
    out += 'Z';
  else if (value.Kind() == DateTimeKind::Local)
    AppendOffset(out, value.UtcOffset().Ticks(), 3);
  return out;
}

}  // namespace

std::string StandardDateTimePattern(char letter, const CultureInfo& culture) {
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  switch (letter) {
    case 'd':
      return info.ShortDatePattern;
    case 'D':
      return info.LongDatePattern;
    case 'f':
      return info.LongDatePattern + " " + info.ShortTimePattern;
    case 'F':
    case 'U':
      return info.FullDateTimePattern;
    case 'g':
      return info.ShortDatePattern + " " + info.ShortTimePattern;
    case 'G':
      return info.ShortDatePattern + " " + info.LongTimePattern;
    case 'm':
    case 'M':
      return info.MonthDayPattern;
    case 't':
      return info.ShortTimePattern;
    case 'T':
      return info.LongTimePattern;
    case 'y':
    case 'Y':
      return info.YearMonthPattern;
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default:
      return {};
  }
}

std::string FormatDateTime(const DateTime& value, std::string_view format,
                           const CultureInfo& culture) {
  if (format.empty()) format = "G";
  if (format.size() > 1) return FormatCustom(value, format, culture.DateTimeFormat());
  const char letter = format[0];
  if (letter == 'o' || letter == 'O') return FormatRoundTrip(value);
  const std::string pattern = StandardDateTimePattern(letter, culture);
  if (pattern.empty()) throw FormatException(kBadFormat);
  switch (letter) {
    case 'r':
    case 'R':
    case 's':
    case 'u':
      // Fixed forms: invariant names and separators. The value is not converted to UTC.
      return FormatCustom(value, pattern, CultureInfo::InvariantCulture().DateTimeFormat());
    case 'U':
      return FormatCustom(value.ToUniversalTime(), pattern, culture.DateTimeFormat());
    default:
      return FormatCustom(value, pattern, culture.DateTimeFormat());
  }
}

}  // namespace Base::detail
