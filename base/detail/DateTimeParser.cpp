#include "base/detail/DateTimeParser.h"

#include <array>
#include <string>

#include "base/Errors.h"
#include "base/detail/DateTimeCalendar.h"
#include "base/detail/DateTimeFormatter.h"
#include "base/detail/DateTimeText.h"
#include "base/detail/DateTimeZone.h"

namespace Base::detail {

namespace {

using Error = DateTimeParseError;

enum class Mark { NotSet, AM, PM };

// What the text gave; -1 where it gave nothing.
struct Fields {
  std::int64_t year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  std::int64_t dayOfWeek = -1;
  std::int64_t fraction = -1;  // ticks
  Mark mark = Mark::NotSet;
  bool hour12 = false;
  bool twoDigitYear = false;
  bool zoneUsed = false;
  bool zoneUtc = false;  // "Z"
  std::int64_t offset = 0;
};

constexpr std::int64_t kMaxOffset = 14 * TimeSpan::TicksPerHour;

// A field may appear twice in a pattern only with the same value.
bool SetOnce(std::int64_t& field, std::int64_t value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

bool MatchChar(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

bool MatchExact(std::string_view text, std::size_t& pos, std::string_view word) {
  if (word.empty() || text.substr(pos, word.size()) != word) return false;
  pos += word.size();
  return true;
}

// The index of the longest of the names (either list) found at pos, case-insensitively; -1 if
// none.
template <std::size_t N>
int MatchName(std::string_view text, std::size_t& pos, const std::array<std::string, N>& names,
              const std::array<std::string, N>* more) {
  int best = -1;
  std::size_t bestLength = 0;
  auto consider = [&](const std::array<std::string, N>& list) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t length = MatchIgnoreCase(text, pos, list[k]);
      if (length > bestLength) {
        bestLength = length;
        best = static_cast<int>(k);
      }
    }
  };
  consider(names);
  if (more != nullptr) consider(*more);
  pos += bestLength;
  return best;
}

bool MatchTimeMark(std::string_view text, std::size_t& pos, const DateTimeFormatInfo& info,
                   bool abbreviated, Mark& mark) {
  const std::string_view am =
      abbreviated ? FirstCodePoint(info.AMDesignator) : std::string_view(info.AMDesignator);
  const std::string_view pm =
      abbreviated ? FirstCodePoint(info.PMDesignator) : std::string_view(info.PMDesignator);
  if (std::size_t n = MatchIgnoreCase(text, pos, am); n > 0) {
    pos += n;
    mark = Mark::AM;
    return true;
  }
  if (std::size_t n = MatchIgnoreCase(text, pos, pm); n > 0) {
    pos += n;
    mark = Mark::PM;
    return true;
  }
  if (abbreviated) return false;
  // A culture without designators reads the mark as the empty one, as the runtime does.
  if (pm.empty()) {
    mark = Mark::PM;
    return true;
  }
  if (am.empty()) {
    mark = Mark::AM;
    return true;
  }
  return false;
}

// "z"/"zz": sign and one or two / exactly two hour digits; "zzz": sign, hours, optional ":",
// two minute digits.
bool ParseOffset(std::string_view text, std::size_t& pos, int length, std::int64_t& offset) {
  std::size_t p = pos;
  bool negative = false;
  if (MatchChar(text, p, '-'))
    negative = true;
  else if (!MatchChar(text, p, '+'))
    return false;
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  if (length <= 2) {
    if (!ReadDigits(text, p, length, 2, hours)) return false;
  } else {
    if (!ReadDigits(text, p, 1, 2, hours)) return false;
    MatchChar(text, p, ':');
    if (!ReadDigits(text, p, 2, 2, minutes)) return false;
  }
  if (minutes >= 60) return false;
  offset = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
  if (negative) offset = -offset;
  pos = p;
  return true;
}

bool SetOffset(Fields& f, std::int64_t offset, bool utc) {
  if (f.zoneUsed && f.offset != offset) return false;
  f.zoneUsed = true;
  f.offset = offset;
  f.zoneUtc = f.zoneUtc || utc;
  return true;
}

Error ParseFields(std::string_view text, std::string_view format, const DateTimeFormatInfo& info,
                  DateTimeStyles styles, Fields& f) {
  const bool innerWhite = HasFlag(styles, DateTimeStyles::AllowInnerWhite);
  std::size_t pos = 0;
  std::size_t i = 0;
  if (HasFlag(styles, DateTimeStyles::AllowLeadingWhite)) {
    pos = SkipWhiteSpace(text, 0);
    i = SkipWhiteSpace(format, 0);
  }
  while (i < format.size()) {
    if (innerWhite) pos = SkipWhiteSpace(text, pos);
    const char c = format[i];
    int n = RepeatCount(format, i);
    std::int64_t value = 0;
    bool ok = true;
    switch (c) {
      case 'y':
        if (n > 9) return Error::BadDateTime;
        if (n <= 2) f.twoDigitYear = true;
        ok = ReadDigits(text, pos, n, n == 1 ? 2 : n, value) && SetOnce(f.year, value);
        break;
      case 'M':
        if (n <= 2) {
          ok = ReadDigits(text, pos, n, 2, value) && SetOnce(f.month, value);
        } else {
          const int month = n == 3
                                ? MatchName(text, pos, info.AbbreviatedMonthNames,
                                            &info.AbbreviatedMonthGenitiveNames)
                                : MatchName(text, pos, info.MonthNames, &info.MonthGenitiveNames);
          ok = month >= 0 && SetOnce(f.month, month + 1);
        }
        break;
      case 'd':
        if (n <= 2) {
          ok = ReadDigits(text, pos, n, 2, value) && SetOnce(f.day, value);
        } else {
          const int day = n == 3 ? MatchName<7>(text, pos, info.AbbreviatedDayNames, nullptr)
                                 : MatchName<7>(text, pos, info.DayNames, nullptr);
          ok = day >= 0 && SetOnce(f.dayOfWeek, day);
        }
        break;
      case 'h':
      case 'H':
        ok = ReadDigits(text, pos, n < 2 ? 1 : 2, 2, value) && SetOnce(f.hour, value);
        if (c == 'h') f.hour12 = true;
        break;
      case 'm':
        ok = ReadDigits(text, pos, n < 2 ? 1 : 2, 2, value) && SetOnce(f.minute, value);
        break;
      case 's':
        ok = ReadDigits(text, pos, n < 2 ? 1 : 2, 2, value) && SetOnce(f.second, value);
        break;
      case 'f':
      case 'F': {
        if (n > 7) return Error::BadDateTime;
        int digits = 0;
        ok = ReadDigits(text, pos, c == 'f' ? n : 0, n, value, &digits) &&
             SetOnce(f.fraction, value * Pow10(7 - digits));
        break;
      }
      case 't': {
        Mark mark = Mark::NotSet;
        ok = MatchTimeMark(text, pos, info, n == 1, mark) &&
             (f.mark == Mark::NotSet || f.mark == mark);
        f.mark = mark;
        break;
      }
      case 'z':
        ok = ParseOffset(text, pos, n, value) && SetOffset(f, value, false);
        break;
      case 'K':
        n = 1;
        if (MatchChar(text, pos, 'Z'))
          ok = SetOffset(f, 0, true);
        else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
          ok = ParseOffset(text, pos, 3, value) && SetOffset(f, value, false);
        break;
      case ':':
        n = 1;
        ok = MatchChar(text, pos, ':') || MatchExact(text, pos, info.TimeSeparator);
        break;
      case '/':
        n = 1;
        ok = MatchChar(text, pos, '/') || MatchExact(text, pos, info.DateSeparator);
        break;
      case '\'':
      case '"': {
        std::string literal;
        try {
          n = static_cast<int>(ReadQuoted(format, i, literal) - i);
        } catch (const FormatException&) {
          return Error::BadFormat;
        }
        if (!literal.empty()) {
          const std::size_t length = MatchIgnoreCase(text, pos, literal);
          ok = length > 0;
          pos += length;
        }
        break;
      }
      case '%':
        n = 1;
        if (i + 1 >= format.size() || format[i + 1] == '%') return Error::BadFormat;
        break;
      case '\\':
        if (i + 1 >= format.size()) return Error::BadFormat;
        n = 2;
        ok = MatchChar(text, pos, format[i + 1]);
        break;
      case '.':
        n = 1;
        if (!MatchChar(text, pos, '.')) {
          // ".FFF" without the point in the text: the whole optional fraction is absent.
          ok = i + 1 < format.size() && format[i + 1] == 'F';
          if (ok) n = 1 + RepeatCount(format, i + 1);
        }
        break;
      default:
        n = 1;
        if (!(c == ' ' && innerWhite)) ok = MatchChar(text, pos, c);
        break;
    }
    if (!ok) return Error::BadDateTime;
    i += static_cast<std::size_t>(n);
  }
  if (HasFlag(styles, DateTimeStyles::AllowTrailingWhite)) pos = SkipWhiteSpace(text, pos);
  return pos == text.size() ? Error::None : Error::BadDateTime;
}

Error Finish(Fields& f, DateTimeStyles styles, DateTime& result) {
  if (f.twoDigitYear && f.year >= 0 && f.year < 100) f.year += f.year <= 49 ? 2000 : 1900;
  if (f.hour12) {
    if (f.mark == Mark::NotSet) f.mark = Mark::AM;
    if (f.hour > 12) return Error::BadDateTime;
    if (f.mark == Mark::AM)
      f.hour = f.hour == 12 ? 0 : f.hour;
    else
      f.hour = f.hour == 12 ? 12 : f.hour + 12;
  } else if ((f.mark == Mark::AM && f.hour >= 12) || (f.mark == Mark::PM && f.hour < 12)) {
    return Error::BadDateTime;
  }
  if (f.year == -1 || f.month == -1 || f.day == -1) {
    if (f.year == -1 && f.month == -1 && f.day == -1) {
      const DateTime now = DateTime::Now();
      f.year = now.Year();
      f.month = now.Month();
      f.day = now.Day();
    } else if (f.month == -1 && f.day == -1) {
      f.month = 1;
      f.day = 1;
    } else {
      if (f.year == -1) f.year = DateTime::Now().Year();
      if (f.month == -1) f.month = 1;
      if (f.day == -1) f.day = 1;
    }
  }
  for (std::int64_t* v : {&f.hour, &f.minute, &f.second, &f.fraction})
    if (*v == -1) *v = 0;
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > MonthLength(static_cast<int>(f.year), static_cast<int>(f.month)) || f.hour > 23 ||
      f.minute > 59 || f.second > 59)
    return Error::BadDateTime;
  const std::int64_t days =
      DaysFromDate(static_cast<int>(f.year), static_cast<int>(f.month), static_cast<int>(f.day));
  if (f.dayOfWeek != -1 && f.dayOfWeek != (days + 1) % 7) return Error::DayOfWeek;
  const std::int64_t ticks = days * TimeSpan::TicksPerDay +
                             (f.hour * 3600 + f.minute * 60 + f.second) * TimeSpan::TicksPerSecond +
                             f.fraction;

