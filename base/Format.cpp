#include "base/Format.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/detail/FloatDigits.h"
#include "base/detail/NumberFormatter.h"

namespace Base {

namespace {

using detail::AppendDecimal;
using detail::NumberBuffer;

// Significant digits that custom patterns see, and the width at which "G"/"R" switch to an
// exponent for shortest text.
constexpr int kDoublePrecision = 15;
constexpr int kSinglePrecision = 7;

void AppendHex(std::string& out, std::uint64_t value, int minDigits, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char buffer[16];
  char* end = buffer + sizeof(buffer);
  char* p = end;
  do {
    *--p = digits[value & 0xF];
    value >>= 4;
    --minDigits;
  } while (value != 0);
  if (minDigits > 0) out.append(static_cast<std::size_t>(minDigits), '0');
  out.append(p, end);
}

// `magnitude` and `negative` give the value; `rawBits` is what "X" prints.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t rawBits,
                          std::string_view format, const CultureInfo& culture) {
  const NumberFormatInfo& info = culture.NumberFormat();
  std::string out;
  if (format.empty()) {
    if (negative) out.append(info.NegativeSign);
    AppendDecimal(out, magnitude, 1);
    return out;
  }
  int digits = -1;
  const char fmt = detail::ParseFormatSpecifier(format, digits);
  const char upper = static_cast<char>(fmt & ~0x20);
  if (upper == 'G' ? digits < 1 : upper == 'D') {
    if (negative) out.append(info.NegativeSign);
    AppendDecimal(out, magnitude, digits);
    return out;
  }
  if (upper == 'X') {
    AppendHex(out, rawBits, digits, fmt == 'X');
    return out;
  }
  NumberBuffer number;
  AppendDecimal(number.Digits, magnitude, 0);
  if (magnitude == 0) number.Digits.clear();
  number.Scale = static_cast<int>(number.Digits.size());
  number.IsNegative = negative;
  if (fmt != '\0') {
    detail::NumberToString(out, number, fmt, digits, info);
  } else {
    detail::NumberToStringFormat(out, number, format, info);
  }
  return out;
}

// `single` formats a float: shortest text and custom patterns use float precision. Any other
// digits come from the exact value, which a float converts to as a double without change.
std::string FormatFloatingPoint(double value, bool single, std::string_view format,
                                const CultureInfo& culture) {
  const NumberFormatInfo& info = culture.NumberFormat();
  if (!std::isfinite(value)) {
    if (std::isnan(value)) return info.NaNSymbol;
    return value < 0 ? info.NegativeInfinitySymbol : info.PositiveInfinitySymbol;
  }
  int precision = -1;
  const char fmt = detail::ParseFormatSpecifier(format, precision);
  const int shortestWidth = single ? kSinglePrecision : kDoublePrecision;

  // `precision` becomes the digits to generate; `maxDigits` stays what the format asked for.
  int maxDigits = precision;
  bool significantDigits = true;
  switch (fmt) {
    case '\0':
      precision = shortestWidth;
      break;
    case 'C':
    case 'c':
      if (precision == -1) precision = info.CurrencyDecimalDigits;
      significantDigits = false;
      break;
    case 'E':
    case 'e':
      // One digit before the point plus `precision` after it.
      if (precision == -1) precision = 6;
      ++precision;
      break;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      if (precision == -1) precision = info.NumberDecimalDigits;
      significantDigits = false;
      break;
    case 'G':
    case 'g':
      if (precision == 0) precision = -1;
      break;
    case 'P':
    case 'p':
      // The value is multiplied by 100 after rounding, so round two places further.
      if (precision == -1) precision = info.PercentDecimalDigits;
      precision += 2;
      significantDigits = false;
      break;
    case 'R':
    case 'r':
      precision = -1;
      break;
    default:
      throw FormatException("Format specifier was invalid.");
  }

  NumberBuffer number;
  number.IsFloatingPoint = true;
  number.IsNegative = std::signbit(value);
  if (value != 0) {
    if (precision == -1) {
      if (single) {
        detail::ShortestDigits(static_cast<float>(value), number);
      } else {
        detail::ShortestDigits(value, number);
      }
    } else {
      // Round half away from zero on the exact value.
      detail::ExactDigits(value, number);
      detail::RoundNumber(number, significantDigits ? precision : number.Scale + precision, false);
    }
  }

  std::string out;
  if (fmt != '\0') {
    // Shortest text keeps small whole numbers plain ("-60", not "-6E+01").
    if (precision == -1)
      maxDigits = std::max(static_cast<int>(number.Digits.size()), shortestWidth);
    detail::NumberToString(out, number, fmt, maxDigits, info);
  } else {
    detail::NumberToStringFormat(out, number, format, info);
  }
  return out;
}

// Code points, so that padding counts "₽" or a no-break space once.
std::size_t TextWidth(std::string_view text) {
  std::size_t width = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  return width;
}

[[noreturn]] void ThrowBadComposite() {
  throw FormatException("Input string was not in a correct format.");
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, const CultureInfo& culture) {
  return FormatNumber(value, format, culture, 64);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const CultureInfo& culture,
                         int bits) {
  const auto raw = static_cast<std::uint64_t>(value);
  const std::uint64_t mask =
      (bits > 0 && bits < 64) ? (std::uint64_t{1} << bits) - 1 : ~std::uint64_t{0};
  const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - raw : raw;
  return FormatInteger(magnitude, value < 0, raw & mask, format, culture);
}

std::string FormatNumber(std::uint64_t value, std::string_view format, const CultureInfo& culture) {
  return FormatInteger(value, false, value, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
  return FormatFloatingPoint(value, false, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
  return FormatFloatingPoint(static_cast<double>(value), true, format, culture);
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

namespace detail {

std::string FormatComposite(const CultureInfo& culture, const ICustomFormatter* formatter,
                            std::string_view pattern, std::span<const FormatArg> args) {
  // Bounds that keep a hostile pattern from asking for a huge index or padding.
  constexpr int kIndexLimit = 1'000'000;
  constexpr int kWidthLimit = 1'000'000;

  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  const std::size_t length = pattern.size();
  std::size_t pos = 0;
  auto next = [&]() -> char {
    if (++pos >= length) ThrowBadComposite();
    return pattern[pos];
  };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

  while (true) {
    // Literal text up to the next item; "{{" and "}}" are single braces.
    char ch;
    while (true) {
      if (pos >= length) return out;
      std::size_t brace = pattern.find_first_of("{}", pos);
      if (brace == std::string_view::npos) {
        out.append(pattern.substr(pos));
        return out;
      }
      out.append(pattern.substr(pos, brace - pos));
      pos = brace;
      const char open = pattern[pos];
      ch = next();
      if (ch == open) {
        out.push_back(ch);
        ++pos;
        continue;
      }
      if (open != '{') ThrowBadComposite();
      break;
    }

    // "{index[,alignment][:format]}", with blanks allowed after the index and around the
    // alignment.
    if (!isDigit(ch)) ThrowBadComposite();
    int index = ch - '0';
    int width = 0;
    bool leftAlign = false;
    std::string_view itemFormat;
    ch = next();
    if (ch != '}') {
      while (isDigit(ch) && index < kIndexLimit) {
        index = index * 10 + (ch - '0');
        ch = next();
      }
      while (ch == ' ') ch = next();
      if (ch == ',') {
        do {
          ch = next();
        } while (ch == ' ');
        if (ch == '-') {
          leftAlign = true;
          ch = next();
        }
        if (!isDigit(ch)) ThrowBadComposite();
        width = ch - '0';
        ch = next();
        while (isDigit(ch) && width < kWidthLimit) {
          width = width * 10 + (ch - '0');
          ch = next();
        }
        while (ch == ' ') ch = next();
      }
      if (ch != '}') {
        if (ch != ':') ThrowBadComposite();
        const std::size_t formatStart = pos + 1;
        while (true) {
          ch = next();
          if (ch == '}') break;
          if (ch == '{') ThrowBadComposite();
        }
        itemFormat = pattern.substr(formatStart, pos - formatStart);
      }
    }
    ++pos;  // past '}'

    if (static_cast<std::size_t>(index) >= args.size()) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of "
          "the argument list.");
    }
    const FormatArg& arg = args[static_cast<std::size_t>(index)];
    std::optional<std::string> custom;
    if (formatter != nullptr) custom = formatter->Format(itemFormat, arg.value, arg.type, culture);
    std::string text = custom ? std::move(*custom) : arg.format(arg.value, itemFormat, culture);

    const std::size_t textWidth = TextWidth(text);
    const auto padding = static_cast<std::size_t>(width) > textWidth
                             ? static_cast<std::size_t>(width) - textWidth
                             : 0;
    if (!leftAlign) out.append(padding, ' ');
    out.append(text);
    if (leftAlign) out.append(padding, ' ');
  }
}

}  // namespace detail

}  // namespace Base
