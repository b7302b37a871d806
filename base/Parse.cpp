/*
 * Turns text into the integer, floating point and Boolean values of the Base parsing API, under a
 * set of NumberStyles and a culture's symbols. The entry points stamped out by the macro near the
 * end go through TryParseValue, which validates the styles and then sends hex text to ParseHex and
 * other text to ReadNumber. ReadNumber does not know the target type: it produces a ParsedNumber,
 * decimal digits plus a scale, which ToInteger or ToFloatingPoint converts with that type's range
 * rules. Results travel as a Status, so the throwing and the Try forms share one path and differ
 * only in how they report it. Booleans take a separate, simpler route at the end.
 */
#include "base/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "base/Errors.h"
#include "base/detail/Ascii.h"

namespace Base {

namespace {

// Failed means the text is not a number in the allowed form, Overflow that it is one the type
// cannot hold. The Try forms fold both into false, while ParseValue throws a different exception
// for each.
enum class Status { Ok, Failed, Overflow };

// Mask of the style bits ValidateStyles accepts; a value with a bit outside it throws.
constexpr auto kDefinedStyles = static_cast<NumberStyles>(0x3FF);
// Default styles of the Double and Float parsers.
constexpr auto kFloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;

// Digits kept from the text. A double's exact midpoints have at most 768 significant digits, so
// beyond this only "was anything non-zero" matters for rounding.
constexpr std::size_t kMaxDigits = 800;

// True when the two share at least one bit, so pass a single flag rather than a combination.
bool Has(NumberStyles styles, NumberStyles flag) { return (styles & flag) != NumberStyles::None; }

// Rejects styles that are a mistake of the caller, whatever the text holds. It runs before parsing
// and throws, so the Try forms throw ArgumentException too instead of returning false.
void ValidateStyles(NumberStyles styles, bool floatingPoint) {
  if ((styles & ~kDefinedStyles) != NumberStyles::None)
    throw ArgumentException("An undefined NumberStyles value is being used.", "style");
  if (!Has(styles, NumberStyles::AllowHexSpecifier)) return;
  if (floatingPoint) {
    throw ArgumentException(
        "The number style AllowHexSpecifier is not supported on floating point data types.",
        "style");
  }
  if ((styles & ~NumberStyles::HexNumber) != NumberStyles::None) {
    throw ArgumentException(
        "With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits "
        "that can be combined into the enum value must be a subset of those in HexNumber.",
        "style");
  }
}

// ASCII white space only: space, tab, line feed, vertical tab, form feed and carriage return.
// ReadNumber and ParseHex skip just these, while TrimWhite also knows the Unicode ones.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

using detail::EqualsIgnoreCaseAscii;
using detail::HexDigitValue;

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // An empty prefix counts as no match, so a culture with an empty sign symbol does not make every
  // text look signed.
  return !prefix.empty() && text.size() >= prefix.size() &&
         EqualsIgnoreCaseAscii(text.substr(0, prefix.size()), prefix);
}

// Length of the Unicode white-space character (or, with `nul`, NUL) starting at text[i], or 0.
std::size_t WhiteLengthAt(std::string_view text, std::size_t i, bool nul) {
  // The caller must pass an index inside the text. The byte is made unsigned so that the
  // comparisons with 0x80 and above work where char is signed.
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) return (IsWhite(static_cast<char>(b0)) || (nul && b0 == 0)) ? 1 : 0;
  // Past the end this yields 0, which equals no continuation byte, so a sequence cut off by the
  // end of the text is not taken for white space.
  auto byte = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  // U+0085 and U+00A0.
  if (b0 == 0xC2) return (byte(1) == 0x85 || byte(1) == 0xA0) ? 2 : 0;
  if (b0 == 0xE1) return (byte(1) == 0x9A && byte(2) == 0x80) ? 3 : 0;  // U+1680
  if (b0 == 0xE2 && byte(1) == 0x80) {
    const unsigned b2 = byte(2);  // U+2000..U+200A, U+2028, U+2029, U+202F
    return ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF) ? 3 : 0;
  }
  if (b0 == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  if (b0 == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
  return 0;
}

// Returns a view into the same text, so the result lives no longer than the caller's buffer.
std::string_view TrimWhite(std::string_view text, bool nul) {
  std::size_t n;
  while (!text.empty() && (n = WhiteLengthAt(text, 0, nul)) != 0) text.remove_prefix(n);
  while (!text.empty()) {
    // Going backwards, the start of the last character has to be found first: step over
    // continuation bytes (10xxxxxx) to its lead byte.
    std::size_t lead = text.size() - 1;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    n = WhiteLengthAt(text, lead, nul);
    // The character must reach exactly to the end. With a stray continuation byte after a space,
    // the space is found as the lead with length 1, the sum falls short of the size, and trimming
    // stops.
    if (n == 0 || lead + n != text.size()) break;
    text.remove_suffix(n);
  }
  return text;
}

// Where `symbol` ends if it starts at text[pos], else npos. A no-break space in the symbol also
// matches a plain space, since people type the latter ("1 234,5" in ru-RU).
std::size_t Match(std::string_view text, std::size_t pos, std::string_view symbol) {
  // An empty symbol would match everywhere without consuming anything, and the loops in ReadNumber
  // that continue after a match might then not end.
  if (symbol.empty()) return std::string_view::npos;
  std::size_t i = 0;
  while (i < symbol.size()) {
    // A plain space is one byte, while U+00A0 takes two bytes in UTF-8 and U+202F three, so the
    // two positions advance by different amounts.
    const bool plainSpace = pos < text.size() && text[pos] == ' ';
    if (plainSpace && symbol.substr(i, 2) == "\u00A0") {
      i += 2;
      ++pos;
    } else if (plainSpace && symbol.substr(i, 3) == "\u202F") {
      i += 3;
      ++pos;
    } else if (pos < text.size() && text[pos] == symbol[i]) {
      ++i;
      ++pos;
    } else {
      return std::string_view::npos;
    }
  }
  return pos;
}

// The value is 0.d1d2d3... x 10^scale.
struct ParsedNumber {
  // Starts with a non-zero digit and is empty for zero. After ReadNumber it holds at most
  // kMaxDigits digits plus one marker digit for a cut tail.
  std::string digits;
  // Where the decimal point stands relative to the first digit: "1234.5" is "12345" with scale 4,
  // "0.05" is "5" with scale -1.
  std::int64_t scale = 0;
  bool negative = false;
  bool nonZeroTail = false;  // non-zero digits beyond kMaxDigits
};

// Reads sign, digits, separators and exponent from text[pos...] as `styles` allow; `pos` ends
// after what was read. False when the text does not hold a number.
bool ReadNumber(std::string_view text, std::size_t& pos, NumberStyles styles,
                const NumberFormatInfo& info, bool integer, ParsedNumber& number) {
  constexpr int kSign = 0x01, kParens = 0x02, kDigits = 0x04, kNonZero = 0x08, kDecimal = 0x10,
                kCurrency = 0x20;
  const std::size_t npos = std::string_view::npos;
  // Reads past the end give NUL, which is no digit, ASCII white space or exponent mark, so the
  // loops stop there without bounds checks of their own.
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  // Tries both signs at pos and leaves the position after the match in `next`; the caller moves
  // pos. It sets number.negative as a side effect, so it must be called only where a sign is
  // acceptable.
  auto matchSign = [&](std::size_t& next) {
    if ((next = Match(text, pos, info.PositiveSign)) != npos) return true;
    if ((next = Match(text, pos, info.NegativeSign)) != npos) {
      number.negative = true;
      return true;
    }
    return false;
  };
  bool currencyPending = Has(styles, NumberStyles::AllowCurrencySymbol);
  int state = 0;
  std::size_t next = npos;

  // Leading white space, sign, parenthesis and currency symbol. White space may not follow a
  // sign: "- 5" is not a number.
  while (true) {
    const char ch = at(pos);
    // An opening parenthesis sets kSign as well, so it blocks white space like a sign does. A
    // currency symbol already read, or a culture whose NumberNegativePattern is 2, lifts the
    // block.
    const bool skipWhite =
        IsWhite(ch) && Has(styles, NumberStyles::AllowLeadingWhite) &&
        !((state & kSign) != 0 && (state & kCurrency) == 0 && info.NumberNegativePattern != 2);
    if (skipWhite) {
      ++pos;
    } else if (Has(styles, NumberStyles::AllowLeadingSign) && (state & kSign) == 0 &&
               matchSign(next)) {
      state |= kSign;
      pos = next;
    } else if (ch == '(' && Has(styles, NumberStyles::AllowParentheses) && (state & kSign) == 0) {
      // The parenthesis counts as the sign, so "(-5)" is refused. kParens stays set until the
      // closing one is found.
      state |= kSign | kParens;
      number.negative = true;
      ++pos;
    } else if (currencyPending && (next = Match(text, pos, info.CurrencySymbol)) != npos) {
      state |= kCurrency;
      currencyPending = false;
      pos = next;
    } else {
      break;
    }
  }

  std::size_t digitCount = 0;
  while (true) {
    const char ch = at(pos);
    if (IsDigit(ch)) {
      state |= kDigits;
      // Leading zeros are not stored. Before the decimal point they change nothing; after it each
      // lowers the scale, so "0.05" skips the first 0, goes to -1 on the second and stores 5.
      if (ch != '0' || (state & kNonZero) != 0) {
        if (digitCount < kMaxDigits) {
          number.digits.push_back(ch);
        } else if (ch != '0') {
          number.nonZeroTail = true;
        }
        // Counted for digits beyond kMaxDigits too, since they still add to the magnitude even
        // when they are not kept.
        if ((state & kDecimal) == 0) ++number.scale;
        ++digitCount;
        state |= kNonZero;
      } else if ((state & kDecimal) != 0) {
        --number.scale;
      }
      ++pos;
    } else if (Has(styles, NumberStyles::AllowDecimalPoint) && (state & kDecimal) == 0 &&
               (next = Match(text, pos, info.NumberDecimalSeparator)) != npos) {
      state |= kDecimal;
      pos = next;
    } else if (Has(styles, NumberStyles::AllowThousands) && (state & kDigits) != 0 &&
               (state & kDecimal) == 0 &&
               (next = Match(text, pos, info.NumberGroupSeparator)) != npos) {
      // Group sizes are not checked: with "," as separator "1,2,3" reads as 123.
      pos = next;
    } else {
      break;
    }
  }
  if ((state & kDigits) == 0) return false;

  const char e = at(pos);
  if ((e == 'E' || e == 'e') && Has(styles, NumberStyles::AllowExponent)) {
    // Remembers where the 'e' stands, so that "12e" or "12e+" can step back to it. The caller then
    // sees unread text and rejects the number.
    const std::size_t mark = pos++;
    bool negativeExponent = false;
    if ((next = Match(text, pos, info.PositiveSign)) != npos) {
      pos = next;
    } else if ((next = Match(text, pos, info.NegativeSign)) != npos) {
      pos = next;
      negativeExponent = true;
    }
    if (IsDigit(at(pos))) {
      // Saturate: any exponent this large already means infinity, zero or overflow.
      std::int64_t exponent = 0;
      for (; IsDigit(at(pos)); ++pos)
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (at(pos) - '0');
      // Adding to the scale is enough: "1.5e3" has digits "15" and scale 1, which becomes 4, so
      // 0.15 x 10^4 = 1500.
      number.scale += negativeExponent ? -exponent : exponent;
    } else {
      pos = mark;  // the 'e' is not part of the number
    }
  }

  while (true) {
    const char ch = at(pos);
    if (IsWhite(ch) && Has(styles, NumberStyles::AllowTrailingWhite)) {
      ++pos;
    } else if (Has(styles, NumberStyles::AllowTrailingSign) && (state & kSign) == 0 &&
               matchSign(next)) {
      state |= kSign;
      pos = next;
    } else if (ch == ')' && (state & kParens) != 0) {
      state &= ~kParens;
      ++pos;
    } else if (currencyPending && (next = Match(text, pos, info.CurrencySymbol)) != npos) {
      currencyPending = false;
      pos = next;
    } else {
      break;
    }
  }
  // A parenthesis that was opened must have been closed.
  if ((state & kParens) != 0) return false;
  if ((state & kNonZero) == 0) {
    // Drops what leading fraction zeros or an exponent did to the scale, so "0.00" and "0e50" are
    // plain zeros that ToInteger accepts.
    number.scale = 0;
    // Integers have no negative zero; floating point keeps "-0".
    if (integer) number.negative = false;
  }
  // Trailing zeros carry no value (the scale holds the magnitude), unless the tail was cut.
  if (number.nonZeroTail) {
    // Stands for the cut digits. It makes the value slightly larger than the kept ones, which is
    // enough to push a number just above a midpoint to the right side when rounding.
    number.digits.push_back('1');
  } else {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  }
  return true;
}

template <class T>
Status ToInteger(const ParsedNumber& number, T& result) {
  using Unsigned = std::make_unsigned_t<T>;
  // Digits missing up to the scale are zeros: 1200 is stored as "12" with scale 4. A scale below
  // the count means digits remain after the point. The largest 64-bit value has 20 digits, so a
  // larger scale cannot fit.
  const auto count = static_cast<std::int64_t>(number.digits.size());
  // A fraction with non-zero digits ("1.5") is out of range for an integer, as the runtime has it.
  if (number.scale > 20 || number.scale < count) return Status::Overflow;
  std::uint64_t magnitude = 0;
  for (std::int64_t i = 0; i < number.scale; ++i) {
    const unsigned digit = i < count ? static_cast<unsigned>(number.digits[i] - '0') : 0u;
    // Tests before multiplying, because unsigned arithmetic would wrap silently.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
      return Status::Overflow;
    magnitude = magnitude * 10 + digit;
  }
  if constexpr (std::is_signed_v<T>) {
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    // The negative range reaches one further: for a signed byte the limit is 127, or 128 with a
    // minus sign.
    if (magnitude > max + (number.negative ? 1u : 0u)) return Status::Overflow;
    // Negating in unsigned arithmetic avoids signed overflow at the minimum: 128 becomes a value
    // whose low byte is 0x80, which is -128 as a signed byte.
    const auto bits = static_cast<Unsigned>(number.negative ? 0 - magnitude : magnitude);
    result = static_cast<T>(bits);
  } else {
    // A negative value for an unsigned type is well formed but out of range, so it is Overflow,
    // not Failed.
    if (number.negative && magnitude != 0) return Status::Overflow;
    if (magnitude > std::numeric_limits<T>::max()) return Status::Overflow;
    result = static_cast<T>(magnitude);
  }
  return Status::Ok;
}

// Hex digits are the bits of the type: "FFFFFFFF" is -1 for Int32.
template <class T>
Status ParseHex(std::string_view text, NumberStyles styles, T& result) {
  // Two hex digits per byte, so 8 for a 32-bit type. Leading zeros do not count towards it.
  constexpr int kMaxHexDigits = static_cast<int>(sizeof(T) * 2);
  std::size_t pos = 0;
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  if (Has(styles, NumberStyles::AllowLeadingWhite))
    while (IsWhite(at(pos))) ++pos;
  // At least one digit is required, checked before the zeros are skipped so that "0" passes. Signs
  // are not accepted, nor is a "0x" prefix.
  if (HexDigitValue(at(pos)) < 0) return Status::Failed;
  while (at(pos) == '0') ++pos;
  std::uint64_t value = 0;
  int significant = 0;
  // Excess digits are counted but not shifted in. Reading on to the end lets malformed text be
  // reported as Failed even when it is also too long.
  for (int digit; (digit = HexDigitValue(at(pos))) >= 0; ++pos, ++significant)
    if (significant < kMaxHexDigits) value = (value << 4) | static_cast<unsigned>(digit);
  if (Has(styles, NumberStyles::AllowTrailingWhite))
    while (IsWhite(at(pos))) ++pos;
  if (pos != text.size()) return Status::Failed;
  if (significant > kMaxHexDigits) return Status::Overflow;
  result = static_cast<T>(static_cast<std::make_unsigned_t<T>>(value));
  return Status::Ok;
}

// Does not report overflow: a value too large for T becomes infinity and one too small becomes
// zero, with the sign kept in both cases.
template <class T>
T ToFloatingPoint(const ParsedNumber& number) {
  constexpr T kInfinity = std::numeric_limits<T>::infinity();
  T magnitude;
  // Zero has no digits, and from_chars needs at least one.
  if (number.digits.empty()) {
    magnitude = 0;
  } else if (number.scale > 400) {
    magnitude = kInfinity;
  } else if (number.scale < -400) {
    magnitude = 0;
  } else {
    // Rebuilds the number as an integer with an exponent for from_chars, which ignores the locale:
    // "12345" with scale 4 becomes "12345e-1". Parsing directly as T rounds once; going through
    // double for a float could round twice.
    std::string text = number.digits;
    text.push_back('e');
    text += std::to_string(number.scale - static_cast<std::int64_t>(number.digits.size()));
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars leaves the value untouched when out of range and does not tell which side was
    // passed, so the sign of the scale decides.
    if (parsed.ec == std::errc::result_out_of_range) magnitude = number.scale > 0 ? kInfinity : 0;
  }
  return number.negative ? -magnitude : magnitude;
}

// Infinity and NaN by the culture's symbols, and also by the invariant names and "∞" so that
// text written under one culture still reads under another.
template <class T>
bool ParseSpecialFloat(std::string_view text, const NumberFormatInfo& info, T& result) {
  // Trims whatever the styles say about white space, and includes Unicode white space.
  const std::string_view t = TrimWhite(text, false);
  auto isInfinity = [&](std::string_view s) {
    return EqualsIgnoreCaseAscii(s, info.PositiveInfinitySymbol) ||
           EqualsIgnoreCaseAscii(s, "Infinity") || s == "\u221E";
  };
  auto isNaN = [&](std::string_view s) {
    return EqualsIgnoreCaseAscii(s, info.NaNSymbol) || EqualsIgnoreCaseAscii(s, "NaN");
  };
  constexpr T kInfinity = std::numeric_limits<T>::infinity();
  if (isInfinity(t)) {
    result = kInfinity;
  } else if (EqualsIgnoreCaseAscii(t, info.NegativeInfinitySymbol)) {
    result = -kInfinity;
  } else if (isNaN(t)) {
    result = std::numeric_limits<T>::quiet_NaN();
  } else {
    // A sign before the invariant names or "∞".
    const bool positive = StartsWithIgnoreCase(t, info.PositiveSign);
    if (!positive && !StartsWithIgnoreCase(t, info.NegativeSign)) return false;
    // The rest is not trimmed again, so "-Infinity" is read but "- Infinity" is not.
    const std::string_view rest =
        t.substr(positive ? info.PositiveSign.size() : info.NegativeSign.size());
    if (isInfinity(rest)) {
      result = positive ? kInfinity : -kInfinity;
    } else if (isNaN(rest)) {
      // The sign is dropped here: "-NaN" gives the same value as "NaN".
      result = std::numeric_limits<T>::quiet_NaN();
    } else {
      return false;
    }
  }
  return true;
}

// The common path of every numeric parser. Result is zeroed first and set again only on success,
// so a failed Try call leaves 0 in it.
template <class T>
Status TryParseValue(std::string_view text, NumberStyles styles, const CultureInfo& culture,
                     T& result) {
  constexpr bool kFloatingPoint = std::is_floating_point_v<T>;
  ValidateStyles(styles, kFloatingPoint);
  result = 0;
  const NumberFormatInfo& info = culture.NumberFormat();
  if constexpr (!kFloatingPoint) {
    // Must come before ReadNumber, which knows neither hex digits nor the rule that they are the
    // bits of the type.
    if (Has(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(text, styles, result);
  }
  ParsedNumber number;
  std::size_t pos = 0;
  const bool read = ReadNumber(text, pos, styles, info, !kFloatingPoint, number);
  if constexpr (kFloatingPoint) {
    // ReadNumber stops at the first thing it cannot use, so the whole text must have been
    // consumed: "12abc" reads 12 and is still rejected.
    if (read && pos == text.size()) {
      result = ToFloatingPoint<T>(number);
      return Status::Ok;
    }
    // Names are tried only after the numeric reading failed. This branch returns Ok or Failed, so
    // the floating point parsers do not throw OverflowException.
    return ParseSpecialFloat(text, info, result) ? Status::Ok : Status::Failed;
  } else {
    if (!read || pos != text.size()) return Status::Failed;
    return ToInteger(number, result);
  }
}

// Throwing form: Overflow becomes OverflowException with the type's own message, Failed a
// FormatException quoting the text.
template <class T>
T ParseValue(std::string_view text, NumberStyles styles, const CultureInfo& culture,
             const char* overflowMessage) {
  T result{};
  switch (TryParseValue(text, styles, culture, result)) {
    case Status::Ok:
      return result;
    case Status::Overflow:
      throw OverflowException(overflowMessage);
    case Status::Failed:
      break;
  }
  throw FormatException("The input string '" + std::string(text) +
                        "' was not in a correct format.");
}

}  // namespace

// Defines five functions per type: two that throw and three that return bool, with styles and
// culture given, the styles defaulted, or both defaulted. The last form uses the invariant culture
// rather than the user's, so its result does not depend on regional settings.
#define FUNVALE_DEFINE_PARSE(Name, Type, DefaultStyles, TypeText)                             \
  Type Parse##Name(std::string_view text, NumberStyles styles, const CultureInfo& culture) {  \
    return ParseValue<Type>(text, styles, culture,                                            \
                            "Value was either too large or too small for " TypeText ".");     \
  }                                                                                           \
  Type Parse##Name(std::string_view text, const CultureInfo& culture) {                       \
    return Parse##Name(text, DefaultStyles, culture);                                         \
  }                                                                                           \
  bool TryParse##Name(std::string_view text, NumberStyles styles, const CultureInfo& culture, \
                      Type& result) {                                                         \
    return TryParseValue(text, styles, culture, result) == Status::Ok;                        \
  }                                                                                           \
  bool TryParse##Name(std::string_view text, const CultureInfo& culture, Type& result) {      \
    return TryParse##Name(text, DefaultStyles, culture, result);                              \
  }                                                                                           \
  bool TryParse##Name(std::string_view text, Type& result) {                                  \
    return TryParse##Name(text, DefaultStyles, CultureInfo::InvariantCulture(), result);      \
  }

