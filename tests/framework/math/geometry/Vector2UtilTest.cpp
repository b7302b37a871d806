// Vector2Util, Vector3Util and Vector3IntUtl.
#include "framework/math/geometry/Vector2Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/geometry/Vector3Util.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

using Platform::Vector2;
using Platform::Vector3;

// The edge runs from (0,0) to (1,0), so left means positive y. Points on the edge's line are split
// further: before it, on it, past it, and each end point on its own.
TEST(Vector2Util, ClassifyAgainstAnEdge) {
  const struct {
    Vector2 p;
    LineSides side;
  } cases[] = {{{2, 0}, LineSides::Beyond},      {{-1, 0}, LineSides::Behind},
               {{0.5f, 0}, LineSides::Between},  {{0, 0}, LineSides::Origin},
               {{1, 0}, LineSides::Destination}, {{0, 1}, LineSides::Left},
               {{0.5f, -1}, LineSides::Right}};
  for (const auto& c : cases) {
    EXPECT_EQ(Vector2Util::Classify(c.p, {0, 0}, {1, 0}), c.side) << c.p.x << "," << c.p.y;
  }
}

TEST(Vector2Util, PointInShapes) {
  EXPECT_TRUE(Vector2Util::PointInTriangle({0.5f, 0}, {0, 0}, {1, 0}, {0, 1}));  // on an edge
  EXPECT_TRUE(Vector2Util::PointInTriangle({0.2f, 0.2f}, {0, 0}, {1, 0}, {0, 1}));
  EXPECT_FALSE(Vector2Util::PointInTriangle({1, 1}, {0, 0}, {1, 0}, {0, 1}));
  const Quad unit{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Starts as All so that None must have been written by the call for a point inside.
  SideFlags side = SideFlags::All;
  EXPECT_TRUE(Vector2Util::PointInQuad({0.5f, 0.5f}, unit, side));
  EXPECT_EQ(side, SideFlags::None);
  EXPECT_FALSE(Vector2Util::PointInQuad({0.5f, 2}, unit, side));
  EXPECT_EQ(side, SideFlags::Top);
  // A point past two sides at once reports both, here as the combined TopRight.
  EXPECT_FALSE(Vector2Util::PointInQuad({2, 2}, unit, side));
  EXPECT_EQ(side, SideFlags::TopRight);
  EXPECT_FALSE(Vector2Util::PointInQuad({-1, 0.5f}, unit));
  const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(Vector2Util::PointInPoly({1.5f, 1.5f}, square));
  EXPECT_FALSE(Vector2Util::PointInPoly({3, 1}, square));
  // Two points enclose nothing and give false, while an empty list is an error and throws.
  EXPECT_FALSE(Vector2Util::PointInPoly({0, 0}, std::vector<Vector2>{{0, 0}, {1, 1}}));
  EXPECT_THROW(Vector2Util::PointInPoly({0, 0}, std::vector<Vector2>{}),
               Base::IndexOutOfRangeException);
}

TEST(Vector2Util, AnglesAndDirections) {
  const float pi = 3.1415927f;
  EXPECT_FLOAT_EQ(Vector2Util::Angle({-1, 0}), pi);
  // Angles run from 0 up to a full turn, so straight down is 3 * pi / 2 and not -pi / 2.
  EXPECT_FLOAT_EQ(Vector2Util::Angle({0, -1}), 6.2831855f - pi / 2);
  // The argument is taken by reference and may be overwritten, hence the named variables. A zero
  // vector has no direction and is given pi / 2.
  Vector2 zero;
  EXPECT_FLOAT_EQ(Vector2Util::VectorAngle(zero), pi / 2);
  Vector2 v(0, 3);
  EXPECT_FLOAT_EQ(Vector2Util::VectorAngle(v), pi / 2);
  EXPECT_EQ(v, Vector2(0, 1));  // overwritten with the normalised vector
  // The sign is the reverse of the usual mathematical one: a counter-clockwise turn from the first
  // vector to the second is negative.
  EXPECT_NEAR(Vector2Util::SignedAngle({1, 0}, {0, 1}), -pi / 2, 1e-6);
  EXPECT_NEAR(Vector2Util::SignedAngle({0, 1}, {1, 0}), pi / 2, 1e-6);
  EXPECT_FLOAT_EQ(Vector2Util::SignedAngleDeg({1, 0}, {0, 1}), -90.0f);
  EXPECT_FLOAT_EQ(Vector2Util::SignedAngleDeg({1, 0}, {0, -1}), 90.0f);
  EXPECT_FLOAT_EQ(Vector2Util::SignedAngleDeg({2, 0}, {5, 0}), 0.0f);
  // Positive and negative zero compare equal, so the sign bit is checked to make sure the result
  // is not -0.
  EXPECT_TRUE(std::signbit(Vector2Util::SignedAngleDeg({0, 0}, {0, 0})) == false);
  // In both cases the axis with the greater signed value is the one kept: -1 over -5 here, and 1
  // over -5 in the next.
  EXPECT_EQ(Vector2Util::RoundToAxisAligned({-5, -1}), Vector2(0, -1));
  EXPECT_EQ(Vector2Util::RoundToAxisAligned({1, -5}), Vector2(1, 0));
  // Equal components resolve to the vertical side, which is Top for (1,1) and Bottom for the zero
  // vector.
  EXPECT_EQ(Vector2Util::DirectionMax({1, 1}), Side::Top);
  EXPECT_EQ(Vector2Util::DirectionMax({0, 0}), Side::Bottom);
  EXPECT_EQ(Vector2Util::DirectionMax({-3, 1}), Side::Left);
  EXPECT_EQ(Vector2Util::Rotate({1, 0}, pi / 2), Vector2(0, 1));
  EXPECT_EQ(Vector2Util::FromAngle(pi), Vector2(-1, 0));
  // This angle is measured from the Y axis, unlike that of FromAngle, where zero would point along
  // X.
  EXPECT_EQ(Vector2Util::AngleToVectorY(0), Vector2(0, 1));
}

TEST(Vector2Util, LengthsAndProjections) {
  // Projecting on a zero vector gives zero, not the NaN that a division by its length would
  // produce.
  EXPECT_EQ(Vector2Util::Project({2, 3}, {0, 0}), Vector2(0, 0));
  EXPECT_EQ(Vector2Util::Project({2, 3}, {2, 0}), Vector2(2, 0));
  EXPECT_EQ(Vector2Util::ProjectOnNormal({2, 3}, {0, 1}), Vector2(0, 3));
  EXPECT_FLOAT_EQ(Vector2Util::ProjectionLengthSquare({2, 3}, {0, 1}), 9.0f);
  EXPECT_FLOAT_EQ(Vector2Util::DistancePointToLine({0, 2}, {-1, 0}, {1, 0}), 2.0f);
  // A line whose two points coincide has no direction and yields NaN here.
  // Vector3Util::DistanceToLine answers 0 for the same case, so callers of the two need different
  // checks.
  EXPECT_TRUE(std::isnan(Vector2Util::DistancePointToLine({0, 2}, {1, 0}, {1, 0})));
  Vector2 delta;
  // The delta is the first point minus the second, and the return value is its squared length, 9 +
  // 16.
  EXPECT_FLOAT_EQ(Vector2Util::DistanceSquareAndDelta({3, 4}, {0, 0}, delta), 25.0f);
  EXPECT_EQ(delta, Vector2(3, 4));
  Vector2 direction;
  Vector2Util::DirectionNormalized({3, 4}, {0, 0}, direction);
  EXPECT_EQ(direction, Vector2(0.6f, 0.8f));
  // This literal rounds to the smallest positive float, so almost zero covers more than an exact
  // zero.
  EXPECT_TRUE(Vector2Util::IsAlmostZero({1e-45f, 0}));
  EXPECT_FALSE(Vector2Util::IsAlmostZero({1e-3f, 0}));
  EXPECT_TRUE(Vector2Util::IsIninity({std::numeric_limits<float>::infinity(), 0}));
  EXPECT_TRUE(Vector2Util::IsNan({0, std::nanf("")}));
  EXPECT_TRUE(Vector2Util::IsInViewport({1, 0}));
  EXPECT_FALSE(Vector2Util::IsLessThanEpsilon({0.1f, 0}, 0.1f));
}

TEST(Vector2Util, SteppingSearches) {
  int calls = 0;
  // Counts how often the search asks, since the number of questions is checked along with the
  // results.
  const auto never = [&calls](Vector2) {
    ++calls;
    return false;
  };
  // A step longer than the segment: the last point is the end, the predicate is not asked.
  EXPECT_EQ(Vector2Util::GetLastPoint({0, 0}, {1, 0}, never, 5.0f), Vector2(1, 0));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Vector2Util::GetFirstPoint({0, 0}, {1, 0}, never, 5.0f), Vector2(0, 0));
  EXPECT_EQ(calls, 1);  // only the end was tested
  // With a step of 1 the points at 1 and 2 pass and 3 fails, so the last good point is 2. The
  // search returns a stepped point and does not narrow down to 2.5.
  const auto below = [](Vector2 p) { return p.x < 2.5f; };
  EXPECT_EQ(Vector2Util::GetLastPoint({0, 0}, {10, 0}, below, 1.0f), Vector2(2, 0));
  EXPECT_EQ(Vector2Util::GetFirstPoint(
                {0, 0}, {10, 0}, [](Vector2 p) { return p.x > 2.5f; }, 1.0f),
            Vector2(3, 0));
  EXPECT_EQ(Vector2Util::GetLastPoint(
                {0, 0}, {10, 0}, [](Vector2) { return true; }, 1.0f),
            Vector2(10, 0));
  // Nothing on the segment passes, and the start is returned. A caller cannot tell this from a
  // start that was really found without testing the point itself.
  EXPECT_EQ(Vector2Util::GetFirstPoint(
                {0, 0}, {10, 0}, [](Vector2 p) { return p.x > 10.5f; }, 1.0f),
            Vector2(0, 0));
  EXPECT_EQ(Vector2Util::GetLastPoint({0, 0}, {10, 0}, below, 0.0f), Vector2(10, 0));  // no steps
}

