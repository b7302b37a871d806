#pragma once
// UTF-8 text helpers that count, index, compare and change case by Unicode code points, so that
// texts count and compare the same whatever their encoding.
//
// Ill-formed UTF-8 is never read past its end: each maximal ill-formed subsequence counts as one
// U+FFFD, as the runtime's decoder replaces it. Conversions and case mapping write U+FFFD in its
// place, comparisons and ignore-case searches see U+FFFD; trimming, padding and substrings copy
// the bytes they keep. Case-sensitive searches (StartsWith, IndexOf, Replace, Split) match
// bytes, which for well-formed text is the same as matching code points.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
class CultureInfo;
}

namespace Base::Text {

// ---- encoding -------------------------------------------------------------------------------
std::u32string DecodeUtf8(std::string_view text);
// A surrogate or a value above U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
std::size_t CodePointCount(std::string_view text);

std::u16string ToUtf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);
// The managed string's Length: UTF-16 code units.
std::size_t Utf16Length(std::string_view text);
// Map positions counted in UTF-16 units (as stored formats of the runtime count them) to byte
// offsets and back. A position inside a code point (between the halves of a surrogate pair, or
// inside a multi-byte sequence) maps to the start of that code point. Positions past the end
// throw ArgumentOutOfRangeException.
std::size_t Utf16IndexToByteOffset(std::string_view text, std::size_t utf16Index);
std::size_t ByteOffsetToUtf16Index(std::string_view text, std::size_t byteOffset);

// ---- character classes (Unicode general categories, as the runtime's char.IsXxx) -------------
bool IsWhiteSpace(char32_t c);  // White_Space: Zs, Zl, Zp, U+0009..U+000D, U+0085
bool IsDigit(char32_t c);       // Nd
bool IsLetter(char32_t c);      // Lu, Ll, Lt, Lm, Lo
bool IsLetterOrDigit(char32_t c);
bool IsUpper(char32_t c);        // Lu
bool IsLower(char32_t c);        // Ll
bool IsPunctuation(char32_t c);  // Pc, Pd, Ps, Pe, Pi, Pf, Po
bool IsControl(char32_t c);      // Cc
// Simple (one to one) case mapping, so "ß" keeps its case and lengths in code points stay.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

// ---- case -----------------------------------------------------------------------------------
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// None of our cultures has special casing rules, so these equal the invariant forms.
std::string ToUpper(std::string_view text, const CultureInfo& culture);
std::string ToLower(std::string_view text, const CultureInfo& culture);

// ---- comparison and search ------------------------------------------------------------------
// Negative, zero or positive. Ordered by UTF-16 code units like the runtime's ordinal compare, so
// a code point above U+FFFF sorts before U+E000..U+FFFF.
int CompareOrdinal(std::string_view a, std::string_view b);
// Compare after simple upper-casing of each code point.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

bool StartsWith(std::string_view text, std::string_view value, bool ignoreCase = false);
bool EndsWith(std::string_view text, std::string_view value, bool ignoreCase = false);
bool Contains(std::string_view text, std::string_view value, bool ignoreCase = false);
// Byte offset of the first (last) match in text, or std::string::npos. An empty value is found
// at 0 (at text.size()).
std::size_t IndexOf(std::string_view text, std::string_view value, bool ignoreCase = false);
std::size_t LastIndexOf(std::string_view text, std::string_view value, bool ignoreCase = false);

// ---- building -------------------------------------------------------------------------------
// Every occurrence, left to right, without overlaps. An empty oldValue throws ArgumentException.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

enum class StringSplitOptions : unsigned { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b) {
  return static_cast<StringSplitOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(StringSplitOptions options, StringSplitOptions flag) {
  return (static_cast<unsigned>(options) & static_cast<unsigned>(flag)) != 0;
}

inline constexpr int kNoSplitLimit = std::numeric_limits<int>::max();

// At most count parts (the last one holds the rest of the text); a negative count throws
// ArgumentOutOfRangeException. One separator character:
std::vector<std::string> Split(std::string_view text, char32_t separator,
                               StringSplitOptions options = StringSplitOptions::None);
std::vector<std::string> Split(std::string_view text, char32_t separator, int count,
                               StringSplitOptions options = StringSplitOptions::None);
// Any of the characters; an empty set splits at white space.
std::vector<std::string> Split(std::string_view text, std::u32string_view separators,
                               StringSplitOptions options = StringSplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::u32string_view separators, int count,
                               StringSplitOptions options = StringSplitOptions::None);
// One separator text; an empty one does not split.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               StringSplitOptions options = StringSplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator, int count,
                               StringSplitOptions options = StringSplitOptions::None);
// Any of the texts; at each position the first listed one that matches wins, empty ones are
// ignored and an empty list splits at white space.
std::vector<std::string> Split(std::string_view text, std::span<const std::string_view> separators,
                               int count = kNoSplitLimit,
                               StringSplitOptions options = StringSplitOptions::None);
std::vector<std::string> Split(std::string_view text,
                               std::initializer_list<std::string_view> separators,
                               int count = kNoSplitLimit,
                               StringSplitOptions options = StringSplitOptions::None);

std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Join(std::string_view separator, std::span<const std::string_view> parts);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts);

// White space by default; otherwise the given code points (an empty set means white space).
std::string Trim(std::string_view text);
std::string Trim(std::string_view text, std::u32string_view trimChars);
std::string TrimStart(std::string_view text);
std::string TrimStart(std::string_view text, std::u32string_view trimChars);
std::string TrimEnd(std::string_view text);
std::string TrimEnd(std::string_view text, std::u32string_view trimChars);

// Widths, indexes and counts are in code points; negative ones, or a range past the end, throw
// ArgumentOutOfRangeException.
std::string PadLeft(std::string_view text, int totalWidth, char32_t paddingChar = U' ');
std::string PadRight(std::string_view text, int totalWidth, char32_t paddingChar = U' ');
std::string Substring(std::string_view text, int startIndex);
std::string Substring(std::string_view text, int startIndex, int length);

}  // namespace Base::Text
