/*
 * Maps each kind of flight object to a fixed name; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "games/rocket/lanes/FlightObjectType.h"

namespace Velmoor::App::Zorbit {

std::string_view FlightObjectTypeName(FlightObjectType type) noexcept {
  switch (type) {
    case FlightObjectType::None:
      return "None";
    case FlightObjectType::Fact:
      return "Fact";
    case FlightObjectType::Meteor:
      return "Meteor";
    case FlightObjectType::Shield:
      return "Shield";
    case FlightObjectType::SmallRocks:
      return "SmallRocks";
    case FlightObjectType::SatelliteParts:
      return "SatelliteParts";
    case FlightObjectType::SunWindBoost:
      return "SunWindBoost";
    case FlightObjectType::SuperRocketBoost:
      return "SuperRocketBoost";
    case FlightObjectType::DustCloudBoost:
      return "DustCloudBoost";
    case FlightObjectType::BlackHoleBoost:
      return "BlackHoleBoost";
  }
  // Reached when a stored number matches no enumerator, such as 10 cast to the type.
  return "";
}

}  // namespace Velmoor::App::Zorbit
