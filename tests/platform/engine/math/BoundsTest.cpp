/*
 * Checks boxes, integer boxes, rays and planes with numbers small enough to work out by hand. The
 * float box is held as centre and extents while its setters speak in corners or size, so several
 * cases run a chain of edits on one object and depend on their order. Edge rules get the most
 * attention: touching faces, the excluded upper side of integer boxes, points on a plane, and what
 * an output distance holds when a ray misses.
 */
#include "platform/engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace {

using MathTest::Near;
using Platform::Bounds;
using Platform::BoundsInt;
using Platform::Plane;
using Platform::Ray;
using Platform::Ray2D;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector3Int;

TEST(Bounds, CentreExtentsSizeMinMax) {
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.Extents(), Vector3(1, 2, 3));
  EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
  EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
  // Moving one corner keeps the opposite one, so centre and size both change: x now runs from -2
  // to 2, which puts the centre at 0.
  b.SetMin(Vector3(-2, 0, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
  EXPECT_EQ(b.Center(), Vector3(0, 2, 3));
  b.SetMax(Vector3(0, 0, 0));
  // The minimum is still (-2, 0, 0) from the step before, so the box is flat in y and z and
  // centred at x = -1.
  EXPECT_EQ(b, Bounds(Vector3(-1, 0, 0), Vector3(2, 0, 0)));
  b.SetMinMax(Vector3(0, 0, 0), Vector3(4, 4, 4));
  EXPECT_EQ(b.Center(), Vector3(2, 2, 2));
  b.SetSize(Vector3(1, 1, 1));
  EXPECT_EQ(b.Extents(), Vector3(0.5f, 0.5f, 0.5f));
  // Equality tolerates tiny differences; a centre off by 3e-6 still compares equal.
  EXPECT_EQ(Bounds(Vector3(), Vector3::One()), Bounds(Vector3(3e-6f, 0, 0), Vector3::One()));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
  const Bounds b(Vector3::Zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
  EXPECT_TRUE(b.Contains(Vector3(-1, 0, 0.5f)));
  EXPECT_FALSE(b.Contains(Vector3(1.001f, 0, 0)));
  EXPECT_FALSE(b.Contains(Vector3(0, 0, -1.001f)));
  // The second box spans x from 1 to 3 and shares only the face at x = 1; at centre 2.01 it starts
  // at 1.01 and misses.
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3(0.1f, 0.1f, 0.1f))));
}

TEST(Bounds, EncapsulateAndExpandGrow) {
  // A box of size zero still counts as the point at its centre, so the origin stays inside after
  // growing.
  Bounds b(Vector3::Zero(), Vector3::Zero());
  b.Encapsulate(Vector3(2, -1, 0));
  EXPECT_EQ(b.Min(), Vector3(0, -1, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 0, 0));
  b.Encapsulate(Vector3(1, -0.5f, 0));  // already inside
  EXPECT_EQ(b.Max(), Vector3(2, 0, 0));
  // This box spans (-1, -1, 4) to (1, 1, 6); the union takes the smaller minimum and larger
  // maximum on each axis.
  b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 1, 6));
  Bounds grown(Vector3::Zero(), Vector3(2, 2, 2));
  // The amount is added to the whole size, half on each side, so 2 becomes 3 and not 4.
  grown.Expand(1.0f);
  EXPECT_EQ(grown.Size(), Vector3(3, 3, 3));
  grown.Expand(Vector3(1, 0, 0));
  EXPECT_EQ(grown.Size(), Vector3(4, 3, 3));
  EXPECT_EQ(grown.Center(), Vector3::Zero());
}

TEST(Bounds, ClosestPointAndSqrDistance) {
  const Bounds b(Vector3(1, 1, 1), Vector3(2, 2, 2));
  EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 1.5f, 1)), Vector3(0.5f, 1.5f, 1));
  // Each axis is clamped on its own to the range 0 to 2: 4 becomes 2, 1 stays, -3 becomes 0.
  EXPECT_EQ(b.ClosestPoint(Vector3(4, 1, -3)), Vector3(2, 1, 0));
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 0, 0)), 4.0f);
  // One unit outside in x and one in y, so 1 + 1 = 2, with no root taken.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(3, 3, 1)), 2.0f);
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(1, 1, 1)), 0.0f);
}

