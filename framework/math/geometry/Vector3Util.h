#pragma once
// Small operations on the engine's 3D float vectors (component edits, plane projections,
// distance to a line, parsing, random vectors) and on its integer 3D vectors (Vector3IntUtl).
// The grid's sides lie on the x/z ground plane, Top along +z.

#include <cstdint>
#include <string_view>

#include "framework/math/Side.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"

namespace Quarn {

namespace Vector3Util {

using Platform::Vector2;
using Platform::Vector3;

constexpr Vector3 SetX(Vector3 vec, float x) { return {x, vec.y, vec.z}; }
constexpr Vector3 SetY(Vector3 vec, float y) { return {vec.x, y, vec.z}; }
constexpr Vector3 SetZ(Vector3 vec, float z) { return {vec.x, vec.y, z}; }
constexpr Vector3 SetXY(Vector3 vec, Vector2 xy) { return {xy.x, xy.y, vec.z}; }
constexpr Vector3 AddX(Vector3 vec, float value) { return {vec.x + value, vec.y, vec.z}; }
constexpr Vector3 AddY(Vector3 vec, float y) { return {vec.x, vec.y + y, vec.z}; }
constexpr Vector3 AddZ(Vector3 vec, float z) { return {vec.x, vec.y, vec.z + z}; }
constexpr Vector2 XY(Vector3 vec) { return {vec.x, vec.y}; }
constexpr Vector2 XZ(Vector3 vec) { return {vec.x, vec.z}; }
// Top (0, 0, 1), Right (1, 0, 0), Bottom (0, 0, -1), Left (-1, 0, 0), otherwise zero.
Vector3 VectorFromSide(Side side);
// -epsilon < v < epsilon for each component (strict).
constexpr bool IsLessThanEpsilon(const Vector3& point, float epsilon) {
  return -epsilon < point.x && point.x < epsilon && -epsilon < point.y && point.y < epsilon &&
         -epsilon < point.z && point.z < epsilon;
}
bool IsNan(const Vector3& vector);
// Each component truncated toward zero, saturating (+infinity gives the minimum, NaN 0).
Platform::Vector3Int ToInt3(const Vector3& vec);
// Distance from point to the infinite line through A and B; A and B closer than 1e-5 give 0.
float DistanceToLine(const Vector3& point, const Vector3& pointA, const Vector3& pointB);
Vector3 RotateAroundPoint(const Vector3& point, const Vector3& pivot,
                          const Platform::Quaternion& angle);
// Overlap of the x/y extents only (z is ignored); touching counts.
bool Test(const Vector3& aabbMinA, const Vector3& aabbMaxA, const Vector3& aabbMinB,
          const Vector3& aabbMaxB);
// "x|y|z": the first three non-empty parts, trimmed, read in the invariant culture. Fewer
// parts raise Base::IndexOutOfRangeException, bad numbers Base::FormatException.
Vector3 ReadFromString(std::string_view text);
// Each component drawn from the engine's random range [-1, 1] (or [-range, range]), x, y, z.
Vector3 One();
Vector3 One(float range);

}  // namespace Vector3Util

namespace Vector3IntUtl {

Platform::Vector3Int AddX(Platform::Vector3Int vec, std::int32_t x);
Platform::Vector3Int AddY(Platform::Vector3Int vec, std::int32_t y);
Platform::Vector3Int AddZ(Platform::Vector3Int vec, std::int32_t z);
// 0 ≤ pos < size on every axis.
constexpr bool IsInside(Platform::Vector3Int pos, Platform::Vector3Int size) {
  return 0 <= pos.x && pos.x < size.x && 0 <= pos.y && pos.y < size.y && 0 <= pos.z &&
         pos.z < size.z;
}

}  // namespace Vector3IntUtl
}  // namespace Quarn
