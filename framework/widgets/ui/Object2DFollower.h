#pragma once
// Object2DFollower: after every frame's updates its object stands on its target's x and y,
// keeping its own z. Without a target it stays where it is.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Components::UI {

class Object2DFollower : public Platform::MonoBehaviour {
 public:
  Object2DFollower() = default;

  // Stores the target and moves there at once.
  void SetTarget(const Platform::Ref<Platform::Transform>& target);

 protected:
  void LateUpdate() override;

 private:
  void Follow();

  Platform::Ref<Platform::Transform> _target;
};

}  // namespace Velmoor::App::Components::UI