TEST(Vector2Util, Rectangles) {
  EXPECT_FLOAT_EQ(Vector2Util::Size({0, 0}, {2, 3}), 11.0f);
  // Boxes that share just a corner count as overlapping, and a box or point on the border counts
  // as contained.
  EXPECT_TRUE(Vector2Util::AABRTest({0, 0}, {1, 1}, {1, 1}, {2, 2}));
  EXPECT_FALSE(Vector2Util::AABRTest({0, 0}, {1, 1}, {1.5f, 0}, {2, 2}));
  EXPECT_TRUE(Vector2Util::AABRContains({0, 0}, {4, 4}, {1, 1}, {4, 2}));
  // The same containment question as above with the arguments turned round: the inner box comes
  // first.
  EXPECT_TRUE(Vector2Util::AABRIsInsideAabr({1, 1}, {4, 2}, {0, 0}, {4, 4}));
  EXPECT_TRUE(Vector2Util::AABRTest(Vector2(4, 4), Vector2(0, 0), Vector2(4, 4)));
  Vector2 min(0, 0), max(2, 2);
  // The sign picks the side that moves: +1 in x pushes max.x from 2 to 3, and -1 in y pulls min.y
  // from 0 to -1. The other two borders stay.
  Vector2Util::SignedExpand(min, max, {1, -1});
  EXPECT_EQ(min, Vector2(0, -1));
  EXPECT_EQ(max, Vector2(3, 2));
  Vector2Util::AABRExpand(min, max, 1.0f);
  EXPECT_EQ(min, Vector2(-1, -2));
  // The first box is overwritten with the union of both.
  Vector2Util::AABRMerge(min, max, Vector2(5, 5), Vector2(6, 6));
  EXPECT_EQ(max, Vector2(6, 6));
  // The centres (1,1) and (5,1) are 4 apart and the expected value is twice that, so it serves for
  // comparing pairs rather than as a distance.
  EXPECT_FLOAT_EQ(Vector2Util::AABRProximity({0, 0}, {2, 2}, {4, 0}, {6, 2}), 8.0f);
  Vector2 a(0, 0), b(1, 1), c(5, 5), d(6, 6);
  // Exchanges the first pair with the second, a with c and b with d.
  Vector2Util::Swap(a, b, c, d);
  EXPECT_EQ(a, Vector2(5, 5));
  EXPECT_EQ(d, Vector2(1, 1));
  // z takes no part: the returned vector has 0 there despite the inputs 9 and 1, and the form with
  // an output argument leaves the old 7 in place.
  EXPECT_EQ(Vector2Util::HalfExtents({0, 0, 9}, {4, 2, 1}), Vector3(2, 1, 0));
  Vector3 half(0, 0, 7);
  Vector2Util::HalfExtents({0, 0, 0}, {4, 2, 0}, half);
  EXPECT_EQ(half, Vector3(2, 1, 7));
  EXPECT_EQ(Vector2Util::Center({0, 0, 0}, {4, 2, 0}), Vector3(2, 1, 0));
}

