/*
 * Implements a duration stored as one signed 64-bit count of ticks, ten million to the second.
 * Values enter from integer components, scaled doubles or text, and integer arithmetic on two
 * spans is overflow-checked. For output the count is split into a sign and positive components,
 * which either a one-letter standard format or a custom pattern then lays out. The parsers report
 * a ParseError code and hand back ticks, so the throwing methods and their Try forms share one
 * code path and differ only in what they do with the code at the end.
 */
#include "base/TimeSpan.h"

#include <cmath>

#include "base/Errors.h"
#include "base/detail/DateTimeText.h"

namespace Base {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kNaN = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr const char* kBadTimeSpanFormat = "Input string was not in a correct format.";
constexpr std::int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;  // 10675199
// Both millisecond limits are truncated toward zero, so a value within them can be multiplied back
// to ticks without overflow.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// 2^63 as a double: the first value past the range.
constexpr double kTwo63 = 9223372036854775808.0;

// Drops any part of a tick: 1.9 becomes 1 and -1.9 becomes -1. Callers that want rounding must
// round first.
TimeSpan FromDoubleTicks(double ticks) {
  // This has to come before the cast, because converting a double outside the int64 range is
  // undefined behavior. The limits are not symmetric: -2^63 is a valid count, while 2^63 is one
  // too many.
  if (std::isnan(ticks) || ticks >= kTwo63 || ticks < -kTwo63) {
    // The runtime maps exactly 2^63 (long.MaxValue as a double) to MaxValue.
    if (ticks == kTwo63) return TimeSpan::MaxValue();
    // NaN ends here too, since it does not equal kTwo63. It can arise from a zero span divided by
    // 0.0.
    throw OverflowException(kTooLong);
  }
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Scales a value in some unit to ticks. NaN is refused here as a bad argument, before
// FromDoubleTicks would report it as an overflow. Infinity passes this test and overflows there.
TimeSpan Interval(double value, std::int64_t scale) {
  if (std::isnan(value)) throw ArgumentException(kNaN);
  return FromDoubleTicks(value * static_cast<double>(scale));
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // The builtin returns true when the exact sum does not fit, so signed overflow, which is
  // undefined in C++, never takes place.
  if (__builtin_add_overflow(a, b, &sum)) throw OverflowException(kTooLong);
  return sum;
}

std::int64_t CheckedSub(std::int64_t a, std::int64_t b) {
  std::int64_t diff = 0;
  if (__builtin_sub_overflow(a, b, &diff)) throw OverflowException(kTooLong);
  return diff;
}

// ---- formatting -------------------------------------------------------------------------------

struct Parts {
  // The sign lives only here; the other fields hold magnitudes, so formatting code has to write
  // the minus itself.
  bool negative;
  std::int64_t days;
  int hours, minutes, seconds;
  std::int64_t fraction;  // ticks within the second
};

// Breaks ticks into days and a time of day. Minus one and a half days gives negative = true, days
// = 1, hours = 12.
Parts Split(std::int64_t ticks) {
  std::int64_t days = ticks / TimeSpan::TicksPerDay;
  std::int64_t time = ticks % TimeSpan::TicksPerDay;
  // Negating after the division keeps INT64_MIN valid: its quotient and remainder are small enough
  // to negate, whereas the count itself has no positive counterpart.
  if (ticks < 0) {
    days = -days;
    time = -time;
  }
  return Parts{ticks < 0,
               days,
               static_cast<int>(time / TimeSpan::TicksPerHour),
               static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
               static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
               time % TimeSpan::TicksPerSecond};
}

// For 1 day, 2 hours, 3 minutes and 4.5 seconds, 'c' gives "1.02:03:04.5000000" and 'G' with a
// comma separator gives "1:02:03:04,5000000". Kind 'c' ignores decimalSeparator, which keeps its
// text the same in every culture. Any kind other than 'c' and 'g' takes the 'G' branches, so
// callers must choose the letter beforehand.
std::string FormatStandard(std::int64_t ticks, char kind, const std::string& decimalSeparator) {
  const Parts p = Split(ticks);
  std::string out;
  if (p.negative) out += '-';
  if (kind == 'c') {
    if (p.days != 0) {
      detail::AppendPadded(out, p.days, 1);
      out += '.';
    }
    detail::AppendPadded(out, p.hours, 2);
  } else if (kind == 'g') {
    if (p.days != 0) {
      detail::AppendPadded(out, p.days, 1);
      out += ':';
    }
    detail::AppendPadded(out, p.hours, 1);
  } else {
    // The long form shows the days even when they are 0, and below it also keeps a zero fraction.
    detail::AppendPadded(out, p.days, 1);
    out += ':';
    detail::AppendPadded(out, p.hours, 2);
  }
  out += ':';
  detail::AppendPadded(out, p.minutes, 2);
  out += ':';
  detail::AppendPadded(out, p.seconds, 2);
  if (kind == 'c') {
    if (p.fraction != 0) {
      out += '.';
      detail::AppendPadded(out, p.fraction, 7);
    }
  } else if (kind == 'g') {
    if (p.fraction != 0) {
      out += decimalSeparator;
      detail::AppendTrimmedFraction(out, p.fraction, 7);
    }
  } else {
    out += decimalSeparator;
    detail::AppendPadded(out, p.fraction, 7);
  }
  return out;
}

// Walks the pattern, with n as the number of pattern characters used up by each step. The sign is
// not written, so one hour and minus one hour give the same text. Separators must be quoted or
// escaped: a bare ':' reaches the default case and throws.
std::string FormatCustom(std::int64_t ticks, std::string_view format) {
  const Parts p = Split(ticks);
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int n = 1;
    switch (c) {
      case 'h':
      case 'm':
      case 's':
        n = detail::RepeatCount(format, i);
        if (n > 2) throw FormatException(kBadTimeSpanFormat);
        detail::AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, n);
        break;
      case 'd':
        n = detail::RepeatCount(format, i);
        if (n > 8) throw FormatException(kBadTimeSpanFormat);
        detail::AppendPadded(out, p.days, n);
        break;
      case 'f':
      case 'F': {
        n = detail::RepeatCount(format, i);
        if (n > 7) throw FormatException(kBadTimeSpanFormat);
        // Keeps the first n of seven digits without rounding. With "fff", 1234567 ticks become
        // 1234567 / 10^4 = 123.
        const std::int64_t fraction = p.fraction / detail::Pow10(7 - n);
        if (c == 'f')
          detail::AppendPadded(out, fraction, n);
        else
          detail::AppendTrimmedFraction(out, fraction, n);
        break;
      }
      case '\'':
      case '"':
        // ReadQuoted appends the literal to out and returns the position after it, so the
        // difference is the length of the quoted part.
        n = static_cast<int>(detail::ReadQuoted(format, i, out) - i);
        break;
      case '%':
        // "%h": the next letter alone, so that a one-letter custom pattern is possible.
        if (i + 1 >= format.size() || format[i + 1] == '%')
          throw FormatException(kBadTimeSpanFormat);
        // n is still 1, so only the '%' is skipped and the next round handles the letter.
        break;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException(kBadTimeSpanFormat);
        out += format[i + 1];
        n = 2;
        break;
      default:
        throw FormatException(kBadTimeSpanFormat);
    }
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// ---- parsing ----------------------------------------------------------------------------------

enum class ParseError { None, Format, Overflow, BadPattern };

// Adds up validated components; Overflow when the total leaves the range.
ParseError Total(bool negative, std::int64_t days, std::int64_t hours, std::int64_t minutes,
                 std::int64_t seconds, std::int64_t fraction, std::int64_t& ticks) {
  // Values too large for their place count as overflow, not bad format, so an hour of 24 gives
  // Overflow. The day limit also keeps the unsigned sum below from wrapping.
  if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) return ParseError::Overflow;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TimeSpan::TicksPerDay +
                                  static_cast<std::uint64_t>(hours) * TimeSpan::TicksPerHour +
                                  static_cast<std::uint64_t>(minutes) * TimeSpan::TicksPerMinute +
                                  static_cast<std::uint64_t>(seconds) * TimeSpan::TicksPerSecond +
                                  static_cast<std::uint64_t>(fraction);
  // The negative side reaches one tick further, which lets the text of the smallest TimeSpan be
  // parsed.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  if (magnitude > limit) return ParseError::Overflow;
  // Negating while still unsigned is well defined even for 2^63, which then converts to INT64_MIN.
  // On an error return ticks is left untouched.
  ticks =
      negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return ParseError::None;
}

// A number of up to 10 digits; more digits are a component that cannot fit.
ParseError ReadNumber(std::string_view text, std::size_t& pos, std::int64_t& value) {
  // Ten digits fit easily in an int64; whether the number suits its place is left to Total.
  if (!detail::ReadDigits(text, pos, 1, 10, value)) return ParseError::Format;
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return ParseError::Overflow;
  return ParseError::None;
}

// "[ws][-]{ d | [d.]h:m[:s[.f]] | d:h:m:s[.f] }[ws]"; the "d:" form only when colonDays.
ParseError ParseGeneral(std::string_view text, std::string_view decimalSeparator, bool colonDays,
                        std::int64_t& ticks) {
  std::size_t pos = detail::SkipWhiteSpace(text, 0);
  const bool negative = pos < text.size() && text[pos] == '-';
  if (negative) ++pos;
  // Numbers are stored in reading order; what each one means is known only once count is final.
  std::int64_t numbers[4] = {};
  ParseError error = ReadNumber(text, pos, numbers[0]);
  if (error != ParseError::None) return error;
  std::int64_t days = 0;
  int count = 1;
  if (pos < text.size() && text[pos] == '.') {
    // "d.h:m…": the dot before the first colon separates the days.
    days = numbers[0];
    ++pos;
    // The first number was the days, so its slot is reused for the hours and count stays 1.
    error = ReadNumber(text, pos, numbers[0]);
    if (error != ParseError::None) return error;
    // Days before a dot need at least hours and minutes: "1.5" is rejected and not read as a day
    // and a half.
    if (pos >= text.size() || text[pos] != ':') return ParseError::Format;
    // The days are already given, so a fourth colon number, as in "1.2:3:4:5", must now fail.
    colonDays = false;
  } else if (pos >= text.size() || text[pos] != ':') {
    // A lone number is a count of days: "5" means five days.
    if (detail::SkipWhiteSpace(text, pos) != text.size()) return ParseError::Format;
    return Total(negative, numbers[0], 0, 0, 0, 0, ticks);
  }
  // The count limit keeps writes inside numbers[4]. A fifth part stays unread and fails the check
  // for trailing text.
  while (pos < text.size() && text[pos] == ':' && count < 4) {
    ++pos;
    error = ReadNumber(text, pos, numbers[count++]);
    if (error != ParseError::None) return error;
  }
  if (count == 4 && !colonDays) return ParseError::Format;
  std::int64_t fraction = 0;
  std::size_t separator = 0;
  // The dot is accepted in every culture, next to the culture's own separator. With a comma
  // culture both "1:02:03.5" and "1:02:03,5" parse.
  if (pos < text.size() && text[pos] == '.')
    separator = 1;
  else if (!decimalSeparator.empty() &&
           text.substr(pos, decimalSeparator.size()) == decimalSeparator)
    separator = decimalSeparator.size();
  if (separator != 0) {
    // A fraction belongs to seconds, so "1:02.5" is malformed.
    if (count < 3) return ParseError::Format;
    pos += separator;
    int digits = 0;
    if (!detail::ReadDigits(text, pos, 1, 7, fraction, &digits)) return ParseError::Format;
    if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return ParseError::Overflow;
    // Scales to ticks by the digits actually read: ".5" is 5 * 10^6 = 5000000 ticks, and ".05" is
    // 500000.
    fraction *= detail::Pow10(7 - digits);
  }
  if (detail::SkipWhiteSpace(text, pos) != text.size()) return ParseError::Format;
  // With four numbers the first is the days and the rest move up one place. Otherwise days comes
  // from the dotted form or is 0, and "6:12" means 6 hours and 12 minutes.
  if (count == 4) {
    days = numbers[0];
    return Total(negative, days, numbers[1], numbers[2], numbers[3], fraction, ticks);
  }
  return Total(negative, days, numbers[0], numbers[1], count == 3 ? numbers[2] : 0, fraction,
               ticks);
}

// Moves through pattern and text together and stops at the first problem. A text mismatch is
// therefore reported as Format even if the pattern has an error further on.
ParseError ParseCustom(std::string_view text, std::string_view format, std::int64_t& ticks) {
  // -1 marks a component not yet given, which keeps it apart from a parsed 0.
  std::int64_t values[5] = {-1, -1, -1, -1, -1};  // days, hours, minutes, seconds, fraction
  std::size_t pos = 0;
  std::size_t i = 0;
  auto store = [&](int slot, std::int64_t value) {
    if (values[slot] != -1) return false;  // a component given twice is a bad pattern
    values[slot] = value;
    return true;
  };
  while (i < format.size()) {
    const char c = format[i];
    int n = 1;
    std::int64_t value = 0;
    switch (c) {
      case 'd':
        n = detail::RepeatCount(format, i);
        if (n > 8) return ParseError::BadPattern;
        // A single 'd' takes one to eight digits, while a longer run takes exactly that many:
        // "ddd" needs three.
        if (!detail::ReadDigits(text, pos, n < 2 ? 1 : n, n < 2 ? 8 : n, value))
          return ParseError::Format;
        if (!store(0, value)) return ParseError::BadPattern;
        break;
      case 'h':
      case 'm':
      case 's':
        n = detail::RepeatCount(format, i);
        if (n > 2) return ParseError::BadPattern;
        // A single letter takes one or two digits, a doubled one exactly two.
        if (!detail::ReadDigits(text, pos, n, 2, value)) return ParseError::Format;
        if (!store(c == 'h' ? 1 : c == 'm' ? 2 : 3, value)) return ParseError::BadPattern;
        break;
      case 'f':
      case 'F': {
        n = detail::RepeatCount(format, i);
        if (n > 7) return ParseError::BadPattern;
        int digits = 0;
        // 'f' demands exactly n digits; 'F' accepts fewer, even none.
        if (!detail::ReadDigits(text, pos, c == 'f' ? n : 0, n, value, &digits))
          return ParseError::Format;
        // The scale follows the digits read, not the pattern length: "12" read by "FFF" is 12 *
        // 10^5 = 1200000 ticks.
        if (!store(4, value * detail::Pow10(7 - digits))) return ParseError::BadPattern;
        break;
      }
      case '\'':
      case '"': {
        std::string literal;
        // Turns the exception for a bad quote into an error code, so that TryParseExact can return
        // false.
        try {
          n = static_cast<int>(detail::ReadQuoted(format, i, literal) - i);
        } catch (const FormatException&) {
          return ParseError::BadPattern;
        }
        if (text.substr(pos, literal.size()) != literal) return ParseError::Format;
        pos += literal.size();
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') return ParseError::BadPattern;
        break;
      case '\\':
        if (i + 1 >= format.size()) return ParseError::BadPattern;
        if (pos >= text.size() || text[pos] != format[i + 1]) return ParseError::Format;
        ++pos;
        n = 2;
        break;
      default:
        return ParseError::BadPattern;
    }
    i += static_cast<std::size_t>(n);
  }
  // Unlike ParseGeneral, this skips no white space: the pattern must account for the whole text.
  if (pos != text.size()) return ParseError::Format;
  for (auto& v : values)
    if (v < 0) v = 0;
  // Custom patterns yield no negative spans. A quoted or escaped '-' matches the text but does not
  // change the sign.
  return Total(false, values[0], values[1], values[2], values[3], values[4], ticks);
}

ParseError ParseExactAny(std::string_view text, std::string_view format, const CultureInfo& culture,
                         std::int64_t& ticks) {
  // One character always means a standard format, which is why a pattern of one letter has to be
  // written as "%h".
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        // The invariant form fixes the dot as separator and refuses "1:02:03:04", which 'g' and
        // 'G' accept.
        return ParseGeneral(text, ".", false, ticks);
      case 'g':
      case 'G':
        return ParseGeneral(text, culture.NumberFormat().NumberDecimalSeparator, true, ticks);
      default:
        return ParseError::BadPattern;
    }
  }
  // An empty format is an error here, although ToString treats it as 'c'.
  if (format.empty()) return ParseError::BadPattern;
  return ParseCustom(text, format, ticks);
}

