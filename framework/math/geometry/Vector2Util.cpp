/*
 * Implements the vector operations that need square roots, trigonometry or branching, all without
 * shared state. The angle functions rest on an arccosine, which covers just half a turn, and then
 * use the sign of y or of a cross product to choose the other half. The point tests build on one
 * another: Classify places a point against one directed edge, BothSides combines the answers for a
 * whole outline, and PointInPoly repeats the triangle test over a fan. ToInt gives the stepping
 * templates in the header their sample count.
 */
#include "framework/math/geometry/Vector2Util.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/Errors.h"
#include "platform/engine/math/Mathf.h"

namespace Quarn::Vector2Util {

namespace {
constexpr float kFullTurn = 6.2831855f;
constexpr float kHalfTurn = 3.1415927f;
// Compared with squared lengths, so it stands for a distance of about 1e-5.
constexpr float kCoincidence = 9.9999994e-11f;

float Acos(float value) { return static_cast<float>(std::acos(static_cast<double>(value))); }
float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
}  // namespace

namespace detail {
// The limits are tested before the cast because converting an out-of-range float to an integer is
// undefined. Infinity is caught ahead of the upper limit and turns negative, so a step size of 0
// over a positive distance makes the stepping searches take no samples instead of looping about
// two billion times.
std::int32_t ToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value == std::numeric_limits<float>::infinity()) return INT32_MIN;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}
}  // namespace detail

bool IsAlmostZero(Vector2 vector2) {
  return Platform::Mathf::Approximately(vector2.x, 0.0f) &&
         Platform::Mathf::Approximately(vector2.y, 0.0f);
}

bool IsNan(Vector2 vector) { return std::isnan(vector.x) || std::isnan(vector.y); }

bool IsIninity(Vector2 vector) { return std::isinf(vector.x) || std::isinf(vector.y); }

bool IsXBigger(Vector2 vector) { return std::fabs(vector.x) > std::fabs(vector.y); }

Side DirectionMax(Vector2 vector) {
  if (IsXBigger(vector)) return vector.x > 0.0f ? Side::Right : Side::Left;
  return vector.y > 0.0f ? Side::Top : Side::Bottom;
}

float Distance(Vector2 vecA, Vector2 vecB) { return (vecA - vecB).Magnitude(); }

void DirectionNormalized(Vector2 vecA, Vector2 vecB, Vector2& result) {
  const Vector2 delta = vecA - vecB;
  result = delta / delta.Magnitude();
}

Vector2 Project(Vector2 u, Vector2 v) {
  const float sqr = Dot(v, v);
  if (sqr < std::numeric_limits<float>::denorm_min()) return {};
  return v * (Dot(u, v) / sqr);
}

// The cross product is twice the area of triangle a, b, p; divided by the base it leaves the
// height. For p (0, 3), a (0, 0) and b (4, 0) that is |-12| / 4 = 3.
float DistancePointToLine(Vector2 p, Vector2 a, Vector2 b) {
  const double cross =
      static_cast<double>(b.x - a.x) * (a.y - p.y) - static_cast<double>(a.x - p.x) * (b.y - a.y);
  return static_cast<float>(std::fabs(cross) / (b - a).Magnitude());
}

float Angle(Vector2 vecNormalized) {
  const float angle = Acos(vecNormalized.x);
  // The arccosine is the same for y and -y, so the lower half is mirrored: (0, -1) gives 2π - π/2
  // = 3π/2.
  return vecNormalized.y < 0.0f ? kFullTurn - angle : angle;
}

float VectorAngle(Vector2& vec) {
  vec.Normalize();
  return Angle(vec);
}

Vector2 FromAngle(float angleRad) {
  return Vector2(std::cos(angleRad), std::sin(angleRad)).Normalized();
}

Vector2 AngleToVectorX(float newAngle) { return {std::cos(newAngle), std::sin(newAngle)}; }

// Measured from +y towards +x, hence clockwise: 0 gives (0, 1) and π/2 gives (1, 0).
Vector2 AngleToVectorY(float newAngle) { return {std::sin(newAngle), std::cos(newAngle)}; }

Vector2 Rotate(Vector2 vec, float angleRad) {
  const float c = std::cos(angleRad), s = std::sin(angleRad);
  return {vec.x * c - vec.y * s, vec.x * s + vec.y * c};
}

float SignedAngle(Vector2 from, Vector2 to) {
  // Rounding can push the dot product of unit vectors just past 1, where the arccosine would be
  // NaN. From (1, 0) to (0, 1) the angle starts as π/2, becomes 3π/2 in the next step and ends as
  // -π/2.
  float angle = Acos(Clamp(Dot(from, to), -1.0f, 1.0f));
  if (from.x * to.y - from.y * to.x > 0.0f) angle = kFullTurn - angle;
  if (angle > kHalfTurn) angle -= kFullTurn;
  return angle;
}

