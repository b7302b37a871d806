#pragma once
// Angles, rotation, clamping, random directions, interpolation and text forms of Scalar2. Text
// is read and written in the invariant culture.

#include <concepts>
#include <string>
#include <string_view>

#include "base/Any.h"
#include "framework/math/FInt.h"
#include "framework/math/Scalar2.h"
#include "framework/math/Side.h"

namespace Quarn {

namespace Random {
class FastRandom;
}

namespace Scalar2Util {

// The single-precision 3.141593, 1.570796 and 0.7853982 converted to FInt.
inline constexpr FInt Pi = FInt::FromRaw(102944);
inline constexpr FInt PiOver2 = FInt::FromRaw(51472);
inline constexpr FInt PiOver4 = FInt::FromRaw(25736);
inline constexpr FInt TwoPi = FInt::FromRaw(205888);
inline constexpr FInt RadiansPerDegree = FInt::FromRaw(571);      // TwoPi / 360
inline constexpr FInt DegreesPerRadian = FInt::FromRaw(1877462);  // 360 / TwoPi
inline constexpr FInt Angle90 = PiOver2;
inline constexpr FInt Angle180 = Pi;
inline constexpr FInt Angle270 = FInt::FromRaw(102944 + 51472);

constexpr FInt Dot(Scalar2 a, Scalar2 b) { return a.X * b.X + a.Y * b.Y; }
constexpr void Left(Scalar2 vec, Scalar2& result) { result = vec.Left(); }
constexpr void Right(Scalar2 vec, Scalar2& result) { result = vec.Right(); }
// Turned counter-clockwise by the angle; its sine and cosine are taken in double precision.
Scalar2 Rotate(Scalar2 v, FInt radians);
// end - start, normalised.
void Direction(Scalar2 start, Scalar2 end, Scalar2& result);
// Each component clamped into [min, max].
Scalar2 Clamp(Scalar2 result, Scalar2 min, Scalar2 max);
// (cos a, sin a).
Scalar2 AngleToVectorX(FInt newAngle);
constexpr bool AABRContains(Scalar2 point, Scalar2 aabbMin, Scalar2 aabbMax) {
  return aabbMin.X <= point.X && point.X <= aabbMax.X && aabbMin.Y <= point.Y &&
         point.Y <= aabbMax.Y;
}
// p lies strictly between the rays from center through start and through end.
constexpr bool IsInsideArc(Scalar2 p, Scalar2 center, Scalar2 start, Scalar2 end) {
  const Scalar2 e = end - center, s = start - center, q = p - center;
  return e.X * q.Y < e.Y * q.X && s.Y * q.X < s.X * q.Y;
}
// Component-wise into result.
constexpr void Min(Scalar2& result, Scalar2 rhs) {
  if (rhs.X < result.X) result.X = rhs.X;
  if (rhs.Y < result.Y) result.Y = rhs.Y;
}
constexpr void Max(Scalar2& result, Scalar2 rhs) {
  if (rhs.X > result.X) result.X = rhs.X;
  if (rhs.Y > result.Y) result.Y = rhs.Y;
}
// The unsigned angle in radians, from the dot product summed in float and clamped to [-1, 1].
float Angle(Scalar2 from, Scalar2 to);
// The signed angle; a target counter-clockwise of `from` gives a negative angle.
FInt SignedAngle(Scalar2 from, Scalar2 to);
// angle + 2π when angle ≤ 0.
float PositiveRadAngle(float angle);
// Components drawn in [-1, 1] from the engine's random source (main thread), normalised.
void RandomDirection(Scalar2& result);
// Components drawn by random.NextScalar(-1, 1), normalised.
void RandomDirection(Random::FastRandom& random, Scalar2& result);
constexpr Scalar2 Lerp(Scalar2 start, Scalar2 end, FInt value) {
  return start + (end - start) * value;
}
constexpr void Lerp(Scalar2 start, Scalar2 end, FInt value, Scalar2& result) {
  result = Lerp(start, end, value);
}
// Top (0,1), Right (1,0), Bottom (0,-1), Left (-1,0), otherwise (0,0).
Scalar2 ToScalar2(Side side);

// "X|Y" by FInt's text form.
std::string ToString(Scalar2 vec);
// The two raw values in decimal: "49152|-16384".
std::string ToByteString(Scalar2 vec);
// FInt::Parse of the first two "|" parts (empty parts kept); fewer than two parts raise
// Base::IndexOutOfRangeException.
Scalar2 Parse(std::string_view text);
// The inverse of ToByteString (empty parts dropped).
Scalar2 ParseFromByteString(std::string_view text);
// Each part a 64-bit integer whose low 32 bits are a float's bit pattern.
Scalar2 ParseFromByteStringFloat(std::string_view text);
// Parse of the text stored under name in a loosely typed map; (0, 0) when the key is absent.
template <class Map>
requires std::same_as<typename Map::mapped_type, Base::Any> Scalar2
GetScalar2(const Map& json, const typename Map::key_type& name) {
  const auto found = json.find(name);
  if (found == json.end()) return {};
  return Parse(found->second.template Cast<std::string>());
}

}  // namespace Scalar2Util
}  // namespace Quarn
