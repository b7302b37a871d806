/*
 * Copies a target's x to its own object in LateUpdate, after Start has put the object's own
 * transform in place of an unset target.
 */
#include "games/dino/elements/DinoTransformXAxisFollower.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Dino {

void DinoTransformXAxisFollower::Start() {
  if (!_targetTransform) _targetTransform = Transform();
}

void DinoTransformXAxisFollower::LateUpdate() {
  if (!_targetTransform) return;
  const Platform::Vector3 target = _targetTransform->Position();
  if (target.y != 0.0f || target.z != 0.0f)
    Transform()->SetPosition(Platform::Vector3(target.x, 0.0f, 0.0f));
}

}  // namespace Velmoor::App::Dino
