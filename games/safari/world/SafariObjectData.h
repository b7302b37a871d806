#pragma once
// The save records of the location's scene objects: one SafariObjectData per object controller
// (its place, activity and component states), and the kinds the train, triggered objects,
// presents and switches add to it. The field names are the stored names.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Safari {

class SafariObjectComponentData;

class SafariObjectData : public Rarerar::Data::DataBase {
 public:
  std::optional<std::string> GUID;
  // None for an object without a parent.
  std::optional<std::string> ParentGUID;
  // Relative to the parent; the depth is not saved.
  Platform::Vector2 Position;
  // Euler angles in degrees, relative to the parent.
  Platform::Vector3 Rotation;
  bool IsGameObjectActive = false;
  // Cloned from a template during play (cargo items, carriages).
  bool IsSpawned = false;
  std::optional<std::vector<std::shared_ptr<SafariObjectComponentData>>> Components;
};

class TrainControllerData : public SafariObjectData {
 public:
  std::int32_t ColorIndex = 0;
  bool IsPaintHinted = false;
};

class TriggeredObjectData : public SafariObjectData {
 public:
  bool IsTriggered = false;
};

class RewardObjectData : public TriggeredObjectData {
 public:
  // A RewardState.
  std::int32_t State = 0;
};

class SwitchObjectData : public SafariObjectData {
 public:
  bool IsOn = false;
};

}  // namespace Velmoor::App::Safari