// Maps an error code to its exception. Callers test for None first, because None would land in the
// default branch.
[[noreturn]] void Throw(ParseError error, std::string_view text) {
  switch (error) {
    case ParseError::Overflow:
      throw OverflowException("The TimeSpan string '" + std::string(text) +
                              "' could not be parsed because at least one of the numeric "
                              "components is out of range or contains too many digits.");
    case ParseError::BadPattern:
      throw FormatException(kBadTimeSpanFormat);
    default:
      throw FormatException("String '" + std::string(text) +
                            "' was not recognized as a valid TimeSpan.");
  }
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(days, hours, minutes, seconds, 0) {}

// Components may exceed their usual range or be negative, as they are simply summed: 25 hours and
// -10 minutes make 24 hours 50 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Cannot overflow int64: |days| * 86400000 stays below 2^58.
  const std::int64_t totalMs =
      (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
       static_cast<std::int64_t>(minutes) * 60 + seconds) *
          1000 +
      milliseconds;
  // Checked in milliseconds, before the multiplication by TicksPerMillisecond could overflow.
  if (totalMs > kMaxMilliseconds || totalMs < kMinMilliseconds)
    throw ArgumentOutOfRangeException({}, kTooLong);
  ticks_ = totalMs * TicksPerMillisecond;
}