TEST(Bounds, IntersectRayTable) {
  const Bounds b(Vector3::Zero(), Vector3(2, 2, 2));
  // The distance is compared on a hit only; for a miss the zero in the table is a filler.
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},            // straight in
      {{0, 0, 0}, {1, 0, 0}, true, -1},            // from inside: where it would have entered
      {{-5, 5, 0}, {1, 0, 0}, false, 0},           // passes above
      {{5, 0, 0}, {1, 0, 0}, false, 0},            // pointing away
      {{-5, 0.5f, 0}, {1, 0, 0}, true, 4},         // parallel to two slabs, inside them
      {{-5, 1.5f, 0}, {1, 0, 0}, false, 0},        // parallel, outside
      {{-3, -3, 0}, {1, 1, 0}, true, 2.8284271f},  // diagonal, enters at the corner edge
      {{0, 5, 0}, {0, -1, 0}, true, 4},
  };
  for (const auto& c : cases) {
    float distance = 123.0f;
    // The ray normalises its direction, so distances are lengths in space. The diagonal case goes
    // from (-3, -3) to (-1, -1), which is 2 times the root of 2, about 2.828.
    const Ray ray(c.origin, c.direction);
    EXPECT_EQ(b.IntersectRay(ray, distance), c.hit) << c.origin.x << "," << c.origin.y;
    EXPECT_EQ(b.IntersectRay(ray), c.hit);
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin.x << "," << c.origin.y;
    } else {
      // A miss must leave the caller's variable untouched, which the odd starting value makes
      // visible.
      EXPECT_EQ(distance, 123.0f);
    }
  }
}

TEST(BoundsInt, MinimumFacesInsideMaximumOutside) {
  const BoundsInt b(Vector3Int(0, 0, 0), Vector3Int(2, 3, 4));
  EXPECT_TRUE(b.Contains(Vector3Int(0, 0, 0)));
  EXPECT_TRUE(b.Contains(Vector3Int(1, 2, 3)));
  EXPECT_FALSE(b.Contains(Vector3Int(2, 0, 0)));
  EXPECT_FALSE(b.Contains(Vector3Int(0, 0, -1)));
  EXPECT_EQ(b.Center(), Vector3(1, 1.5f, 2));
  // A negative size is allowed: starting at x = 2 and going back by 2 still covers 0 to 2, and the
  // corners come out sorted.
  const BoundsInt flipped(Vector3Int(2, 0, 0), Vector3Int(-2, 1, 1));
  EXPECT_EQ(flipped.Min(), Vector3Int(0, 0, 0));
  EXPECT_EQ(flipped.Max(), Vector3Int(2, 1, 1));
  EXPECT_TRUE(flipped.Contains(Vector3Int(1, 0, 0)));
  BoundsInt moved = b;
  // The maximum (2, 3, 4) stays put, so the size shrinks to (1, 2, 3).
  moved.SetMin(Vector3Int(1, 1, 1));
  EXPECT_EQ(moved, BoundsInt(1, 1, 1, 1, 2, 3));
  moved.SetMax(Vector3Int(5, 5, 5));
  EXPECT_EQ(moved.Size(), Vector3Int(4, 4, 4));
}

TEST(Ray, DirectionIsNormalised) {
  const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
  EXPECT_EQ(ray.direction, Vector3::Forward());
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f));
  const Ray2D ray2(Vector2(0, 1), Vector2(3, 4));
  EXPECT_TRUE(Near(ray2.direction, Vector2(0.6f, 0.8f)));
  // The length of (3, 4) is 5, so five units along the unit direction add exactly (3, 4) to the
  // origin.
  EXPECT_TRUE(Near(ray2.GetPoint(5), Vector2(3, 5)));
}

TEST(Plane, DistancesSidesAndRaycasts) {
  const Plane floor(Vector3(0, 5, 0), Vector3(0, 2, 0));
  EXPECT_EQ(floor.normal, Vector3::Up());
  // The stored distance is minus the dot product of normal and point, so the plane y = 2 facing up
  // has -2. A point's signed distance is its dot product with the normal plus this value: 5 - 2 =
  // 3.
  EXPECT_FLOAT_EQ(floor.distance, -2.0f);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(7, 5, 1)), 3.0f);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(0, 0, 0)), -2.0f);
  EXPECT_TRUE(floor.GetSide(Vector3(0, 3, 0)));
  // A point exactly on the plane is not on the positive side.
  EXPECT_FALSE(floor.GetSide(Vector3(0, 2, 0)));

  float enter = -1;
  EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 10, 0), Vector3::Down()), enter));
  EXPECT_FLOAT_EQ(enter, 8.0f);
  EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 10, 0), Vector3::Up()), enter));
  // Unlike the box test, a failed plane raycast still writes its output: a negative distance when
  // the plane lies behind the ray, and 0 when the ray runs parallel to it.
  EXPECT_FLOAT_EQ(enter, -8.0f);
  EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 10, 0), Vector3::Right()), enter));
  EXPECT_EQ(enter, 0.0f);

  // The point order sets the facing: the cross product of the first two edges, (0, 0, 1) and (1,
  // 0, 0), points up. Swapping two points would flip the normal.
  const Plane throughPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
  EXPECT_EQ(throughPoints.normal, Vector3::Up());
  EXPECT_FLOAT_EQ(throughPoints.distance, -1.0f);
  const Plane byDistance(Vector3(0, 0, 3), 4.0f);
  EXPECT_EQ(byDistance.normal, Vector3::Forward());
  Plane moved;
  moved.SetNormalAndPosition(Vector3::Right(), Vector3(3, 0, 0));
  EXPECT_FLOAT_EQ(moved.GetDistanceToPoint(Vector3(5, 9, 9)), 2.0f);
}

}  // namespace
