/*
 * Checks text layout by the numbers in a TextLayoutResult rather than by pixels. Each test takes
 * settings from Settings(), size 20 unless told otherwise, changes a few fields, runs
 * TextLayout::Layout and reads the lines, characters, decorations or links that come back.
 * Expected values come either from font units scaled by Units or from Width, which runs the same
 * layout on one unwrapped line. Width is therefore only as good as the layout it calls, and the
 * test that measures "Hello" against known advances anchors the others. Positions are relative to
 * the pivot with y growing upwards, and characters are listed in input order, not in the order
 * they are drawn.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Text.h"
#include "tests/platform/text/TextTestSupport.h"

namespace Platform {
namespace {

using TextTesting::CharAt;
using TextTesting::LineTexts;
using TextTesting::Settings;
using TextTesting::Units;
using TextTesting::VisualOrder;

// Allowed difference in layout units. Positions are sums of rounded float advances, so they are
// compared with this slack. The limits checked with EXPECT_LE against a rectangle get none: a line
// must not pass its width even by a rounding error.
constexpr float kTolerance = 1e-3f;

// The text's width on one line at the settings' size.
float Width(std::string_view text, float size = 20.0f) {
  TextSettings settings = Settings(size);
  // Keeps the text on one line whatever the rectangle's width. Callers that build a rectangle from
  // the result add 1 to it, so that the measured text surely fits while the next character or word
  // does not.
  settings.wordWrapping = false;
  return TextLayout::Layout(settings, text).preferredWidth;
}

// ---- measuring and wrapping -------------------------------------------------------------------

TEST(TextLayout, MeasuresHelloAtAStableWidth) {
  const TextLayoutResult r = TextLayout::Layout(Settings(), "Hello");
  // H e l l o advance 1540 + 1260 + 569 + 569 + 1253 units of 2048.
  EXPECT_NEAR(r.preferredWidth, Units(5191.0f, 20.0f), kTolerance);
  // The same width as a plain number: 5191 * 20 / 2048 = 50.693. It also catches a mistake in
  // Units, which the check before it would share.
  EXPECT_NEAR(r.preferredWidth, 50.693f, kTolerance);
  ASSERT_EQ(r.LineCount(), 1);
  EXPECT_NEAR(r.lines[0].width, r.preferredWidth, kTolerance);
  EXPECT_NEAR(r.preferredHeight, Units(2384.0f, 20.0f), kTolerance);
  ASSERT_EQ(r.CharacterCount(), 5);
  // The line starts at x = 0, so the second letter's origin is the advance of the H alone, 1540 *
  // 20 / 2048 = 15.04.
  EXPECT_NEAR(r.characters[1].origin, Units(1540.0f, 20.0f), kTolerance);
  EXPECT_EQ(r.characters[1].glyphIndex, TextTesting::Sans()->GlyphIndex(U'e'));
  // Fonts are compared by address: the result points at the very face object that the settings
  // hold, not at an equal one.
  EXPECT_EQ(r.characters[1].font, TextTesting::Sans().get());
  // Top left pivot: the first line's top touches y = 0.
  EXPECT_NEAR(r.lines[0].ascender, 0.0f, kTolerance);
  // y grows upwards, so text below a top pivot has negative baselines: 1901 units of ascent give
  // -18.56 at size 20. The line height of 2384 units is this ascent plus 483 units of descent.
  EXPECT_NEAR(r.lines[0].baseline, -Units(1901.0f, 20.0f), kTolerance);
  EXPECT_FALSE(r.truncated);
  EXPECT_EQ(r.fontSize, 20.0f);
}

TEST(TextLayout, WrapsAParagraphAtSpacesIntoLines) {
  TextSettings settings = Settings();
  settings.rectSize = {100.0f, 200.0f};
  const TextLayoutResult r =
      TextLayout::Layout(settings, "The quick brown fox jumps over the lazy dog");
  const std::vector<std::u32string> expected = {U"The quick ", U"brown fox ", U"jumps ",
                                                U"over the ", U"lazy dog"};
  EXPECT_EQ(LineTexts(r), expected);
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    // Holds although the stored line may end in a space, because the reported width leaves out
    // spaces at the end.
    EXPECT_LE(r.lines[i].width, 100.0f);
    // Spaces at the end hang outside the width; each line is as full as it can be.
    const std::string text = Base::Text::TrimEnd(Base::Text::EncodeUtf8(expected[i]));
    EXPECT_NEAR(r.lines[i].width, Width(text), kTolerance);
    if (i + 1 < expected.size()) {
      const std::string next = Base::Text::EncodeUtf8(expected[i + 1]);
      // Proves that breaking is greedy: the line plus the first word of the next one must be too
      // wide. For the first line that is "The quick brown" against 100.
      EXPECT_GT(Width(text + " " + next.substr(0, next.find(' '))), 100.0f);
    }
  }
  for (std::size_t i = 1; i < r.lines.size(); ++i) {
    // The upper baseline has the larger y, so the difference is positive: one line height, 23.28
    // at size 20.
    EXPECT_NEAR(r.lines[i - 1].baseline - r.lines[i].baseline, Units(2384.0f, 20.0f), kTolerance);
  }
}

// Each rectangle is 1 unit wider than the text that should just fit, so the break position depends
// on the rule and not on rounding. For "x ab-5" there is room for "x ab-", yet the whole "ab-5"
// moves down, and the no-break space case works the same way. The tab stays on the line of "a"
// with just 1 unit left, so it hangs past the edge as spaces do. Line texts include the character
// that ended the line, such as the newline.
TEST(TextLayout, LineBreakRules) {
  struct Case {
    const char* name;
    const char* text;
    float width;  // 0: wide enough for "go to New"
    bool wrap;
    std::vector<std::u32string> lines;
  };
  // Shared by the two "New York" cases, so that they differ in the nobr tag alone: "New" fits on
  // the first line in both, but with the tag it has to move down together with "York".
  const float goToNew = Width("go to New") + 1.0f;
  const Case cases[] = {
      {"after a hyphen in a word",
       "x well-known",
       Width("x well-") + 1.0f,
       true,
       {U"x well-", U"known"}},
      {"not after a hyphen before a digit",
       "x ab-5",
       Width("x ab-") + 1.0f,
       true,
       {U"x ", U"ab-5"}},
      {"nobr keeps words together",
       "go to <nobr>New York</nobr>",
       goToNew,
       true,
       {U"go to ", U"New York"}},
      {"without nobr", "go to New York", goToNew, true, {U"go to New ", U"York"}},
      {"hard breaks", "a\nb<br>c", 200.0f, true, {U"a\n", U"b\n", U"c"}},
      {"a break at the end leaves an empty line", "a\n", 200.0f, true, {U"a\n", U""}},
      {"no wrapping", "aaa bbb ccc", 10.0f, false, {U"aaa bbb ccc"}},
      {"not at a no-break space", "x a\u00A0b", Width("x a") + 1.0f, true, {U"x ", U"a\u00A0b"}},
      {"tab", "a\tb", Width("a") + 1.0f, true, {U"a\t", U"b"}},
  };
  for (const Case& c : cases) {
    TextSettings settings = Settings();
    settings.rectSize = {c.width, 300.0f};
    settings.wordWrapping = c.wrap;
    EXPECT_EQ(LineTexts(TextLayout::Layout(settings, c.text)), c.lines) << c.name;
  }
}

TEST(TextLayout, AWordWiderThanTheLineBreaksBetweenCharacters) {
  TextSettings settings = Settings();
  settings.rectSize = {60.0f, 300.0f};
  const TextLayoutResult r = TextLayout::Layout(settings, "Supercalifragilistic");
  // More than two lines, so that at least one line has a break inside the word at both of its
  // ends.
  ASSERT_GT(r.LineCount(), 2);
  std::u32string joined;
  for (const std::u32string& line : LineTexts(r)) joined += line;
  // Breaking inside a word neither loses nor repeats a character, and adds no hyphen.
  EXPECT_EQ(joined, U"Supercalifragilistic");
  for (const TextLineInfo& line : r.lines) EXPECT_LE(line.width, 60.0f);

  // Even a rectangle without width shows one character per line.
  settings.rectSize = {0.0f, 300.0f};
  // A line takes at least one character even if that is too wide. Without that rule no character
  // could ever be placed in a width of zero.
  EXPECT_EQ(TextLayout::Layout(settings, "abc").LineCount(), 3);
}

// ---- alignment ------------------------------------------------------------------------------

TEST(TextLayout, HorizontalAlignmentPlacesTheLineInTheRectangle) {
  // With w = 50.69 the left edges are -100 for Left, -25.35 for Center and 49.31 for Right. Flush
  // stretches even a last line to the full 200, and as "Hello" has no spaces, the additional
  // 149.31 cannot come from widening them.
  const float w = Width("Hello");
  struct Case {
    HorizontalAlignment alignment;
    float left;
    float width;
  };
  // 200 wide, pivot in the middle: the rectangle spans -100..100.
  const Case cases[] = {
      {HorizontalAlignment::Left, -100.0f, w},
      {HorizontalAlignment::Center, -w / 2.0f, w},
      {HorizontalAlignment::Right, 100.0f - w, w},
      {HorizontalAlignment::Justified, -100.0f, w},  // a last line is not stretched
      {HorizontalAlignment::Flush, -100.0f, 200.0f},
  };
  for (const Case& c : cases) {
    TextSettings settings = Settings();
    settings.pivot = {0.5f, 0.5f};
    settings.horizontalAlignment = c.alignment;
    const TextLayoutResult r = TextLayout::Layout(settings, "Hello");
    EXPECT_NEAR(r.lines[0].left, c.left, kTolerance) << static_cast<int>(c.alignment);
    EXPECT_NEAR(r.lines[0].width, c.width, kTolerance) << static_cast<int>(c.alignment);
    EXPECT_NEAR(r.characters[0].origin, c.left, kTolerance);
  }
}

TEST(TextLayout, JustifiedTextStretchesSpacesOfAllButTheParagraphsLastLine) {
  TextSettings settings = Settings();
  // Room for "aa bb cc" but not for "dd", so the first paragraph wraps once and the text gives
  // three lines.
  settings.rectSize = {Width("aa bb cc") + 1.0f, 300.0f};
  settings.horizontalAlignment = HorizontalAlignment::Justified;
  const TextLayoutResult r = TextLayout::Layout(settings, "aa bb cc dd\nee ff");
  ASSERT_EQ(r.LineCount(), 3);
  // This line ended by wrapping, so it is stretched to the rectangle. The next one ends its
  // paragraph at the newline and the third ends the text, so both keep their natural width.
  EXPECT_NEAR(r.lines[0].width, settings.rectSize.x, kTolerance);
  EXPECT_NEAR(r.lines[1].width, Width("dd"), kTolerance);
  EXPECT_NEAR(r.lines[2].width, Width("ee ff"), kTolerance);
  // The letters keep their advances; only the spaces grew.
  const TextCharacterInfo& b = CharAt(r, U'b');
  // The second b starts exactly one unstretched advance after the first, which would fail if the
  // slack were also shared out between letters.
  EXPECT_NEAR(CharAt(r, U'b', 1).origin - b.origin, b.xAdvance, kTolerance);
}

TEST(TextLayout, VerticalAlignmentPlacesTheBlockInTheRectangle) {
  const float ascender = Units(1901.0f, 20.0f);
  const float descender = Units(-483.0f, 20.0f);
  // The descender is negative, so subtracting it adds its depth: 18.56 + 4.72 = 23.28.
  const float height = ascender - descender;
  const float cap = Units(1493.0f, 20.0f);
  struct Case {
    VerticalAlignment alignment;
    float baseline;
  };
  // 100 high, pivot in the middle: the rectangle spans -50..50.
  const Case cases[] = {
      {VerticalAlignment::Top, 50.0f - ascender},
      {VerticalAlignment::Middle, height / 2.0f - ascender},
      {VerticalAlignment::Bottom, -50.0f - descender},
      {VerticalAlignment::Baseline, 0.0f},
      {VerticalAlignment::Capline, -cap / 2.0f},
  };
  // Traced at size 20: Top puts the baseline at 50 - 18.56 = 31.44, Middle at 11.64 - 18.56 =
  // -6.92, Bottom at -50 + 4.72 = -45.28 and Capline at -7.29, half a capital's height below the
  // middle. Baseline ignores the height of the line and puts the baseline itself on the middle.
  for (const Case& c : cases) {
    TextSettings settings = Settings();
    settings.pivot = {0.5f, 0.5f};
    settings.verticalAlignment = c.alignment;
    const TextLayoutResult r = TextLayout::Layout(settings, "Hello");
    EXPECT_NEAR(r.lines[0].baseline, c.baseline, kTolerance) << static_cast<int>(c.alignment);
    EXPECT_NEAR(r.characters[0].baseline, c.baseline, kTolerance);
  }

  TextSettings settings = Settings();
  settings.pivot = {0.5f, 0.5f};
  // Midline centres the drawn ink instead of the line's ascent and descent, so its baseline
  // depends on the letters. It is checked through the rendered bounds for that reason.
  settings.verticalAlignment = VerticalAlignment::Midline;
  const Rect ink = TextLayout::Layout(settings, "Hello").renderedBounds;
  EXPECT_NEAR(ink.Y() + ink.Height() / 2.0f, 0.0f, kTolerance);
  // An empty rectangle at the origin would also pass the centre check, so the ink must have a real
  // height.
  EXPECT_GT(ink.Height(), 10.0f);
}

TEST(TextLayout, AlignTagsSetTheAlignmentOfTheirLines) {
  TextSettings settings = Settings();
  const TextLayoutResult r = TextLayout::Layout(settings, "a\n<align=right>b</align>\nc");
  ASSERT_EQ(r.LineCount(), 3);
  EXPECT_NEAR(r.lines[0].left, 0.0f, kTolerance);
  // The right edge is compared, as the left one depends on the width of "b". The third line is
  // back at 0, which shows that the closing tag restores the alignment of the settings.
  EXPECT_NEAR(r.lines[1].left + r.lines[1].width, 200.0f, kTolerance);
  EXPECT_EQ(r.lines[1].alignment, HorizontalAlignment::Right);
  EXPECT_NEAR(r.lines[2].left, 0.0f, kTolerance);
}

// ---- right to left --------------------------------------------------------------------------

TEST(TextLayout, ArabicReadsRightToLeftInJoiningForms) {
  const std::shared_ptr<Font> sans = TextTesting::Sans();
  const TextLayoutResult r = TextLayout::Layout(Settings(), "سلام");
  // One entry for each input character, although seen, lam, alef and meem are drawn with three
  // glyphs. Indices into the characters thus keep matching the input when letters join.
  ASSERT_EQ(r.CharacterCount(), 4);
  // The first logical letter is the right-most; each next one sits to its left.
  EXPECT_GT(r.characters[0].origin, r.characters[1].origin);
  EXPECT_GT(r.characters[1].origin, r.characters[3].origin);
  // The line starts at x = 0, so the right edge of the first letter read is the line's width.
  EXPECT_NEAR(r.characters[0].origin + r.characters[0].xAdvance, r.lines[0].width, kTolerance);
  // Seen takes its initial form; lam and alef join into one ligature, drawn for the lam.
  EXPECT_EQ(r.characters[0].glyphIndex, sans->GlyphIndex(U'\uFEB3'));
  EXPECT_NE(r.characters[0].glyphIndex, sans->GlyphIndex(U'س'));
  EXPECT_EQ(r.characters[1].glyphIndex, sans->GlyphIndex(U'\uFEFC'));
  // The alef is already part of the lam's glyph. It stays in the list, undrawn, at the lam's
  // origin, so drawing it as well would show it twice.
  EXPECT_FALSE(r.characters[2].isVisible);
  EXPECT_EQ(r.characters[2].origin, r.characters[1].origin);
}

TEST(TextLayout, PreShapedReversedTextWithTheRightToLeftFlagReadsTheSame) {
  const TextLayoutResult logical = TextLayout::Layout(Settings(), "سلام");
  TextSettings settings = Settings();
  settings.rightToLeft = true;
  // What the app's right-to-left handling writes for it: presentation forms, reversed.
  const TextLayoutResult shaped = TextLayout::Layout(settings, "\uFEE1\uFEFC\uFEB3");
  // Three entries here against four for the logical text, since the ligature is a single character
  // in the stored form.
  ASSERT_EQ(shaped.CharacterCount(), 3);
  // Stored in visual order: the last stored character is the first read, the right-most.
  EXPECT_EQ(VisualOrder(shaped), U"\uFEE1\uFEFC\uFEB3");
  EXPECT_NEAR(shaped.lines[0].width, logical.lines[0].width, kTolerance);
  // The orders run opposite ways: stored index 2 is logical index 0. The ligature has index 1 in
  // both, as it is the middle glyph.
  const TextCharacterInfo& seen = shaped.characters[2];
  EXPECT_EQ(seen.glyphIndex, logical.characters[0].glyphIndex);
  EXPECT_NEAR(seen.bottomLeft.x, logical.characters[0].bottomLeft.x, kTolerance);
  EXPECT_NEAR(shaped.characters[1].bottomLeft.x, logical.characters[1].bottomLeft.x, kTolerance);
}

TEST(TextLayout, TheRightToLeftFlagFillsLinesFromTheEndWithoutMirroringAgain) {
  TextSettings settings = Settings();
  settings.rightToLeft = true;
  // Wide enough for one of the two words, so each word gets its own line.
  settings.rectSize = {Width("אבג") + 1.0f, 300.0f};
  // "אבג דהו" as stored by the app: reversed.
  const TextLayoutResult r = TextLayout::Layout(settings, "והד גבא");
  // The first line is taken from the end of the stored text. Its space comes first in storage but
  // last in reading, so it hangs at the line's end like the one in the logical text. Filling from
  // the start would put the word read second on the first line.
  const std::vector<std::u32string> expected = {U" גבא", U"והד"};
  EXPECT_EQ(LineTexts(r), expected);
  // Each line shows its part as stored, so it reads right to left: just like the text in
  // logical order without the flag.
  EXPECT_LT(CharAt(r, U'ג').origin, CharAt(r, U'א').origin);
  settings.rightToLeft = false;
  const TextLayoutResult logical = TextLayout::Layout(settings, "אבג דהו");
  EXPECT_EQ(LineTexts(logical), (std::vector<std::u32string>{U"אבג ", U"דהו"}));
  // The six letters are all different, so looking one up by value finds the same letter in both
  // results although their indices differ.
  for (const char32_t c : std::u32string_view(U"אבגדהו")) {
    EXPECT_NEAR(CharAt(r, c).origin, CharAt(logical, c).origin, kTolerance);
    EXPECT_EQ(CharAt(r, c).lineIndex, CharAt(logical, c).lineIndex);
  }
  // Turned on again, since the comparison with the logical text switched it off in the same
  // settings.
  settings.rightToLeft = true;

  settings.rectSize = {200.0f, 100.0f};
  const TextLayoutResult brackets = TextLayout::Layout(settings, "(א)");
  EXPECT_EQ(VisualOrder(brackets), U"(א)");
  // The stored text already has its brackets the way they should look, so the glyph must be the
  // one for the stored character. Mirroring here would turn both brackets round.
  EXPECT_EQ(brackets.characters[0].glyphIndex, TextTesting::Sans()->GlyphIndex(U'('));
}

TEST(TextLayout, MixedDirectionsFollowTheBidiAlgorithm) {
  struct Case {
    const char* text;
    std::u32string visual;
  };
  const Case cases[] = {
      // Right-to-left paragraph: the numbers keep their order, on the left of the words.
      {"عدد 123", U"123\u062F\u062F\u0639"},
      // Left-to-right paragraph with a Hebrew word in it.
      {"ab אבג cd", U"abגבאcd"},
      {"abc", U"abc"},
  };
  // VisualOrder gives the input's characters from left to right without the spaces. That is why
  // "ab אבג cd" is expected without gaps, and why the Arabic letters appear as typed, not as their
  // joined forms.
  for (const Case& c : cases) {
    EXPECT_EQ(VisualOrder(TextLayout::Layout(Settings(), c.text)), c.visual) << c.text;
  }
}

// ---- auto-size, overflow and preferred size -------------------------------------------------

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
  struct Case {
    const char* name;
    Vector2 rect;
    float min;
    float max;
    float step;
    float expected;
  };
  // One line is 2384 / 2048 of the size high: 30 high fits sizes up to 25.77.
  const Case cases[] = {
      {"0.1 steps", {200, 30}, 10, 72, 0.1f, 25.7f},
      {"best fit in whole sizes", {200, 30}, 10, 72, 1.0f, 25.0f},
      {"the width limits", {40, 300}, 10, 72, 0.1f, 15.7f},
      {"nothing fits", {200, 5}, 10, 72, 0.1f, 10.0f},
      {"everything fits", {1000, 1000}, 10, 72, 0.1f, 72.0f},
      {"a maximum off the grid", {1000, 1000}, 10, 10.25f, 0.1f, 10.25f},
  };
  // The height limit is 30 * 2048 / 2384 = 25.77, which gives 25.7 in steps of 0.1 and 25 in whole
  // steps. For the width, "Hello" takes 5191 / 2048 = 2.535 of the size, so 40 allows 15.78 and
  // the result is 15.7. If nothing fits, the minimum is used. The maximum can be chosen even when
  // no step lands on it: from 10 in tenths the steps pass 10.2, yet 10.25 is returned.
  for (const Case& c : cases) {
    TextSettings settings = Settings();
    settings.autoSize = true;
    settings.wordWrapping = false;
    settings.rectSize = c.rect;
    settings.fontSizeMin = c.min;
    settings.fontSizeMax = c.max;
    settings.autoSizeStep = c.step;
    const TextLayoutResult r = TextLayout::Layout(settings, "Hello");
    EXPECT_NEAR(r.fontSize, c.expected, 1e-4f) << c.name;
    // The line must really be laid out at the reported size, not at the one that the settings
    // started with.
    EXPECT_NEAR(r.lines[0].width, Width("Hello", c.expected), kTolerance) << c.name;
  }
}

TEST(TextLayout, AutoSizeOfWrappedTextFitsAndTheNextStepWouldNot) {
  TextSettings settings = Settings();
  settings.autoSize = true;
  settings.rectSize = {120.0f, 90.0f};
  const char* text = "The quick brown fox jumps over the lazy dog";
  const float size = TextLayout::Layout(settings, text).fontSize;
  // From here the size is set by hand. The lambda changes these same settings through its
  // reference, so with auto-size still on, its font size would not decide the result.
  settings.autoSize = false;
  auto fits = [&](float s) {
    settings.fontSize = s;
    const TextLayoutResult r = TextLayout::Layout(settings, text);
    float widest = 0.0f;
    for (const TextLineInfo& line : r.lines) widest = std::max(widest, line.width);
    return r.preferredHeight <= 90.0f && widest <= 120.0f;
  };
  // Both checks are needed: the first shows that the chosen size fits, the second that a size a
  // tenth larger does not. A size that is merely small enough would pass the first alone.
  EXPECT_TRUE(fits(size));
  EXPECT_FALSE(fits(size + 0.1f));
}

TEST(TextLayout, EllipsisAndTruncateCutWhereTheTextStopsFitting) {
  const char* text = "Hello world again";
  for (const TextOverflowMode mode : {TextOverflowMode::Ellipsis, TextOverflowMode::Truncate}) {
    TextSettings settings = Settings();
    settings.wordWrapping = false;
    settings.rectSize = {80.0f, 100.0f};
    settings.overflowMode = mode;
    const TextLayoutResult r = TextLayout::Layout(settings, text);
    EXPECT_TRUE(r.truncated);
    ASSERT_EQ(r.LineCount(), 1);
    EXPECT_LE(r.lines[0].width, 80.0f);
    // Cutting keeps an entry for all 17 input characters. Those not shown get line index -1 and
    // are not visible, so indices stay valid for the whole text.
    ASSERT_EQ(r.CharacterCount(), 17);
    const std::u32string shown = VisualOrder(r);
    if (mode == TextOverflowMode::Ellipsis) {
      // "Hello w" fits, but not with the ellipsis after it; the space before goes too.
      EXPECT_EQ(shown, U"Hello\u2026");
      // The ellipsis stands in the place of the first character not shown.
      EXPECT_EQ(r.characters[5].character, U'\u2026');
      EXPECT_EQ(r.characters[5].index, 5);
      EXPECT_EQ(r.characters[5].lineIndex, 0);
      EXPECT_EQ(r.characters[6].lineIndex, -1);
    } else {
      // VisualOrder leaves out the space: the line holds "Hello w", indices 0 to 6. Truncate needs
      // no room for an ellipsis, so the w stays.
      EXPECT_EQ(shown, U"Hellow");
      EXPECT_EQ(r.characters[6].lineIndex, 0);
      EXPECT_EQ(r.characters[7].lineIndex, -1);
    }
    EXPECT_EQ(r.characters.back().lineIndex, -1);
    EXPECT_FALSE(r.characters.back().isVisible);
  }
}

TEST(TextLayout, OverflowModesBelowTheRectangle) {
  const char* text = "abc abc abc abc";
  struct Case {
    TextOverflowMode mode;
    int lines;
    bool truncated;
    std::u32string lastLine;
  };
  const Case cases[] = {
      {TextOverflowMode::Overflow, 4, false, U"abc"},
      {TextOverflowMode::Masking, 4, false, U"abc"},
      {TextOverflowMode::Truncate, 2, true, U"abc "},
      // The ellipsis takes the room of "bc".
      {TextOverflowMode::Ellipsis, 2, true, U"a\u2026"},
  };
  for (const Case& c : cases) {
    TextSettings settings = Settings();
    // One word per line; two lines fit.
    settings.rectSize = {Width("abc") + 1.0f, 2.5f * Units(2384.0f, 20.0f)};
    settings.overflowMode = c.mode;
    const TextLayoutResult r = TextLayout::Layout(settings, text);
    // Overflow and Masking keep all four lines and do not count as truncated, so the layout itself
    // gives the same lines for both. The other two drop the lines that do not fit.
    EXPECT_EQ(r.LineCount(), c.lines) << static_cast<int>(c.mode);
    EXPECT_EQ(r.truncated, c.truncated) << static_cast<int>(c.mode);
    EXPECT_EQ(LineTexts(r).back(), c.lastLine) << static_cast<int>(c.mode);
    EXPECT_LE(r.lines.back().width, settings.rectSize.x);
  }

  // The first line shows even when nothing fits.
  TextSettings settings = Settings();
  settings.rectSize = {200.0f, 1.0f};
  settings.overflowMode = TextOverflowMode::Truncate;
  const TextLayoutResult r = TextLayout::Layout(settings, "a\nb");
  // One line needs 23.28 and there is 1, yet "a" is kept. The result still counts as truncated
  // because "b" is dropped.
  EXPECT_EQ(r.LineCount(), 1);
  EXPECT_TRUE(r.truncated);
}

TEST(TextLayout, PreferredSize) {
  TextSettings settings = Settings();
  settings.rectSize = {Width("world") + 1.0f, 10.0f};
  TextLayoutResult r = TextLayout::Layout(settings, "Hello world");
  // The two preferred values answer different questions: the width is that of the text without
  // wrapping, while the height counts the lines it takes when wrapped at the rectangle's width,
  // here two. The rectangle's height of 10 has no effect on either.
  EXPECT_NEAR(r.preferredWidth, Width("Hello world"), kTolerance);
  const float line = Units(2384.0f, 20.0f);
  EXPECT_NEAR(r.preferredHeight, 2.0f * line, kTolerance);
  // Cutting what is shown leaves the preferred size whole.
  settings.overflowMode = TextOverflowMode::Truncate;
  r = TextLayout::Layout(settings, "Hello world");
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.LineCount(), 1);
  EXPECT_NEAR(r.preferredWidth, Width("Hello world"), kTolerance);
  EXPECT_NEAR(r.preferredHeight, 2.0f * line, kTolerance);
  settings.overflowMode = TextOverflowMode::Overflow;

  settings.lineSpacing = 10.0f;  // a tenth of the size between lines
  r = TextLayout::Layout(settings, "Hello world");
  // Spacing is in hundredths of the font size: 10 * 20 / 100 = 2. It is added once for two lines,
  // not after the last one.
  EXPECT_NEAR(r.preferredHeight, 2.0f * line + 2.0f, kTolerance);

  settings.lineSpacing = 0.0f;
  settings.wordWrapping = false;
  EXPECT_NEAR(TextLayout::Layout(settings, "Hello world").preferredHeight, line, kTolerance);

  // With auto-size, at the largest size.
  settings.autoSize = true;
  settings.fontSizeMax = 40.0f;
  r = TextLayout::Layout(settings, "Hello world");
  // The preferred width is measured at the maximum of 40 although a smaller size is chosen for
  // drawing, so it does not shrink along with the rectangle.
  EXPECT_NEAR(r.preferredWidth, Width("Hello world", 40.0f), kTolerance);
  EXPECT_LT(r.fontSize, 40.0f);

  // Empty text has no line at all, unlike "a\n", whose break leaves an empty last line.
  EXPECT_EQ(TextLayout::Layout(Settings(), "").preferredHeight, 0.0f);
  EXPECT_EQ(TextLayout::Layout(Settings(), "").LineCount(), 0);
}

TEST(TextLayout, SpacingSettings) {
  TextSettings settings = Settings();
  settings.characterSpacing = 10.0f;  // 2 units at size 20 after each character
  // Five letters have four gaps: the spacing after the last one does not count towards the width.
  EXPECT_NEAR(TextLayout::Layout(settings, "Hello").preferredWidth, Width("Hello") + 4 * 2.0f,
              kTolerance);
  settings.characterSpacing = 0.0f;
  settings.wordSpacing = 50.0f;
  // Each of the two spaces grows by 50 * 20 / 100 = 10. The character spacing was set back to 0
  // first, as it would add to the same width.
  EXPECT_NEAR(TextLayout::Layout(settings, "a b c").preferredWidth, Width("a b c") + 2 * 10.0f,
              kTolerance);
}

// ---- rich text in layout --------------------------------------------------------------------

TEST(TextLayout, StylesPickFacesAndStrokes) {
  const std::shared_ptr<Font> sans = TextTesting::Sans();
  const TextLayoutResult r =
      TextLayout::Layout(Settings(), "<b>B</b><u>un</u>d<s>s</s><color=#FF000080>r</color>");
  EXPECT_EQ(CharAt(r, U'B').font, sans->BoldFont().get());
  EXPECT_EQ(CharAt(r, U'd').font, sans.get());
  // The tag's colour has its alpha last: hexadecimal 80 is 128.
  EXPECT_EQ(CharAt(r, U'r').color, Color32(255, 0, 0, 128));
  // Two strokes for three marked letters: "un" shares a single underline that runs from the origin
  // of the u to the end of the n's advance.
  ASSERT_EQ(r.decorations.size(), 2u);
  const TextDecoration& underline = r.decorations[0];
  EXPECT_EQ(underline.kind, TextDecoration::Kind::Underline);
  EXPECT_NEAR(underline.x0, CharAt(r, U'u').origin, kTolerance);
  EXPECT_NEAR(underline.x1, CharAt(r, U'n').origin + CharAt(r, U'n').xAdvance, kTolerance);
  // Both strokes are placed from the baseline in font units: the underline 0.83 below it and the
  // strikethrough 4.68 above it at size 20.
  EXPECT_NEAR(underline.y, r.lines[0].baseline + Units(-85.0f, 20.0f), kTolerance);
  EXPECT_NEAR(underline.thickness, Units(90.0f, 20.0f), kTolerance);
  EXPECT_EQ(r.decorations[1].kind, TextDecoration::Kind::Strikethrough);
  EXPECT_NEAR(r.decorations[1].y, r.lines[0].baseline + Units(479.0f, 20.0f), kTolerance);
}

TEST(TextLayout, SyntheticBoldAndItalicWithoutStyledFaces) {
  // Loaded on its own, the face has no bold sibling.
  TextSettings settings = Settings();
  settings.font = Font::Load(TextTesting::Sans()->Path());
  // With no fallbacks either, bold and italic have to be made from this one regular face.
  settings.fallbackFonts.clear();
  const TextLayoutResult plain = TextLayout::Layout(settings, "H");
  const TextLayoutResult bold = TextLayout::Layout(settings, "<b>H</b>");
  const TextLayoutResult italic = TextLayout::Layout(settings, "<i>H</i>");
  // Synthetic bold widens the advance by 1/24 of the size, 0.83 at size 20, so that the thicker
  // letters do not run into each other. Italic leaves the advance as it is.
  EXPECT_NEAR(bold.characters[0].xAdvance, plain.characters[0].xAdvance + 20.0f / 24.0f,
              kTolerance);
  EXPECT_EQ(bold.characters[0].font, settings.font.get());
  EXPECT_GT(bold.characters[0].topRight.x, plain.characters[0].topRight.x);
  EXPECT_NEAR(italic.characters[0].xAdvance, plain.characters[0].xAdvance, kTolerance);
  // Sheared: the top leans right by a fifth of the height.
  const float top = plain.characters[0].topRight.y - plain.characters[0].baseline;
  // The shear is measured from the baseline: a point 15 above it moves 3 to the right.
  EXPECT_NEAR(italic.characters[0].topRight.x, plain.characters[0].topRight.x + 0.2f * top,
              kTolerance);
}

TEST(TextLayout, MissingGlyphsComeFromTheFallbackFonts) {
  TextSettings settings = Settings();
  settings.font = TextTesting::Serif();
  const TextLayoutResult r = TextLayout::Layout(settings, "aس");
  EXPECT_EQ(r.characters[0].font, settings.font.get());
  // The font is chosen for each character, so one line can mix faces. Code that draws a glyph
  // index must take it together with the font of the same entry, as the index means nothing in
  // another face.
  EXPECT_EQ(r.characters[1].font, TextTesting::Sans().get());
  EXPECT_TRUE(r.characters[1].isVisible);

  // Without the fallback, the face's missing-glyph box.
  settings.fallbackFonts.clear();
  // Glyph 0 is the missing-glyph entry in TrueType and OpenType fonts.
  EXPECT_EQ(TextLayout::Layout(settings, "س").characters[0].glyphIndex, 0u);
}

TEST(TextLayout, SpritesAskTheResolverAndTakeTheirAdvance) {
  std::vector<SpriteRequest> requests;
  TextSettings settings = Settings();
  settings.spriteResolver = [&](const SpriteRequest& request) -> std::optional<SpriteGlyph> {
    requests.push_back(request);
    // Knows the name "star" and the index 1. The tag with index 9 gets no sprite, which tests the
    // path for unknown ones.
    if (request.name != "star" && request.index != 1) return std::nullopt;
    return SpriteGlyph{0.0f, 0.8f, 1.0f, 1.0f, 1.2f, request.index ? 11u : 7u};
  };
  const TextLayoutResult r = TextLayout::Layout(
      settings, "a<sprite name=star>b<sprite=9><color=red><sprite=1 tint=1><sprite=1></color>");
  // One request for each of the four sprite tags, including the one that is refused.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].name, "star");
  EXPECT_EQ(requests[1].index, 9);

  const TextCharacterInfo& star = r.characters[1];
  EXPECT_TRUE(star.isSprite);
  EXPECT_TRUE(star.isVisible);
  EXPECT_EQ(star.spriteHandle, 7u);
  EXPECT_EQ(star.index, 1);
  // The sprite's measures are fractions of the font size: at 20 the width 1.0 gives 20, the top
  // 0.8 gives 16 above the baseline and the advance 1.2 gives 24. The advance is wider than the
  // image, which leaves a gap before the b.
  EXPECT_NEAR(star.topRight.x - star.bottomLeft.x, 20.0f, kTolerance);
  EXPECT_NEAR(star.topRight.y - star.baseline, 16.0f, kTolerance);
  EXPECT_NEAR(CharAt(r, U'b').origin - star.origin, 24.0f, kTolerance);
  // Unknown sprites show as the tag.
  EXPECT_EQ(r.characters[3].character, U'<');
  // The index is a position in the source text with its tags: "a" is 0, the star tag takes 1 to
  // 18, "b" is 19 and the refused tag starts at 20. Its place in the character list is just 3,
  // since a resolved tag counts as one character.
  EXPECT_EQ(r.characters[3].index, 20);
  const TextCharacterInfo& tinted = r.characters[r.CharacterCount() - 2];
  const TextCharacterInfo& untinted = r.characters.back();
  EXPECT_EQ(tinted.spriteHandle, 11u);
  EXPECT_EQ(tinted.color, Color32(255, 0, 0, 255));
  // Both sprites stand inside the red colour tag, but a sprite takes the text colour only with
  // tint=1. Otherwise it stays white and so keeps its own colours.
  EXPECT_EQ(untinted.color, Color32(255, 255, 255, 255));
}

TEST(TextLayout, LinksListTheirCharacters) {
  const TextLayoutResult r =
      TextLayout::Layout(Settings(), "<link=id1>ab</link> <link=\"id 2\">c</link>");
  ASSERT_EQ(r.links.size(), 2u);
  EXPECT_EQ(r.links[0].id, "id1");
  EXPECT_EQ(r.links[0].firstCharacterIndex, 0);
  // The last index is inclusive: "ab" covers 0 and 1. The space at 2 belongs to neither link and
  // gets -1, so the second link starts at 3.
  EXPECT_EQ(r.links[0].lastCharacterIndex, 1);
  EXPECT_EQ(r.links[1].id, "id 2");
  EXPECT_EQ(r.links[1].firstCharacterIndex, 3);
  EXPECT_EQ(r.characters[1].linkIndex, 0);
  EXPECT_EQ(r.characters[2].linkIndex, -1);
  EXPECT_EQ(r.characters[3].linkIndex, 1);
}

TEST(TextLayout, PlainTextIgnoresTags) {
  TextSettings settings = Settings();
  settings.richText = false;
  const TextLayoutResult r = TextLayout::Layout(settings, "<b>x</b>");
  // Three characters for the opening tag, one for the x and four for the closing tag.
  EXPECT_EQ(r.CharacterCount(), 8);
  EXPECT_EQ(r.characters[0].character, U'<');
}

// ---- bad input ------------------------------------------------------------------------------

TEST(TextLayout, WithoutAnyFontNothingIsDrawnAndTheErrorIsLogged) {
  TextTesting::LogCapture log;
  TextSettings settings = Settings();
  settings.font = nullptr;
  settings.fallbackFonts.clear();
  const TextLayoutResult r = TextLayout::Layout(settings, "ab\ncd");
  // The characters stay in the result, line break included, so code that works with indices still
  // finds all five.
  EXPECT_EQ(r.CharacterCount(), 5);
  for (const TextCharacterInfo& ch : r.characters) EXPECT_FALSE(ch.isVisible);
  // One message for the whole layout, not one for each character without a glyph.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no font"), std::string::npos);
}

TEST(TextLayout, OddInputLaysOutWithFiniteNumbers) {
  // Two thousand characters that could each start a tag, none of them ever closed.
  std::string manyBrackets(2000, '<');
  const std::string cases[] = {
      "",
      "\n\n",
      "\t",
      "a\r\nb",
      "<size=0>x",
      "<size=100000>x",
      "\xFF\xFE",
      manyBrackets,
      "e\u0301\u200D\u200B",
      "\u202Eabc\u202C",
      "<sup><sup><sub>x</sub></sup></sup>",
      "a<br><br><br>",
      "\u4E00",
  };
  for (const std::string& text : cases) {
    // Each text runs in both directions with the ellipsis mode on, so the code that cuts lines
    // meets these inputs as well. The checks ask for finite numbers and not for exact positions.
    for (const bool rtl : {false, true}) {
      TextSettings settings = Settings();
      settings.rightToLeft = rtl;
      settings.overflowMode = TextOverflowMode::Ellipsis;
      const TextLayoutResult r = TextLayout::Layout(settings, text);
      EXPECT_TRUE(std::isfinite(r.preferredWidth) && std::isfinite(r.preferredHeight)) << text;
      for (const TextCharacterInfo& ch : r.characters) {
        EXPECT_TRUE(std::isfinite(ch.bottomLeft.x) && std::isfinite(ch.topRight.y)) << text;
      }
    }
  }

  TextSettings settings = Settings();
  // Every number here is out of range in some way, and the layout must still end with a usable
  // size. NaN needs particular care, as any ordered comparison with it is false.
  settings.fontSize = std::nanf("");
  settings.rectSize = {-5.0f, std::numeric_limits<float>::infinity()};
  settings.autoSize = true;
  settings.fontSizeMin = 30.0f;
  settings.fontSizeMax = 10.0f;
  settings.autoSizeStep = -1.0f;
  const TextLayoutResult r = TextLayout::Layout(settings, "Hello");
  // The minimum of 30 wins over the smaller maximum of 10, and the NaN font size does not reach
  // the result.
  EXPECT_EQ(r.fontSize, 30.0f);
  EXPECT_EQ(r.CharacterCount(), 5);
}

}  // namespace
}  // namespace Platform
