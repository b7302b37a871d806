// Distance, Intersection, Trigonometry, Bounds2 and Barycentric.
#include "framework/math/geometry/Distance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Errors.h"
#include "framework/math/geometry/Barycentric.h"
#include "framework/math/geometry/Bounds2.h"
#include "framework/math/geometry/Intersection.h"
#include "framework/math/geometry/Trigonometry.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

using Platform::Vector2;
using Platform::Vector3;
namespace I = Engine::Intersection;
namespace T = Engine::Trigonometry;

TEST(Distance, FloatVectors) {
  // The limit itself counts: the squared distance 25 is compared with 5 * 5.
  EXPECT_TRUE(Distance::IsLessOrEqual({0, 0}, {3, 4}, 5.0f));
  EXPECT_TRUE(Distance::IsLessOrEqual({0, 0}, {3, 4}, -5.0f));  // acts like its absolute value
  float sq = 0;
  // The out value is the squared distance and is written even when the answer is false.
  EXPECT_FALSE(Distance::IsLessOrEqual({0, 0}, {3, 4}, 4.9f, sq));
  EXPECT_FLOAT_EQ(sq, 25.0f);
  EXPECT_TRUE(Distance::IsMore({0, 0}, {3, 4}, 4.9f, sq));
  // Z is ignored, although the points are 200 apart on it.
  EXPECT_TRUE(Distance::XYIsLessOrEqual(Vector3(0, 0, 100), Vector3(3, 4, -100), 5.0f));
  float r = 0;
  EXPECT_FALSE(Distance::XYIsLessOrEqual(Vector3(0, 0, 0), Vector3(3, 4, 0), 4.0f, r));
  // This overload reports the true distance, 5, not the square that the calls above report.
  EXPECT_FLOAT_EQ(r, 5.0f);
  EXPECT_TRUE(Distance::XZIsMore(Vector3(0, 9, 0), Vector3(3, 0, 4), 4.0f));
  // One axis over the limit is enough: Y differs by 3, X only by 0.5.
  EXPECT_TRUE(Distance::AnyAxisIsMoreXY(Vector3(0, 0, 0), Vector3(0.5f, 3, 0), 2.0f));
  EXPECT_FLOAT_EQ(Distance::GetXZ(Vector3(0, 9, 0), Vector3(3, 0, 4)), 5.0f);
  EXPECT_FLOAT_EQ(Distance::PointToLineDistance({0, 0}, {0, 0}, {5, 5}), 0.0f);  // v = w
  EXPECT_FLOAT_EQ(Distance::PointToLineDistance({0, 0}, {2, 0}, {1, 3}), 3.0f);
  // The point lies past the end (2, 0), so the distance is taken to that end: offsets 3 and 4 give
  // 5.
  EXPECT_FLOAT_EQ(Distance::PointToLineDistance({0, 0}, {2, 0}, {5, 4}), 5.0f);
}

TEST(Distance, IntegerAndFixedPoint) {
  EXPECT_EQ(Distance::Square(Integer2(1, 1), Integer2(4, 5)), 25.0f);
  EXPECT_EQ(Distance::Square<FInt>(Integer2(1, 1), Integer2(4, 5)), FInt(25));
  EXPECT_EQ(Distance::Get(Integer2(1, 1), Integer2(4, 5)), 5.0f);
  EXPECT_EQ(Distance::Get<FInt>(Integer2(1, 1), Integer2(4, 5)), FInt(5));
  FInt square;
  Scalar2 delta;
  Distance::SquareAndDelta(Scalar2(1, 1), Scalar2(4, 5), square, delta);
  EXPECT_EQ(square, FInt(25));
  EXPECT_EQ(delta, Scalar2(3, 4));
  FInt distance;
  Distance::Get(Scalar2(1, 1), Scalar2(4, 5), distance);
  EXPECT_EQ(distance, FInt(5));
  // The Square functions expect limits that are already squared, so 25 here means a distance of 5.
  // The range check includes its lower bound.
  EXPECT_TRUE(Distance::SquareIsLessOrEqual(Scalar2(), Scalar2(3, 4), FInt(25)));
  EXPECT_TRUE(Distance::SquareIsInRange(Scalar2(), Scalar2(3, 4), FInt(25), FInt(30)));
  FInt value = FInt(10);
  EXPECT_FALSE(Distance::SquareTryGetLess(Scalar2(), Scalar2(3, 4), value));
  EXPECT_EQ(value, FInt(25));  // overwritten even when false
  // The Only forms write the value just on success, so it can serve as a running minimum over many
  // candidates.
  FInt only = FInt(10);
  EXPECT_FALSE(Distance::SquareTryGetLessOnly(Scalar2(), Scalar2(3, 4), only));
  EXPECT_EQ(only, FInt(10));
  FInt equal = FInt(25);
  EXPECT_TRUE(Distance::SquareTryGetLessOrEqualOnly(Scalar2(), Scalar2(3, 4), equal));
  FInt reported;
  // With a separate limit, the measured square goes to its own output and the limit stays
  // unchanged.
  EXPECT_TRUE(Distance::SquareTryGetLess(Scalar2(), Scalar2(1, 0), FInt(2), reported));
  EXPECT_EQ(reported, FInt(1));
}

