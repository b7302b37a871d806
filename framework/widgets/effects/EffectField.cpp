/*
 * Forwards emit and pool-clearing calls from a field to the templates it holds. Both field types
 * go through the same two helpers, so an unset template is skipped in one place.
 */
#include "framework/widgets/effects/EffectField.h"

#include "framework/core/pools/StaticPool.h"
#include "framework/widgets/effects/VisualEffect.h"

namespace Quarn {

namespace {

void EmitTemplate(const Platform::Ref<VisualEffect>& effect, const Platform::Vector3& position,
                  const std::optional<Platform::Quaternion>& rotation, const Base::Any& context,
                  const EffectTaskCallback& callback) {
  if (!effect) return;
  // The default rotation is filled in here, so a template emitted through a field receives a value
  // and not nullopt.
  effect->Emit(position, rotation.value_or(Platform::Quaternion::Identity()), context, callback);
}

void ClearPool(const Platform::Ref<VisualEffect>& effect) {
  if (!effect) return;
  // Pools are picked by their template, so the predicate selects this template's pool and leaves
  // those of other effects alone.
  Pooling::StaticPool::ClearComponentPool<VisualEffect>(
      [&effect](const Platform::Ref<VisualEffect>& key) { return key == effect; });
}

}  // namespace

void EffectField::Emit(const Platform::Vector3& position,
                       const std::optional<Platform::Quaternion>& rotation,
                       const Base::Any& context, const EffectTaskCallback& callback) const {
  EmitTemplate(_effect, position, rotation, context, callback);
}

void EffectField::ClearPools() const { ClearPool(_effect); }

void EffectsField::Emit(const Platform::Vector3& position,
                        const std::optional<Platform::Quaternion>& rotation,
                        const Base::Any& context, const EffectTaskCallback& callback) const {
  // An unset entry does not end the loop, and a template listed twice is emitted twice. The one
  // callback is handed to each template, so a single call here can invoke it several times.
  for (const Platform::Ref<VisualEffect>& effect : _effects)
    EmitTemplate(effect, position, rotation, context, callback);
}

void EffectsField::ClearPools() const {
  for (const Platform::Ref<VisualEffect>& effect : _effects) ClearPool(effect);
}

}  // namespace Quarn