float SignedAngleDeg(Vector2 from, Vector2 to) {
  // The product of both lengths; dividing the dot product by it lets the inputs have any length.
  // From (2, 0) to (0, 3) it is 6 and the result is -90.
  const float m = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  const bool positive = from.y * to.x - from.x * to.y >= 0.0f;
  if (m < 1e-15f) return positive ? 0.0f : -0.0f;
  const float k = Clamp(Dot(from, to) / m, -1.0f, 1.0f);
  const float angle = static_cast<float>(std::acos(static_cast<double>(k))) * 57.29578f;
  return positive ? angle : -angle;
}

Vector2 RoundToAxisAligned(const Vector2& vec) {
  if (vec.x > vec.y) return {vec.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
  return {0.0f, vec.y >= 0.0f ? 1.0f : -1.0f};
}

float AABRProximity(const Vector2& aabbMinA, const Vector2& aabbMaxA, const Vector2& aabbMinB,
                    const Vector2& aabbMax) {
  const Vector2 d = (aabbMinA + aabbMaxA) - (aabbMinB + aabbMax);
  return std::fabs(d.x) + std::fabs(d.y);
}

void Swap(Vector2& aabbMinA, Vector2& aabbMaxA, Vector2& aabbMinB, Vector2& aabbMaxB) {
  std::swap(aabbMinA, aabbMinB);
  std::swap(aabbMaxA, aabbMaxB);
}

// The sign of the cross product decides Left or Right; the later tests apply to points exactly on
// the line. For the edge (0, 0) to (4, 0), (2, 1) is Left, (-1, 0) Behind, (6, 0) Beyond and (2,
// 0) Between. Behind and Beyond are tested before the end points, so the coincidence tolerance
// does not reach outside the edge.
LineSides Classify(Vector2 p, Vector2 p0, Vector2 p1) {
  const Vector2 a = p1 - p0;
  const Vector2 b = p - p0;
  const float s = a.x * b.y - b.x * a.y;
  if (s > 0.0f) return LineSides::Left;
  if (s < 0.0f) return LineSides::Right;
  if (a.x * b.x < 0.0f || a.y * b.y < 0.0f) return LineSides::Behind;
  if (a.SqrMagnitude() < b.SqrMagnitude()) return LineSides::Beyond;
  if (b.SqrMagnitude() < kCoincidence) return LineSides::Origin;
  if ((p - p1).SqrMagnitude() < kCoincidence) return LineSides::Destination;
  return LineSides::Between;
}

namespace {
// Points on an edge's line count for neither side, which keeps border points inside. Asking for
// both sides at once also makes the test independent of the winding.
bool BothSides(std::initializer_list<LineSides> sides) {
  bool left = false, right = false;
  for (const LineSides side : sides) {
    left = left || side == LineSides::Left;
    right = right || side == LineSides::Right;
  }
  return left && right;
}
}  // namespace

bool PointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
  return !BothSides({Classify(point, a, b), Classify(point, b, c), Classify(point, c, a)});
}

bool PointInQuad(Vector2 point, const Quad& rectangle) {
  SideFlags side = SideFlags::None;
  return PointInQuad(point, rectangle, side);
}

bool PointInQuad(Vector2 point, const Quad& rectangle, SideFlags& outSide) {
  const LineSides left = Classify(point, rectangle.LeftBottom, rectangle.LeftTop);
  const LineSides top = Classify(point, rectangle.LeftTop, rectangle.RightTop);
  const LineSides right = Classify(point, rectangle.RightTop, rectangle.RightBottom);
  const LineSides bottom = Classify(point, rectangle.RightBottom, rectangle.LeftBottom);
  // Reset before the early return, so flags left in the caller's variable do not survive for an
  // inside point.
  outSide = SideFlags::None;
  if (!BothSides({left, top, right, bottom})) return true;
  // The inside lies on the right of each clockwise edge.
  if (top != LineSides::Right) outSide |= SideFlags::Top;
  if (right != LineSides::Right) outSide |= SideFlags::Right;
  if (bottom != LineSides::Right) outSide |= SideFlags::Bottom;
  if (left != LineSides::Right) outSide |= SideFlags::Left;
  return false;
}

bool PointInPoly(Vector2 point, std::span<const Vector2> polyPoints) {
  if (polyPoints.empty()) throw Base::IndexOutOfRangeException();
  // Writing i + 1 < size avoids an unsigned size - 2 wrapping round for one point. Five points
  // give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (std::size_t i = 1; i + 1 < polyPoints.size(); ++i) {
    if (PointInTriangle(point, polyPoints[0], polyPoints[i], polyPoints[i + 1])) return true;
  }
  return false;
}

}  // namespace Quarn::Vector2Util