TEST(Distance, ArrivalOfASteppingMover) {
  // last carries the remaining offset between calls and starts as the offset from (0, 0). At (1,
  // 0) the offset is (3, 0), shorter and in the same direction, so the mover has not arrived and
  // last is updated.
  Scalar2 last(4, 0);
  EXPECT_FALSE(Distance::IfReachedDestination(Scalar2(1, 0), Scalar2(4, 0), last));
  EXPECT_EQ(last, Scalar2(3, 0));
  // The offset is now (-1, 0), pointing the other way, which means the mover stepped over the
  // target. last is left alone on arrival.
  EXPECT_TRUE(Distance::IfReachedDestination(Scalar2(5, 0), Scalar2(4, 0), last));  // passed it
  EXPECT_EQ(last, Scalar2(3, 0));
  EXPECT_TRUE(Distance::IfReachedDestination(Scalar2(4, 0), Scalar2(4, 0), last));   // zero delta
  // The offset (4, 2) has square 20, more than the 9 of last, so growing distance also counts as
  // arrival.
  EXPECT_TRUE(Distance::IfReachedDestination(Scalar2(0, -2), Scalar2(4, 0), last));  // farther
}

TEST(Intersection, SegmentsAndLines) {
  Vector2 closest;
  // A segment of zero length acts as a point, so no division by its length may happen.
  EXPECT_FLOAT_EQ(I::FindDistanceToSegment({3, 4}, {0, 0}, {0, 0}, closest), 5.0f);
  EXPECT_EQ(closest, Vector2(0, 0));
  EXPECT_FLOAT_EQ(I::FindDistanceToSegment({1, 2}, {0, 0}, {4, 0}, closest), 2.0f);
  EXPECT_EQ(closest, Vector2(1, 0));
  // The projection falls past the end, so the closest point is clamped to (4, 0).
  EXPECT_FLOAT_EQ(I::FindDistanceToSegment({7, 4}, {0, 0}, {4, 0}, closest), 5.0f);
  EXPECT_EQ(closest, Vector2(4, 0));
  // The width also reaches beyond the ends of the line: this point is 1 past (4, 0).
  EXPECT_TRUE(I::PointInLine({5, 0}, {0, 0}, {4, 0}, 2.0f));  // exactly half the width away
  EXPECT_FALSE(I::PointInLine({5.1f, 0}, {0, 0}, {4, 0}, 2.0f));
  EXPECT_EQ(I::LineIntersectionPoint(Scalar2(0, 0), Scalar2(2, 2), Scalar2(0, 2), Scalar2(2, 0)),
            Scalar2(1, 1));
  try {
    I::LineIntersectionPoint(Scalar2(0, 0), Scalar2(1, 0), Scalar2(0, 1), Scalar2(1, 1));
    FAIL() << "no error";
  } catch (const Base::Exception& e) {
    EXPECT_EQ(e.Message(), "Lines are parallel");
  }
  // Sharing just an end point counts as crossing.
  EXPECT_TRUE(I::FasterLineSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1}));
  EXPECT_TRUE(I::FasterLineSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  // Collinear segments report false even where they overlap, here from x 1 to 2.
  EXPECT_FALSE(I::FasterLineSegmentIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));  // collinear
  // The carrying lines meet at (2, 0), but the first segment stops at x 1.
  EXPECT_FALSE(I::FasterLineSegmentIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}));
  EXPECT_EQ(I::RayInnerCircle({0, 0}, {1, 0}, {0, 0}, 2.0f), Vector2(2, 0));
  // At height 1 the circle of radius 2 is met at x = sqrt(4 - 1).
  EXPECT_EQ(I::RayInnerCircle({0, 1}, {1, 0}, {0, 0}, 2.0f), Vector2(std::sqrt(3.0f), 1));
}

