/*
 * Handles UTF-8 text by code point: conversion to and from UTF-16 and UTF-32, character classes,
 * case mapping, ordinal comparison, search, splitting, joining, trimming and padding. Decoding
 * goes through Next and encoding through AppendUtf8, so ill-formed input turns into U+FFFD
 * wherever text is decoded and written again, while functions that cut or copy byte ranges, such
 * as Trim and Replace, pass such bytes through unchanged. Searches return byte offsets, but
 * Substring and the padding functions count code points, so the two kinds of number must not be
 * mixed. The Split overloads choose a finder for their separators and hand it to SplitCore, which
 * applies the count and the options. There is no mutable shared state; results are new strings or
 * vectors, and the internal views and finders are valid only while the caller's text lives.
 */
#include "base/Text.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/Errors.h"

namespace Base::Text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
// Doubles as the "not found" value for string_view searches, whose npos is the same largest
// size_t.
constexpr std::size_t npos = std::string::npos;

// Continuation bytes have the form 10xxxxxx, so masking the top two bits tells them from lead
// bytes and ASCII.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Decodes the code point at pos and moves pos past it. An ill-formed sequence yields U+FFFD and
// moves past its maximal subpart only (at least one byte), so the next well-formed character
// is kept, as the standard's recommended replacement does.
char32_t Next(std::string_view s, std::size_t& pos, bool* wellFormed = nullptr) {
  // Reads without a bounds check, so callers must ensure pos < s.size(). The flag behind
  // wellFormed is only ever cleared here, never set, so a caller has to start it at true.
  const auto b0 = static_cast<unsigned char>(s[pos++]);
  if (b0 < 0x80) return b0;
  int need = 0;
  char32_t cp = 0;
  // lo and hi bound the next byte. The lead bytes E0, ED, F0 and F4 narrow them for the second
  // byte, which rejects overlong forms, surrogates and values above U+10FFFF before anything is
  // assembled.
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    // Reached by a stray continuation byte, by C0 and C1 (which could only start overlong forms)
    // and by F5 to FF. Just this one byte has been consumed.
    if (wellFormed != nullptr) *wellFormed = false;
    return kReplacement;
  }
  for (int i = 0; i < need; ++i) {
    if (pos >= s.size()) {
      if (wellFormed != nullptr) *wellFormed = false;
      return kReplacement;
    }
    const auto b = static_cast<unsigned char>(s[pos]);
    // The offending byte is not consumed, because it may start the next character: E2 28 gives
    // U+FFFD and leaves pos on 28, which then decodes as "(".
    if (b < lo || b > hi) {
      if (wellFormed != nullptr) *wellFormed = false;
      return kReplacement;
    }
    // The narrowed range applies to the second byte alone; later bytes take the full 80 to BF.
    lo = 0x80;
    hi = 0xBF;
    // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x02 to 0x82 to 0x20AC, the
    // euro sign.
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

std::size_t Utf16Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

void AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF have no UTF-8 form. Replacing them here means that
  // whatever a caller passes, the bytes appended are well-formed.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > kMaxCodePoint) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Sort key that orders code points as their UTF-16 forms order: U+E000..U+FFFF after the
// supplementary planes, whose high surrogates come first.
std::uint32_t Utf16Order(char32_t c) {
  // Adding 0x200000 lifts this block above 0x10FFFF, the largest other key. U+FF01 becomes
  // 0x20FF01 and so sorts after U+1F600, just as the UTF-16 unit FF01 sorts after D83D. Surrogates
  // need no key of their own, since Next never returns one.
  return (c >= 0xE000 && c <= 0xFFFF) ? static_cast<std::uint32_t>(c) + 0x200000 : c;
}

int CompareUnits(char32_t a, char32_t b) {
  if (a == b) return 0;
  return Utf16Order(a) < Utf16Order(b) ? -1 : 1;
}

std::uint32_t GeneralCategoryMask(char32_t c) {
  // An empty mask makes the category tests below answer false for values that are not code points,
  // and keeps such values away from ICU.
  if (c > kMaxCodePoint) return 0;
  return U_GET_GC_MASK(static_cast<UChar32>(c));
}

template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      // The ASCII path writes the mapped value as a single byte, so map must send ASCII to ASCII,
      // as ToUpper and ToLower do.
      out += static_cast<char>(map(b));
      ++pos;
    } else {
      // A mapped character may need more or fewer bytes than its source, so the reserve above is
      // just a first estimate.
      AppendUtf8(out, map(Next(text, pos)));
    }
  }
  return out;
}

