/*
 * Checks the UTF-8 helpers of Base::Text, largely by walking tables of inputs and expected
 * results. Strings hold UTF-8 bytes, but positions are counted in three ways: searches use bytes,
 * the index conversions pair bytes with UTF-16 units, and padding and substrings use code points.
 * The tests share no state, so their order does not matter. Non-ASCII text is written as hex
 * escapes, and a literal is split where the next letter would otherwise be read as another hex
 * digit.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"

namespace {

namespace Text = Base::Text;
using Strings = std::vector<std::string>;
using Text::StringSplitOptions;
constexpr auto npos = std::string::npos;

// One U+FFFD stands for the longest run of bytes that could still begin a valid character. E2 82
// is such a run and gives one; in E0 80 AF the 80 may not follow E0, so each of the three bytes
// gives its own.
TEST(Text, DecodeReplacesEachIllFormedSubpartOnce) {
  const struct {
    std::string_view bytes;
    std::u32string chars;
  } cases[] = {
      {"a\xD1\x91\xF0\x9F\x98\x80", U"a\u0451\U0001F600"},
      {"a\x80"
       "b",
       U"a\uFFFDb"},            // stray continuation byte
      {"\xC3", U"\uFFFD"},      // cut off at the end
      {"\xE2\x82", U"\uFFFD"},  // one subpart of a three-byte form
      {"\xE2\x82"
       "A",
       U"\uFFFDA"},  // the next character survives
      {"\xF0\x9F\x98"
       "x",
       U"\uFFFDx"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
      {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF\xFE", U"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Text::DecodeUtf8(c.bytes), c.chars);
    // This works because no row holds a genuine U+FFFD; that case is checked after the loop.
    EXPECT_EQ(Text::IsValidUtf8(c.bytes), c.chars.find(U'\uFFFD') == std::u32string::npos);
    EXPECT_EQ(Text::CodePointCount(c.bytes), c.chars.size());
    // The trip through UTF-16 returns the repaired text, not the input, so bad bytes come back as
    // EF BF BD.
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(c.bytes)), Text::EncodeUtf8(c.chars));
  }
  EXPECT_TRUE(Text::IsValidUtf8("\xEF\xBF\xBD"));  // U+FFFD itself is well formed
  EXPECT_TRUE(Text::IsValidUtf8(""));
}

// Covers encoded lengths of one to four bytes. A surrogate such as D800 and a value above 10FFFF
// have no UTF-8 form and are written as U+FFFD.
TEST(Text, EncodeWritesReplacementForNonCharacters) {
  EXPECT_EQ(Text::EncodeUtf8(U'A'), "A");
  EXPECT_EQ(Text::EncodeUtf8(U'\u0451'), "\xD1\x91");
  EXPECT_EQ(Text::EncodeUtf8(U'\u20AC'), "\xE2\x82\xAC");
  EXPECT_EQ(Text::EncodeUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Text::EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(Text::EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
  EXPECT_EQ(Text::EncodeUtf8(U"\u0451\U0001F600"), "\xD1\x91\xF0\x9F\x98\x80");
}

TEST(Text, Utf16ConversionsAndIndexes) {
  const std::string text =
      "a\xD1\x91\xF0\x9F\x98\x80"
      "b";  // a ё 😀 b
  EXPECT_EQ(Text::ToUtf16(text),
            u"a\u0451\xD83D\xDE00"
            u"b");
  EXPECT_EQ(Text::FromUtf16(u"a\u0451\xD83D\xDE00"
                            u"b"),
            text);
  // A high surrogate before x, a low one with no partner and a high one at the end give one
  // replacement each, while x survives.
  EXPECT_EQ(Text::FromUtf16(u"\xD83Dx\xDE00\xD83D"), "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD");
  // The emoji takes two units: 1 + 1 + 2 + 1 = 5.
  EXPECT_EQ(Text::Utf16Length(text), 5u);

  // units: a=0 ё=1 😀=2,3 b=4; bytes: a=0 ё=1..2 😀=3..6 b=7
  const std::size_t byteOfUnit[] = {0, 1, 3, 3, 7, 8};
  // Unit 3 is the second half of the emoji and maps to its first byte, 3. Unit 5 is the end of the
  // text and maps to the byte size, 8.
  for (std::size_t unit = 0; unit < std::size(byteOfUnit); ++unit) {
    EXPECT_EQ(Text::Utf16IndexToByteOffset(text, unit), byteOfUnit[unit]) << unit;
  }
  const std::size_t unitOfByte[] = {0, 1, 1, 2, 2, 2, 2, 4, 5};
  // A byte inside a character maps to that character's first unit, so bytes 3 to 6 all give 2. The
  // end, byte 8, gives 5.
  for (std::size_t byte = 0; byte < std::size(unitOfByte); ++byte) {
    EXPECT_EQ(Text::ByteOffsetToUtf16Index(text, byte), unitOfByte[byte]) << byte;
  }
  // The end position itself is valid, so the first bad values are 6 units and 9 bytes.
  EXPECT_THROW(Text::Utf16IndexToByteOffset(text, 6), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Text::ByteOffsetToUtf16Index(text, 9), Base::ArgumentOutOfRangeException);
  EXPECT_EQ(Text::Utf16IndexToByteOffset("", 0), 0u);
}

// The classes are not exclusive and need not cover a character: a tab is both space and control, a
// title case letter is neither upper nor lower, and '$' belongs to none. A value above 10FFFF must
// answer false everywhere and not throw.
TEST(Text, CharacterClasses) {
  const struct {
    char32_t c;
    bool space, digit, letter, upper, lower, punctuation, control;
  } cases[] = {
      {U' ', true, false, false, false, false, false, false},
      {U'\t', true, false, false, false, false, false, true},
      {U'\u0085', true, false, false, false, false, false, true},
      {U'\u00A0', true, false, false, false, false, false, false},
      {U'\u2028', true, false, false, false, false, false, false},
      {U'\u3000', true, false, false, false, false, false, false},
      {U'\u200B', false, false, false, false, false, false, false},  // format character
      {U'\uFEFF', false, false, false, false, false, false, false},
      {U'\x1F', false, false, false, false, false, false, true},
      {U'7', false, true, false, false, false, false, false},
      {U'\u0663', false, true, false, false, false, false, false},   // Arabic-Indic three
      {U'\u00B2', false, false, false, false, false, false, false},  // superscript two
      {U'\u0401', false, false, true, true, false, false, false},    // Ё
      {U'\u0451', false, false, true, false, true, false, false},    // ё
      {U'\u01C5', false, false, true, false, false, false, false},   // title case Dž
      {U'\u4E2D', false, false, true, false, false, false, false},   // 中
      {U',', false, false, false, false, false, true, false},
      {U'\u00AB', false, false, false, false, false, true, false},  // «
      {U'$', false, false, false, false, false, false, false},
      {char32_t{0x110000}, false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // Traced as a number, because some rows have no printable character.
    SCOPED_TRACE(static_cast<std::uint32_t>(c.c));
    EXPECT_EQ(Text::IsWhiteSpace(c.c), c.space);
    EXPECT_EQ(Text::IsDigit(c.c), c.digit);
    EXPECT_EQ(Text::IsLetter(c.c), c.letter);
    EXPECT_EQ(Text::IsLetterOrDigit(c.c), c.letter || c.digit);
    EXPECT_EQ(Text::IsUpper(c.c), c.upper);
    EXPECT_EQ(Text::IsLower(c.c), c.lower);
    EXPECT_EQ(Text::IsPunctuation(c.c), c.punctuation);
    EXPECT_EQ(Text::IsControl(c.c), c.control);
  }
}

// Each code point maps to exactly one other, so the number of characters never changes. That is
// why ß stays as it is in upper case instead of becoming SS. Ill-formed bytes are replaced on the
// way, as the last row shows.
TEST(Text, SimpleCaseMappingBeyondAscii) {
  const struct {
    const char* text;
    const char* upper;
    const char* lower;
  } cases[] = {
      {"\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0", "\xD0\x81\xD0\x9B\xD0\x9A\xD0\x90",
       "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0"},  // ёлка
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E",
       "stra\xC3\x9F"
       "e"},                                                        // ß has no simple upper
      {"\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82",  // Σίσυφος
       "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3",
       "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82"},  // no final-sigma rule
      {"\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89", "\xC3\x89T\xC3\x89 \xC3\x89T\xC3\x89",
       "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"},
      {"\xC4\xB1 \xC4\xB0", "\xC4\xB1 \xC4\xB0", "\xC4\xB1 \xC4\xB0"},  // ı and İ stay
      {"\xF0\x90\x90\x80\xF0\x90\x90\xA8", "\xF0\x90\x90\x80\xF0\x90\x90\x80",
       "\xF0\x90\x90\xA8\xF0\x90\x90\xA8"},  // Deseret, astral
      {"a\xFF", "A\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
  };
  // These rows must give the same result under Russian rules as under the invariant ones.
  const Base::CultureInfo& russian = Base::CultureInfo::Get("ru");
  for (const auto& c : cases) {
    EXPECT_EQ(Text::ToUpperInvariant(c.text), c.upper) << c.text;
    EXPECT_EQ(Text::ToLowerInvariant(c.text), c.lower) << c.text;
    EXPECT_EQ(Text::ToUpper(c.text, russian), c.upper) << c.text;
    EXPECT_EQ(Text::ToLower(c.text, russian), c.lower) << c.text;
  }
  // This letter has three forms: upper 01C4, title 01C5 and lower 01C6. Upper-casing must skip the
  // title form.
  EXPECT_EQ(Text::ToUpper(U'\u01C6'), U'\u01C4');
  EXPECT_EQ(Text::ToLower(U'\u01C5'), U'\u01C6');
  // A single invalid value comes back unchanged, unlike bad bytes in a string, which turn into
  // U+FFFD.
  EXPECT_EQ(Text::ToUpper(char32_t{0x110000}), char32_t{0x110000});
}

// UTF-16 order differs from byte order for characters above U+FFFF. The emoji starts with unit
// D83D, which is below FF21 but above D7FF, although its first byte F0 is greater than the EF that
// starts U+FF21. A plain byte comparison would fail these rows.
TEST(Text, OrdinalComparisonFollowsUtf16Units) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"", "", 0},
      {"a", "b", -1},
      {"a", "ab", -1},
      {"b", "ab", 1},
      {"A", "a", -1},
      {"\xD1\x91", "\xD1\x90", 1},               // ё after ѐ: bytes differ inside the character
      {"\xF0\x9F\x98\x80", "\xEF\xBC\xA1", -1},  // 😀 before U+FF21
      {"x\xF0\x9F\x98\x80", "x\xEF\xBC\xA1y", -1},
      {"\xF0\x9F\x98\x80", "\xED\x9F\xBF", 1},  // but after U+D7FF
      {"\xF0\x9F\x98\x81", "\xF0\x9F\x98\x80", 1},
  };
  // Reduces a result to -1, 0 or 1, since only its sign matters here.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(Text::CompareOrdinal(c.a, c.b)), c.order) << c.a << " / " << c.b;
    // Swapping the arguments must turn the sign around.
    EXPECT_EQ(sign(Text::CompareOrdinal(c.b, c.a)), -c.order) << c.a << " / " << c.b;
  }
}

// Characters compare by their upper case forms. In the ß row the texts agree up to STRA, then ß
// (DF) meets S (53) and is greater, so ß does not equal SS.
TEST(Text, IgnoreCaseComparison) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"Hello", "hELLO", 0},
      {"\xD0\x81\xD0\x9B\xD0\x9A\xD0\x90", "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0", 0},  // ЁЛКА ёлка
      {"a", "B", -1},
      {"_", "a", 1},  // '_' sorts after 'A' once upper-cased
      {"stra\xC3\x9F"
       "e",
       "STRASSE", 1},
      {"abc", "AB", 1},
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(Text::CompareOrdinalIgnoreCase(c.a, c.b)), c.order) << c.a << " / " << c.b;
    // Equality must agree with the comparison: true exactly when that gives 0.
    EXPECT_EQ(Text::EqualsOrdinalIgnoreCase(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
  }
}

// Each Cyrillic letter here takes two bytes, so the first word fills bytes 0 to 7, the space is
// byte 8 and the second word starts at 9. A match on the second letter is therefore at 2 or at 9 +
// 2 = 11. An empty value is found first at 0 and last at the text size, 17.
TEST(Text, SearchesReturnByteOffsets) {
  const std::string text =
      "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0";  // Ёлка ёлка
  const std::string lower = "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0";
  const struct {
    std::string value;
    bool ignoreCase;
    std::size_t first, last;
    bool starts, ends;
  } cases[] = {
      {lower, false, 9, 9, false, true},
      {lower, true, 0, 9, true, true},
      {"\xD0\x9B\xD0\x9A", true, 2, 11, false, false},  // ЛК
      {"\xD0\x9B\xD0\x9A", false, npos, npos, false, false},
      {"", false, 0, text.size(), true, true},
      {"", true, 0, text.size(), true, true},
      {text + "!", true, npos, npos, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value + (c.ignoreCase ? " ignoring case" : ""));
    EXPECT_EQ(Text::IndexOf(text, c.value, c.ignoreCase), c.first);
    EXPECT_EQ(Text::LastIndexOf(text, c.value, c.ignoreCase), c.last);
    EXPECT_EQ(Text::Contains(text, c.value, c.ignoreCase), c.first != npos);
    EXPECT_EQ(Text::StartsWith(text, c.value, c.ignoreCase), c.starts);
    EXPECT_EQ(Text::EndsWith(text, c.value, c.ignoreCase), c.ends);
  }
}

TEST(Text, ReplaceEveryOccurrence) {
  EXPECT_EQ(Text::Replace("a-b-c", "-", "+"), "a+b+c");
  // Matches are taken from the left and do not overlap: the first two letters become b and the
  // third is left over.
  EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Text::Replace("a--b", "-", ""), "ab");
  EXPECT_EQ(Text::Replace("\xD1\x91\xD0\xBB", "\xD0\xBB", "ll"), "\xD1\x91ll");
  EXPECT_EQ(Text::Replace("abc", "x", "y"), "abc");
  // An empty search text is an error, whereas an empty replacement simply deletes.
  EXPECT_THROW(Text::Replace("abc", "", "y"), Base::ArgumentException);
}

// The kind of separator decides what an empty one means. An empty set of characters, or an empty
// list of texts, splits at white space; an empty text never matches, so the input stays whole.
// Listed texts are tried in order at each position, so "<" ahead of "<>" leaves ">b" behind.
TEST(Text, SplitLikeTheRuntime) {
  using O = StringSplitOptions;
  const O remove = O::RemoveEmptyEntries;
  // Trimming comes before removal, so with both options a part made only of spaces is dropped.
  const O trim = O::TrimEntries;
  // The count limits the number of parts, and the last part keeps the rest unsplit: "a,b,c" with 2
  // gives "a" and "b,c". Removed empty parts do not use up the count, and separators skipped
  // before the last part are not kept in it. With a count of 1 the text is not split at all, so
  // ",a" keeps its comma even when empties are removed.
  const struct {
    const char* name;
    Strings parts;
    Strings expected;
  } cases[] = {
      {"char", Text::Split("a,b,,c,", ','), {"a", "b", "", "c", ""}},
      {"remove empty", Text::Split(",a,b,,c,", ',', remove), {"a", "b", "c"}},
      {"trim", Text::Split(" a , b ,", ',', trim), {"a", "b", ""}},
      {"trim and remove", Text::Split(" a , b , ", ',', trim | remove), {"a", "b"}},
      {"count", Text::Split("a,b,c", ',', 2), {"a", "b,c"}},
      {"count skips empties", Text::Split("a,,,b,c", ',', 2, remove), {"a", "b,c"}},
      {"count one", Text::Split(",a", ',', 1, remove), {",a"}},
      {"count one trims", Text::Split(" a,b ", ',', 1, trim), {"a,b"}},
      {"count zero", Text::Split("a,b", ',', 0), {}},
      {"empty text", Text::Split("", ','), {""}},
      {"empty text removed", Text::Split("", ',', remove), {}},
      {"only separators", Text::Split(",,", ',', remove), {}},
      {"white space",
       Text::Split("a b\xE3\x80\x80"
                   "c\td",
                   U""),
       {"a", "b", "c", "d"}},
      {"white space removed", Text::Split("  a  b ", U"", remove), {"a", "b"}},
      {"any char", Text::Split("a;b,c", U";,"), {"a", "b", "c"}},
      {"non-ASCII char",
       Text::Split("\xD1\x91\xC2\xB7\xD0\xBB", U'\u00B7'),
       {"\xD1\x91", "\xD0\xBB"}},
      {"text", Text::Split("a::b::c", "::"), {"a", "b", "c"}},
      {"text count", Text::Split("a::b::c", "::", 2), {"a", "b::c"}},
      {"empty text separator", Text::Split("a b", ""), {"a b"}},
      {"first listed wins", Text::Split("a<>b<c", {"<", "<>"}), {"a", ">b", "c"}},
      {"longer listed first", Text::Split("a<>b<c", {"<>", "<"}), {"a", "b", "c"}},
      {"empty texts ignored", Text::Split("a b", {"", ""}), {"a b"}},
      {"no texts: white space",
       Text::Split("a b", std::span<const std::string_view>()),
       {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.parts, c.expected) << c.name;
  // Zero is a valid count and gives no parts; only a negative one throws.
  EXPECT_THROW(Text::Split("a", ',', -1), Base::ArgumentOutOfRangeException);
}

TEST(Text, Join) {
  const Strings parts = {"a", "b", "c"};
  EXPECT_EQ(Text::Join(", ", parts), "a, b, c");
  EXPECT_EQ(Text::Join("-", {"x"}), "x");
  // No parts give an empty string rather than an error.
  EXPECT_EQ(Text::Join("-", Strings{}), "");
  EXPECT_EQ(Text::Join("", {"a", "", "b"}), "ab");
}

// An empty set means white space, and a given set replaces that default instead of adding to it:
// trimming "*-a -*" by "*-" leaves "a " with its space. U+FEFF does not count as white space, so
// it goes only when the set names it.
TEST(Text, Trims) {
  const struct {
    const char* text;
    std::u32string_view set;
    const char* both;
    const char* start;
    const char* end;
  } cases[] = {
      {"  a b  ", U"", "a b", "a b  ", "  a b"},
      {"\xC2\xA0\xE3\x80\x80x\xE2\x80\xA9", U"", "x", "x\xE2\x80\xA9", "\xC2\xA0\xE3\x80\x80x"},
      {" \t\r\n", U"", "", "", ""},
      {"", U"", "", "", ""},
      {"\xEF\xBB\xBF"
       "a",
       U"",
       "\xEF\xBB\xBF"
       "a",
       "\xEF\xBB\xBF"
       "a",
       "\xEF\xBB\xBF"
       "a"},
      {"xxaxx", U"x", "a", "axx", "xxa"},
      {"*-a -*", U"*-", "a ", "a -*", "*-a "},
      {"\xEF\xBB\xBF"
       "a\xEF\xBB\xBF",
       U"\uFEFF", "a", "a\xEF\xBB\xBF",
       "\xEF\xBB\xBF"
       "a"},
  };
  for (const auto& c : cases) {
    // Rows with an empty set also run the form without a set, because the two must agree.
    if (c.set.empty()) {
      EXPECT_EQ(Text::Trim(c.text), c.both) << c.text;
      EXPECT_EQ(Text::TrimStart(c.text), c.start) << c.text;
      EXPECT_EQ(Text::TrimEnd(c.text), c.end) << c.text;
    }
    EXPECT_EQ(Text::Trim(c.text, c.set), c.both) << c.text;
    EXPECT_EQ(Text::TrimStart(c.text, c.set), c.start) << c.text;
    EXPECT_EQ(Text::TrimEnd(c.text, c.set), c.end) << c.text;
  }
}

TEST(Text, PaddingAndSubstringsCountCodePoints) {
  const std::string yo = "\xD1\x91\xD0\xBB";  // ёл
  // The text is four bytes but two code points, so a width of 4 adds two spaces.
  EXPECT_EQ(Text::PadLeft(yo, 4), "  " + yo);
  EXPECT_EQ(Text::PadRight(yo, 3, U'\u00B7'), yo + "\xC2\xB7");
  // A width below the current length returns the text uncut.
  EXPECT_EQ(Text::PadLeft(yo, 1), yo);
  EXPECT_THROW(Text::PadLeft(yo, -1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Text::PadRight(yo, -1), Base::ArgumentOutOfRangeException);

  const std::string text =
      "a\xD1\x91\xF0\x9F\x98\x80"
      "b";  // a ё 😀 b
  EXPECT_EQ(Text::Substring(text, 1, 2), "\xD1\x91\xF0\x9F\x98\x80");
  EXPECT_EQ(Text::Substring(text, 2),
            "\xF0\x9F\x98\x80"
            "b");
  // The text has 4 code points. Starting at 4 is allowed and gives an empty string; starting at 5
  // throws, as the last check shows.
  EXPECT_EQ(Text::Substring(text, 4), "");
  EXPECT_EQ(Text::Substring(text, 4, 0), "");
  // In the second pair the start is valid, but 2 + 3 = 5 runs past the 4 code points.
  const struct { int start, length; } bad[] = {{5, 0}, {2, 3}, {-1, 1}, {0, -1}, {5, -1}};
  for (const auto& b : bad) {
    EXPECT_THROW(Text::Substring(text, b.start, b.length), Base::ArgumentOutOfRangeException)
        << b.start << "," << b.length;
  }
  EXPECT_THROW(Text::Substring(text, 5), Base::ArgumentOutOfRangeException);
}

}  // namespace
