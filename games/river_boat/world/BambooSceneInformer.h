#pragma once
// One chunk of the river: the template cloned once per level. Its four points are local offsets
// added to the chunk's world position (rotation and scale are not applied). At start a missing
// spawn system is a logged missing-component error.

#include <string>
#include <vector>

#include "framework/engine/scene/SpawnSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo {

class BambooSceneInformer : public MonoInformerBase {
 public:
  BambooSceneInformer() = default;

  Platform::Ref<Platform::GameObject> GameObject() const { return MonoInformerBase::GameObject(); }
  // Where the boat makes the chunk current.
  Platform::Vector3 StartPoint() const;
  // Where the boat stops paddling.
  Platform::Vector3 PausePoint() const;
  // Where the next chunk's origin goes.
  Platform::Vector3 EndPoint() const;
  // Where the boat stops for the cargo play.
  Platform::Vector3 BlockPoint() const;
  const Platform::Ref<Lib::Spawning::SpawnSystem>& ContainerSpawns() const noexcept {
    return _containerSpawns;
  }
  const Platform::Ref<Lib::Spawning::SpawnSystem>& RewardSpawns() const noexcept {
    return _rewardSpawns;
  }
  // The names of the spawn systems not set: a chunk template that lacks one cannot be played.
  std::vector<std::string> MissingParts() const;

 protected:
  void Start() override;

 private:
  friend void RegisterSceneTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Vector3 WorldOf(const Platform::Vector3& offset) const;

  Platform::Vector3 _startPoint;
  Platform::Vector3 _pausePoint;
  Platform::Vector3 _endPoint;
  Platform::Vector3 _blockPoint;
  Platform::Ref<Lib::Spawning::SpawnSystem> _containerSpawns;
  Platform::Ref<Lib::Spawning::SpawnSystem> _rewardSpawns;
};

// Scenery: turns its transform by `speed` degrees about its own z axis every frame.
class FabrikaWheel : public Platform::MonoBehaviour {
 public:
  FabrikaWheel() = default;
  float speed = 0.0f;

 protected:
  void Update() override;
};

}  // namespace Velmoor::App::Bamboo