// Code points of text, upper-cased, with the byte offset each one starts at.
struct Folded {
  // chars[i] starts at byte offsets[i] of the source. This holds because ToUpper maps one code
  // point to exactly one, so an index found in chars can be turned back into a byte offset.
  std::u32string chars;
  std::vector<std::size_t> offsets;
};

Folded Fold(std::string_view text) {
  Folded f;
  std::size_t pos = 0;
  while (pos < text.size()) {
    f.offsets.push_back(pos);
    f.chars += ToUpper(Next(text, pos));
  }
  // A closing entry for the end of the text, so offsets has one element more than chars.
  f.offsets.push_back(text.size());
  return f;
}

std::u32string FoldChars(std::string_view text) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < text.size()) out += ToUpper(Next(text, pos));
  return out;
}

bool InSet(char32_t c, std::u32string_view set) {
  // An empty set stands for white space, which is how the Trim overloads without a character set
  // work.
  return set.empty() ? IsWhiteSpace(c) : set.find(c) != std::u32string_view::npos;
}

// Returns a view into text without the code points of set at the chosen ends. It scans forwards
// only, moving last past each code point that is kept, so inner members of the set survive: for "
// a b " first ends at 2 and last at 5, giving "a b". If nothing is kept, the result is an empty
// view.
std::string_view TrimView(std::string_view text, std::u32string_view set, bool start, bool end) {
  std::size_t first = 0;
  std::size_t last = 0;  // end of the last code point kept
  bool kept = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = pos;
    if (InSet(Next(text, pos), set)) continue;
    if (!kept) {
      kept = true;
      first = at;
      // With just the start being trimmed, the first kept code point settles the result, and last
      // is set to the end of the text below.
      if (!end) break;
    }
    last = pos;
  }
  if (!kept) return {};
  if (!start) first = 0;
  if (!end) last = text.size();
  return text.substr(first, last - first);
}

// Byte offset of the code point at index, or npos when the text has fewer code points.
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t from, std::size_t index) {
  std::size_t pos = from;
  for (std::size_t i = 0; i < index; ++i) {
    // Checked before each step, so an index equal to the number of code points still returns
    // text.size(), while one more returns npos. Substring relies on this to allow an empty result
    // at the end. from must lie on a code point boundary.
    if (pos >= text.size()) return npos;
    Next(text, pos);
  }
  return pos;
}

// The separator found next: its byte offset (npos when none) and length.
struct Match {
  std::size_t pos;
  std::size_t length;
};

// find(from) must return the first separator at or after byte from. Entries are trimmed before the
// test for emptiness, so with both options set a part made of white space alone is dropped too. A
// count of 0 gives no parts, and a count of 1 skips the search and treats the whole text as one
// entry.
template <class Find>
std::vector<std::string> SplitCore(std::string_view text, int count, StringSplitOptions options,
                                   Find find) {
  if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
  const bool trim = HasFlag(options, StringSplitOptions::TrimEntries);
  const bool removeEmpty = HasFlag(options, StringSplitOptions::RemoveEmptyEntries);
  auto entry = [&](std::string_view s) { return trim ? TrimView(s, {}, true, true) : s; };
  std::vector<std::string> parts;
  if (count == 0) return parts;
  std::size_t current = 0;
  if (count > 1) {
    for (;;) {
      const Match m = find(current);
      if (m.pos == npos) break;
      const std::string_view part = entry(text.substr(current, m.pos - current));
      if (!part.empty() || !removeEmpty) parts.emplace_back(part);
      current = m.pos + m.length;
      // Counts the parts kept, not the separators passed, so dropped empty entries do not use up
      // the limit. "a,b,c" with count 2 stops here after "a", and the rest, "b,c", becomes the
      // last part unsplit.
      if (parts.size() == static_cast<std::size_t>(count) - 1) {
        // The rest is the last part; without empty entries it starts at the next useful text.
        while (removeEmpty) {
          // "a,,b" with count 2 and empty entries removed: after "a" current is 2, the entry
          // before the separator at 2 is empty, so current moves to 3 and the last part is "b"
          // instead of ",b".
          const Match skip = find(current);
          if (skip.pos == npos || !entry(text.substr(current, skip.pos - current)).empty()) break;
          current = skip.pos + skip.length;
        }
        break;
      }
    }
  }
  // Also runs when no separator was found, so unsplit text comes back as one part. A text ending
  // in a separator yields an empty last part, unless empty entries are removed.
  const std::string_view last = entry(text.substr(current));
  if (!last.empty() || !removeEmpty) parts.emplace_back(last);
  return parts;
}

