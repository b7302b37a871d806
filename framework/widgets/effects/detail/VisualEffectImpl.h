/*
 * Supplies the typed half of emitting: an instance comes from the template's cached pool or from a
 * clone, is optionally adopted, and is then launched by the untyped code. T must be the template's
 * real class, because the casts from this are unchecked.
 */
#pragma once
// The template members of VisualEffect.

#include "framework/core/pools/StaticPool.h"
#include "framework/core/tasks/Precacher.h"
#include "framework/engine/EngineUtil.h"
#include "framework/widgets/effects/VisualEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Quarn {

template <class T>
std::shared_ptr<Pooling::Pool<T>> VisualEffect::PoolOf() {
  if (!_resourcePool)
    _resourcePool = Pooling::StaticPool::GetComponentPool(Platform::Ref<T>(static_cast<T*>(this)));
  // The pool is cached under its base type, so calls on one template must keep naming the same T
  // for this cast to hold.
  return std::static_pointer_cast<Pooling::Pool<T>>(_resourcePool);
}

template <class T>
Platform::Ref<T> VisualEffect::TakeInstance(bool alwaysPooled) {
  if (_isPooled || alwaysPooled) return PoolOf<T>()->Get();
  Platform::Ref<T> clone = Engine::EngineUtil::Clone(Platform::Ref<T>(static_cast<T*>(this)));
  if (clone) clone->GameObject()->SetActive(false);
  return clone;
}

template <class T>
void VisualEffect::EmitInstance(bool adopt, bool alwaysPooled, const Platform::Vector3& position,
                                const std::optional<Platform::Quaternion>& rotation,
                                const Base::Any& context, const EffectTaskCallback& callback) {
  const Platform::Ref<T> instance = TakeInstance<T>(alwaysPooled);
  // With no instance to place, the emit ends quietly and the callback is not called.
  if (!instance) return;
  if (adopt) Adopt(*instance);
  Launch(*instance, position, rotation, context, callback);
}

template <class T>
Platform::Routine VisualEffect::PrecacheFromPool() {
  Platform::Ref<T> instance = PoolOf<T>()->Get();
  if (!instance) co_return;
  Precacher::PrecacheThisFrame(instance->GameObject());
  co_await Platform::NextFrame{};
  // Tested again because the instance may have been destroyed during the awaited frame.
  if (instance) instance->Dispose();
}

}  // namespace Quarn
