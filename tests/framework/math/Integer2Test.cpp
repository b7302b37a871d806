/*
 * Checks the integer grid point Integer2 and the rectangle and table helpers built on it. Parsing
 * and printing share the form "X|Y", and the Y axis points up, so Top adds 1 to Y. Several cases
 * record behaviour at the edges, such as wrapping, undefined sides and crossed bounds, which
 * callers could come to depend on. The last tests tie the helper tables and the perimeter walk to
 * the point's own operations.
 */
#include "framework/math/Integer2.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/Integer2Util.h"
#include "framework/math/Scalar2.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// X is weighted by 397 so that swapped coordinates differ: (1, 2) gives 399 and (2, 1) gives 795.
// The expected value for the largest X is computed unsigned, since signed overflow is undefined in
// C++.
TEST(Integer2, EqualityAndHash) {
  EXPECT_EQ(Integer2(1, 2), Integer2(1, 2));
  EXPECT_NE(Integer2(1, 2), Integer2(2, 1));
  EXPECT_TRUE(Integer2(3, 4).Equals(Integer2(3, 4)));
  EXPECT_EQ(Integer2(1, 0).GetHashCode(), 397);
  EXPECT_EQ(Integer2(0, 1).GetHashCode(), 1);
  EXPECT_EQ(Integer2(1, 2).GetHashCode(), 399);
  // Wraps in 32 bits.
  EXPECT_EQ(Integer2(0x7FFFFFFF, 0).GetHashCode(), static_cast<int>(0x7FFFFFFFu * 397u));
  std::unordered_set<Integer2> set{Integer2(1, 2), Integer2(1, 2), Integer2(2, 1)};
  EXPECT_EQ(set.size(), 2u);
}

// Empty parts are skipped before the first two are taken, so "3||4" and "|3|4|" read alike.
// Anything after the second part is not even looked at, which is why "junk" does no harm.
TEST(Integer2, ParseReadsTheFirstTwoParts) {
  struct Case {
    const char* text;
    Integer2 expected;
  };
  const Case cases[] = {
      {"3|-2", {3, -2}},
      {" 3 | -2 ", {3, -2}},
      {"3||4", {3, 4}},
      {"|3|4|", {3, 4}},
      {"1|2|junk", {1, 2}},
      {"+7|-0", {7, 0}},
      {"-2147483648|2147483647", {INT32_MIN, INT32_MAX}},
  };
  for (const Case& c : cases) EXPECT_EQ(Integer2::Parse(c.text), c.expected) << c.text;
}