auto WhiteSpaceFinder(std::string_view text) {
  return [text](std::size_t from) {
    std::size_t pos = from;
    while (pos < text.size()) {
      const std::size_t at = pos;
      // The length is that of the encoded character, for example 2 bytes for U+00A0. Adjacent
      // white space characters are separate matches, so there is an empty entry between them.
      if (IsWhiteSpace(Next(text, pos))) return Match{at, pos - at};
    }
    return Match{npos, 0};
  };
}

// Separators must be non-empty and are tried in order at each position.
auto TextsFinder(std::string_view text, const std::vector<std::string>& separators) {
  // The earliest position wins, and at one position the first separator in the list, even if a
  // later one is longer: with "a" before "ab", "ab" is cut after "a". The vector is captured by
  // reference and must outlive the finder.
  return [text, &separators](std::size_t from) {
    for (std::size_t pos = from; pos < text.size(); ++pos) {
      for (const std::string& s : separators) {
        // compare cuts its range at the end of the text, so a separator that would run past the
        // end simply differs.
        if (text.compare(pos, s.size(), s) == 0) return Match{pos, s.size()};
      }
    }
    return Match{npos, 0};
  };
}

auto TextFinder(std::string_view text, std::string_view separator) {
  // The separator must not be empty: find would return from itself with length 0, and SplitCore
  // would never move forward.
  return [text, separator](std::size_t from) {
    const std::size_t pos = text.find(separator, from);
    return Match{pos, separator.size()};
  };
}

std::vector<std::string> SplitChars(std::string_view text, std::u32string_view separators,
                                    int count, StringSplitOptions options) {
  if (separators.empty()) return SplitCore(text, count, options, WhiteSpaceFinder(text));
  if (separators.size() == 1) {
    // Named local variables hold the encoded separators here and below, because the finders refer
    // to them rather than own them.
    const std::string one = EncodeUtf8(separators[0]);
    return SplitCore(text, count, options, TextFinder(text, one));
  }
  std::vector<std::string> texts;
  for (char32_t c : separators) texts.push_back(EncodeUtf8(c));
  return SplitCore(text, count, options, TextsFinder(text, texts));
}

std::vector<std::string> SplitTexts(std::string_view text,
                                    std::span<const std::string_view> separators, int count,
                                    StringSplitOptions options) {
  // A list with no elements means white space, but a list holding only empty strings does not:
  // those are filtered out below, nothing matches, and the text comes back as one part.
  if (separators.empty()) return SplitCore(text, count, options, WhiteSpaceFinder(text));
  std::vector<std::string> texts;
  for (std::string_view s : separators) {
    if (!s.empty()) texts.emplace_back(s);
  }
  return SplitCore(text, count, options, TextsFinder(text, texts));
}

template <class Parts>
std::string JoinAll(std::string_view separator, const Parts& parts) {
  std::string out;
  bool first = true;
  for (const auto& part : parts) {
    // A flag rather than a test for an empty out, because the first part may itself be empty:
    // joining "" and "a" with "," must give ",a".
    if (!first) out += separator;
    out += part;
    first = false;
  }
  return out;
}

}  // namespace

// ---- encoding -------------------------------------------------------------------------------

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // The byte count is an upper bound for the code points, since Next consumes at least one byte
  // each time.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) out += Next(text, pos);
  return out;
}

std::string EncodeUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) AppendUtf8(out, c);
  return out;
}

bool IsValidUtf8(std::string_view text) {
  // Starts true because Next can only clear it. The loop ends at the first ill-formed sequence,
  // and empty text counts as valid.
  bool wellFormed = true;
  std::size_t pos = 0;
  while (pos < text.size() && wellFormed) Next(text, pos, &wellFormed);
  return wellFormed;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    Next(text, pos);
    ++count;
  }
  return count;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = Next(text, pos);
    if (c > 0xFFFF) {
      // For U+1F600 the offset 0xF600 splits into a high part 0x3D and a low part 0x200, giving
      // D83D DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // A high surrogate is combined only with a low one directly after it; the bounds test must
    // come before text[i + 1] is read.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out,
                 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // Skips the low surrogate already used, which would otherwise be written again as U+FFFD.
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate is written as U+FFFD
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  std::size_t pos = 0;
  while (pos < text.size()) units += Utf16Units(Next(text, pos));
  return units;
}