  if (f.zoneUsed && (f.offset < -kMaxOffset || f.offset > kMaxOffset)) return Error::BadDateTime;
  const bool adjustToUniversal = HasFlag(styles, DateTimeStyles::AdjustToUniversal);
  if (!f.zoneUsed) {
    if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
      if (!adjustToUniversal) {
        result = DateTime(ticks, DateTimeKind::Local);
        return Error::None;
      }
      f.offset = LocalOffsetAtLocal(ticks, false);
    } else if (HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
      if (adjustToUniversal) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return Error::None;
      }
      f.offset = 0;
    } else {
      result = DateTime(ticks, DateTimeKind::Unspecified);
      return Error::None;
    }
  }
  if (HasFlag(styles, DateTimeStyles::RoundtripKind) && f.zoneUtc) {
    result = DateTime(ticks, DateTimeKind::Utc);
    return Error::None;
  }
  const std::int64_t utc = ticks - f.offset;
  if (adjustToUniversal) {
    if (utc < 0 || utc > kMaxDateTimeTicks) return Error::UtcRange;
    result = DateTime(utc, DateTimeKind::Utc);
    return Error::None;
  }
  if (utc >= 0 && utc <= kMaxDateTimeTicks) {
    const std::int64_t local = utc + LocalOffsetAtUtc(utc);
    if (local < 0 || local > kMaxDateTimeTicks) return Error::UtcRange;
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return Error::None;
  }
  // The UTC instant is outside the calendar but its local time may not be.
  const std::int64_t local = utc + LocalOffsetAtLocal(ticks, false);
  if (local < 0 || local > kMaxDateTimeTicks) return Error::UtcRange;
  result = DateTime(local, DateTimeKind::Local);
  return Error::None;
}

