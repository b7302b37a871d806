/*
 * Implements the angle, direction and text helpers for Scalar2. Trigonometry runs in floating
 * point and its results are converted back to FInt, while directions rely on Scalar2's own
 * normalising and so may come out as (0, 0). The text readers split first, check that two parts
 * exist, then convert them.
 */
#include "framework/math/Scalar2Util.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/math/FastRandom.h"
#include "framework/math/MathUtil.h"
#include "platform/engine/Random.h"

namespace Quarn::Scalar2Util {

namespace {
// Keeping empty parts preserves position: in "|5" the 5 stays the second part instead of becoming
// X.
std::vector<std::string> SplitKeepingEmpty(std::string_view text) {
  return Base::Text::Split(text, MathUtil::ValueSplitter);
}
std::vector<std::string> SplitDroppingEmpty(std::string_view text) {
  return Base::Text::Split(text, MathUtil::ValueSplitter,
                           Base::Text::StringSplitOptions::RemoveEmptyEntries);
}
std::int64_t ParseRaw(const std::string& text) {
  return Base::ParseInt64(text, MathUtil::NumericalFormatProvider());
}
}  // namespace

Scalar2 Rotate(Scalar2 v, FInt radians) {
  const double angle = radians.Float();
  // Sine and cosine are rounded to FInt before the products, so the rotation itself is fixed-point
  // arithmetic.
  const FInt s = std::sin(angle);
  const FInt c = std::cos(angle);
  return {v.X * c - v.Y * s, v.Y * c + v.X * s};
}

void Direction(Scalar2 start, Scalar2 end, Scalar2& result) { result = (end - start).Normalized(); }

Scalar2 Clamp(Scalar2 result, Scalar2 min, Scalar2 max) {
  return {MathUtil::Clamp(result.X, min.X, max.X), MathUtil::Clamp(result.Y, min.Y, max.Y)};
}

Scalar2 AngleToVectorX(FInt newAngle) {
  const double angle = newAngle.Double();
  return {FInt(std::cos(angle)), FInt(std::sin(angle))};
}

float Angle(Scalar2 from, Scalar2 to) {
  // Nothing is normalised here, so the result is the true angle only for unit vectors. The clamp
  // below absorbs rounding that would push the sum just past 1 and make acos return NaN.
  const float dot = (from.X * to.X).Float() + (from.Y * to.Y).Float();
  return static_cast<float>(std::acos(static_cast<double>(MathUtil::Clamp(dot, -1.0f, 1.0f))));
}

FInt SignedAngle(Scalar2 from, Scalar2 to) {
  // A dot product outside [-1, 1] gives NaN here, which converts to 0.
  FInt a = std::acos(static_cast<double>(Dot(from, to).Float()));
  // The cross product picks the side. From (1, 0) to (0, 1) the angle π/2 becomes 3π/2 here, and
  // the next step brings it to -π/2; to (0, -1) it stays π/2.
  if (to.X * from.Y < to.Y * from.X) a = TwoPi - a;
  if (a > Pi) a = a - TwoPi;
  return a;
}

// Adds a single turn, so inputs in (-π, π] land in (0, 2π]; 0 becomes 2π.
float PositiveRadAngle(float angle) { return angle <= 0.0f ? angle + 6.2831855f : angle; }

void RandomDirection(Scalar2& result) {
  const float x = Platform::Random::Range(-1.0f, 1.0f);
  const float y = Platform::Random::Range(-1.0f, 1.0f);
  result = Scalar2(FInt::Create(x), FInt::Create(y));
  // A draw too close to the origin normalises to (0, 0), so callers can receive no direction.
  result.Normalize();
}

void RandomDirection(Random::FastRandom& random, Scalar2& result) {
  // Separate statements fix the draw order, X then Y. Drawn as constructor arguments the order
  // would be unspecified, and the same generator state could give different directions.
  const FInt x = random.NextScalar(-FInt::One, FInt::One);
  const FInt y = random.NextScalar(-FInt::One, FInt::One);
  result = Scalar2(x, y);
  result.Normalize();
}

Scalar2 ToScalar2(Side side) {
  switch (side) {
    case Side::Top:
      return {0, 1};
    case Side::Right:
      return {1, 0};
    case Side::Bottom:
      return {0, -1};
    case Side::Left:
      return {-1, 0};
    default:
      return {};
  }
}

std::string ToString(Scalar2 vec) { return vec.ToString(); }

std::string ToByteString(Scalar2 vec) {
  return std::to_string(vec.X.RawValue) + "|" + std::to_string(vec.Y.RawValue);
}

Scalar2 Parse(std::string_view text) {
  const std::vector<std::string> parts = SplitKeepingEmpty(text);
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  return {FInt::Parse(parts[0]), FInt::Parse(parts[1])};
}

Scalar2 ParseFromByteString(std::string_view text) {
  const std::vector<std::string> parts = SplitDroppingEmpty(text);
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  // Raw values count 1/32768 steps, so "49152|-16384" gives (1.5, -0.5) exactly, with no decimal
  // rounding.
  return {FInt::FromRaw(ParseRaw(parts[0])), FInt::FromRaw(ParseRaw(parts[1]))};
}

Scalar2 ParseFromByteStringFloat(std::string_view text) {
  const std::vector<std::string> parts = SplitDroppingEmpty(text);
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  // For example, "1065353216|0" gives (1, 0), since 1065353216 is the bit pattern of 1.0f.
  return {FInt::Create(MathUtil::FloatFromBytes(ParseRaw(parts[0]))),
          FInt::Create(MathUtil::FloatFromBytes(ParseRaw(parts[1])))};
}

}  // namespace Quarn::Scalar2Util
