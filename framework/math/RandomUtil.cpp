/*
 * Turns draws from the engine's shared random source into flags, integer lists and points. Most
 * point functions draw one number per axis and then shift or scale it; the circle and ellipsoid
 * ones normalise a drawn vector first and scale it afterwards. Coordinates are drawn into named
 * locals, because C++ leaves the evaluation order of function arguments open and the same random
 * state could otherwise give different points.
 */
#include "framework/math/RandomUtil.h"

#include <algorithm>

#include "framework/math/RangeFloat.h"

namespace Quarn::RandomUtil {

namespace {
float Draw(float min, float max) { return Platform::Random::Range(min, max); }

// x and y drawn in [-1, 1], normalised (zero when the length is at most 1e-5).
Platform::Vector2 CircleDirection() {
  const float x = Draw(-1.0f, 1.0f);
  const float y = Draw(-1.0f, 1.0f);
  return Platform::Vector2(x, y).Normalized();
}
}  // namespace

bool FlipCoin() { return Platform::Random::Range(0, 2) == 1; }

// The comparison is strict, so a coef of 0 never passes, even on a draw of 0, while a coef above 1
// always does.
bool CheckCoef(float coef) { return Draw(0.0f, 1.0f) < coef; }

// Duplicates use up draws too: asking for 5 values from [0, 3) stops after 1001 draws with at most
// 3 values. The size is cast to a signed type so that a negative count compares as negative.
std::vector<std::int32_t> GetMany(std::int32_t count, std::int32_t min, std::int32_t max) {
  std::vector<std::int32_t> values;
  std::int32_t counter = 0;
  do {
    const std::int32_t value = Platform::Random::Range(min, max);
    if (static_cast<std::int64_t>(values.size()) < count &&
        std::find(values.begin(), values.end(), value) == values.end()) {
      values.push_back(value);
    }
  } while (static_cast<std::int64_t>(values.size()) < count && counter++ < 1000);
  return values;
}

// An inside-out shuffle: the value at a random place j moves to the new end and i takes its place.
// For count 3 with j drawn as 0, 0, 1 the list grows as [0], [1, 0], [1, 2, 0]. When j equals i,
// the self-copy is overwritten by i.
std::vector<std::int32_t> GetManySequence(std::int32_t count) {
  std::vector<std::int32_t> items(static_cast<std::size_t>(std::max(count, 0)));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t j = Platform::Random::Range(0, i + 1);
    items[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(j)];
    items[static_cast<std::size_t>(j)] = i;
  }
  return items;
}

std::int32_t RandomFromRange(const RangeInt& rangeInt) { return rangeInt.Random(); }

void RandomRange(const Platform::Vector3& vector, const Platform::Vector3& range,
                 Platform::Vector3& result) {
  const float x = Draw(vector.x - range.x, vector.x + range.x);
  const float y = Draw(vector.y - range.y, vector.y + range.y);
  const float z = Draw(vector.z - range.z, vector.z + range.z);
  result = Platform::Vector3(x, y, z);
}

Platform::Vector3 Random(const Platform::Vector3& min, const Platform::Vector3& max) {
  Platform::Vector3 result;
  Random(min, max, result);
  return result;
}

void Random(const Platform::Vector3& min, const Platform::Vector3& max, Platform::Vector3& result) {
  const float x = Draw(min.x, max.x);
  const float y = Draw(min.y, max.y);
  const float z = Draw(min.z, max.z);
  result = Platform::Vector3(x, y, z);
}

void RandomEllipsoid(const Platform::Vector3& bounds, Platform::Vector3& result) {
  const float x = Draw(-1.0f, 1.0f);
  const float y = Draw(-1.0f, 1.0f);
  const float z = Draw(-1.0f, 1.0f);
  const Platform::Vector3 direction = Platform::Vector3(x, y, z).Normalized();
  result = Platform::Vector3::Scale(direction * Draw(0.0f, 1.0f), bounds);
}

// Height runs along z: width 4 and height 2 around (10, 0, 5) give x from 8 to 12 and z from 4 to
// 6.
Platform::Vector3 RandomInRectXZ(float width, float height, const Platform::Vector3& center) {
  const float x = Draw(-width / 2.0f, width / 2.0f);
  const float z = Draw(-height / 2.0f, height / 2.0f);
  return Platform::Vector3(center.x + x, center.y, center.z + z);
}

Platform::Vector3 RandomInCircleXY(float radius) {
  Platform::Vector2 result;
  RandomInCircleXY(radius, result);
  return Platform::Vector3(result.x, result.y, 0.0f);
}

void RandomInCircleXY(float radius, Platform::Vector2& result) {
  // Drawn in its own statement so that x and y are taken from the source before the length factor.
  const Platform::Vector2 direction = CircleDirection();
  result = direction * Draw(0.0f, 1.0f) * radius;
}

Platform::Vector3 RandomOnCircleXY(float radius) {
  const Platform::Vector2 point = CircleDirection() * radius;
  return Platform::Vector3(point.x, point.y, 0.0f);
}

Platform::Vector2 RandomInRect(const Platform::Rect& rect) {
  const float x = Draw(rect.XMin(), rect.XMin() + rect.Width());
  const float y = Draw(rect.YMin(), rect.YMin() + rect.Height());
  return Platform::Vector2(x, y);
}

}  // namespace Quarn::RandomUtil
