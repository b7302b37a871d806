#pragma once
// Quarn::Random::Chance: a reusable table of integer weights. Fill it with Add, make it ready
// with Prepare (running sums), then roll it any number of times with a FastRandom or the
// engine's random source; Reset and new weights need a new Prepare.

#include <cstdint>
#include <functional>

#include "framework/collections/Array.h"

namespace Quarn::Random {

class FastRandom;

class Chance {
 public:
  Chance() = default;

  // Takes effect at the next Prepare.
  void Add(std::int32_t chance) { _chances.Add(chance); }
  std::int32_t operator[](std::int32_t index) const { return _chances[index]; }
  std::int32_t Count() const { return _chances.Count; }

  // Running sums (marker i = weight 0 + … + weight i); returns and keeps the total (0 for none).
  std::int32_t Prepare();
  // One random.Next(sum) draw, made even without weights; the first index whose running sum
  // exceeds it, the last index when none does, -1 without weights. Rolling before any Prepare
  // raises Base::InvalidOperationException.
  std::int32_t Roll(FastRandom& random);
  // The same with the engine's random range [0, sum).
  std::int32_t RollEngine();
  // A roll among the indexes the check accepts, weighted by their chances; -1 when none is.
  // Shares one scratch list among all tables: main thread only, not from inside the check.
  std::int32_t RollEngine(const std::function<bool(std::int32_t)>& check);
  // Removes the weights; the running sums stay until the next Prepare.
  void Reset() { _chances.Clear(); }

 private:
  std::int32_t Pick(std::int32_t r) const;
  void CheckPrepared() const;

  Collections::Array<std::int32_t> _chances{4};
  Collections::Array<std::int32_t> _chanceMarkers{4};
  bool _prepared = false;
  std::int32_t _sum = 0;
};

}  // namespace Quarn::Random
