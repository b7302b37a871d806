/*
 * Measures and compares distances between points in float, integer and FInt form, mostly on
 * squares to avoid a root. The two families treat limits differently: the float tests take a plain
 * distance and square it where needed, while the Scalar2 tests named Square compare against a
 * limit that must already be squared. Those Scalar2 tests get their value from SquareAndDelta
 * through SquareOf.
 */
#include "framework/math/geometry/Distance.h"

#include <cmath>

#include "framework/math/MathUtil.h"
#include "framework/math/Scalar2Util.h"

namespace Quarn::Distance {

namespace {
float Sq(float v) { return v * v; }
// Unsigned arithmetic makes overflow wrap instead of being undefined. The result is exact while
// each axis differs by at most 32767.
std::int32_t IntegerSquare(Integer2 a, Integer2 b) {
  const auto dx = static_cast<std::uint32_t>(b.X) - static_cast<std::uint32_t>(a.X);
  const auto dy = static_cast<std::uint32_t>(b.Y) - static_cast<std::uint32_t>(a.Y);
  return static_cast<std::int32_t>(dx * dx + dy * dy);
}
}  // namespace

// Squaring drops the sign of distance, so callers should pass a non-negative limit.
bool IsLessOrEqual(Vector2 vecA, Vector2 vecB, float distance) {
  return (vecA - vecB).SqrMagnitude() <= Sq(distance);
}

bool IsLessOrEqual(Vector2 vecA, Vector2 vecB, float distance, float& sqDistance) {
  // Set whether the test passes or not, and left squared.
  sqDistance = (vecA - vecB).SqrMagnitude();
  return sqDistance <= Sq(distance);
}

bool IsMore(Vector2 vecA, Vector2 vecB, float distance) {
  return (vecA - vecB).SqrMagnitude() > Sq(distance);
}

bool IsMore(Vector2 vecA, Vector2 vecB, float distance, float& sqDeltaDistance) {
  sqDeltaDistance = (vecA - vecB).SqrMagnitude();
  return sqDeltaDistance > Sq(distance);
}

bool XYIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance) {
  return Sq(vecA.x - vecB.x) + Sq(vecA.y - vecB.y) <= Sq(distance);
}

bool XYIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance,
                     float& resultDistance) {
  // A true distance, unlike the squared outputs above, so it is compared with the limit directly.
  resultDistance = std::sqrt(Sq(vecA.x - vecB.x) + Sq(vecA.y - vecB.y));
  return distance >= resultDistance;
}

bool XZIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance) {
  return Sq(vecA.x - vecB.x) + Sq(vecA.z - vecB.z) <= Sq(distance);
}

bool XYIsMore(const Vector3& vecA, const Vector3& vecB, float distance) {
  return Sq(vecA.x - vecB.x) + Sq(vecA.y - vecB.y) > Sq(distance);
}

bool XZIsMore(const Vector3& vecA, const Vector3& vecB, float distance) {
  return Sq(vecA.x - vecB.x) + Sq(vecA.z - vecB.z) > Sq(distance);
}

// A square box test, not a circle: offsets (3, 3) with distance 4 give false although the straight
// distance is about 4.24.
bool AnyAxisIsMoreXY(const Vector3& pos1, const Vector3& pos2, float distance) {
  return std::fabs(pos1.x - pos2.x) > distance || std::fabs(pos1.y - pos2.y) > distance;
}

float GetXZ(const Vector3& vecA, const Vector3& vecB) {
  return std::sqrt(Sq(vecA.x - vecB.x) + Sq(vecA.z - vecB.z));
}

float PointToLineDistance(Vector2 v, Vector2 w, Vector2 p) {
  const Vector2 segment = w - v;
  const float lengthSquare = segment.SqrMagnitude();
  if (lengthSquare == 0.0f) return 0.0f;
  float t = Vector2::Dot(p - v, segment) / lengthSquare;
  // Clamping keeps the nearest point on the segment. For v (0, 0), w (10, 0), p (13, 4), t drops
  // from 1.3 to 1 and the distance is 5, not the 4 to the endless line.
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return (p - (v + segment * t)).Magnitude();
}

template <class R>
requires(std::is_same_v<R, float> || std::is_same_v<R, FInt>) R
    Square(Integer2 vecA, Integer2 vecB) {
  const std::int32_t s = IntegerSquare(vecA, vecB);
  if constexpr (std::is_same_v<R, float>) {
    return static_cast<float>(s);
  } else {
    return FInt(s);
  }
}

