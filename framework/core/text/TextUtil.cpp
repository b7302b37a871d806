#include "framework/core/text/TextUtil.h"

#include <algorithm>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TimeSpanDaysHoursMinutesFormatter.h"

namespace Quarn::Text {

namespace {

// ---- mail addresses (RFC 5322 addr-spec with the RFC 5321 limits; UTF-8 as RFC 6531) -----------

constexpr std::size_t kMaxLocalPart = 64;
constexpr std::size_t kMaxDomain = 255;
constexpr std::size_t kMaxLabel = 63;
constexpr std::size_t kMaxAddress = 254;

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// atext, with the bytes of non-ASCII characters (the text is checked to be UTF-8 first).
bool IsAtext(unsigned char c) {
  if (IsAsciiLetterOrDigit(c) || c >= 0x80) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

// dot-atom: atext runs separated by single dots. Returns the end of the longest such run from
// `pos` (pos itself when there is none); a dot at its end is left out, so the caller sees it.
std::size_t ScanDotAtom(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  std::size_t i = pos;
  while (true) {
    const std::size_t start = i;
    while (i < text.size() && IsAtext(static_cast<unsigned char>(text[i]))) ++i;
    if (i == start) return end;
    end = i;
    if (i >= text.size() || text[i] != '.') return end;
    ++i;
  }
}

// quoted-string without folding white space: '"' (qtext | space | quoted-pair)* '"'. Returns the
// position after the closing quote, or npos.
std::size_t ScanQuotedString(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 1;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"') return i + 1;
    if (c == '\\') {
      if (i + 1 >= text.size()) return std::string_view::npos;
      const auto quoted = static_cast<unsigned char>(text[i + 1]);
      if (quoted < 0x20 || quoted == 0x7F) return std::string_view::npos;
      i += 2;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return std::string_view::npos;
    ++i;
  }
  return std::string_view::npos;
}

bool IsHostName(std::string_view domain) {
  if (domain.empty() || domain.size() > kMaxDomain) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = domain.find('.', start);
    const std::string_view label =
        domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (label.empty() || label.size() > kMaxLabel) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char ch : label) {
      const auto c = static_cast<unsigned char>(ch);
      if (!IsAsciiLetterOrDigit(c) && c != '-' && c < 0x80) return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// "[" dtext+ "]", dtext being printable ASCII other than "[", "]" and "\".
bool IsAddressLiteral(std::string_view domain) {
  if (domain.size() < 3 || domain.front() != '[' || domain.back() != ']') return false;
  for (char ch : domain.substr(1, domain.size() - 2)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 33 || c > 126 || c == '[' || c == ']' || c == '\\') return false;
  }
  return true;
}

bool IsBareMailAddress(std::string_view text) {
  if (text.empty() || text.size() > kMaxAddress || !Base::Text::IsValidUtf8(text)) return false;
  std::size_t localEnd;
  if (text.front() == '"') {
    localEnd = ScanQuotedString(text, 0);
    if (localEnd == std::string_view::npos) return false;
  } else {
    localEnd = ScanDotAtom(text, 0);
    if (localEnd == 0) return false;
  }
  if (localEnd > kMaxLocalPart || localEnd >= text.size() || text[localEnd] != '@') return false;
  const std::string_view domain = text.substr(localEnd + 1);
  return IsHostName(domain) || IsAddressLiteral(domain);
}

// ---- snake case: a hand-written matcher of the word pattern (see the header) ------------------

bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigitAscii(char c) { return c >= '0' && c <= '9'; }

// A word character of the runtime's regular expressions: letters, non-spacing marks, decimal
// digits and connector punctuation, judged per UTF-16 unit (so a character beyond U+FFFF, a
// surrogate pair there, is not one).
bool IsRegexWordChar(char32_t c) {
  if (c > 0xFFFF) return false;
  if (Base::Text::IsLetter(c) || Base::Text::IsDigit(c)) return true;
  if (c >= 0x0300 && c <= 0x036F) return true;  // combining diacritical marks
  switch (c) {
    case U'_':
    case U'\u203F':
    case U'\u2040':
    case U'\u2054':
    case U'\uFE33':
    case U'\uFE34':
    case U'\uFE4D':
    case U'\uFE4E':
    case U'\uFE4F':
    case U'\uFF3F':
      return true;
    default:
      return false;
  }
}

// Whether a word boundary follows a word character that ends just before `pos`.
bool BoundaryAfterWordChar(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return true;
  const std::u32string next = Base::Text::DecodeUtf8(text.substr(pos, 4));
  return next.empty() || !IsRegexWordChar(next.front());
}

// Length of the pattern's match at `pos` (alternatives in order), 0 for none.
std::size_t WordAt(std::string_view s, std::size_t pos) {
  const std::size_t n = s.size();
  // [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b): the whole capital run when a boundary follows it, else
  // all but its last capital when that one starts a capitalised word; shorter runs never pass.
  std::size_t run = 0;
  while (pos + run < n && IsUpperAscii(s[pos + run])) ++run;
  if (run >= 2) {
    if (BoundaryAfterWordChar(s, pos + run)) return run;
    if (run >= 3 && pos + run < n && IsLowerAscii(s[pos + run])) return run - 1;
  }
  // [A-Z]?[a-z]+[0-9]*
  std::size_t i = pos;
  if (i + 1 < n && IsUpperAscii(s[i]) && IsLowerAscii(s[i + 1])) ++i;
  if (i < n && IsLowerAscii(s[i])) {
    while (i < n && IsLowerAscii(s[i])) ++i;
    while (i < n && IsDigitAscii(s[i])) ++i;
    return i - pos;
  }
  // [A-Z]
  if (IsUpperAscii(s[pos])) return 1;
  // [0-9]+
  i = pos;
  while (i < n && IsDigitAscii(s[i])) ++i;
  return i - pos;
}

bool IsCamelSeparator(char32_t c) {
  return std::u32string_view(U"`<>. -_").find(c) != std::u32string_view::npos;
}

}  // namespace

std::string TextUtil::StripHTML(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  std::size_t i = 0;
  while (i < input.size()) {
    if (input[i] == '<') {
      std::size_t j = i + 1;
      while (j < input.size() && input[j] != '>' && input[j] != '\n') ++j;
      if (j < input.size() && input[j] == '>') {
        i = j + 1;
        continue;
      }
    }
    out += input[i];
    ++i;
  }
  return out;
}

std::string TextUtil::ConvertGoogleTableLinkToWebViewUrl(std::string_view exportUrl) {
  const std::size_t d = exportUrl.find("/d/");
  if (d == std::string_view::npos) {
    throw Base::ArgumentException("The spreadsheet link has no \"/d/\" part.", "exportUrl");
  }
  const std::size_t g = exportUrl.find("gid=");
  if (g == std::string_view::npos) {
    throw Base::ArgumentException("The spreadsheet link has no \"gid=\" part.", "exportUrl");
  }
  const std::size_t idStart = d + 3;
  const std::size_t idEnd = exportUrl.find('/', idStart);
  const std::string_view id = exportUrl.substr(
      idStart, idEnd == std::string_view::npos ? std::string_view::npos : idEnd - idStart);
  const std::size_t gidStart = g + 4;
  const std::size_t gidEnd = exportUrl.find("gid=", gidStart);
  const std::string_view gid = exportUrl.substr(
      gidStart, gidEnd == std::string_view::npos ? std::string_view::npos : gidEnd - gidStart);
  std::string url = "https://";
  url += SpreadsheetHost;
  url += "/spreadsheets/d/";
  url += id;
  url += "/edit#gid=";
  url += gid;
  return url;
}

std::string TextUtil::TrimUnicodeBom(std::string_view text) {
  return Base::Text::Trim(text, U"\uFEFF");
}

std::string TextUtil::FormatBytes(std::int64_t byteCount) {
  return LogUtil::FormatBytes(byteCount);
}

std::string TextUtil::NormalizeLineEndings(std::string_view text) {
  std::string result = Base::Text::Replace(text, "\r\n", "\n");
  result = Base::Text::Replace(result, "\n\r", "\n");
  result = Base::Text::Replace(result, "\r", "\n");
  return Base::Text::Replace(result, "\n", "\r\n");
}

bool TextUtil::IsValidEmail(std::string_view value) {
  try {
    return IsBareMailAddress(value);
  } catch (...) {
    return false;  // the check answers; it never fails
  }
}

std::string TextUtil::ToCamelCase(std::string_view input, bool firstLetterUpperCase) {
  const Base::CultureInfo& culture = Base::CultureInfo::CurrentCulture();
  const std::u32string chars = Base::Text::DecodeUtf8(input);

  std::u32string broken;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    broken += chars[i];
    if (i + 1 < chars.size() && Base::Text::IsLower(chars[i]) &&
        Base::Text::IsUpper(chars[i + 1])) {
      broken += U'_';
    }
  }

