#include "platform/text/RightToLeftText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Text.h"
#include "tests/platform/text/TextTestSupport.h"

namespace Platform {
namespace {

using TextTesting::Settings;

std::u32string U32(std::string_view text) { return Base::Text::DecodeUtf8(text); }

// What a label with the right-to-left flag stores for the text.
std::u32string Stored(std::string_view text, const RightToLeftOptions& options = {}) {
  return U32(RightToLeftText::Reverse(RightToLeftText::Shape(text, options)));
}

struct DrawnGlyph {
  float x = 0.0f;
  std::uint32_t glyph = 0;
  char32_t character = 0;
};

// The glyphs drawn, from left to right.
std::vector<DrawnGlyph> Drawn(const TextLayoutResult& r) {
  std::vector<DrawnGlyph> glyphs;
  for (const TextCharacterInfo& ch : r.characters) {
    if (ch.isVisible) glyphs.push_back({ch.bottomLeft.x, ch.glyphIndex, ch.character});
  }
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const DrawnGlyph& a, const DrawnGlyph& b) { return a.x < b.x; });
  return glyphs;
}

bool IsArabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }

TEST(RightToLeftText, InputIsRightToLeftWhenItsFirstLetterOutsideTagsIs) {
  struct Case {
    const char* text;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"سلام", true},          {"שלום", true},        {"123 سلام", true},
      {"<b>سلام</b>", true},   {"Hello سلام", false}, {"<color=red>ab</color>", false},
      {"<سلام> hello", false}, {"", false},           {" 42 !", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RightToLeftText::IsRightToLeftInput(c.text), c.rightToLeft) << c.text;
  }
}

TEST(RightToLeftText, ShapingJoinsLettersAndStoresTheDisplayOrderReversed) {
  // Seen initial, lam-alef final as one ligature, meem isolated, in reading order.
  EXPECT_EQ(U32(RightToLeftText::Shape("سلام")), U"\uFEB3\uFEFC\uFEE1");
  struct Case {
    const char* text;
    std::u32string stored;
  };
  const Case cases[] = {
      // Numbers and Latin words keep reading left to right.
      {"عدد 123", U"123 \uFEA9\uFEAA\uFECB"},
      {"سلام John", U"John \uFEE1\uFEFC\uFEB3"},
      // Brackets of a right-to-left run are mirrored.
      {"(سلام)", U"(\uFEE1\uFEFC\uFEB3)"},
      // A tag stays whole and still opens before it closes; the letters join across it.
      {"<b>سلام</b>", U"<b>\uFEE1\uFEFC\uFEB3</b>"},
      {"س<color=red>لام</color>", U"<color=red>\uFEE1\uFEFC</color>\uFEB3"},
      {"سلام <b>John</b>!", U"!<b>John</b> \uFEE1\uFEFC\uFEB3"},
      // A lone angle bracket is a character like any other.
      {"5 < سلام", U"\uFEE1\uFEFC\uFEB3 > 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.text), c.stored) << c.text;
}

TEST(RightToLeftText, LinesAreReversedAsAWholeSoTheFirstIsReadFirst) {
  // Read from its end, the stored text gives the first line first.
  EXPECT_EQ(Stored("سلام\nعدد"), U"\uFEA9\uFEAA\uFECB\n\uFEE1\uFEFC\uFEB3");
  EXPECT_EQ(Stored("سلام<br>عدد"), U"\uFEA9\uFEAA\uFECB<br>\uFEE1\uFEFC\uFEB3");
  // A pair of tags around the line break still opens first.
  EXPECT_EQ(Stored("<b>سلام\nعدد</b>"), U"<b>\uFEA9\uFEAA\uFECB\n\uFEE1\uFEFC\uFEB3</b>");
}

TEST(RightToLeftText, DigitOptions) {
  EXPECT_EQ(Stored("عدد 12", {.preserveNumbers = false}), U"\u0661\u0662 \uFEA9\uFEAA\uFECB");
  EXPECT_EQ(Stored("عدد 12", {.preserveNumbers = false, .farsi = true}),
            U"\u06F1\u06F2 \uFEA9\uFEAA\uFECB");
  // Farsi only chooses the digits that replace European ones.
  EXPECT_EQ(Stored("عدد 12", {.farsi = true}), U"12 \uFEA9\uFEAA\uFECB");
}

TEST(RightToLeftText, MarksFollowTheirLetterInEachForm) {
  // Beh with a fatha: the stored form reads back to the mark after its letter, and the display
  // form puts it after its letter too.
  EXPECT_EQ(U32(RightToLeftText::Shape("بَ")), U"\uFE8F\u064E");
  EXPECT_EQ(U32(RightToLeftText::DisplayForm("بَ")), U"\u202D\uFE8F\u064E\u202C");
}

TEST(RightToLeftText, DisplayFormHoldsEachLineInDisplayOrder) {
  EXPECT_EQ(U32(RightToLeftText::DisplayForm("سلام\nعدد 12")),
            U"\u202D\uFEE1\uFEFC\uFEB3\u202C\n\u202D12 \uFEA9\uFEAA\uFECB\u202C");
  EXPECT_EQ(U32(RightToLeftText::DisplayForm("<b>سلام</b>")),
            U"\u202D<b>\uFEE1\uFEFC\uFEB3</b>\u202C");
  EXPECT_EQ(RightToLeftText::DisplayForm(""), "");
}

TEST(RightToLeftText, EveryFormIsDrawnLikeTheTextInReadingOrder) {
  for (const char* text : {"سلام", "عدد 123", "مرحبا John!", "(سلام)", "<b>سلام</b> عدد"}) {
    const std::vector<DrawnGlyph> logical = Drawn(TextLayout::Layout(Settings(), text));
    TextSettings flagged = Settings();
    flagged.rightToLeft = true;
    const std::vector<DrawnGlyph> stored =
        Drawn(TextLayout::Layout(flagged, RightToLeftText::Reverse(RightToLeftText::Shape(text))));
    const std::vector<DrawnGlyph> display =
        Drawn(TextLayout::Layout(Settings(), RightToLeftText::DisplayForm(text)));
    ASSERT_EQ(stored.size(), logical.size()) << text;
    ASSERT_EQ(display.size(), logical.size()) << text;
    for (std::size_t i = 0; i < logical.size(); ++i) {
      EXPECT_NEAR(stored[i].x, logical[i].x, 1e-3f) << text << " glyph " << i;
      EXPECT_EQ(display[i].glyph, stored[i].glyph) << text << " glyph " << i;
      EXPECT_NEAR(display[i].x, stored[i].x, 1e-3f) << text << " glyph " << i;
      // Isolated Arabic letters draw their presentation form's own copy of the glyph.
      if (!IsArabic(logical[i].character)) {
        EXPECT_EQ(stored[i].glyph, logical[i].glyph) << text << " glyph " << i;
      }
    }
  }
}

TEST(RightToLeftText, ReverseWorksOnCodePoints) {
  EXPECT_EQ(RightToLeftText::Reverse("ab\xD8\xB3"),
            "\xD8\xB3"
            "ba");
  EXPECT_EQ(RightToLeftText::Reverse(""), "");
}

}  // namespace
}  // namespace Platform
