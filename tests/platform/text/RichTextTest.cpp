/*
 * Checks the parser that turns tagged text into runs, each with one style, colour, size and so on,
 * and the tag stripper that keeps only what would be shown. Tags that are understood vanish into
 * the runs; whatever is not understood stays in the text as typed. The parser and the stripper
 * have to agree on which is which, so malformed input is put through both.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform {
namespace {

// Joins the text a reader would see. Sprite runs are left out because their text is the source of
// the tag, such as "<sprite=3>".
std::string Shown(const std::vector<RichTextRun>& runs) {
  std::string text;
  for (const RichTextRun& run : runs) {
    if (!run.IsSprite()) text += run.text;
  }
  return text;
}

// A run ends wherever the style changes, and tag names ignore case, as <U> shows. The source index
// counts from the start of the tagged input, so "bo" is at 3, after the three characters of <b>.
TEST(RichText, StylesNestAndCloseInRuns) {
  const std::vector<RichTextRun> runs =
      RichText::Parse("<b>bo<i>th</i></b> <U>under</U><s>x</s><nobr>n</nobr>", 20.0f);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "bo");
  EXPECT_EQ(runs[0].style, FontStyles::Bold);
  EXPECT_EQ(runs[0].sourceIndex, 3);
  EXPECT_EQ(runs[1].text, "th");
  EXPECT_EQ(runs[1].style, FontStyles::Bold | FontStyles::Italic);
  EXPECT_EQ(runs[2].text, " ");
  EXPECT_EQ(runs[2].style, FontStyles::Normal);
  EXPECT_EQ(runs[3].style, FontStyles::Underline);
  EXPECT_EQ(runs[4].style, FontStyles::Strikethrough);
  EXPECT_TRUE(runs[5].noBreak);
  EXPECT_FALSE(runs[4].noBreak);
}

// A colour tag replaces red, green and blue, but its alpha is multiplied by the label's, so a
// half-transparent label stays so. #0F08 doubles each digit: green 1 and alpha 0x88, giving 136 /
// 255 * 0.5, about 0.27. Closing an inner colour returns to the outer one.
TEST(RichText, ColoursReplaceTheLabelColourAndAlphasMultiply) {
  const Color label(0.5f, 0.5f, 0.5f, 0.5f);
  struct Case {
    const char* text;
    Color expected;
  };
  const Case cases[] = {
      {"x", label},
      {"<color=#FF0000>x", Color(1, 0, 0, 0.5f)},
      {"<color=#0F08>x", Color(0, 1, 0, 0x88 / 255.0f * 0.5f)},
      {"<color=red>x", Color(1, 0, 0, 0.5f)},
      {"<color=\"#00FF0080\">x", Color(0, 1, 0, 0x80 / 255.0f * 0.5f)},
      {"<color=yellow>x", Color(1, 1, 0, 0.5f)},
      {"<alpha=#80>x", Color(0.5f, 0.5f, 0.5f, 0x80 / 255.0f * 0.5f)},
      {"<color=blue><color=red></color>x", Color(0, 0, 1, 0.5f)},
  };
  for (const Case& c : cases) {
    const std::vector<RichTextRun> runs = RichText::Parse(c.text, 20.0f, label);
    ASSERT_EQ(runs.size(), 1u) << c.text;
    EXPECT_EQ(runs[0].color, c.expected) << c.text << " " << runs[0].color.ToString();
  }
}

TEST(RichText, SizesAreAbsoluteRelativeOrShifted) {
  const std::vector<RichTextRun> runs = RichText::Parse(
      "<size=40>a</size><size=50%>b</size><size=+4>c</size><size=-4>d</size><size=30/>e"
      "<sup>f</sup>",
      20.0f);
  ASSERT_EQ(runs.size(), 6u);
  // From the base of 20: 50% is 10, +4 is 24 and -4 is 16. <size=30/> opens like <size=30> and is
  // not closed, so the superscript takes 0.6 of 30, which is 18.
  const float expected[] = {40.0f, 10.0f, 24.0f, 16.0f, 30.0f, 30.0f * 0.6f};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_FLOAT_EQ(runs[i].fontSize, expected[i]) << runs[i].text;
  }
  EXPECT_EQ(runs[5].style, FontStyles::Superscript);
}

TEST(RichText, LinksAlignmentCaseAndBreaks) {
  const std::vector<RichTextRun> runs = RichText::Parse(
      "<link=one>a</link><link=\"two words\">b</link><align=right>c</align>"
      "<uppercase>dé</uppercase><LOWERCASE>ÄB</lowercase>x<br>y");
  // Only the first five runs are pinned; how "x", the break and "y" are divided is left open and
  // checked through the joined text.
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[0].linkId, "one");
  EXPECT_EQ(runs[1].linkId, "two words");
  EXPECT_EQ(runs[2].alignment, HorizontalAlignment::Right);
  EXPECT_FALSE(runs[3].alignment.has_value());
  // Case tags change the run's text itself and reach beyond ASCII letters.
  EXPECT_EQ(runs[3].text, "DÉ");
  EXPECT_EQ(runs[4].text, "äb");
  EXPECT_EQ(Shown(runs), "abcDÉäbx\ny");
}

// A number after the equals sign is kept both as name and as index, so it can be looked up either
// way. A value that is no number sets only the name, and index= sets only the index.
TEST(RichText, SpriteTagForms) {
  struct Case {
    const char* text;
    std::string name;
    std::optional<int> index;
    bool tint;
  };
  const Case cases[] = {
      {"<sprite=3>", "3", 3, false},
      {"<sprite=3 tint=1>", "3", 3, true},
      {"<sprite=->", "-", std::nullopt, false},
      {"<sprite name=star>", "star", std::nullopt, false},
      {"<sprite name=\"big star\" tint=1>", "big star", std::nullopt, true},
      {"<sprite index=12>", "", 12, false},
  };
  for (const Case& c : cases) {
    const std::vector<RichTextRun> runs = RichText::Parse(std::string("a") + c.text + "b");
    ASSERT_EQ(runs.size(), 3u) << c.text;
    // Must stop the test when it fails, since the lines below dereference the sprite.
    ASSERT_TRUE(runs[1].IsSprite()) << c.text;
    EXPECT_EQ(runs[1].sprite->name, c.name) << c.text;
    EXPECT_EQ(runs[1].sprite->index, c.index) << c.text;
    EXPECT_EQ(runs[1].spriteTint, c.tint) << c.text;
    EXPECT_EQ(runs[1].text, c.text);
    EXPECT_EQ(runs[1].sourceIndex, 1);
    EXPECT_EQ(runs[2].text, "b");
  }
}

TEST(RichText, MalformedOrUnknownTagsStayLiteral) {
  // Each entry must come back unchanged, except "<b>>" and "<<b>": these contain a valid <b>,
  // which is consumed, and only the extra bracket stays.
  const char* cases[] = {
      "<unknown>x",
      "<b=1>x",
      "<color=nocolor>x",
      "<color=#12345>x",
      "<size=abc>x",
      "<size=%>x",
      "<size=-5%>x",
      "<alpha=80>x",
      "<alpha=#8>x",
      "<sprite>x",
      "</sprite>x",
      "<link>x",
      "< b>x",
      "<b",
      "a < b",
      "<color=\"red>x",
      "<align=middle>",
      "</br>",
      "<b>>" /* the second '>' */,
      "<<b>",
      "<>",
      "<mark>x",
      "</color=red>",
  };
  for (const char* text : cases) {
    const std::string shown = Shown(RichText::Parse(text));
    const std::string stripped = RichText::StripTags(text);
    if (std::string_view(text) == "<b>>") {
      EXPECT_EQ(shown, ">");
    } else if (std::string_view(text) == "<<b>") {
      EXPECT_EQ(shown, "<");
    } else {
      EXPECT_EQ(shown, text);
    }
    EXPECT_EQ(stripped, shown) << text;
  }
}

