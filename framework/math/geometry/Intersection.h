#pragma once
// Where points, segments, lines and circles meet: point-to-segment distance, line and segment
// intersection, a ray's exit from a circle and circle-circle intersection. Only
// LineIntersectionPoint raises (for parallel lines); the others give NaN where nothing meets.

#include <cstdint>

#include "framework/math/Scalar2.h"
#include "platform/engine/math/Vector2.h"

namespace Quarn::Engine::Intersection {

using Platform::Vector2;

enum class CircleResult : std::int32_t {
  No = 0,         // the circles are apart
  ContainsA = 1,  // circle B contains circle A
  ContainsB = 2,  // circle A contains circle B
  Coincide = 3,   // same centre and radius
  Yes = 4,        // two intersection points, or one when touching
};

// The distance from pt to the segment p1–p2, and the closest point on it.
float FindDistanceToSegment(Vector2 pt, Vector2 p1, Vector2 p2, Vector2& closest);
// Whether pt lies on a stroke of that width along the segment (with round caps).
bool PointInLine(Vector2 pt, Vector2 p1, Vector2 p2, float lineWidth);
// The intersection of the two infinite lines, in FInt arithmetic; parallel lines raise
// Base::Exception "Lines are parallel".
Scalar2 LineIntersectionPoint(const Scalar2& startA, const Scalar2& endA, const Scalar2& startB,
                              const Scalar2& endB);
// Whether segment p1–p2 meets segment p3–p4, end points included; parallel and collinear
// segments give false.
bool FasterLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
// Where a ray starting inside the circle leaves it; rayDirection must be unit length.
Vector2 RayInnerCircle(Vector2 rayStart, Vector2 rayDirection, Vector2 center, float radius);
// The intersection points as direction angles on each circle; angle1 values are wrapped into
// [0, 2π), angle2 values may exceed a full turn; all NaN unless Yes.
CircleResult CircleCircle(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB,
                          float& angleIntersection1CircleA, float& angleIntersection2CircleA,
                          float& angleIntersection1CircleB, float& angleIntersection2CircleB);
// The same test; on Yes the two points on circle A, otherwise both (NaN, NaN).
CircleResult CircleCircle(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB,
                          Vector2& intersection1, Vector2& intersection2);

}  // namespace Quarn::Engine::Intersection
