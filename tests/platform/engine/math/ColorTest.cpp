/*
 * Checks float colours, byte colours, conversion to and from HSV, and HTML colour text. Floats may
 * lie outside 0 to 1 and stay that way through arithmetic; clamping and rounding happen on the way
 * to bytes, which the HTML output shares. The tables pair each input with a result worked out by
 * hand, and the failure cases also check what is left in the output argument.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_set>

#include "platform/engine/math/ColorUtility.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace {

using MathTest::Near;
using Platform::Color;
using Platform::Color32;
using Platform::ColorUtility;

TEST(Color, NamedColoursIncludeTheEnginesOffYellow) {
  EXPECT_EQ(Color32(Color::Yellow()), Color32(255, 235, 4, 255));
  // The stored green is 235 / 255, about 0.9216, hence the wider tolerance around 0.92.
  EXPECT_TRUE(Near(Color::Yellow(), Color(1, 0.92f, 0.016f, 1), 0.002f));
  EXPECT_EQ(Color::Grey(), Color::Gray());
  EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Clear(), Color(0, 0, 0, 0));
  EXPECT_EQ(Color::Magenta(), Color(1, 0, 1));
  EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
}

TEST(Color, Color32RoundsTheClampedChannelHalvesToEven) {
  struct Case {
    float channel;
    int byte;
  };
  // 0.5 * 255 = 127.5 -> 128 (even); 0.3 * 255 = 76.5 -> 76 (even).
  const Case cases[] = {{0.0f, 0},  {1.0f, 255},   {0.5f, 128},
                        {0.3f, 76}, {0.2f, 51},    {1.2f, 255},
                        {-0.1f, 0}, {0.999f, 255}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
  }
  const Color back = Color32(51, 255, 0, 128);
  EXPECT_TRUE(Near(back, Color(0.2f, 1, 0, 128.0f / 255.0f), 1e-6f));
}

TEST(Color, EqualityIsApproximateLikeVector4) {
  // The gap of 0.000005 is within the tolerance and 0.01 is not. Byte colours below compare
  // exactly, so one step in alpha is enough to differ.
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.500005f, 0.5f, 0.5f, 1));
  EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.51f, 0.5f, 0.5f, 1));
  EXPECT_NE(Color::Black(), Color::Clear());
  const Platform::Vector4 asVector = Color(1, 2, 3, 4);
  EXPECT_EQ(asVector, Platform::Vector4(1, 2, 3, 4));
  EXPECT_NE(Color32(1, 2, 3, 4), Color32(1, 2, 3, 5));
}

TEST(Color, ArithmeticAndHelpers) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * 2.0f, Color(1, 1, 1, 2));
  EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f),
            Color(0.5f, 0.25f, 0.1f, 0.5f));
  // Alpha takes part like any other channel and nothing is clamped: here 1 - 1 gives 0, and the
  // sum below reaches 2.
  EXPECT_EQ(Color::White() - Color::Red(), Color(0, 1, 1, 0));
  EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
  EXPECT_EQ(Color::White() / 2.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Lerp limits the factor to 1, so 2 gives the end colour. The unclamped form overshoots from 0
  // past 0.5 to 1, while alpha stays 1 as both ends have it.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2.0f), Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
  EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
  // The alpha of 5 is ignored.
  EXPECT_FLOAT_EQ(Color(0.2f, 0.7f, 0.1f, 5).MaxColorComponent(), 0.7f);
  // The transfer curve applies to red, green and blue only; alpha stays at 0.5 both ways.
  const Color linear = Color(0.5f, 1, 0, 0.5f).Linear();
  EXPECT_TRUE(Near(linear, Color(0.2140411f, 1, 0, 0.5f), 1e-5f));
  EXPECT_TRUE(Near(linear.Gamma(), Color(0.5f, 1, 0, 0.5f), 1e-4f));
}

TEST(Color, RgbToHsvTable) {
  struct Case {
    Color rgb;
    // Hue is a fraction of the full circle, not degrees. For (0.2, 0.4, 0.3) green leads and the
    // spread is 0.2, so the hue is (2 + 0.1 / 0.2) / 6 = 5 / 12 and the saturation 0.2 / 0.4.
    // Greys have no hue, and report 0.
    float h, s, v;
  };
  const Case cases[] = {{Color::Red(), 0, 1, 1},
                        {Color::Green(), 1.0f / 3, 1, 1},
                        {Color::Blue(), 2.0f / 3, 1, 1},
                        {Color::Magenta(), 5.0f / 6, 1, 1},
                        {Color(1, 0.5f, 0), 1.0f / 12, 1, 1},
                        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
                        {Color::Black(), 0, 0, 0},
                        {Color(0.2f, 0.4f, 0.3f), 5.0f / 12, 0.5f, 0.4f}};
  for (const auto& c : cases) {
    // Starting from -1, outside every expected value, shows that all three outputs are written
    // even for black.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_TRUE(MathTest::Near({h, s, v}, {c.h, c.s, c.v}, 1e-5f)) << c.rgb.r << "," << c.rgb.g;
    EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1), 1e-5f));
  }
}

TEST(Color, HsvToRgbWrapsHueOnceAndClampsWithoutHdr) {
  EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::Red()));
  EXPECT_TRUE(Near(Color::HSVToRGB(-0.1f, 1, 1), Color::HSVToRGB(0.9f, 1, 1)));
  // 0.9 * 6 = 5.4 falls in the last sixth, where red is full and blue falls off: 1 - 0.4 = 0.6.
  EXPECT_TRUE(Near(Color::HSVToRGB(0.9f, 1, 1), Color(1, 0, 0.6f, 1)));
  // A value above 1 is kept by default and cut to 1 only when the last argument is false.
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2), Color(2, 0, 0, 1)));
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2, false), Color::Red()));
  EXPECT_TRUE(Near(Color::HSVToRGB(0.3f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f, 1)));
  // Wrapping covers just one turn beyond the range; a hue further out, or NaN, yields opaque
  // black.
  EXPECT_EQ(Color::HSVToRGB(5.0f, 1, 1), Color::Black());
  EXPECT_EQ(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color::Black());
}

TEST(ColorUtility, TryParseHtmlStringTable) {
  struct Case {
    const char* text;
    Color32 color;
  };
  const Case good[] = {
      {"#FF0000", {255, 0, 0, 255}},
      {"#f00", {255, 0, 0, 255}},
      {"#F008", {255, 0, 0, 136}},
      {"#00FF0080", {0, 255, 0, 128}},
      {"#12abEF", {0x12, 0xAB, 0xEF, 255}},
      {"red", {255, 0, 0, 255}},
      {"RED", {255, 0, 0, 255}},
      {"darkblue", {0, 0, 160, 255}},
      {"lightblue", {173, 216, 230, 255}},
      {"yellow", {255, 255, 0, 255}},
      {"grey", {128, 128, 128, 255}},
      {"orange", {255, 165, 0, 255}},
      {"brown", {165, 42, 42, 255}},
      {"aqua", {0, 255, 255, 255}},
  };
  for (const auto& c : good) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(Color32(color), c.color) << c.text;
  }
  // Covers wrong lengths, bad digits, a missing hash sign, stray spaces and signs a lenient number
  // parser would accept. The name "gray" is refused although "grey" is known.
  const char* bad[] = {"",           "#",       "#12",     "#12345",  "#1234567",
                       "#123456789", "#GGGGGG", "FF0000",  "reddish", " red",
                       "#FF0000 ",   "gray",    "#-1-1-1", "#+FF+FF"};
  for (const char* text : bad) {
    Color color = Color::Cyan();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
    // A failed parse leaves the caller's colour as it was.
    EXPECT_EQ(color, Color::Cyan()) << text;
  }
}

TEST(ColorUtility, HtmlStringsRoundAndClamp) {
  // 0.5 rounds to 128, which is 80 in hex; below, 2 and -1 are clamped to FF and 00, and 0.2
  // becomes 51, or 33 in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0, 0, 0.5f)), "FF000080");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::Clear()), "00000000");
  Color parsed;
  // Bytes pass through floats on the way to text and back, and must return unchanged.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(
      "#" + ColorUtility::ToHtmlStringRGBA(Color32(12, 200, 99, 7)), parsed));
  EXPECT_EQ(Color32(parsed), Color32(12, 200, 99, 7));
}

TEST(Color, HashesLetColoursBeKeys) {
  // Repeated entries collapse, which needs equal values to give equal hashes.
  std::unordered_set<Color32> palette = {{1, 2, 3, 4}, {1, 2, 3, 4}, {4, 3, 2, 1}};
  EXPECT_EQ(palette.size(), 2u);
  std::unordered_set<Color> colours = {Color::Red(), Color::Red(), Color::Blue()};
  EXPECT_EQ(colours.size(), 2u);
}

}  // namespace
