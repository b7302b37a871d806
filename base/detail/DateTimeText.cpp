#include "base/detail/DateTimeText.h"

#include <unicode/uchar.h>

#include "base/Errors.h"
#include "base/detail/NumberFormatter.h"

namespace Base::detail {

namespace {

// Decodes one code point; an ill-formed byte decodes to a value above U+10FFFF that stands for
// that byte alone, so it only ever equals the same byte.
char32_t Decode(std::string_view s, std::size_t pos, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  length = 1;
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0x110000 + b0;
  }
  if (pos + extra >= s.size()) return 0x110000 + b0;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0x110000 + b0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0x110000 + b0;
  length = static_cast<std::size_t>(extra) + 1;
  return cp;
}

char32_t Fold(char32_t cp) {
  if (cp > 0x10FFFF) return cp;
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(cp), U_FOLD_CASE_DEFAULT));
}

}  // namespace

void AppendPadded(std::string& out, std::int64_t value, int digits) {
  AppendDecimal(out, static_cast<std::uint64_t>(value), digits);
}

bool AppendTrimmedFraction(std::string& out, std::int64_t fraction, int digits) {
  while (digits > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  if (digits <= 0) return false;
  AppendPadded(out, fraction, digits);
  return true;
}

int RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out) {
  const char quote = format[pos++];
  while (pos < format.size()) {
    const char c = format[pos++];
    if (c == quote) return pos;
    if (c == '\\') {
      if (pos >= format.size()) throw FormatException("Input string was not in a correct format.");
      out += format[pos++];
    } else {
      out += c;
    }
  }
  throw FormatException(std::string("Cannot find a matching quote character for the character '") +
                        quote + "'.");
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipWhiteSpace(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
  return pos;
}

std::size_t MatchIgnoreCase(std::string_view text, std::size_t pos, std::string_view word) {
  if (word.empty()) return 0;
  std::size_t t = pos;
  std::size_t w = 0;
  while (w < word.size()) {
    if (t >= text.size()) return 0;
    std::size_t tl = 0;
    std::size_t wl = 0;
    const char32_t tc = Decode(text, t, tl);
    const char32_t wc = Decode(word, w, wl);
    if (tc != wc && Fold(tc) != Fold(wc)) return 0;
    t += tl;
    w += wl;
  }
  return t - pos;
}

std::string_view FirstCodePoint(std::string_view s) {
  if (s.empty()) return s;
  std::size_t length = 0;
  Decode(s, 0, length);
  return s.substr(0, length);
}

bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits,
                std::int64_t& value, int* count) {
  std::int64_t v = 0;
  int n = 0;
  std::size_t p = pos;
  while (n < maxDigits && p < text.size() && text[p] >= '0' && text[p] <= '9') {
    v = v * 10 + (text[p] - '0');
    ++n;
    ++p;
  }
  if (n < minDigits) return false;
  pos = p;
  value = v;
  if (count != nullptr) *count = n;
  return true;
}

std::int64_t Pow10(int n) {
  std::int64_t v = 1;
  while (n-- > 0) v *= 10;
  return v;
}

}  // namespace Base::detail
