/*
 * Holds the one registry that the static pool functions share, and creates the holder object for
 * parked components.
 */
#include "framework/core/pools/StaticPool.h"

namespace Quarn::Pooling {

detail::StaticPoolRegistry& detail::Registry() {
  static StaticPoolRegistry registry;
  return registry;
}

void StaticPool::Initialize() {
  Platform::Ref<Platform::GameObject> holder = Platform::GameObject::Create("[Static Pool]");
  Platform::Object::DontDestroyOnLoad(holder);
  detail::Registry().poolObjectTransform = holder->Transform();
}

void StaticPool::Clear() { detail::Registry().entityPools.clear(); }

void StaticPool::ClearAndDestroy(ResourcePool<Platform::GameObject>& pool) {
  pool.ForEach([](const Platform::Ref<Platform::GameObject>& item) {
    Engine::EngineUtil::DestroyObject(item);
  });
  // Must follow the loop: clearing sets the count to zero, so nothing would be visited.
  pool.Clear();
}

}  // namespace Quarn::Pooling
