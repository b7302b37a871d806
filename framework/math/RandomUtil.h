#pragma once
// Draws over the engine's random source: coin flips, distinct integers, shuffled sequences and
// points in boxes, ellipsoids, circles and rectangles. Integer ranges exclude the upper bound,
// float ranges include both; the draws happen in the order each operation lists. The circle
// and ellipsoid directions come from normalising a cube sample (not uniform over angles) and
// their radius factor is uniform in length, not in area. Main thread only.

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn {

class RangeInt;

namespace RandomUtil {

// An integer draw in [0, 2) equals 1.
bool FlipCoin();
// A float draw in [0, 1] is below coef.
bool CheckCoef(float coef);
// Draws integers in [min, max) until unlessCallback rejects one (returns false) and returns it;
// there is no retry limit, so give it an acceptable value in range.
template <class F>
requires std::predicate<F&, std::int32_t> std::int32_t RandomUnless(std::int32_t min,
                                                                    std::int32_t max,
                                                                    F unlessCallback) {
  for (;;) {
    const std::int32_t value = Platform::Random::Range(min, max);
    if (!unlessCallback(value)) return value;
  }
}
// As RandomUnless, but at most `tries` draws; then the lowest value in [min, max) the callback
// accepts. None when it accepts no value in range, so a caller can relax its rule instead of
// drawing for ever.
template <class F>
requires std::predicate<F&, std::int32_t> std::optional<std::int32_t> RandomUnlessBounded(
    std::int32_t min, std::int32_t max, F unlessCallback, int tries = 100) {
  if (max <= min) return std::nullopt;
  for (int i = 0; i < tries; ++i) {
    const std::int32_t value = Platform::Random::Range(min, max);
    if (!unlessCallback(value)) return value;
  }
  for (std::int32_t value = min; value < max; ++value)
    if (!unlessCallback(value)) return value;
  return std::nullopt;
}
// Up to count distinct integers in [min, max), in draw order: at least one and at most 1001
// draws, so fewer than count values may come back (and none for a count of 0 or less).
std::vector<std::int32_t> GetMany(std::int32_t count, std::int32_t min, std::int32_t max);
// A random permutation of 0 .. count - 1, built front to back.
std::vector<std::int32_t> GetManySequence(std::int32_t count);
// An integer draw in [Min, Max]: both ends included.
std::int32_t RandomFromRange(const RangeInt& rangeInt);
// Per axis x, y, z a draw in [vector - range, vector + range].
void RandomRange(const Platform::Vector3& vector, const Platform::Vector3& range,
                 Platform::Vector3& result);
// Per axis x, y, z a draw in [min, max].
Platform::Vector3 Random(const Platform::Vector3& min, const Platform::Vector3& max);
void Random(const Platform::Vector3& min, const Platform::Vector3& max, Platform::Vector3& result);
// A direction from x, y, z in [-1, 1] (zero when its length is at most 1e-5), times a draw in
// [0, 1], times bounds per axis.
void RandomEllipsoid(const Platform::Vector3& bounds, Platform::Vector3& result);
// (center.x ± width / 2, center.y, center.z ± height / 2).
Platform::Vector3 RandomInRectXZ(float width, float height, const Platform::Vector3& center);
// A point in the circle of the radius on the x/y plane (z = 0).
Platform::Vector3 RandomInCircleXY(float radius);
void RandomInCircleXY(float radius, Platform::Vector2& result);
// A point on the circle of the radius on the x/y plane (z = 0).
Platform::Vector3 RandomOnCircleXY(float radius);
Platform::Vector2 RandomInRect(const Platform::Rect& rect);

}  // namespace RandomUtil
}  // namespace Quarn
