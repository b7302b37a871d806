#pragma once
// Keeps its object on the world's x axis under a target: every frame, after the updates, a target
// off the axis (y or z not 0) puts the follower at (target x, 0, 0); a target lying exactly on the
// axis leaves it where it is. Without a target it follows its own transform.

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Dino {

class DinoTransformXAxisFollower final : public Platform::MonoBehaviour {
 public:
  DinoTransformXAxisFollower() = default;

  Platform::Ref<Platform::Transform> _targetTransform;  // the scene's field

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace Velmoor::App::Dino
