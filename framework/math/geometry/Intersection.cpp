/*
 * Answers distance and crossing questions about points, segments, lines and circles without
 * keeping any state between calls. The stroke test is built on the point-to-segment distance, and
 * the circle test that yields points is built on the one that yields angles, so a change to either
 * base function carries over. Special positions are sorted out by early returns before the general
 * formula runs.
 */
#include "framework/math/geometry/Intersection.h"

#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "framework/math/geometry/Trigonometry.h"
#include "framework/math/geometry/Vector2Util.h"

namespace Quarn::Engine::Intersection {

namespace {
constexpr float kFullTurn = 6.283186f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

float FindDistanceToSegment(Vector2 pt, Vector2 p1, Vector2 p2, Vector2& closest) {
  const Vector2 d = p2 - p1;
  // With equal end points Dot(d, d) is zero and t would be 0/0, a NaN that slips past both
  // comparisons below.
  if (d.x == 0.0f && d.y == 0.0f) {
    closest = p1;
    return (pt - p1).Magnitude();
  }
  // t is the projection of pt as a fraction of the segment. For (0,0)–(10,0) and pt (13,4), t is
  // 130/100 = 1.3, so the closest point is p2 and the distance 5.
  const float t = Vector2::Dot(pt - p1, d) / Vector2::Dot(d, d);
  if (t < 0.0f) {
    closest = p1;
  } else if (t > 1.0f) {
    closest = p2;
  } else {
    closest = p1 + d * t;
  }
  return (pt - closest).Magnitude();
}

bool PointInLine(Vector2 pt, Vector2 p1, Vector2 p2, float lineWidth) {
  Vector2 closest;
  return FindDistanceToSegment(pt, p1, p2, closest) <= lineWidth * 0.5f;
}

Scalar2 LineIntersectionPoint(const Scalar2& startA, const Scalar2& endA, const Scalar2& startB,
                              const Scalar2& endB) {
  // Each line becomes a·X + b·Y = c, and the pair is solved by Cramer's rule. A line whose two
  // points are equal has a = b = 0, so it also ends in the exception.
  const FInt a1 = endA.Y - startA.Y;
  const FInt b1 = startA.X - endA.X;
  const FInt c1 = a1 * startA.X + b1 * startA.Y;
  const FInt a2 = endB.Y - startB.Y;
  const FInt b2 = startB.X - endB.X;
  const FInt c2 = a2 * startB.X + b2 * startB.Y;
  const FInt delta = a1 * b2 - a2 * b1;
  if (delta == FInt::Zero) throw Base::Exception("Lines are parallel");
  return {(b2 * c1 - b1 * c2) / delta, (a1 * c2 - a2 * c1) / delta};
}

bool FasterLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const Vector2 a = p2 - p1;
  const Vector2 b = p3 - p4;
  const Vector2 c = p1 - p3;
  // The segments cross at fractions alpha/den and beta/den of their lengths. Both are compared
  // with den instead of divided, so a negative den needs the mirrored range test. For (0,0)–(4,0)
  // and (1,-1)–(1,1), den is 8, alpha 2 and beta 4: true.
  const float den = a.y * b.x - a.x * b.y;
  const float alpha = b.y * c.x - b.x * c.y;
  const float beta = a.x * c.y - a.y * c.x;
  if (den == 0.0f) return false;
  if (den > 0.0f) return 0.0f <= alpha && alpha <= den && 0.0f <= beta && beta <= den;
  return den <= alpha && alpha <= 0.0f && den <= beta && beta <= 0.0f;
}

Vector2 RayInnerCircle(Vector2 rayStart, Vector2 rayDirection, Vector2 center, float radius) {
  const Vector2 rel = rayStart - center;
  const Vector2 n(-rayDirection.y, rayDirection.x);
  const Vector2 h = Vector2Util::ProjectOnNormal(rel, n);
  // h leads from the centre to the nearest point of the ray's line, and the root is half the
  // chord. A line that misses the circle gives a negative radicand and so NaN.
  return center + h + rayDirection * std::sqrt(radius * radius - h.SqrMagnitude());
}

CircleResult CircleCircle(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB,
                          float& angleIntersection1CircleA, float& angleIntersection2CircleA,
                          float& angleIntersection1CircleB, float& angleIntersection2CircleB) {
  angleIntersection1CircleA = angleIntersection2CircleA = kNaN;
  angleIntersection1CircleB = angleIntersection2CircleB = kNaN;
  const Vector2 d = centerB - centerA;
  const float s = d.Magnitude();
  if (s > radiusA + radiusB) return CircleResult::No;
  if (s < std::fabs(radiusA - radiusB)) {
    return radiusA > radiusB ? CircleResult::ContainsB : CircleResult::ContainsA;
  }
  // Equal centres with unequal radii have already returned as containment, so s is not zero in the
  // divisions below.
  if (radiusA == radiusB && s == 0.0f) return CircleResult::Coincide;
  float alpha = 0.0f, beta = 0.0f;
  Trigonometry::GetTriangleAngles(s, radiusB, radiusA, alpha, beta);
  const float thetaA = Vector2Util::Angle(d / s);
  const float thetaB = Vector2Util::Angle(-d / s);
  angleIntersection1CircleA = thetaA - alpha;
  angleIntersection2CircleA = thetaA + alpha;
  angleIntersection1CircleB = thetaB - beta;
  angleIntersection2CircleB = thetaB + beta;
  // Only the first angles are wrapped, so angle2 can be the smaller one: thetaA 0 and alpha 1 give
  // about 5.28 and 1.
  if (angleIntersection1CircleA < 0.0f) angleIntersection1CircleA += kFullTurn;
  if (angleIntersection1CircleB < 0.0f) angleIntersection1CircleB += kFullTurn;
  return CircleResult::Yes;
}

CircleResult CircleCircle(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB,
                          Vector2& intersection1, Vector2& intersection2) {
  float a1 = 0.0f, a2 = 0.0f, b1 = 0.0f, b2 = 0.0f;
  const CircleResult result = CircleCircle(centerA, radiusA, centerB, radiusB, a1, a2, b1, b2);
  if (result != CircleResult::Yes) {
    intersection1 = intersection2 = Vector2(kNaN, kNaN);
    return result;
  }
  intersection1 = centerA + Vector2(std::cos(a1), std::sin(a1)) * radiusA;
  intersection2 = centerA + Vector2(std::cos(a2), std::sin(a2)) * radiusA;
  return result;
}

}  // namespace Quarn::Engine::Intersection