std::size_t Utf16IndexToByteOffset(std::string_view text, std::size_t utf16Index) {
  std::size_t units = 0;
  std::size_t pos = 0;
  while (pos < text.size() && units < utf16Index) {
    const std::size_t at = pos;
    units += Utf16Units(Next(text, pos));
    // The index falls between the two halves of a surrogate pair, so it is rounded down to the
    // start of that character. With U+1F600 followed by "a", index 1 gives byte 0 and index 2
    // gives byte 4.
    if (units > utf16Index) return at;
  }
  // An index equal to the UTF-16 length is accepted and gives text.size(); anything larger throws.
  if (units < utf16Index) {
    throw ArgumentOutOfRangeException("utf16Index",
                                      "Index was out of range. Must be non-negative and less than "
                                      "or equal to the length of the text.");
  }
  return pos;
}

std::size_t ByteOffsetToUtf16Index(std::string_view text, std::size_t byteOffset) {
  if (byteOffset > text.size()) {
    throw ArgumentOutOfRangeException("byteOffset",
                                      "Index was out of range. Must be non-negative and less than "
                                      "or equal to the length of the text.");
  }
  std::size_t units = 0;
  std::size_t pos = 0;
  while (pos < byteOffset) {
    const char32_t c = Next(text, pos);
    // An offset inside a character is rounded down: its units are not added. Byte 2 of the
    // four-byte U+1F600 at the start of a text therefore gives index 0.
    if (pos > byteOffset) break;
    units += Utf16Units(c);
  }
  return units;
}

// ---- character classes ----------------------------------------------------------------------

bool IsWhiteSpace(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return c <= kMaxCodePoint && u_isUWhiteSpace(static_cast<UChar32>(c));
}
// Covers decimal digits of all scripts, for example U+0663, so a true result does not mean the
// character lies in '0' to '9'.
bool IsDigit(char32_t c) { return (GeneralCategoryMask(c) & U_GC_ND_MASK) != 0; }
bool IsLetter(char32_t c) { return (GeneralCategoryMask(c) & U_GC_L_MASK) != 0; }
bool IsLetterOrDigit(char32_t c) {
  return (GeneralCategoryMask(c) & (U_GC_L_MASK | U_GC_ND_MASK)) != 0;
}
bool IsUpper(char32_t c) { return (GeneralCategoryMask(c) & U_GC_LU_MASK) != 0; }
bool IsLower(char32_t c) { return (GeneralCategoryMask(c) & U_GC_LL_MASK) != 0; }
bool IsPunctuation(char32_t c) { return (GeneralCategoryMask(c) & U_GC_P_MASK) != 0; }
bool IsControl(char32_t c) { return (GeneralCategoryMask(c) & U_GC_CC_MASK) != 0; }

// The runtime keeps dotless i and dotted capital I unchanged outside Turkish casing, where ICU
// would map them to the ASCII letters.
char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c > kMaxCodePoint || c == 0x0131) return c;
  // u_toupper is the simple mapping, one code point to one, so U+00DF stays as it is rather than
  // becoming "SS". Fold depends on this.
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if (c > kMaxCodePoint || c == 0x0130) return c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// ---- case -----------------------------------------------------------------------------------

std::string ToUpperInvariant(std::string_view text) {
  return MapCodePoints(text, [](char32_t c) { return ToUpper(c); });
}

std::string ToLowerInvariant(std::string_view text) {
  return MapCodePoints(text, [](char32_t c) { return ToLower(c); });
}

// The culture is accepted but has no effect: "i" becomes "I" whichever culture is passed.
std::string ToUpper(std::string_view text, const CultureInfo&) { return ToUpperInvariant(text); }
std::string ToLower(std::string_view text, const CultureInfo&) { return ToLowerInvariant(text); }

// ---- comparison and search ------------------------------------------------------------------

