/*
 * Ties the life of an effect to an object's own active flag, which is polled at each update.
 */
#include "framework/widgets/effects/EnablerEffect.h"

#include "platform/engine/GameObject.h"

namespace Quarn {

void EnablerEffect::Emit(const Platform::Vector3& position,
                         const std::optional<Platform::Quaternion>& rotation,
                         const Base::Any& context, const EffectTaskCallback& effectTaskCallback) {
  EmitInstance<EnablerEffect>(false, true, position, rotation, context, effectTaskCallback);
}

void EnablerEffect::_taskUpdate() {
  // Chosen anew at each update, so WatchObject may change while the effect runs. ActiveSelf
  // ignores parents: switching off an ancestor does not count.
  const Platform::Ref<Platform::GameObject> watched = WatchObject ? WatchObject : GameObject();
  if (!watched->ActiveSelf()) Stop(false);
}

}  // namespace Quarn
