#pragma once
// The location's part of the safari save: every object controller's record, in scene order, and
// the GUIDs of scene-template objects destroyed during play.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/world/SafariObjectData.h"

namespace Velmoor::App::Safari {

class LocationData : public Rarerar::Data::DataBase {
 public:
  std::optional<std::vector<std::shared_ptr<SafariObjectData>>> Objects;
  std::optional<std::vector<std::string>> DestroyedObjectGuids;
};

}  // namespace Velmoor::App::Safari