int CompareOrdinal(std::string_view a, std::string_view b) {
  // Skips the common bytes quickly, then decodes from just before the difference. Byte order alone
  // would not do: U+FF01 (EF BC 81) is below U+1F600 (F0 9F 98 80) in bytes but above it in UTF-16
  // order, so the result is 1.
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto common = static_cast<std::size_t>(ia - a.begin());
  if (common == a.size() && common == b.size()) return 0;
  // Every byte that is not a continuation byte starts a code point (or an ill-formed subpart),
  // so decoding both texts from the last such shared byte stays in step.
  std::size_t start = common;
  // The first difference may lie inside a character, so this goes back to a byte that can start
  // one. It steps back at least once, which at worst decodes one equal character again.
  while (start > 0) {
    --start;
    if (!IsContinuation(a[start])) break;
  }
  std::size_t pa = start;
  std::size_t pb = start;
  while (pa < a.size() && pb < b.size()) {
    const int order = CompareUnits(Next(a, pa), Next(b, pb));
    if (order != 0) return order;
  }
  // All decoded pairs were equal, so the text with something left over is the greater one.
  if (pa < a.size()) return 1;
  return pb < b.size() ? -1 : 0;
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t pa = 0;
  std::size_t pb = 0;
  while (pa < a.size() && pb < b.size()) {
    // Folding to upper case affects the order of characters between the two cases: "a" compares as
    // "A" (0x41) and comes before "_" (0x5F), whereas CompareOrdinal puts it after.
    const int order = CompareUnits(ToUpper(Next(a, pa)), ToUpper(Next(b, pb)));
    if (order != 0) return order;
  }
  if (pa < a.size()) return 1;
  return pb < b.size() ? -1 : 0;
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareOrdinalIgnoreCase(a, b) == 0;
}

bool StartsWith(std::string_view text, std::string_view value, bool ignoreCase) {
  if (!ignoreCase) return text.starts_with(value);
  std::size_t pt = 0;
  std::size_t pv = 0;
  // Walks both texts by code point because the two cases of a letter can differ in byte length:
  // U+2C65 takes three bytes and its upper case U+023A two. An empty value matches.
  while (pv < value.size()) {
    if (pt >= text.size() || ToUpper(Next(text, pt)) != ToUpper(Next(value, pv))) return false;
  }
  return true;
}

bool EndsWith(std::string_view text, std::string_view value, bool ignoreCase) {
  if (!ignoreCase) return text.ends_with(value);
  // Next can only decode forwards, and byte lengths may differ between cases, so both texts are
  // folded in full before their ends are compared.
  const std::u32string t = FoldChars(text);
  const std::u32string v = FoldChars(value);
  return std::u32string_view(t).ends_with(v);
}

bool Contains(std::string_view text, std::string_view value, bool ignoreCase) {
  return IndexOf(text, value, ignoreCase) != npos;
}

std::size_t IndexOf(std::string_view text, std::string_view value, bool ignoreCase) {
  if (!ignoreCase) return text.find(value);
  // Same answer as the case-sensitive find gives for an empty value; LastIndexOf likewise returns
  // text.size(), as rfind does.
  if (value.empty()) return 0;
  const Folded t = Fold(text);
  const std::size_t at = t.chars.find(FoldChars(value));
  // at counts code points, and offsets turns it into a byte offset in the original text. Looking
  // for "a" in "éA" finds index 1, which is byte 2.
  return at == std::u32string::npos ? npos : t.offsets[at];
}

std::size_t LastIndexOf(std::string_view text, std::string_view value, bool ignoreCase) {
  if (!ignoreCase) return text.rfind(value);
  if (value.empty()) return text.size();
  const Folded t = Fold(text);
  const std::size_t at = t.chars.rfind(FoldChars(value));
  return at == std::u32string::npos ? npos : t.offsets[at];
}

// ---- building -------------------------------------------------------------------------------

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
  // An empty oldValue would match at from without moving it, and the loop below would never end.
  if (oldValue.empty()) throw ArgumentException("String cannot be of zero length.", "oldValue");
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(oldValue); at != npos; at = text.find(oldValue, from)) {
    out.append(text, from, at - from);
    out += newValue;
    // The search resumes after the match in the source, so inserted text is not searched again and
    // matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
    from = at + oldValue.size();
  }
  out.append(text, from);
  return out;
}

