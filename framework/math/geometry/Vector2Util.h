#pragma once
// Small allocation-free operations on the engine's 2D float vectors: component edits, lengths,
// projections, angles, stepping searches along a segment, axis-aligned rectangles given as a
// min/max pair (AABRs) and point-in-triangle/quad/polygon tests. y points up; clockwise and
// counter-clockwise are meant in that frame; angles are radians unless the name ends in Deg.
// A vector is normalised only when its length exceeds 1e-5, otherwise it becomes zero.

#include <concepts>
#include <cstdint>
#include <span>

#include "framework/math/Side.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn {

// The classification of a point against a directed edge; exactly one value per test.
enum class LineSides : std::int32_t {
  Left = 1,
  Right = 2,
  Beyond = 4,
  Behind = 8,
  Between = 16,
  Origin = 32,
  Destination = 64,
};

// Four corners, clockwise from the bottom-left one.
struct Quad {
  Platform::Vector2 LeftBottom;
  Platform::Vector2 LeftTop;
  Platform::Vector2 RightTop;
  Platform::Vector2 RightBottom;
};

namespace Vector2Util {

using Platform::Vector2;
using Platform::Vector3;

constexpr Vector2 SetX(Vector2 vec, float x) { return {x, vec.y}; }
constexpr Vector2 SetY(Vector2 vec, float y) { return {vec.x, y}; }
constexpr Vector2 AddX(Vector2 vec, float x) { return {vec.x + x, vec.y}; }
constexpr Vector2 AddY(Vector2 vec, float y) { return {vec.x, vec.y + y}; }
constexpr Vector2 MultiplyX(Vector2 vec, float x) { return {vec.x * x, vec.y}; }
constexpr Vector2 Add(Vector2 vec, float value) { return {vec.x + value, vec.y + value}; }
constexpr Vector3 ToVector3XY(Vector2 vector) { return {vector.x, vector.y, 0.0f}; }
constexpr Vector3 ToVector3XZ(Vector2 vector) { return {vector.x, 0.0f, vector.y}; }
constexpr Vector3 ToVector3XZ(Vector2 vector, float y) { return {vector.x, y, vector.y}; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr bool IsZero(Vector2 point) { return point.x == 0.0f && point.y == 0.0f; }
// The engine's approximate equality with 0 on both components.
bool IsAlmostZero(Vector2 vector2);
// -epsilon < x, y < epsilon (strict).
constexpr bool IsLessThanEpsilon(Vector2 point, float epsilon) {
  return -epsilon < point.x && point.x < epsilon && -epsilon < point.y && point.y < epsilon;
}
bool IsNan(Vector2 vector);
// Either component is infinite.
bool IsIninity(Vector2 vector);
constexpr bool IsInViewport(Vector2 vector) {
  return 0.0f <= vector.x && vector.x <= 1.0f && 0.0f <= vector.y && vector.y <= 1.0f;
}
bool IsXBigger(Vector2 vector);
// Right or Left when |x| > |y|, otherwise Top or Bottom (a zero vector gives Bottom).
Side DirectionMax(Vector2 vector);

float Distance(Vector2 vecA, Vector2 vecB);
constexpr float DistanceSquare(Vector2 vecA, Vector2 vecB) { return (vecA - vecB).SqrMagnitude(); }
// delta = A - B; returns its squared length.
constexpr float DistanceSquareAndDelta(Vector2 vecA, Vector2 vecB, Vector2& delta) {
  delta = vecA - vecB;
  return delta.SqrMagnitude();
}
// (A - B) divided by its length, unguarded: coincident points give non-numbers.
void DirectionNormalized(Vector2 vecA, Vector2 vecB, Vector2& result);
// v × (u·v) / (v·v); zero when v·v is below the smallest positive float.
Vector2 Project(Vector2 u, Vector2 v);
// normal × (normal·vector); the normal is taken as unit length.
constexpr Vector2 ProjectOnNormal(Vector2 vector, Vector2 normal) {
  return normal * Dot(normal, vector);
}
constexpr float ProjectionLengthSquare(Vector2 vector, Vector2 normal) {
  return ProjectOnNormal(vector, normal).SqrMagnitude();
}
// Distance from p to the infinite line through a and b; a = b gives a non-number.
float DistancePointToLine(Vector2 p, Vector2 a, Vector2 b);

// The direction angle in [0, 2π) of a unit vector.
float Angle(Vector2 vecNormalized);
// Normalises vec in place (a zero vector stays zero and gives π/2), then Angle of it.
float VectorAngle(Vector2& vec);
Vector2 FromAngle(float angleRad);
Vector2 AngleToVectorX(float newAngle);
Vector2 AngleToVectorY(float newAngle);
// Counter-clockwise rotation.
Vector2 Rotate(Vector2 vec, float angleRad);
// The signed angle between unit vectors in (-π, π]: negative when `to` lies counter-clockwise
// of `from`. Vectors that are not unit length give a wrong angle.
float SignedAngle(Vector2 from, Vector2 to);
// The signed angle in degrees between vectors of any length: positive when `to` lies
// clockwise of `from` or on the same line.
float SignedAngleDeg(Vector2 from, Vector2 to);
// By a signed comparison of x and y: (±1, 0) when x > y, else (0, ±1).
Vector2 RoundToAxisAligned(const Vector2& vec);

// Samples start + dir × stepSize × i for i in [0, |end - start| / stepSize).
// The first sample the predicate accepts; when none is, endPos if it accepts it, else startPos.
template <class P>
requires std::predicate<P&, Vector2> Vector2 GetFirstPoint(Vector2 startPos, Vector2 endPos,
                                                           P predicate, float stepSize);
// The sample before the first rejected one (startPos when the first is rejected); endPos when
// every sample is accepted or there is none (endPos itself is never tested).
template <class P>
requires std::predicate<P&, Vector2> Vector2 GetLastPoint(Vector2 startPos, Vector2 endPos,
                                                          P predicate, float stepSize);

// ---- axis-aligned rectangles ----------------------------------------------------------------

constexpr bool AABRContains(const Vector2& aabbMin, const Vector2& aabbMax, const Vector2& point) {
  return aabbMin.x <= point.x && point.x <= aabbMax.x && aabbMin.y <= point.y &&
         point.y <= aabbMax.y;
}
// Rectangle B lies inside A.
constexpr bool AABRContains(const Vector2& aabbMin, const Vector2& aabbMax, const Vector2& aabbMinB,
                            const Vector2& aabbMaxB) {
  return aabbMin.x <= aabbMinB.x && aabbMin.y <= aabbMinB.y && aabbMax.x >= aabbMaxB.x &&
         aabbMax.y >= aabbMaxB.y;
}
constexpr bool AABRTest(const Vector2& point, const Vector2& aabbMinA, const Vector2& aabbMaxA) {
  return AABRContains(aabbMinA, aabbMaxA, point);
}
// The rectangles overlap; touching counts.
constexpr bool AABRTest(const Vector2& aabbMinA, const Vector2& aabbMaxA, const Vector2& aabbMinB,
                        const Vector2& aabbMaxB) {
  return !(aabbMinA.x > aabbMaxB.x || aabbMaxA.x < aabbMinB.x || aabbMinA.y > aabbMaxB.y ||
           aabbMaxA.y < aabbMinB.y);
}
// A lies inside B.
constexpr bool AABRIsInsideAabr(const Vector2& aabrMinA, const Vector2& aabrMaxA,
                                const Vector2& aabrMinB, const Vector2& aabrMaxB) {
  return !(aabrMinA.x < aabrMinB.x || aabrMaxA.x > aabrMaxB.x || aabrMinA.y < aabrMinB.y ||
           aabrMaxA.y > aabrMaxB.y);
}
constexpr void AABRExpand(Vector2& aabbMin, Vector2& aabbMax, float value) {
  aabbMin -= Vector2(value, value);
  aabbMax += Vector2(value, value);
}
constexpr void AABRExpand(Vector2& aabbMin, Vector2& aabbMax, const Vector2& expansionMin,
                          const Vector2& expansionMax) {
  aabbMin += expansionMin;
  aabbMax += expansionMax;
}
// Per axis: a positive e grows max, otherwise e is added to min.
constexpr void SignedExpand(Vector2& aabbMin, Vector2& aabbMax, const Vector2& e) {
  if (e.x > 0.0f) {
    aabbMax.x += e.x;
  } else {
    aabbMin.x += e.x;
  }
  if (e.y > 0.0f) {
    aabbMax.y += e.y;
  } else {
    aabbMin.y += e.y;
  }
}
constexpr void AABRMerge(const Vector2& aabbMinA, const Vector2& aabbMaxA, const Vector2& aabbMinB,
                         const Vector2& aabbMaxB, Vector2& resultMin, Vector2& resultMax) {
  resultMin = Vector2::Min(aabbMinA, aabbMinB);
  resultMax = Vector2::Max(aabbMaxA, aabbMaxB);
}
constexpr void AABRMerge(Vector2& baseMinA, Vector2& baseMaxA, const Vector2& aabbMinB,
                         const Vector2& aabbMaxB) {
  baseMinA = Vector2::Min(baseMinA, aabbMinB);
  baseMaxA = Vector2::Max(baseMaxA, aabbMaxB);
}
// |d.x| + |d.y| with d = (minA + maxA) - (minB + maxB): twice the Manhattan centre distance.
float AABRProximity(const Vector2& aabbMinA, const Vector2& aabbMaxA, const Vector2& aabbMinB,
                    const Vector2& aabbMax);
// w·h + w + h, the volume measure of a bounding-volume tree.
constexpr float Size(const Vector2& aabbMin, const Vector2& aabbMax) {
  const Vector2 d = aabbMax - aabbMin;
  return d.x * d.y + d.x + d.y;
}
void Swap(Vector2& aabbMinA, Vector2& aabbMaxA, Vector2& aabbMinB, Vector2& aabbMaxB);
// Half the x and y extents with z = 0 (only x and y of the 3D corners are read).
constexpr Vector3 HalfExtents(const Vector3& min, const Vector3& max) {
  return {(max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f, 0.0f};
}
constexpr Vector3 HalfExtents(const Vector3& min, const Vector3& max, float margin) {
  return {(max.x - min.x) / 2.0f + margin, (max.y - min.y) / 2.0f + margin, 0.0f};
}
// Writes x and y of result, leaving its z.
constexpr void HalfExtents(const Vector3& min, const Vector3& max, Vector3& result) {
  result.x = (max.x - min.x) / 2.0f;
  result.y = (max.y - min.y) / 2.0f;
}
constexpr Vector3 Center(const Vector3& min, const Vector3& max) { return (min + max) / 2.0f; }

// ---- point tests ------------------------------------------------------------------------------

// p against the directed edge p0 → p1.
LineSides Classify(Vector2 p, Vector2 p0, Vector2 p1);
// Points on an edge count as inside.
bool PointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);
bool PointInQuad(Vector2 point, const Quad& rectangle);
// On false, outSide holds the sides of the quad the point lies beyond (a point past the
// top-right corner gets TopRight); on true, None.
bool PointInQuad(Vector2 point, const Quad& rectangle, SideFlags& outSide);
// A fan test from polyPoints[0]: exact for convex polygons and polygons star-shaped around the
// first point. One or two points give false; none raise Base::IndexOutOfRangeException.
bool PointInPoly(Vector2 point, std::span<const Vector2> polyPoints);

namespace detail {
// Truncation toward zero saturating to 32 bits; +infinity gives the minimum, NaN 0.
std::int32_t ToInt(float value);
}  // namespace detail

template <class P>
requires std::predicate<P&, Vector2> Vector2 GetFirstPoint(Vector2 startPos, Vector2 endPos,
                                                           P predicate, float stepSize) {
  const Vector2 delta = endPos - startPos;
  const float dist = delta.Magnitude();
  const Vector2 dir = dist > 1e-5f ? delta / dist : Vector2();
  const std::int32_t count = detail::ToInt(dist / stepSize);
  for (std::int32_t i = 0; i < count; ++i) {
    const Vector2 sample = startPos + (dir * stepSize) * static_cast<float>(i);
    if (predicate(sample)) return sample;
  }
  return predicate(endPos) ? endPos : startPos;
}

template <class P>
requires std::predicate<P&, Vector2> Vector2 GetLastPoint(Vector2 startPos, Vector2 endPos,
                                                          P predicate, float stepSize) {
  const Vector2 delta = endPos - startPos;
  const float dist = delta.Magnitude();
  const Vector2 dir = dist > 1e-5f ? delta / dist : Vector2();
  const std::int32_t count = detail::ToInt(dist / stepSize);
  if (count <= 0) return endPos;
  Vector2 previous = startPos;
  for (std::int32_t i = 0; i < count; ++i) {
    const Vector2 sample = startPos + (dir * stepSize) * static_cast<float>(i);
    if (!predicate(sample)) return previous;
    previous = sample;
  }
  return endPos;
}

}  // namespace Vector2Util
}  // namespace Quarn