TEST(Vector3Util, EditsLinesAndText) {
  EXPECT_EQ(Vector3Util::VectorFromSide(Side::Top), Vector3(0, 0, 1));
  EXPECT_EQ(Vector3Util::VectorFromSide(Side::None), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(Vector3Util::DistanceToLine({0, 3, 0}, {-1, 0, 0}, {1, 0, 0}), 3.0f);
  EXPECT_FLOAT_EQ(Vector3Util::DistanceToLine({0, 3, 0}, {1, 0, 0}, {1, 0, 0}), 0.0f);
  EXPECT_TRUE(Vector3Util::Test({0, 0, 0}, {1, 1, 1}, {0, 0, 5}, {1, 1, 6}));  // z ignored
  EXPECT_FALSE(Vector3Util::Test({0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {3, 1, 1}));
  // The fraction is cut toward zero, so -2.7 becomes -2 and not -3. Infinity and NaN have fixed
  // results too, where a plain C++ cast would be undefined.
  const Platform::Vector3Int ints =
      Vector3Util::ToInt3({-2.7f, std::numeric_limits<float>::infinity(), std::nanf("")});
  EXPECT_EQ(ints.x, -2);
  EXPECT_EQ(ints.y, INT32_MIN);
  EXPECT_EQ(ints.z, 0);
  // Russian number format uses a decimal comma. While this scope lives, the text must still be
  // read with a decimal point.
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  // Empty parts between separators are dropped and spaces ignored, so three numbers remain. Too
  // few parts and parts that are not numbers fail with different exceptions.
  EXPECT_EQ(Vector3Util::ReadFromString(" 1.5 || -2|3 "), Vector3(1.5f, -2, 3));
  EXPECT_THROW(Vector3Util::ReadFromString("1|2"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Vector3Util::ReadFromString("1|b|2"), Base::FormatException);
  // The offset from the pivot, (1,0,0), turns to (0,1,0), and adding the pivot back gives (1,1,0).
  EXPECT_EQ(Vector3Util::RotateAroundPoint({2, 0, 0}, {1, 0, 0},
                                           Platform::Quaternion::AngleAxis(90, {0, 0, 1})),
            Vector3(1, 1, 0));
  // Overflow wraps round to the lowest value instead of being undefined.
  EXPECT_EQ(Vector3IntUtl::AddX({INT32_MAX, 0, 0}, 1).x, INT32_MIN);
  // The lower bound is inclusive and the upper one exclusive: y = 1 is inside below 2, while y = 2
  // is not.
  EXPECT_TRUE(Vector3IntUtl::IsInside({0, 1, 2}, {1, 2, 3}));
  EXPECT_FALSE(Vector3IntUtl::IsInside({0, 2, 2}, {1, 2, 3}));
}

class Vector3RandomTest : public Platform::Testing::EngineTest {};

TEST_F(Vector3RandomTest, OneDrawsEachComponent) {
  Platform::Random::Script({0.5f, -1.0f, 1.0f});
  EXPECT_EQ(Vector3Util::One(), Vector3(0.5f, -1, 1));
  // The scripted values come back unchanged in the order x, y, z. The argument is therefore not a
  // factor on the drawn values: 2 stays 2 and does not become 6.
  Platform::Random::Script({2.0f, -3.0f, 0.0f});
  EXPECT_EQ(Vector3Util::One(3.0f), Vector3(2, -3, 0));
}

}  // namespace
}  // namespace Quarn
