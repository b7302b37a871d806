/*
 * Sends an emit through the shared template path with adoption on, leaving the choice between pool
 * and clone to the template's own flag.
 */
#include "framework/widgets/effects/PrefabEffect.h"

namespace Quarn {

void PrefabEffect::Emit(const Platform::Vector3& position,
                        const std::optional<Platform::Quaternion>& rotation,
                        const Base::Any& context, const EffectTaskCallback& effectTaskCallback) {
  EmitInstance<PrefabEffect>(true, false, position, rotation, context, effectTaskCallback);
}

}  // namespace Quarn
