/*
 * Copying happens in world space during LateUpdate, so it picks up movement the target made in
 * that frame's Update.
 */
#include "framework/widgets/ui/Object2DFollower.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Components::UI {

void Object2DFollower::SetTarget(const Platform::Ref<Platform::Transform>& target) {
  _target = target;
  Follow();
}

void Object2DFollower::LateUpdate() { Follow(); }

void Object2DFollower::Follow() {
  if (!_target) return;
  const Platform::Vector3 target = _target->Position();
  // Own z is read back to keep the depth: target (3, 4, 9) with own z -2 gives (3, 4, -2).
  Transform()->SetPosition({target.x, target.y, Transform()->Position().z});
}

}  // namespace Velmoor::App::Components::UI