template <class R>
requires(std::is_same_v<R, float> || std::is_same_v<R, FInt>) R Get(Integer2 vecA, Integer2 vecB) {
  const std::int32_t s = IntegerSquare(vecA, vecB);
  if constexpr (std::is_same_v<R, float>) {
    // The root is taken in double, which holds each 32-bit integer exactly; float would not.
    return static_cast<float>(std::sqrt(static_cast<double>(s)));
  } else {
    return MathUtil::Sqrt(FInt(s));
  }
}

// The template bodies live in this .cpp, so other sources can link only to the types instantiated
// here.
template float Square<float>(Integer2, Integer2);
template FInt Square<FInt>(Integer2, Integer2);
template float Get<float>(Integer2, Integer2);
template FInt Get<FInt>(Integer2, Integer2);

// distance receives the square, with no root taken: (1, 1) to (4, 5) gives delta (3, 4) and
// distance 25.
void SquareAndDelta(const Scalar2& start, const Scalar2& end, FInt& distance, Scalar2& delta) {
  delta = end - start;
  distance = delta.X * delta.X + delta.Y * delta.Y;
}

void Square(const Scalar2& vecA, const Scalar2& vecB, FInt& result) {
  Scalar2 delta;
  SquareAndDelta(vecA, vecB, result, delta);
}

void Get(const Scalar2& vecA, const Scalar2& vecB, FInt& distance) {
  FInt square;
  Square(vecA, vecB, square);
  distance = MathUtil::Sqrt(square);
}

namespace {
FInt SquareOf(const Scalar2& a, const Scalar2& b) {
  FInt square;
  Square(a, b, square);
  return square;
}
}  // namespace

// To test for a distance of 5, pass 25.
bool SquareIsLessOrEqual(const Scalar2& vecA, const Scalar2& vecB, FInt reference) {
  return SquareOf(vecA, vecB) <= reference;
}

bool SquareIsLessOrEqual(const Scalar2& vecA, const Scalar2& vecB, FInt reference,
                         FInt& distanceSquare) {
  distanceSquare = SquareOf(vecA, vecB);
  return distanceSquare <= reference;
}

bool SquareTryGetLess(const Scalar2& vecA, const Scalar2& vecB, FInt reference,
                      FInt& squareDistance) {
  squareDistance = SquareOf(vecA, vecB);
  return squareDistance < reference;
}

bool SquareTryGetLess(const Scalar2& vecA, const Scalar2& vecB, FInt& squareDistance) {
  // squareDistance is both the old limit and the output, so it is saved before being overwritten.
  // It changes even on false: 25 in and a square of 36 leave 36.
  const FInt old = squareDistance;
  squareDistance = SquareOf(vecA, vecB);
  return squareDistance < old;
}

// value changes only on success, so repeated calls keep the smallest square, and the first of
// equal ones wins.
bool SquareTryGetLessOnly(const Scalar2& vecA, const Scalar2& vecB, FInt& value) {
  const FInt square = SquareOf(vecA, vecB);
  if (!(square < value)) return false;
  value = square;
  return true;
}

// Equal squares also succeed, so the caller sees the last of several equally near points as the
// winner.
bool SquareTryGetLessOrEqualOnly(const Scalar2& vecA, const Scalar2& vecB, FInt& value) {
  const FInt square = SquareOf(vecA, vecB);
  if (!(square <= value)) return false;
  value = square;
  return true;
}

bool SquareIsInRange(const Scalar2& vecA, const Scalar2& vecB, FInt min, FInt max) {
  const FInt square = SquareOf(vecA, vecB);
  return min <= square && square <= max;
}

bool SquareIsInRange(const Scalar2& vecA, const Scalar2& vecB, FInt min, FInt max,
                     FInt& squareDistance) {
  squareDistance = SquareOf(vecA, vecB);
  return min <= squareDistance && squareDistance <= max;
}

// lastDelta carries the remaining offset from call to call, so it must hold a real offset to dest
// before the first one. It is updated only while the answer is false.
bool IfReachedDestination(const Scalar2& current, const Scalar2& dest, Scalar2& lastDelta) {
  const Scalar2 delta = dest - current;
  // A negative dot means dest now lies behind: with dest (10, 0), going from (8, 0) to (11, 0)
  // turns (2, 0) into (-1, 0), dot -2.
  if (Scalar2Util::Dot(lastDelta, delta) < FInt::Epsilon) return true;
  // Catches a move that ends farther from dest without having reversed direction.
  if (delta.LengthSquare() > lastDelta.LengthSquare()) return true;
  lastDelta = delta;
  return false;
}

}  // namespace Quarn::Distance
