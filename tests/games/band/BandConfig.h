#pragma once
// Band configurations made in code, for the tests and the benchmarks: locations of given level
// counts, each level with its melodies (as lists of musician slots), every level in one
// difficulty set, and the game's root template. No musicians, stage, screen or inner states:
// who needs them adds them.

#include <cstdint>
#include <string>
#include <vector>

#include "games/band/flow/RockBandConfig.h"

namespace Velmoor::App::Rockband::Testing {

// A level: its melodies as lists of musician slots, and its play count.
struct LevelSpec {
  std::vector<std::vector<std::int32_t>> melodies;
  std::int32_t playCount = 1;
};

// A location: its name and levels.
struct LocationSpec {
  std::string name;
  std::vector<LevelSpec> levels;
};

// Levels are named "<location><n>" (1-based within the location).
Platform::Ref<RockBandConfig> MakeBandConfig(const std::vector<LocationSpec>& locations);

}  // namespace Velmoor::App::Rockband::Testing