  std::vector<std::u32string> pieces;
  std::u32string piece;
  for (char32_t c : broken) {
    if (!IsCamelSeparator(c)) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));

  std::string result;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const std::string first = Base::Text::EncodeUtf8(pieces[k].front());
    const bool upper = k > 0 || firstLetterUpperCase;
    result += upper ? Base::Text::ToUpper(first, culture) : Base::Text::ToLower(first, culture);
    result += Base::Text::ToLower(Base::Text::EncodeUtf8(std::u32string_view(pieces[k]).substr(1)),
                                  culture);
  }

  const std::u32string joined = Base::Text::DecodeUtf8(result);
  for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
    if (Base::Text::IsDigit(joined[i]) && !Base::Text::IsDigit(joined[i + 1])) {
      const std::string pair = Base::Text::EncodeUtf8(joined.substr(i, 2));
      return Base::Text::Replace(result, pair, Base::Text::ToUpper(pair, culture));
    }
  }
  return result;
}

std::string TextUtil::ToSnakeCase(std::string_view str) {
  std::string joined;
  std::size_t pos = 0;
  while (pos < str.size()) {
    const std::size_t length = WordAt(str, pos);
    if (length == 0) {
      ++pos;
      continue;
    }
    if (!joined.empty()) joined += '_';
    joined += str.substr(pos, length);
    pos += length;
  }
  return Base::Text::ToLower(joined, Base::CultureInfo::CurrentCulture());
}

const ::Quarn::Text::TimeSpanDaysHoursMinutesFormatter&
TextUtil::TimeSpanDaysHoursMinutesFormatter() {
  static const ::Quarn::Text::TimeSpanDaysHoursMinutesFormatter formatter;
  return formatter;
}

}  // namespace Quarn::Text
