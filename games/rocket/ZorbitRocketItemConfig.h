#pragma once
// The rocket's part options and the shape of the rocket a planet asks for. A part option names
// its ZorbitRocketItem template; that template's object name is the part's identity in the save
// (ZorbitStateData::NewParts). Whether a part is unlocked is recomputed by the screen flow at
// every start and never saved.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Zorbit {

class ZorbitRocketItemConfig final : public Platform::ScriptableObject {
 public:
  ZorbitRocketItemConfig() = default;

  bool IsOpenedOnStart() const noexcept { return _isOpenedOnStart; }
  // The ZorbitRocketItem template (its root object).
  const Platform::Ref<Platform::GameObject>& Prefab() const noexcept { return _prefab; }
  // The template's object name; empty without a template.
  std::string PartName() const { return _prefab ? _prefab->Name() : std::string(); }
  bool Unlocked() const noexcept { return _isOpenedOnStart || _unlocked; }
  void Unlock() noexcept { _unlocked = true; }
  void Lock() noexcept { _unlocked = false; }

  // The document's fields.
  bool _isOpenedOnStart = false;
  Platform::Ref<Platform::GameObject> _prefab;

 private:
  bool _unlocked = false;
};

class ZorbitRocketBlueprintConfig final : public Platform::ScriptableObject {
 public:
  ZorbitRocketBlueprintConfig() = default;

  // Fuel-tank segments between the command centre on top and the engine at the bottom.
  std::int32_t RocketLenght() const noexcept { return _rocketLenght; }

  // The document's field.
  std::int32_t _rocketLenght = 3;
};

// The parts of one assembled rocket, top part first.
struct ZorbitRocketData {
  std::vector<Platform::Ref<ZorbitRocketItemConfig>> Items;
};

}  // namespace Velmoor::App::Zorbit
