/*
 * Picks a random index in proportion to integer weights. Prepare turns the weights into running
 * sums, and a roll draws a number below the total, then takes the first index whose sum exceeds
 * it. The roll with a check builds its own sums over the accepted indices.
 */
#include "framework/math/Chance.h"

#include "base/Errors.h"
#include "framework/core/utilities/Pair.h"
#include "framework/math/FastRandom.h"
#include "platform/engine/Random.h"

namespace Quarn::Random {

namespace {
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

std::int32_t Chance::Prepare() {
  _chanceMarkers.Reset();
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < _chances.Count; ++i) {
    sum = WrapAdd(sum, _chances[i]);
    _chanceMarkers.Add(sum);
  }
  _sum = sum;
  _prepared = true;
  return sum;
}

void Chance::CheckPrepared() const {
  if (!_prepared) throw Base::InvalidOperationException("Chance.Prepare was not called.");
}

// Weights 2, 0, 3 give markers 2, 2, 5: r of 0 or 1 picks index 0, 2 to 4 picks index 2, and the
// zero weight is never reached.
std::int32_t Chance::Pick(std::int32_t r) const {
  for (std::int32_t i = 0; i < _chanceMarkers.Count; ++i) {
    if (_chanceMarkers[i] > r) return i;
  }
  return _chanceMarkers.Count - 1;
}

std::int32_t Chance::Roll(FastRandom& random) {
  CheckPrepared();
  return Pick(random.Next(_sum));
}

std::int32_t Chance::RollEngine() {
  CheckPrepared();
  return Pick(Platform::Random::Range(0, _sum));
}

std::int32_t Chance::RollEngine(const std::function<bool(std::int32_t)>& check) {
  CheckPrepared();
  static Collections::Array<Pair<std::int32_t, std::int32_t>> checkedMarkers(16);
  checkedMarkers.Clear();
  std::int32_t total = 0;
  for (std::int32_t i = 0; i < _chanceMarkers.Count; ++i) {
    if (!check(i)) continue;
    total = WrapAdd(total, _chances[i]);
    checkedMarkers.Add(Pair<std::int32_t, std::int32_t>(i, total));
  }
  const std::int32_t r = Platform::Random::Range(0, total);
  for (std::int32_t i = 0; i < checkedMarkers.Count; ++i) {
    if (checkedMarkers[i].B > r) return checkedMarkers[i].A;
  }
  // Reached with an empty list when check accepts no index.
  return -1;
}

}  // namespace Quarn::Random