std::vector<std::string> Split(std::string_view text, char32_t separator,
                               StringSplitOptions options) {
  // The one-element view points at the by-value parameter, which lives until SplitChars has
  // returned its own strings.
  return SplitChars(text, std::u32string_view(&separator, 1), kNoSplitLimit, options);
}
std::vector<std::string> Split(std::string_view text, char32_t separator, int count,
                               StringSplitOptions options) {
  return SplitChars(text, std::u32string_view(&separator, 1), count, options);
}
std::vector<std::string> Split(std::string_view text, std::u32string_view separators,
                               StringSplitOptions options) {
  return SplitChars(text, separators, kNoSplitLimit, options);
}
std::vector<std::string> Split(std::string_view text, std::u32string_view separators, int count,
                               StringSplitOptions options) {
  return SplitChars(text, separators, count, options);
}
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               StringSplitOptions options) {
  return Split(text, separator, kNoSplitLimit, options);
}
std::vector<std::string> Split(std::string_view text, std::string_view separator, int count,
                               StringSplitOptions options) {
  // Unlike an empty set or list, an empty separator does not mean white space. The finder reports
  // no match, so the text stays in one piece, still subject to count and options.
  if (separator.empty()) {
    return SplitCore(text, count, options, [](std::size_t) { return Match{npos, 0}; });
  }
  return SplitCore(text, count, options, TextFinder(text, separator));
}
std::vector<std::string> Split(std::string_view text, std::span<const std::string_view> separators,
                               int count, StringSplitOptions options) {
  return SplitTexts(text, separators, count, options);
}
std::vector<std::string> Split(std::string_view text,
                               std::initializer_list<std::string_view> separators, int count,
                               StringSplitOptions options) {
  return SplitTexts(text, std::span<const std::string_view>(separators.begin(), separators.size()),
                    count, options);
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
  return JoinAll(separator, parts);
}
std::string Join(std::string_view separator, std::span<const std::string_view> parts) {
  return JoinAll(separator, parts);
}
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts) {
  return JoinAll(separator, parts);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text, {}, true, true)); }
std::string Trim(std::string_view text, std::u32string_view trimChars) {
  return std::string(TrimView(text, trimChars, true, true));
}
std::string TrimStart(std::string_view text) {
  return std::string(TrimView(text, {}, true, false));
}
std::string TrimStart(std::string_view text, std::u32string_view trimChars) {
  return std::string(TrimView(text, trimChars, true, false));
}
std::string TrimEnd(std::string_view text) { return std::string(TrimView(text, {}, false, true)); }
std::string TrimEnd(std::string_view text, std::u32string_view trimChars) {
  return std::string(TrimView(text, trimChars, false, true));
}

namespace {
// The padding that widens text to totalWidth code points (empty when it is wide enough).
std::string Padding(std::string_view text, int totalWidth, char32_t paddingChar) {
  if (totalWidth < 0) {
    throw ArgumentOutOfRangeException("totalWidth", "Non-negative number required.");
  }
  // Width is measured in code points, not bytes or display columns: "é" padded to 3 gets two
  // padding characters although it takes two bytes.
  const std::size_t count = CodePointCount(text);
  std::string out;
  const std::string pad = EncodeUtf8(paddingChar);
  for (std::size_t i = count; i < static_cast<std::size_t>(totalWidth); ++i) out += pad;
  return out;
}
}  // namespace

std::string PadLeft(std::string_view text, int totalWidth, char32_t paddingChar) {
  std::string out = Padding(text, totalWidth, paddingChar);
  out += text;
  return out;
}

std::string PadRight(std::string_view text, int totalWidth, char32_t paddingChar) {
  return std::string(text) + Padding(text, totalWidth, paddingChar);
}

std::string Substring(std::string_view text, int startIndex) {
  if (startIndex < 0) {
    throw ArgumentOutOfRangeException("startIndex", "StartIndex cannot be less than zero.");
  }
  // startIndex counts code points. An index equal to their number is valid and gives an empty
  // string.
  const std::size_t start = OffsetOfCodePoint(text, 0, static_cast<std::size_t>(startIndex));
  if (start == npos) {
    throw ArgumentOutOfRangeException("startIndex",
                                      "startIndex cannot be larger than length of string.");
  }
  return std::string(text.substr(start));
}

std::string Substring(std::string_view text, int startIndex, int length) {
  if (startIndex < 0) {
    throw ArgumentOutOfRangeException("startIndex", "StartIndex cannot be less than zero.");
  }
  if (length < 0) {
    throw ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
  }
  const std::size_t start = OffsetOfCodePoint(text, 0, static_cast<std::size_t>(startIndex));
  if (start == npos) {
    throw ArgumentOutOfRangeException("startIndex",
                                      "startIndex cannot be larger than length of string.");
  }
  // Counts on from start instead of adding startIndex and length, so large arguments cannot
  // overflow. For "aéb" with index 1 and length 1, start is 1 and end is 3, which yields "é".
  const std::size_t end = OffsetOfCodePoint(text, start, static_cast<std::size_t>(length));
  // A length that runs past the end throws; it is not shortened to fit.
  if (end == npos) {
    throw ArgumentOutOfRangeException(
        "length", "Index and length must refer to a location within the string.");
  }
  return std::string(text.substr(start, end - start));
}

}  // namespace Base::Text
