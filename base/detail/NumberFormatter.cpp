#include "base/detail/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/Errors.h"

namespace Base::detail {

namespace {

constexpr int kDefaultExponentDigits = 6;
constexpr int kMaxPrecision = 999'999'999;

// "‰" in UTF-8.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Pattern strings of the standard runtime, indexed by the culture's pattern numbers. '#' is the
// number, '-' the negative sign, '$' the currency symbol, '%' the percent symbol.
constexpr std::array<std::string_view, 5> kNegativeNumberPatterns = {"(#)", "-#", "- #", "#-",
                                                                     "# -"};
constexpr std::array<std::string_view, 4> kPositiveCurrencyPatterns = {"$#", "#$", "$ #", "# $"};
constexpr std::array<std::string_view, 17> kNegativeCurrencyPatterns = {
    "($#)", "-$#",  "$-#",  "$#-",  "(#$)", "-#$",   "#-$",   "#$-", "-# $",
    "-$ #", "# $-", "$ #-", "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::array<std::string_view, 4> kPositivePercentPatterns = {"# %", "#%", "%#", "% #"};
constexpr std::array<std::string_view, 12> kNegativePercentPatterns = {
    "-# %", "-#%", "-%#", "%-#", "%#-", "#-%", "#%-", "-% #", "# %-", "% #-", "% -#", "#- %"};

[[noreturn]] void ThrowBadSpecifier() { throw FormatException("Format specifier was invalid."); }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A culture's pattern number picks a pattern; an out-of-range number falls back to the first.
std::string_view Pick(std::string_view const* patterns, std::size_t count, int index) {
  return (index >= 0 && static_cast<std::size_t>(index) < count) ? patterns[index] : patterns[0];
}
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& patterns, int index) {
  return Pick(patterns.data(), N, index);
}

char DigitAt(const NumberBuffer& number, std::size_t i) {
  return i < number.Digits.size() ? number.Digits[i] : '\0';
}

// Integer part (with group separators when `groupSizes` is given), then `maxDigits` fraction
// digits.
void FormatFixed(std::string& out, const NumberBuffer& number, int maxDigits,
                 const std::vector<int>* groupSizes, std::string_view decimalSeparator,
                 std::string_view groupSeparator) {
  int digPos = number.Scale;
  std::size_t cur = 0;
  if (digPos > 0) {
    const std::size_t digitCount = number.Digits.size();
    const std::size_t intDigits = static_cast<std::size_t>(digPos);
    if (groupSizes != nullptr && !groupSizes->empty() && (*groupSizes)[0] > 0) {
      // Build right to left: groups from the decimal point, the last size repeating, a size of
      // 0 ending the grouping.
      std::string reversed;
      reversed.reserve(intDigits + intDigits / 2);
      std::size_t groupIndex = 0;
      int groupSize = (*groupSizes)[0];
      int inGroup = 0;
      for (std::size_t k = intDigits; k-- > 0;) {
        reversed.push_back(k < digitCount ? number.Digits[k] : '0');
        if (groupSize > 0 && ++inGroup == groupSize && k != 0) {
          reversed.append(groupSeparator.rbegin(), groupSeparator.rend());
          if (groupIndex + 1 < groupSizes->size()) groupSize = (*groupSizes)[++groupIndex];
          inGroup = 0;
        }
      }
      out.append(reversed.rbegin(), reversed.rend());
    } else {
      out.append(number.Digits, 0, intDigits);
      if (intDigits > digitCount) out.append(intDigits - digitCount, '0');
    }
    cur = std::min(intDigits, digitCount);
  } else {
    out.push_back('0');
  }

  if (maxDigits > 0) {
    out.append(decimalSeparator);
    if (digPos < 0) {
      int zeros = std::min(-digPos, maxDigits);
      out.append(static_cast<std::size_t>(zeros), '0');
      maxDigits -= zeros;
    }
    const std::size_t available = number.Digits.size() - cur;
    const auto wanted = static_cast<std::size_t>(maxDigits);
    const std::size_t taken = std::min(available, wanted);
    out.append(number.Digits, cur, taken);
    out.append(wanted - taken, '0');
  }
}

void FormatExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar,
                    int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out.append(info.NegativeSign);
    value = -value;
  } else if (positiveSign) {
    out.append(info.PositiveSign);
  }
  // Every caller asks for at least one exponent digit.
  AppendDecimal(out, static_cast<std::uint64_t>(value), minDigits);
}