// These factories drop a partial tick, whereas operator* and operator/ round to a whole one.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }

// Beyond 2^53 ticks, about 28 years, a double can no longer hold every count, so the last digits
// of the Total values may be rounded.
double TimeSpan::TotalDays() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay);
}
double TimeSpan::TotalHours() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
  const double value = static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
  // Limits the result to whole milliseconds that still convert back to ticks: the largest span,
  // about 922337203685477.58, returns 922337203685477.
  if (value > static_cast<double>(kMaxMilliseconds)) return static_cast<double>(kMaxMilliseconds);
  if (value < static_cast<double>(kMinMilliseconds)) return static_cast<double>(kMinMilliseconds);
  return value;
}

TimeSpan TimeSpan::Duration() const {
  // The smallest count has no positive counterpart, so negating it would overflow.
  if (ticks_ == INT64_MIN)
    throw OverflowException(
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
        "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN)
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const { return FormatStandard(ticks_, 'c', "."); }

std::string TimeSpan::ToString(std::string_view format) const {
  return ToString(format, CultureInfo::CurrentCulture());
}

std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
  if (format.empty()) return FormatStandard(ticks_, 'c', ".");
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return FormatStandard(ticks_, 'c', ".");
      case 'g':
        return FormatStandard(ticks_, 'g', culture.NumberFormat().NumberDecimalSeparator);
      case 'G':
        return FormatStandard(ticks_, 'G', culture.NumberFormat().NumberDecimalSeparator);
      default:
        throw FormatException(kBadTimeSpanFormat);
    }
  }
  return FormatCustom(ticks_, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  return Parse(text, CultureInfo::CurrentCulture());
}

