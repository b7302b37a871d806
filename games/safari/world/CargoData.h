#pragma once
// The component records of cargo and containers in the location save. The field names are the
// stored names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/kit/ComponentData.h"

// Registered under the records' stored names: "Velmoor.Lib.Serialization.Data.CargoData" and
// "Velmoor.App.Data.Serialization.*".
namespace Velmoor::App::Safari {

class CargoData : public SafariObjectComponentData {
 public:
  bool isSlotted = false;
  bool inContainer = false;
};

// A container's cargo as GUIDs.
class BaseContainerData : public SafariObjectComponentData {
 public:
  std::optional<std::vector<std::string>> cargoThisFrame;
  std::optional<std::vector<std::string>> cargoLastFrame;
  std::optional<std::vector<std::string>> currentValidCargo;
};

// One tag group's amount, by its place in the container.
struct TagsGroupData {
  std::int32_t index = 0;
  std::int32_t amount = 0;
};

class SimpleContainerData : public BaseContainerData {
 public:
  std::optional<std::vector<TagsGroupData>> tags;
};

// The base lists stay none: a slot is saved by the cargo it holds.
class SlotContainerData : public BaseContainerData {
 public:
  std::optional<std::string> currentCargo;
  std::int32_t prevConstraints = 0;
  std::int32_t prevSleepMode = 0;
};

}  // namespace Velmoor::App::Safari
