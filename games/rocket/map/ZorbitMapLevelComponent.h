#pragma once
// One planet marker of the star map, standing for one level: its lock shows while the level is
// not available, and it carries a clone of the selection marker, selected when the level is the
// current mission.

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapLevelControlComponent;
class ZorbitSelectableLevel;

class ZorbitMapLevelComponent final : public Platform::MonoBehaviour {
 public:
  ZorbitMapLevelComponent() = default;

  void Init(const Platform::Ref<ZorbitMapLevelControlComponent>& controlTemplate);

  const Platform::Ref<ZorbitSelectableLevel>& LevelData() const noexcept { return _levelData; }
  void SetLevelData(Platform::Ref<ZorbitSelectableLevel> level) { _levelData = std::move(level); }
  const Platform::Ref<Platform::GameObject>& LockedObject() const noexcept { return _lockedObject; }
  const Platform::Ref<ZorbitMapLevelControlComponent>& ControllerComponent() const noexcept {
    return _controllerComponent;
  }

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<ZorbitSelectableLevel> _levelData;
  Platform::Ref<Platform::GameObject> _lockedObject;
  Platform::Ref<ZorbitMapLevelControlComponent> _controllerComponent;
};

}  // namespace Velmoor::App::Zorbit
