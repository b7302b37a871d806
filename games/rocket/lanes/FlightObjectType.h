#pragma once
// The kinds of objects a flight places on its lanes; stored on each object template as numbers.

#include <cstdint>
#include <string_view>

namespace Velmoor::App::Zorbit {

enum class FlightObjectType : std::int32_t {
  None = 0,
  Fact = 1,
  Meteor = 2,
  Shield = 3,
  SmallRocks = 4,
  SatelliteParts = 5,
  SunWindBoost = 6,
  SuperRocketBoost = 7,
  DustCloudBoost = 8,
  BlackHoleBoost = 9,
};

// The enumerator's name ("Meteor"); "" for a value outside the enumeration.
std::string_view FlightObjectTypeName(FlightObjectType type) noexcept;

}  // namespace Velmoor::App::Zorbit