void FormatScientific(std::string& out, const NumberBuffer& number, int maxDigits,
                      const NumberFormatInfo& info, char expChar) {
  out.push_back(number.Digits.empty() ? '0' : number.Digits[0]);
  // "E0" has no decimal point.
  if (maxDigits != 1) out.append(info.NumberDecimalSeparator);
  const auto fraction = static_cast<std::size_t>(maxDigits - 1);
  std::size_t taken = 0;
  if (number.Digits.size() > 1) {
    taken = std::min(number.Digits.size() - 1, fraction);
    out.append(number.Digits, 1, taken);
  }
  out.append(fraction - taken, '0');
  int exponent = number.Digits.empty() ? 0 : number.Scale - 1;
  FormatExponent(out, info, exponent, expChar, 3, true);
}

void FormatGeneral(std::string& out, const NumberBuffer& number, int maxDigits,
                   const NumberFormatInfo& info, char expChar) {
  int digPos = number.Scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t cur = 0;
  if (digPos > 0) {
    do {
      char d = DigitAt(number, cur);
      out.push_back(d != '\0' ? (++cur, d) : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  if (cur < number.Digits.size() || digPos < 0) {
    out.append(info.NumberDecimalSeparator);
    for (; digPos < 0; ++digPos) out.push_back('0');
    out.append(number.Digits, cur);
  }
  if (scientific) FormatExponent(out, info, number.Scale - 1, expChar, 2, true);
}

// Expands a pattern such as "-# $" with the fixed-point number in place of '#'.
void FormatWithPattern(std::string& out, std::string_view pattern, const NumberBuffer& number,
                       int maxDigits, const NumberFormatInfo& info, std::string_view symbol) {
  for (char ch : pattern) {
    switch (ch) {
      case '#':
        FormatFixed(out, number, maxDigits, &info.NumberGroupSizes, info.NumberDecimalSeparator,
                    info.NumberGroupSeparator);
        break;
      case '-':
        out.append(info.NegativeSign);
        break;
      case '$':
      case '%':
        out.append(symbol);
        break;
      default:
        out.push_back(ch);
        break;
    }
  }
}

// Start of section 0, 1 or 2 of a "pos;neg;zero" pattern; a missing or empty section is the
// first.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  const std::size_t len = format.size();
  while (true) {
    if (src >= len) return 0;
    char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < len && format[src] != '\0' && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < len && format[src] != '\0') ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < len && format[src] != '\0' && format[src] != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
}

bool IsPerMille(std::string_view format, std::size_t at) {
  return format.substr(at, kPerMille.size()) == kPerMille;
}

}  // namespace

void AppendDecimal(std::string& out, std::uint64_t value, int minDigits) {
  char buffer[24];
  char* end = buffer + sizeof(buffer);
  char* p = end;
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
    --minDigits;
  } while (value != 0);
  if (minDigits > 0) out.append(static_cast<std::size_t>(minDigits), '0');
  out.append(p, end);
}

char ParseFormatSpecifier(std::string_view format, int& precision) {
  precision = -1;
  if (format.empty()) return 'G';
  char c = format[0];
  if (IsAsciiLetter(c)) {
    if (format.size() == 1) return c;
    int n = 0;
    std::size_t i = 1;
    while (i < format.size() && IsAsciiDigit(format[i])) {
      // Leading zeros are allowed, so count the value, not the characters.
      if (n >= 100'000'000) ThrowBadSpecifier();
      n = n * 10 + (format[i++] - '0');
    }
    if (i >= format.size() || format[i] == '\0') {
      if (n > kMaxPrecision) ThrowBadSpecifier();
      precision = n;
      return c;
    }
  }
  // A leading NUL ends the specifier: treat it as empty.
  return c == '\0' ? 'G' : '\0';
}