// The integer types share the Integer style; Double and Float use kFloatStyles, so group
// separators are allowed there by default. TypeText includes its article because it is pasted into
// the overflow message.
FUNVALE_DEFINE_PARSE(Int32, std::int32_t, NumberStyles::Integer, "an Int32")
FUNVALE_DEFINE_PARSE(Int64, std::int64_t, NumberStyles::Integer, "an Int64")
FUNVALE_DEFINE_PARSE(UInt32, std::uint32_t, NumberStyles::Integer, "a UInt32")
FUNVALE_DEFINE_PARSE(UInt64, std::uint64_t, NumberStyles::Integer, "a UInt64")
FUNVALE_DEFINE_PARSE(Int16, std::int16_t, NumberStyles::Integer, "an Int16")
FUNVALE_DEFINE_PARSE(UInt16, std::uint16_t, NumberStyles::Integer, "a UInt16")
FUNVALE_DEFINE_PARSE(Byte, std::uint8_t, NumberStyles::Integer, "an unsigned byte")
FUNVALE_DEFINE_PARSE(SByte, std::int8_t, NumberStyles::Integer, "a signed byte")
FUNVALE_DEFINE_PARSE(Double, double, kFloatStyles, "a Double")
FUNVALE_DEFINE_PARSE(Float, float, kFloatStyles, "a Single")

#undef FUNVALE_DEFINE_PARSE

bool TryParseBool(std::string_view text, bool& result) {
  // NUL characters are trimmed along with white space here, unlike for numbers.
  const std::string_view t = TrimWhite(text, true);
  // False is also the result for unrecognized text, so only the return value tells "False" from a
  // failure.
  result = false;
  if (EqualsIgnoreCaseAscii(t, "True")) {
    result = true;
    return true;
  }
  return EqualsIgnoreCaseAscii(t, "False");
}

// Accepts what TryParseBool does, in any letter case; numbers such as "1" are a FormatException.
bool ParseBool(std::string_view text) {
  bool result = false;
  if (!TryParseBool(text, result))
    throw FormatException("String '" + std::string(text) +
                          "' was not recognized as a valid Boolean.");
  return result;
}

}  // namespace Base