// The kind of error tells the cause: fewer than two non-empty parts is an index error, a part that
// is no whole number a format error, and a number beyond 32 bits an overflow. 2147483648 is one
// above the largest value.
TEST(Integer2, ParseErrors) {
  EXPECT_THROW(Integer2::Parse("5"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse(""), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse("||"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse("a|2"), Base::FormatException);
  EXPECT_THROW(Integer2::Parse("1.5|2"), Base::FormatException);
  EXPECT_THROW(Integer2::Parse("1|2147483648"), Base::OverflowException);
}

TEST(Integer2, ParseIgnoresTheDeviceCulture) {
  const auto& before = Base::CultureInfo::CurrentCulture();
  Base::CultureInfo::SetCurrentCulture(Base::CultureInfo::Get("ru-RU"));
  EXPECT_EQ(Integer2::Parse("1|-2"), Integer2(1, -2));
  // Digit groups are refused even under a culture that separates thousands with a space.
  EXPECT_THROW(Integer2::Parse("1 000|2"), Base::FormatException);
  Base::CultureInfo::SetCurrentCulture(before);
}

TEST(Integer2, NeighboursShiftsAndDirections) {
  const Integer2 p(2, 5);
  EXPECT_EQ(p.Left(), Integer2(1, 5));
  EXPECT_EQ(p.TopRight(), Integer2(3, 6));
  EXPECT_EQ(p.BottomLeft(), Integer2(1, 4));
  EXPECT_EQ(p.Shift(Side::Bottom), Integer2(2, 4));
  EXPECT_EQ(p.Shift(Side::None), p);
  // Shift ignores a side it does not know, whereas the constructor from a Side, checked at the end
  // of this test, throws for one.
  EXPECT_EQ(p.Shift(static_cast<Side>(9)), p);
  EXPECT_EQ(p.Shift(SideFlags8::BottomRight), Integer2(3, 4));
  EXPECT_EQ(p.Shift(SideFlags8::Left), Integer2(1, 5));
  EXPECT_EQ(p.Shift(SideFlags8::Orthogonal), p);  // not a single direction
  // X is decided first: any X other than zero wins, even though Y is larger here.
  EXPECT_EQ(Integer2(1, 5).DirectionOrtho(), Side::Right);
  EXPECT_EQ(Integer2(0, -3).DirectionOrtho(), Side::Bottom);
  EXPECT_EQ(Integer2(0, 0).DirectionOrtho(), Side::None);
  // The sign is that of the second point minus the first: 1 - 3 is negative, 9 - 3 positive.
  EXPECT_EQ(Integer2::Sign({3, 3}, {1, 9}), Integer2(-1, 1));
  EXPECT_EQ(Integer2(-4, 2).Abs(), Integer2(4, 2));
  EXPECT_EQ(Integer2(INT32_MAX, 0).Right(), Integer2(INT32_MIN, 0));  // wraps
  EXPECT_EQ(Integer2(Side::Left), Integer2(-1, 0));
  EXPECT_EQ(Integer2(Side::None), Integer2(0, 0));
  EXPECT_THROW(Integer2(static_cast<Side>(5)), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2(static_cast<Side>(-1)), Base::IndexOutOfRangeException);
}

// An ordering against a number holds only if both coordinates satisfy it, while != holds as soon
// as one differs. The operators are thus not each other's opposites: (2, 7) is neither < 6 nor >=
// 6.
TEST(Integer2, OperatorsAndComparisonsWithNumbers) {
  EXPECT_EQ(Integer2(1, 2) + Integer2(3, 4), Integer2(4, 6));
  EXPECT_EQ(Integer2(1, 2) - 1, Integer2(0, 1));
  EXPECT_EQ(Integer2(1, 2) * 3, Integer2(3, 6));
  EXPECT_EQ(-Integer2(1, -2), Integer2(-1, 2));
  EXPECT_TRUE(Integer2(2, 5) < 6);
  EXPECT_FALSE(Integer2(2, 7) < 6);
  EXPECT_TRUE(Integer2(3, 3) == 3);
  EXPECT_TRUE(Integer2(3, 4) != 3);
  EXPECT_TRUE(Integer2(3, 4) >= 3);
  EXPECT_FALSE(Integer2(3, 4) > 3);
  EXPECT_TRUE(Integer2(1, 2).Equals(Base::Any::From(Integer2(1, 2))));
  // Equality with a boxed value needs the same type; the same numbers in a Scalar2 do not count.
  EXPECT_FALSE(Integer2(1, 2).Equals(Base::Any::From(Scalar2(1, 2))));
}

TEST(Integer2, ConversionsAndText) {
  EXPECT_EQ(Integer2(3, -2).ToString(), "3|-2");
  EXPECT_EQ(Integer2::Parse(Integer2(-7, 12).ToString()), Integer2(-7, 12));
  EXPECT_EQ(static_cast<Scalar2>(Integer2(3, -2)), Scalar2(3, -2));
  const auto v = static_cast<Platform::Vector3>(Integer2(3, -2));
  EXPECT_EQ(v, Platform::Vector3(3, -2, 0));
  // Lays the point on the ground plane, with Y going to the Z axis.
  EXPECT_EQ(Integer2(3, -2).ToVector3XZ(), Platform::Vector3(3, 0, -2));
  EXPECT_EQ(Platform::Vector2(0.5f, 2) * Integer2(4, 3), Platform::Vector2(2, 6));
  EXPECT_EQ(Integer2::ReadFromJson(Base::Any::From(std::string("4|5"))), Integer2(4, 5));
  // Only text is accepted from JSON; a bare number is a cast error, not a point.
  EXPECT_THROW(Integer2::ReadFromJson(Base::Any::From(5)), Base::InvalidCastException);
}

TEST(Integer2Util, RectanglesAndTables) {
  // The Y bounds are crossed, minimum 10 and maximum 2, and the minimum wins.
  EXPECT_EQ(Integer2Util::Clamp({5, 5}, {0, 10}, {3, 2}), Integer2(3, 10));
  // Returns the sides on which the second rectangle sticks out of the first: -1 < 0 on the left,
  // 11 > 10 on the right, 12 > 10 at the top. One lying fully inside gives None.
  EXPECT_EQ(Integer2Util::RectangleIntersection({0, 0}, {10, 10}, {-1, 2}, {11, 12}),
            SideFlags::Left | SideFlags::Right | SideFlags::Top);
  EXPECT_EQ(Integer2Util::RectangleIntersection({0, 0}, {10, 10}, {1, 1}, {2, 2}), SideFlags::None);
  // Borders belong to the rectangle, both for points and for contained rectangles.
  EXPECT_TRUE(Integer2Util::AABRContains(Integer2(0, 10), Integer2(0, 0), Integer2(10, 10)));
  EXPECT_FALSE(Integer2Util::AABRContains(Integer2(0, 11), Integer2(0, 0), Integer2(10, 10)));
  EXPECT_TRUE(Integer2Util::AABRContains(Integer2(0, 0), Integer2(10, 10), Integer2(2, 2),
                                         Integer2(10, 3)));
  EXPECT_TRUE(Integer2Util::AABRTest({0, 0}, {2, 2}, {2, 2}, {4, 4}));  // touching
  EXPECT_FALSE(Integer2Util::AABRTest({0, 0}, {2, 2}, {3, 0}, {4, 4}));
  Integer2 sideMin, sideMax;
  Integer2Util::GetPerimeterSide(Side::Top, {1, 2}, {5, 6}, sideMin, sideMax);
  EXPECT_EQ(sideMin, Integer2(1, 6));
  EXPECT_EQ(sideMax, Integer2(5, 6));
  Integer2Util::GetPerimeterSide(Side::Right, {1, 2}, {5, 6}, sideMin, sideMax);
  EXPECT_EQ(sideMin, Integer2(5, 2));
  // None clears the output instead of leaving the result of the previous call.
  Integer2Util::GetPerimeterSide(Side::None, {1, 2}, {5, 6}, sideMin, sideMax);
  EXPECT_EQ(sideMax, Integer2(0, 0));
  // The eight-neighbour table follows the bits of SideFlags8.
  for (int i = 0; i < 8; ++i) {
    // Whoever reorders the flags or the table must change both, because bit i has to mean entry i.
    EXPECT_EQ(Integer2(0, 0).Shift(static_cast<SideFlags8>(1 << i)), Integer2Util::AllSides()[i]);
  }
  EXPECT_EQ(Integer2Util::SidesAndFlags()[2].B, SideFlags::Bottom);
  EXPECT_EQ(Integer2Util::DiagSides()[3], Integer2(-1, 1));
}

// The rectangle is 4 by 3 tiles, so its border has 2 * (4 + 3) - 4 = 10 tiles. A set of ten after
// ten indexes proves that none repeats.
TEST(Integer2Util, PerimeterWalkCoversEveryBorderTileOnce) {
  const Integer2 min(1, 1), max(4, 3);
  std::unordered_set<Integer2> seen;
  for (int i = 0; i < 10; ++i) seen.insert(Integer2Util::TileInPerimeterClockwise(i, min, max));
  EXPECT_EQ(seen.size(), 10u);
  for (const Integer2& tile : seen) {
    EXPECT_TRUE(tile.X == 1 || tile.X == 4 || tile.Y == 1 || tile.Y == 3);
  }
  EXPECT_EQ(Integer2Util::TileInPerimeterClockwise(0, min, max), min);
  // The index wraps after a full round, so 10 is the starting corner again.
  EXPECT_EQ(Integer2Util::TileInPerimeterClockwise(10, min, max), min);
  // Three tiles on from X = 1 is the corner at X = 4, still in the lowest row.
  EXPECT_EQ(Integer2Util::TileInPerimeterClockwise(3, min, max), Integer2(4, 1));
}

}  // namespace
}  // namespace Quarn