void RoundNumber(NumberBuffer& number, int pos, bool correctlyRounded) {
  std::string& dig = number.Digits;
  const int length = static_cast<int>(dig.size());
  int i = pos <= 0 ? 0 : std::min(pos, length);
  if (i == pos && i < length && !correctlyRounded && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      ++dig[i - 1];
    } else {
      ++number.Scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  if (i == 0) {
    // Integers have no negative zero.
    if (!number.IsFloatingPoint) number.IsNegative = false;
    number.Scale = 0;
  }
  dig.resize(static_cast<std::size_t>(i));
}

void NumberToString(std::string& out, NumberBuffer& number, char format, int maxDigits,
                    const NumberFormatInfo& info) {
  const bool correctlyRounded = number.IsFloatingPoint;
  switch (format) {
    case 'C':
    case 'c': {
      if (maxDigits < 0) maxDigits = info.CurrencyDecimalDigits;
      RoundNumber(number, number.Scale + maxDigits, correctlyRounded);
      std::string_view pattern =
          number.IsNegative ? Pick(kNegativeCurrencyPatterns, info.CurrencyNegativePattern)
                            : Pick(kPositiveCurrencyPatterns, info.CurrencyPositivePattern);
      FormatWithPattern(out, pattern, number, maxDigits, info, info.CurrencySymbol);
      break;
    }
    case 'F':
    case 'f': {
      if (maxDigits < 0) maxDigits = info.NumberDecimalDigits;
      RoundNumber(number, number.Scale + maxDigits, correctlyRounded);
      if (number.IsNegative) out.append(info.NegativeSign);
      FormatFixed(out, number, maxDigits, nullptr, info.NumberDecimalSeparator, {});
      break;
    }
    case 'N':
    case 'n': {
      if (maxDigits < 0) maxDigits = info.NumberDecimalDigits;
      RoundNumber(number, number.Scale + maxDigits, correctlyRounded);
      std::string_view pattern =
          number.IsNegative ? Pick(kNegativeNumberPatterns, info.NumberNegativePattern) : "#";
      FormatWithPattern(out, pattern, number, maxDigits, info, {});
      break;
    }
    case 'E':
    case 'e': {
      if (maxDigits < 0) maxDigits = kDefaultExponentDigits;
      ++maxDigits;
      RoundNumber(number, maxDigits, correctlyRounded);
      if (number.IsNegative) out.append(info.NegativeSign);
      FormatScientific(out, number, maxDigits, info, format);
      break;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
      if (maxDigits < 1) maxDigits = static_cast<int>(number.Digits.size());
      RoundNumber(number, maxDigits, correctlyRounded);
      if (number.IsNegative) out.append(info.NegativeSign);
      const bool upper = format == 'G' || format == 'R';
      FormatGeneral(out, number, maxDigits, info, upper ? 'E' : 'e');
      break;
    }
    case 'P':
    case 'p': {
      if (maxDigits < 0) maxDigits = info.PercentDecimalDigits;
      number.Scale += 2;
      RoundNumber(number, number.Scale + maxDigits, correctlyRounded);
      std::string_view pattern = number.IsNegative
                                     ? Pick(kNegativePercentPatterns, info.PercentNegativePattern)
                                     : Pick(kPositivePercentPatterns, info.PercentPositivePattern);
      FormatWithPattern(out, pattern, number, maxDigits, info, info.PercentSymbol);
      break;
    }
    default:
      ThrowBadSpecifier();
  }
}

void NumberToStringFormat(std::string& out, NumberBuffer& number, std::string_view format,
                          const NumberFormatInfo& info) {
  const std::size_t len = format.size();
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = 0x7FFFFFFF;
  int lastDigit = 0;
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;
  std::size_t src = 0;

  std::size_t section = FindSection(format, number.Digits.empty() ? 2 : number.IsNegative ? 1 : 0);

  // First pass over the section: count placeholders and find the decimal point, grouping,
  // scaling and exponent. A value that rounds to zero restarts with the zero section.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    src = section;

    char ch;
    while (src < len && (ch = format[src++]) != '\0' && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < len && format[src] != '\0' && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < len && format[src] != '\0') ++src;
          break;
        case 'E':
        case 'e':
          if ((src < len && format[src] == '0') ||
              (src + 1 < len && (format[src] == '+' || format[src] == '-') &&
               format[src + 1] == '0')) {
            while (++src < len && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMille(format, src - 1)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }

    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        // Commas right before the decimal point scale by 1000 each.
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }

    if (!number.Digits.empty()) {
      number.Scale += scaleAdjust;
      int pos = scientific ? digitCount : number.Scale + digitCount - decimalPos;
      RoundNumber(number, pos, false);
      if (number.Digits.empty()) {
        std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!number.IsFloatingPoint) number.IsNegative = false;
      number.Scale = 0;
    }
    break;
  }

  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos;
  int adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = std::max(number.Scale, decimalPos);
    adjust = number.Scale - decimalPos;
  }
  src = section;

  // Positions (counted from the decimal point) after which a group separator goes.
  std::vector<int> separatorPositions;
  if (thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
    const std::vector<int>& sizes = info.NumberGroupSizes;
    std::size_t sizeIndex = 0;
    int total = sizes[0];
    int groupSize = total;
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = std::max(firstDigit, totalDigits);
    while (numDigits > total && groupSize > 0) {
      separatorPositions.push_back(total);
      if (sizeIndex + 1 < sizes.size()) groupSize = sizes[++sizeIndex];
      total += groupSize;
    }
  }
  int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;

  const std::size_t start = out.size();
  if (number.IsNegative && section == 0 && number.Scale != 0) out.append(info.NegativeSign);

  auto appendSeparatorIfDue = [&] {
    if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
        digPos == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
      out.append(info.NumberGroupSeparator);
      --separatorIndex;
    }
  };

  bool decimalWritten = false;
  std::size_t cur = 0;
  char ch;
  while (src < len && (ch = format[src++]) != '\0' && ch != ';') {
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the placeholders all go before the first one.
      while (adjust > 0) {
        char d = DigitAt(number, cur);
        out.push_back(d != '\0' ? (++cur, d) : '0');
        appendSeparatorIfDue();
        --digPos;
        --adjust;
      }
    }

    switch (ch) {
      case '#':
      case '0': {
        char d;
        if (adjust < 0) {
          ++adjust;
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          d = DigitAt(number, cur);
          if (d != '\0') {
            ++cur;
          } else {
            d = digPos > lastDigit ? '0' : '\0';
          }
        }
        if (d != '\0') {
          out.push_back(d);
          appendSeparatorIfDue();
        }
        --digPos;
        break;
      }
      case '.':
        // Repeated decimal points are not echoed.
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && cur < number.Digits.size())) {
          out.append(info.NumberDecimalSeparator);
          decimalWritten = true;
        }
        break;
      case '%':
        out.append(info.PercentSymbol);
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < len && format[src] != '\0' && format[src] != ch) out.push_back(format[src++]);
        if (src < len && format[src] != '\0') ++src;
        break;
      case '\\':
        if (src < len && format[src] != '\0') {
          // Escape a whole UTF-8 sequence, not just its first byte.
          std::size_t end = src + 1;
          while (end < len && (static_cast<unsigned char>(format[end]) & 0xC0) == 0x80) ++end;
          out.append(format.substr(src, end - src));
          src = end;
        }
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific) {
          if (src < len && format[src] == '0') {
            ++minDigits;
          } else if (src + 1 < len && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < len && format[src] == '-' && format[src + 1] == '0') {
            // "E-0": a sign only for negative exponents.
          } else {
            out.push_back(ch);
            break;
          }
          while (++src < len && format[src] == '0') ++minDigits;
          minDigits = std::min(minDigits, 10);
          int exponent = number.Digits.empty() ? 0 : number.Scale - decimalPos;
          FormatExponent(out, info, exponent, ch, minDigits, positiveSign);
          scientific = false;
        } else {
          out.push_back(ch);
          if (src < len) {
            if (format[src] == '+' || format[src] == '-') out.push_back(format[src++]);
            while (src < len && format[src] == '0') out.push_back(format[src++]);
          }
        }
        break;
      }
      default:
        if (IsPerMille(format, src - 1)) {
          out.append(info.PerMilleSymbol);
          src += kPerMille.size() - 1;
        } else {
          out.push_back(ch);
        }
        break;
    }
  }

  // A value below one in magnitude gets its sign only if anything was written ("#" of -0.1 is
  // "", not "-").
  if (number.IsNegative && section == 0 && number.Scale == 0 && out.size() > start) {
    out.insert(start, info.NegativeSign);
  }
}

}  // namespace Base::detail
