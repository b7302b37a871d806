/*
 * Measures, rotates, parses and randomizes float vectors, and offsets integer vectors one axis at
 * a time. The functions keep no state of their own, but the One overloads draw from the engine's
 * random generator, so their results differ from call to call.
 */
#include "framework/math/geometry/Vector3Util.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/math/MathUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/Random.h"

namespace Quarn {

namespace Vector3Util {

Vector3 VectorFromSide(Side side) {
  switch (side) {
    case Side::Top:
      return {0.0f, 0.0f, 1.0f};
    case Side::Right:
      return {1.0f, 0.0f, 0.0f};
    case Side::Bottom:
      return {0.0f, 0.0f, -1.0f};
    case Side::Left:
      return {-1.0f, 0.0f, 0.0f};
    default:
      return {};
  }
}

bool IsNan(const Vector3& vector) {
  return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}

Platform::Vector3Int ToInt3(const Vector3& vec) {
  return {Vector2Util::detail::ToInt(vec.x), Vector2Util::detail::ToInt(vec.y),
          Vector2Util::detail::ToInt(vec.z)};
}

// The cross product with a unit vector has the length of the part of point - pointA perpendicular
// to the line. For the line (0, 0, 0) to (2, 0, 0) and point (1, 3, 0) it is (0, 0, 3), so the
// distance is 3.
float DistanceToLine(const Vector3& point, const Vector3& pointA, const Vector3& pointB) {
  const Vector3 direction = (pointB - pointA).Normalized();
  return Vector3::Cross(direction, point - pointA).Magnitude();
}

Vector3 RotateAroundPoint(const Vector3& point, const Vector3& pivot,
                          const Platform::Quaternion& angle) {
  return pivot + angle * (point - pivot);
}

bool Test(const Vector3& aabbMinA, const Vector3& aabbMaxA, const Vector3& aabbMinB,
          const Vector3& aabbMaxB) {
  // Looks for a gap on either axis and negates the result. Comparisons with NaN are false, so a
  // NaN bound finds no gap and counts as overlap.
  return !(aabbMinA.x > aabbMaxB.x || aabbMaxA.x < aabbMinB.x || aabbMinA.y > aabbMaxB.y ||
           aabbMaxA.y < aabbMinB.y);
}

Vector3 ReadFromString(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(
      text, MathUtil::ValueSplitter, Base::Text::StringSplitOptions::RemoveEmptyEntries);
  // operator[] on a vector does not check its index, so the count is tested before the parts are
  // read.
  if (parts.size() < 3) throw Base::IndexOutOfRangeException();
  const auto read = [](const std::string& part) {
    return Base::ParseFloat(Base::Text::Trim(part), MathUtil::NumericalFormatProvider());
  };
  const float x = read(parts[0]);
  const float y = read(parts[1]);
  const float z = read(parts[2]);
  return {x, y, z};
}

Vector3 One() { return One(1.0f); }

Vector3 One(float range) {
  // Independent draws fill a cube, not a sphere: with range 1 the length can reach about 1.73.
  const float x = Platform::Random::Range(-range, range);
  const float y = Platform::Random::Range(-range, range);
  const float z = Platform::Random::Range(-range, range);
  return {x, y, z};
}

}  // namespace Vector3Util

namespace Vector3IntUtl {

namespace {
// Signed overflow is undefined in C++, so the sum is formed unsigned and wraps: 2147483647 + 1
// gives -2147483648.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

Platform::Vector3Int AddX(Platform::Vector3Int vec, std::int32_t x) {
  return {WrapAdd(vec.x, x), vec.y, vec.z};
}
Platform::Vector3Int AddY(Platform::Vector3Int vec, std::int32_t y) {
  return {vec.x, WrapAdd(vec.y, y), vec.z};
}
Platform::Vector3Int AddZ(Platform::Vector3Int vec, std::int32_t z) {
  return {vec.x, vec.y, WrapAdd(vec.z, z)};
}

}  // namespace Vector3IntUtl
}  // namespace Quarn