TEST(Intersection, CircleCircle) {
  Vector2 a, b;
  // The crossings lie at x 0.5 and y = ±sqrt(1 - 0.25); the lower one comes first.
  EXPECT_EQ(I::CircleCircle({0, 0}, 1, {1, 0}, 1, a, b), I::CircleResult::Yes);
  EXPECT_NEAR(a.x, 0.5f, 1e-5);
  EXPECT_NEAR(a.y, -0.866f, 1e-3);
  EXPECT_NEAR(b.x, 0.5f, 1e-5);
  EXPECT_NEAR(b.y, 0.866f, 1e-3);
  float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  EXPECT_EQ(I::CircleCircle({0, 0}, 1, {1, 0}, 1, a1, a2, b1, b2), I::CircleResult::Yes);
  EXPECT_NEAR(a1, 6.283186f - 1.0471976f, 1e-5);  // -60° wrapped to 300°
  EXPECT_NEAR(a2, 1.0471976f, 1e-5);
  // 240° from the second centre points to the lower crossing, the same one a1 points to from the
  // first centre, so b2 pairs with a1.
  EXPECT_NEAR(b2, 3.1415927f + 1.0471976f, 1e-5);  // not wrapped
  EXPECT_EQ(I::CircleCircle({0, 0}, 2, {0, 0}, 1, a, b), I::CircleResult::ContainsB);
  // Contained circles leave NaN in the outputs, so callers must test the result before using the
  // points or angles.
  EXPECT_TRUE(std::isnan(a.x) && std::isnan(b.y));
  EXPECT_EQ(I::CircleCircle({0, 0}, 1, {0, 0}, 2, a1, a2, b1, b2), I::CircleResult::ContainsA);
  EXPECT_TRUE(std::isnan(a1));
  EXPECT_EQ(I::CircleCircle({0, 0}, 1, {0, 0}, 1, a, b), I::CircleResult::Coincide);
  EXPECT_EQ(I::CircleCircle({0, 0}, 1, {3, 0}, 1, a, b), I::CircleResult::No);
}

TEST(Trigonometry, TrianglesAndWrapping) {
  EXPECT_NEAR(T::GetTriangleAngle(1, 1, std::sqrt(2.0f)), 1.5707964f, 1e-5);
  float angleA = 0, angleB = 0;
  T::GetTriangleAngles(1, 1, 1, angleA, angleB);
  EXPECT_NEAR(angleA, 1.0471976f, 1e-5);
  EXPECT_NEAR(angleB, 1.0471976f, 1e-5);
  // Equal angles give a full turn, not 0. From 3 to 1 the difference -2 is raised by one turn.
  EXPECT_FLOAT_EQ(T::GetAngleDelta(1, 1), 6.283186f);
  EXPECT_FLOAT_EQ(T::GetAngleDelta(3, 1), 4.283186f);
  EXPECT_FLOAT_EQ(T::GetAngleDelta(1, 3), 2.0f);
  // One turn is removed or added: 540 - 360 = 180 and -190 + 360 = 170. The upper end, 180, is
  // kept.
  EXPECT_EQ(T::DegreeClip(540), 180);
  EXPECT_EQ(T::DegreeClip(-190), 170);
  EXPECT_EQ(T::DegreeClip(180), 180);
  EXPECT_FLOAT_EQ(T::RadianClip(4.0f), 4.0f - 6.283186f);
}

TEST(Barycentric, WeightsAndInterpolation) {
  const Vector2 v1(0, 0), v2(4, 0), v3(0, 4);
  const Barycentric first(v1, v2, v3, v1);
  EXPECT_FLOAT_EQ(first.U, 1.0f);
  EXPECT_FLOAT_EQ(first.V, 0.0f);
  EXPECT_FLOAT_EQ(first.W, 0.0f);
  EXPECT_TRUE(first.IsInside());
  const Barycentric third(v1, v2, v3, v3);
  EXPECT_FLOAT_EQ(third.W, 1.0f);
  // The weights are 0.5, 0.25 and 0.25; the last two times 4 give back (1, 1).
  const Barycentric inner(v1, v2, v3, Vector2(1, 1));
  EXPECT_TRUE(inner.IsInside());
  EXPECT_EQ(inner.Interpolate(v1, v2, v3), Vector2(1, 1));
  // Here V and W are 1, which forces U to -1 and puts the point outside.
  EXPECT_FALSE(Barycentric(v1, v2, v3, Vector2(4, 4)).IsInside());
  // Comparisons with NaN are false, so IsInside has to require good weights rather than look for
  // bad ones.
  EXPECT_FALSE(Barycentric(v1, v1, v1, Vector2(0, 0)).IsInside());  // degenerate: NaN weights
  const Barycentric in3(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(in3.U, 0.5f);
  EXPECT_FLOAT_EQ(in3.V, 0.5f);
  const Platform::Color mixed =
      Barycentric(0.5f, 0.5f, 0.0f)
          .Interpolate(Platform::Color(1, 0, 0, 1), Platform::Color(0, 0, 1, 1),
                       Platform::Color(0, 1, 0, 1));
  EXPECT_EQ(mixed, Platform::Color(0.5f, 0, 0.5f, 1));
  // The two margins are separate: the lower edges are 10 - 1 and 10 - 2, the upper ones 10 + 3 and
  // 10 + 4.
  const Bounds2 bounds{{10, 10}, {1, 2}, {3, 4}};
  EXPECT_EQ(bounds.XMin(), 9);
  EXPECT_EQ(bounds.XMax(), 13);
  EXPECT_EQ(bounds.YMin(), 8);
  EXPECT_EQ(bounds.YMax(), 14);
}

}  // namespace
}  // namespace Quarn