// The pattern with two-digit day, month, hour, minute and second fields made one-digit, which
// read one or two digits: "dd.MM.yyyy" also reads "5.3.2024".
std::string Relaxed(std::string_view pattern) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      std::size_t end = pattern.find(c, i + 1);
      end = end == std::string_view::npos ? pattern.size() : end + 1;
      out.append(pattern.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == '\\' && i + 1 < pattern.size()) {
      out.append(pattern.substr(i, 2));
      i += 2;
      continue;
    }
    const int n = RepeatCount(pattern, i);
    const bool shorten =
        n == 2 && (c == 'd' || c == 'M' || c == 'H' || c == 'h' || c == 'm' || c == 's');
    out.append(shorten ? 1 : static_cast<std::size_t>(n), c);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace

void ValidateDateTimeStyles(DateTimeStyles styles) {
  constexpr unsigned kDefined = 1 | 2 | 4 | 16 | 32 | 64 | 128;
  if ((static_cast<unsigned>(styles) & ~kDefined) != 0)
    throw ArgumentException("An undefined DateTimeStyles value is being used.", "style");
  if (HasFlag(styles, DateTimeStyles::AssumeLocal) &&
      HasFlag(styles, DateTimeStyles::AssumeUniversal))
    throw ArgumentException(
        "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.",
        "style");
  if (HasFlag(styles, DateTimeStyles::RoundtripKind) &&
      (HasFlag(styles, DateTimeStyles::AssumeLocal) ||
       HasFlag(styles, DateTimeStyles::AssumeUniversal) ||
       HasFlag(styles, DateTimeStyles::AdjustToUniversal)))
    throw ArgumentException(
        "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, "
        "AssumeUniversal or AdjustToUniversal.",
        "style");
}

