/*
 * Pins the conversions between float colours, byte components, hex text and named colours. Results
 * that are colours go through one helper that compares channel by channel with gtest's float
 * tolerance, while texts are compared exactly. Hex is tested in both directions, formatting from a
 * table and parsing from literals, and a round trip then joins the two.
 */
#include "framework/core/utilities/ColorUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"

namespace Quarn {
namespace {

using Platform::Color;

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorUtils, HexTexts) {
  struct Case {
    Color color;
    std::string rgb;
    std::string rgba;
  };
  const std::vector<Case> cases = {
      {{1, 0.5f, 0, 1}, "#FF8000", "#FF8000FF"},  // 127.5 rounds to 128
      {{0, 0, 0, 0}, "#000000", "#00000000"},
      {{-1, 2, 0.2f, 0.5f}, "#00FF33", "#00FF3380"},  // clamped
      {ColorUtils::Brown, "#A52A2A", "#A52A2AFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorUtils::ToRGBHex(c.color), c.rgb);
    EXPECT_EQ(ColorUtils::ColorToHex(c.color), c.rgb);
    EXPECT_EQ(ColorUtils::ToRGBAHex(c.color), c.rgba);
  }
}

TEST(ColorUtils, ToColor32ReadsHexWithOrWithoutAlpha) {
  // Alpha 0x80 is 128, so it reads 128/255, about 0.502 and not exactly one half.
  ExpectColor(ColorUtils::ToColor32("#FF000080"), {1, 0, 0, 128 / 255.0f});
  ExpectColor(ColorUtils::ToColor32("0x00FF00"), {0, 1, 0, 1});
  ExpectColor(ColorUtils::ToColor32("a52a2a"), ColorUtils::Brown);
  // With seven digits the first three pairs are read and the odd last digit is ignored, so alpha
  // stays 1.
  ExpectColor(ColorUtils::ToColor32("#1234567"), {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1});
  for (const char* bad : {"#GG0000", "#12345", "", "red"}) {
    EXPECT_THROW(ColorUtils::ToColor32(bad), Base::FormatException) << bad;
  }
  // Round trip.
  for (const char* hex : {"#A1B2C3", "#000000", "#FFFFFF", "#7F8081"}) {
    // Parsing and formatting must restore each byte; 7F, 80 and 81 lie around the midpoint.
    EXPECT_EQ(ColorUtils::ToRGBHex(ColorUtils::ToColor32(hex)), hex);
  }
}

TEST(ColorUtils, NamedColoursAndSmallConversions) {
  ExpectColor(ColorUtils::ToColor(Colors::blue), {0, 0, 1, 1});
  ExpectColor(ColorUtils::ToColor(Colors::lightblue), ColorUtils::Brown);
  ExpectColor(ColorUtils::ToColor(Colors::red), ColorUtils::Brown);
  ExpectColor(ColorUtils::Brown, {0.64705884f, 0.16470589f, 0.16470589f, 1});
  ExpectColor(ColorUtils::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.4f), {0.1f, 0.2f, 0.3f, 0.4f});
  // 51/255 is 0.2 and 102/255 is 0.4.
  ExpectColor(ColorUtils::FromByte(255, 0, 51, 102), {1, 0, 0.2f, 0.4f});
  EXPECT_EQ(ColorsName(Colors::aqua), "aqua");
  EXPECT_EQ(ColorsName(Colors::darkblue), "darkblue");
  EXPECT_EQ(ColorsName(Colors::yellow), "yellow");
}

}  // namespace
}  // namespace Quarn