TimeSpan TimeSpan::Parse(std::string_view text, const CultureInfo& culture) {
  std::int64_t ticks = 0;
  const ParseError error =
      ParseGeneral(text, culture.NumberFormat().NumberDecimalSeparator, true, ticks);
  if (error != ParseError::None) Throw(error, text);
  return TimeSpan(ticks);
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  return TryParse(text, CultureInfo::CurrentCulture(), result);
}

// Sets result to zero on failure, so a value the caller stored there beforehand is lost.
bool TimeSpan::TryParse(std::string_view text, const CultureInfo& culture, TimeSpan& result) {
  std::int64_t ticks = 0;
  const bool ok = ParseGeneral(text, culture.NumberFormat().NumberDecimalSeparator, true, ticks) ==
                  ParseError::None;
  result = TimeSpan(ok ? ticks : 0);
  return ok;
}

TimeSpan TimeSpan::ParseExact(std::string_view text, std::string_view format,
                              const CultureInfo& culture) {
  std::int64_t ticks = 0;
  const ParseError error = ParseExactAny(text, format, culture, ticks);
  if (error != ParseError::None) Throw(error, text);
  return TimeSpan(ticks);
}

// A malformed pattern also returns false here, while ParseExact throws a FormatException for it.
bool TimeSpan::TryParseExact(std::string_view text, std::string_view format,
                             const CultureInfo& culture, TimeSpan& result) {
  std::int64_t ticks = 0;
  const bool ok = ParseExactAny(text, format, culture, ticks) == ParseError::None;
  result = TimeSpan(ok ? ticks : 0);
  return ok;
}