DateTimeParseError ParseDateTimeExact(std::string_view text, std::string_view format,
                                      const CultureInfo& culture, DateTimeStyles styles,
                                      DateTime& result) {
  if (format.empty()) return Error::BadFormat;
  if (text.empty()) return Error::BadDateTime;
  const DateTimeFormatInfo* info = &culture.DateTimeFormat();
  Fields fields;
  std::string pattern;
  if (format.size() == 1) {
    const char letter = format[0];
    pattern = StandardDateTimePattern(letter, culture);
    if (pattern.empty()) return Error::BadFormat;
    if (letter == 'o' || letter == 'O' || letter == 'r' || letter == 'R' || letter == 's' ||
        letter == 'u')
      info = &CultureInfo::InvariantCulture().DateTimeFormat();
    if (letter == 'U') {
      // "U" prints UTC, so it reads UTC.
      fields.zoneUsed = true;
      styles = styles | DateTimeStyles::AdjustToUniversal;
    }
    format = pattern;
  }
  const Error error = ParseFields(text, format, *info, styles, fields);
  return error != Error::None ? error : Finish(fields, styles, result);
}

DateTimeParseError ParseDateTimeAny(std::string_view text, const CultureInfo& culture,
                                    DateTimeStyles styles, DateTime& result) {
  if (SkipWhiteSpace(text, 0) == text.size()) return Error::BadDateTime;
  static constexpr std::string_view kIsoForms[] = {
      "yyyy'-'M'-'d'T'H':'m':'s.FFFFFFFK",
      "yyyy'-'M'-'d'T'H':'mK",
      "yyyy'-'M'-'d H':'m':'s.FFFFFFFK",
      "yyyy'-'M'-'d H':'mK",
      "yyyy'-'M'-'d",
  };
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  const std::string date = Relaxed(info.ShortDatePattern);
  const std::string cultureForms[] = {
      date + " " + Relaxed(info.LongTimePattern),
      date + " " + Relaxed(info.ShortTimePattern),
      date + " H:m:s.FFFFFFF",
      date + " H:m",
      date,
  };
  styles = styles | DateTimeStyles::AllowWhiteSpaces;
  Error worst = Error::BadDateTime;
  auto attempt = [&](std::string_view form) {
    Fields fields;
    Error error = ParseFields(text, form, info, styles, fields);
    if (error == Error::None) error = Finish(fields, styles, result);
    if (error == Error::UtcRange || error == Error::DayOfWeek) worst = error;
    return error == Error::None;
  };
  for (std::string_view form : kIsoForms)
    if (attempt(form)) return Error::None;
  for (const std::string& form : cultureForms)
    if (attempt(form)) return Error::None;
  return worst;
}

}  // namespace Base::detail
