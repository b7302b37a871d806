// RandomUtil draws over the engine random and the HslColor conversions.
#include "framework/math/RandomUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/math/HslColor.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// Values given to Script are handed out in order by the engine draws that follow, so each script
// must match the number and order of draws its helper makes.
class RandomUtilTest : public Platform::Testing::EngineTest {};

TEST_F(RandomUtilTest, IntegerDraws) {
  Platform::Random::Script({1, 0});
  EXPECT_TRUE(RandomUtil::FlipCoin());
  EXPECT_FALSE(RandomUtil::FlipCoin());
  Platform::Random::Script({0.2f, 0.9f});
  // The coefficient is the chance of true: 0.2 lies under 0.5, 0.9 does not.
  EXPECT_TRUE(RandomUtil::CheckCoef(0.5f));
  EXPECT_FALSE(RandomUtil::CheckCoef(0.5f));
  Platform::Random::Script({2, 2, 5});
  // The predicate names what to reject: both 2s are redrawn and 5 is kept.
  EXPECT_EQ(RandomUtil::RandomUnless(0, 10, [](int v) { return v == 2; }), 5);
  // Bounded: a draw while draws last, then the lowest accepted value, none when nothing is.
  Platform::Random::Script({2, 7});
  EXPECT_EQ(RandomUtil::RandomUnlessBounded(0, 10, [](int v) { return v == 2; }), 7);
  Platform::Random::Script({4, 4});
  // The limit is two draws and both give the rejected 4, so the range is scanned from 3 upwards to
  // the first accepted value, 5.
  EXPECT_EQ(RandomUtil::RandomUnlessBounded(3, 6, [](int v) { return v != 5; }, 2), 5);
  EXPECT_EQ(RandomUtil::RandomUnlessBounded(0, 4, [](int) { return true; }), std::nullopt);
  // Equal bounds form an empty range, so there is no result even when nothing is rejected.
  EXPECT_EQ(RandomUtil::RandomUnlessBounded(3, 3, [](int) { return false; }), std::nullopt);
  // Distinct values in draw order.
  Platform::Random::Script({1, 1, 0, 1, 2});
  // Repeats are dropped and redrawn: from 1, 1, 0, 1, 2 remain 1, 0, 2.
  EXPECT_EQ(RandomUtil::GetMany(3, 0, 3), (std::vector<std::int32_t>{1, 0, 2}));
  // Only three values exist: the draws stop after 1001.
  EXPECT_EQ(RandomUtil::GetMany(5, 0, 3).size(), 3u);
  EXPECT_TRUE(RandomUtil::GetMany(0, 0, 3).empty());
  // Inside-out shuffle: item i takes item j's value and item j becomes i.
  Platform::Random::Script({0, 0, 1});
  // Traced: {0}; then i = 1, j = 0 gives {1, 0}; then i = 2, j = 1 gives {1, 2, 0}.
  EXPECT_EQ(RandomUtil::GetManySequence(3), (std::vector<std::int32_t>{1, 2, 0}));
  std::vector<std::int32_t> shuffled = RandomUtil::GetManySequence(20);
  // Sorting exposes a lost or doubled number: each of 0 to 19 must occur once.
  std::sort(shuffled.begin(), shuffled.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(shuffled[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(RandomUtil::GetManySequence(0).empty());
}

TEST_F(RandomUtilTest, PointDraws) {
  Platform::Random::Script({1.0f, 2.0f, 3.0f});
  Platform::Vector3 result;
  RandomUtil::RandomRange({0, 0, 0}, {5, 5, 5}, result);
  EXPECT_EQ(result, Platform::Vector3(1, 2, 3));
  Platform::Random::Script({0.6f, 0.8f, 0.5f});
  Platform::Vector2 circle;
  // Two draws give the direction and the third the distance, which grows linearly: 2 * 0.5 = 1
  // along (0.6, 0.8).
  RandomUtil::RandomInCircleXY(2.0f, circle);
  EXPECT_EQ(circle, Platform::Vector2(0.6f, 0.8f));
  Platform::Random::Script({0.0f, 0.0f, 0.7f});
  EXPECT_EQ(RandomUtil::RandomInCircleXY(3.0f), Platform::Vector3(0, 0, 0));  // a zero direction
  Platform::Random::Script({0.0f, -1.0f});
  // The direction is stretched to the full radius, so no distance is drawn.
  EXPECT_EQ(RandomUtil::RandomOnCircleXY(2.0f), Platform::Vector3(0, -2, 0));
  Platform::Random::Script({1.0f, 0.0f, 0.0f, 0.5f});
  // The unit direction times 0.5 is scaled by each axis's own radius: x = 1 * 0.5 * 4 = 2.
  RandomUtil::RandomEllipsoid({4, 5, 6}, result);
  EXPECT_EQ(result, Platform::Vector3(2, 0, 0));
  Platform::Random::Script({-1.0f, 2.0f});
  // The draws are offsets from the centre, 10 - 1 and 20 + 2, and y is passed through. In
  // RandomInRect below they are the coordinates themselves.
  EXPECT_EQ(RandomUtil::RandomInRectXZ(2, 4, {10, 3, 20}), Platform::Vector3(9, 3, 22));
  Platform::Random::Script({1.5f, 7.0f});
  EXPECT_EQ(RandomUtil::RandomInRect(Platform::Rect(1, 5, 1, 4)), Platform::Vector2(1.5f, 7));
  for (int i = 0; i < 50; ++i) {
    const Platform::Vector3 v = RandomUtil::Random({-1, 2, 3}, {1, 2, 4});
    EXPECT_TRUE(v.x >= -1 && v.x <= 1 && v.y == 2 && v.z >= 3 && v.z <= 4);
    // The small excess over 1 allows for float rounding.
    EXPECT_LE(RandomUtil::RandomInCircleXY(1.0f).Magnitude(), 1.0001f);
  }
}

TEST(HslColor, ConversionRules) {
  struct Case {
    float r, g, b;
    float h, s, l;
  };
  // Hue is in degrees. Greys have none, so hue and saturation are both 0. Magenta falls before red
  // on the circle, at -60, and is stored as 300.
  const Case cases[] = {
      {1, 0, 0, 0, 1, 0.5f},   {0, 0, 1, 240, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 0, 0, 0.5f},
      {0, 1, 0, 120, 1, 0.5f}, {1, 0, 1, 300, 1, 0.5f}, {1, 1, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const HslColor hsl = HslColor::FromRgb(c.r, c.g, c.b);
    EXPECT_FLOAT_EQ(hsl.H, c.h) << c.r << c.g << c.b;
    EXPECT_FLOAT_EQ(hsl.S, c.s);
    EXPECT_FLOAT_EQ(hsl.L, c.l);
    EXPECT_EQ(hsl.A, 1.0f);
    // Converting back must restore the channels within rounding, greys included.
    const Platform::Color back = hsl.Color();
    EXPECT_NEAR(back.r, c.r, 1e-5);
    EXPECT_NEAR(back.g, c.g, 1e-5);
    EXPECT_NEAR(back.b, c.b, 1e-5);
  }
  // 60 * 128 / 255 is about 30.12.
  EXPECT_NEAR(HslColor::FromRgb(std::uint8_t{255}, std::uint8_t{128}, std::uint8_t{0}).H, 30.1f,
              0.1f);
  HslColor green;
  green.H = 120;
  green.S = 1;
  green.L = 0.5f;
  green.A = 0.25f;
  Platform::Color color;
  green.ToColor(color);
  EXPECT_EQ(color, Platform::Color(0, 1, 0, 0.25f));
  // Lightness is added and held at 1: 0.5 + 0.8 would be 1.3.
  EXPECT_FLOAT_EQ(green.Lighten(0.8f).L, 1.0f);
  EXPECT_FLOAT_EQ(green.Darken(0.2f).L, 0.3f);
  HslColor set;
  set.SetColor(Platform::Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(set.H, 240.0f);
  EXPECT_EQ(set.A, 0.5f);
  EXPECT_EQ(HslColor::FromArgb(0.3f, 1, 0, 0).A, 0.3f);
  EXPECT_EQ(HslColor::FromColor(Platform::Color(1, 0, 0, 0.7f)).A, 0.7f);
  // 0.5 * 255 = 127.5 rounds up to 128; shares outside 0 to 1 end at 0 or 255.
  EXPECT_EQ(HslColor::PctToByte(0.5f), 128);
  EXPECT_EQ(HslColor::PctToByte(1.2f), 255);
  EXPECT_EQ(HslColor::PctToByte(-1.0f), 0);
  EXPECT_FLOAT_EQ(HslColor::ByteToPct(255), 255 * 0.003921569f);
}

}  // namespace
}  // namespace Quarn
