/*
 * Recycles a scene component: disposal pushes it onto its pool's free stack, then moves it under
 * the holder and switches it off, until the next take switches it on.
 */
#include "framework/core/pools/PooledComponent.h"

#include "framework/core/pools/StaticPool.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Pooling {

void PooledComponent::Awake() { transform_ = Transform(); }

Platform::Ref<Platform::Transform> PooledComponent::CachedTransform() const {
  return transform_ ? transform_ : Transform();
}

void PooledComponent::Destroy() { Engine::EngineUtil::DestroyObject(GameObject()); }

void PooledComponent::OnCreated(IPool& pool) { pool_ = pool.weak_from_this(); }

void PooledComponent::OnTaken() { GameObject()->SetActive(true); }

void PooledComponent::Dispose() {
  // A component the engine has already destroyed gives an empty handle and is not parked.
  if (!Platform::Ref<PooledComponent>(this)) return;
  std::shared_ptr<IPool> pool = pool_.lock();
  // The lock also comes back empty when the pool itself has gone.
  if (!pool || DestroyOnReturn) {
    Destroy();
    return;
  }
  pool->ReturnPoolable(*this);
  CachedTransform()->SetParent(StaticPool::PoolObjectTransform());
  GameObject()->SetActive(false);
}

}  // namespace Quarn::Pooling