// Closing tags with nothing open are dropped without trace if their name is known. Inside noparse
// all tags are plain text up to its closing tag, or to the end of the input when there is none.
TEST(RichText, StrayClosingTagsAndNoParse) {
  EXPECT_EQ(Shown(RichText::Parse("a</b></color></size></link>b")), "ab");
  EXPECT_EQ(Shown(RichText::Parse("<noparse><b>x</b></noparse>y")), "<b>x</b>y");
  EXPECT_EQ(Shown(RichText::Parse("<noparse><b>never closed")), "<b>never closed");
  // The closing tag is matched regardless of case, and parsing resumes right after it: the first
  // <b> is text, the second makes the x bold.
  const std::vector<RichTextRun> runs = RichText::Parse("<noparse><b></NOPARSE><b>x");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "<b>");
  EXPECT_EQ(runs[1].style, FontStyles::Bold);
}

TEST(RichText, StripTags) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Breaks become newlines and sprites vanish. Case tags are removed without being applied, so
  // "ab" stays lower case here although Parse would raise it. Placeholders such as {0} pass
  // through.
  const Case cases[] = {
      {"<b>Hi</b><br>there", "Hi\nthere"},
      {"<sprite=1 tint=1>x<sprite name=a>", "x"},
      {"<uppercase>ab</uppercase>", "ab"},
      {"<color=#FFD10D>{0}</color> + <color=red>1</color>", "{0} + 1"},
      {"<noparse><i></noparse>", "<i>"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.text), c.expected) << c.text;
}

TEST(RichText, IllFormedUtf8IsReadAsReplacementCharacters) {
  // 0xFF never occurs in UTF-8, and 0xC3 announces a second byte that the end of the text cuts
  // off. Each becomes one U+FFFD, the bytes EF BF BD, and the tag between them is still
  // recognised.
  const std::string text = "a\xFF<b>b\xC3";
  // The expected literal is split before the "b" because b is a hex digit and would otherwise be
  // read as part of the escape \xBD.
  EXPECT_EQ(RichText::StripTags(text),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Platform