// The sum is computed before the assignment, so an overflow leaves this span unchanged.
TimeSpan& TimeSpan::operator+=(TimeSpan other) { return *this = *this + other; }
TimeSpan& TimeSpan::operator-=(TimeSpan other) { return *this = *this - other; }

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedAdd(a.Ticks(), b.Ticks())); }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedSub(a.Ticks(), b.Ticks())); }
TimeSpan operator-(TimeSpan value) { return value.Negate(); }

TimeSpan operator*(TimeSpan value, double factor) {
  if (std::isnan(factor)) throw ArgumentException(kNaN, "factor");
  // nearbyint follows the current rounding mode, by default ties to even: 5 ticks * 0.5 = 2.5
  // gives 2. The largest span times 1.0 becomes 2^63 as a double, which FromDoubleTicks maps back
  // to MaxValue.
  return FromDoubleTicks(std::nearbyint(static_cast<double>(value.Ticks()) * factor));
}

TimeSpan operator*(double factor, TimeSpan value) { return value * factor; }

TimeSpan operator/(TimeSpan value, double divisor) {
  if (std::isnan(divisor)) throw ArgumentException(kNaN, "divisor");
  // Dividing by 0.0 gives an infinity, or NaN for a zero span, and FromDoubleTicks turns both into
  // an OverflowException.
  return FromDoubleTicks(std::nearbyint(static_cast<double>(value.Ticks()) / divisor));
}

// The ratio of two spans: 90 minutes / 1 hour = 1.5. A zero divisor does not throw here; the
// result is an infinity or NaN.
double operator/(TimeSpan value, TimeSpan divisor) {
  return static_cast<double>(value.Ticks()) / static_cast<double>(divisor.Ticks());
}

}  // namespace Base
