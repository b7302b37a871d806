#pragma once
// StaticPool: the framework's registry of pools that live for the whole run — clone pools by
// template object, component pools by template component, and pools by key — and the hidden
// holder object "[Static Pool]" under which returned components are parked (it survives scene
// loads, so parked components do too). Keys are texts. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "framework/core/pools/IPool.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/pools/ResourcePool.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Pooling {

namespace detail {
struct ComponentPoolEntry {
  Platform::Ref<Platform::Component> templateComponent;
  std::shared_ptr<IPool> pool;
  // Destroys the scene objects of the free instances and clears the pool.
  Base::Action<> destroyFree;
};
struct StaticPoolRegistry {
  std::unordered_map<std::string, std::shared_ptr<IPool>> entityPools;
  std::unordered_map<std::string, std::shared_ptr<IPool>> gameObjectPools;
  Platform::Ref<Platform::Transform> poolObjectTransform;
  std::unordered_map<Platform::Ref<Platform::GameObject>, std::shared_ptr<IPool>>
      gameObjectResourcePools;
  std::unordered_map<Platform::Ref<Platform::Object>, std::shared_ptr<IPool>> prefabPools;
  std::unordered_map<Platform::Ref<Platform::Component>, ComponentPoolEntry> componentPools;
};
StaticPoolRegistry& Registry();
}  // namespace detail

struct StaticPool {
  // The holder's transform; none until Initialize (and when its object was destroyed).
  static Platform::Ref<Platform::Transform> PoolObjectTransform() {
    return detail::Registry().poolObjectTransform;
  }
  // Creates the holder object "[Static Pool]", kept across scene loads.
  static void Initialize();
  // Empties the keyed pools only.
  static void Clear();

  // ---- clone pools by template ----
  // The template's pool of plain engine clones (room for 32, none made in advance).
  template <class T>
  static std::shared_ptr<ResourcePool<T>> GetGameObjectPool(const Platform::Ref<T>& templateObject);
  // A parked clone of the template, or a new clone when none is free.
  template <class T>
  static Platform::Ref<T> CloneFromPool(const Platform::Ref<T>& templateObject) {
    return GetGameObjectPool(templateObject)->Get();
  }
  // Back into the template's pool; nothing when the template has no pool.
  template <class T>
  static void ReturnPooledPrefabInstance(const Platform::Ref<T>& templateObject,
                                         const Platform::Ref<T>& instance);

  // ---- component pools by template component ----
  // The template's pool (room for 32, none made in advance, no callbacks); each new instance is a
  // clone of the template's whole scene object parked under the holder.
  template <class T>
  static std::shared_ptr<Pool<T>> GetComponentPool(const Platform::Ref<T>& templateComponent);
  template <class T>
  static Platform::Ref<T> ClonePooled(const Platform::Ref<T>& templateComponent) {
    return GetComponentPool(templateComponent)->Get();
  }
  // Then under the parent, with the template's local position and rotation (the scale stays as
  // cloned).
  template <class T>
  static Platform::Ref<T> ClonePooled(const Platform::Ref<T>& templateComponent,
                                      const Platform::Ref<Platform::Transform>& parent);
  // For every pool whose live template is a T and passes the predicate: the scene objects of its
  // free instances are destroyed and the pool is cleared. Instances handed out are not touched.
  template <class T>
  static void ClearComponentPool(const Base::Func<bool, const Platform::Ref<T>&>& predicate);
  template <class T, class C>
  static void ClearComponentPool(const Base::Func<bool, const Platform::Ref<T>&, C&>& predicate,
                                 C context);

  // ---- pools by key ----
  // The key's Pool<T> (made with room for 2 on first use); none when the key holds a pool of
  // another item type.
  template <class T>
  static std::shared_ptr<Pool<T>> GetPool(const std::string& key,
                                          typename Pool<T>::Constructor createInstance);
  // The template's ResourcePool<T> (made with room for 2 on first use); none when it holds a
  // pool of another item type.
  template <class T>
  static std::shared_ptr<ResourcePool<T>> GetResourcePool(
      const Platform::Ref<Platform::GameObject>& templateObject,
      typename ResourcePool<T>::Constructor createInstance);
  // The three operations on the keyed resource pools: a pool of another item type under the key
  // is a Base::InvalidCastException.
  template <class T>
  static std::shared_ptr<ResourcePool<T>> GetResourcePool(const std::string& key);
  template <class T>
  static std::shared_ptr<ResourcePool<T>> GetResourcePool(
      const std::string& key, typename ResourcePool<T>::Constructor createInstance,
      std::int32_t poolSize, std::int32_t initialCount);
  // The first registration under a key stays.
  template <class T>
  static void SetPool(const std::string& key, std::shared_ptr<ResourcePool<T>> pool);
  template <class T>
  static bool TryGetPool(const std::string& key, std::shared_ptr<ResourcePool<T>>& pool);

  // ---- clearing with destruction ----
  // Destroys each free scene object through the engine, then clears the pool.
  static void ClearAndDestroy(ResourcePool<Platform::GameObject>& pool);
  // Calls Destroy of each free object, then clears the pool.
  template <class T>
  requires std::is_base_of_v<IPoolable, T>
  static void ClearAndDestroy(ResourcePool<T>& pool) {
    pool.ForEach([](const PoolHandle<T>& item) {
      if (item) item->Destroy();
    });
    pool.Clear();
  }

  // Disposes the object the field holds (a pooled object returns to its pool) and clears it.
  template <class H>
  static void ReturnFieldToPool(H& field) {
    if (field) field->Dispose();
    field = nullptr;
  }

 private:
  template <class P>
  static std::shared_ptr<P> CastKeyed(const std::shared_ptr<IPool>& pool) {
    if (!pool) return nullptr;
    auto typed = std::dynamic_pointer_cast<P>(pool);
    if (!typed) throw Base::InvalidCastException("The pool under this key holds another type.");
    return typed;
  }
};

// ---- implementation -------------------------------------------------------------------------

template <class T>
std::shared_ptr<ResourcePool<T>> StaticPool::GetGameObjectPool(
    const Platform::Ref<T>& templateObject) {
  auto& pools = detail::Registry().prefabPools;
  const Platform::Ref<Platform::Object> key = templateObject;
  auto it = pools.find(key);
  if (it == pools.end()) {
    auto pool = std::make_shared<ResourcePool<T>>(
        [templateObject](ResourcePool<T>&) { return Engine::EngineUtil::Clone(templateObject); },
        32, 0);
    it = pools.emplace(key, std::move(pool)).first;
  }
  auto typed = std::dynamic_pointer_cast<ResourcePool<T>>(it->second);
  if (!typed) throw Base::InvalidCastException("The template's pool holds another type.");
  return typed;
}

template <class T>
void StaticPool::ReturnPooledPrefabInstance(const Platform::Ref<T>& templateObject,
                                            const Platform::Ref<T>& instance) {
  auto& pools = detail::Registry().prefabPools;
  auto it = pools.find(Platform::Ref<Platform::Object>(templateObject));
  if (it != pools.end()) it->second->ReturnObject(Base::Any::From(instance));
}

template <class T>
std::shared_ptr<Pool<T>> StaticPool::GetComponentPool(const Platform::Ref<T>& templateComponent) {
  auto& pools = detail::Registry().componentPools;
  const Platform::Ref<Platform::Component> key = templateComponent;
  auto it = pools.find(key);
  if (it == pools.end()) {
    auto pool = Pool<T>::Create(
        [templateComponent](Pool<T>&) {
          Platform::Ref<T> clone = Engine::EngineUtil::Clone(templateComponent);
          clone->Transform()->SetParent(PoolObjectTransform());
          return clone;
        },
        32, 0);
    std::weak_ptr<Pool<T>> weak = pool;
    detail::ComponentPoolEntry entry{key, pool, [weak] {
                                       auto p = weak.lock();
                                       if (!p) return;
                                       p->ForEach([](const Platform::Ref<T>& item) {
                                         Engine::EngineUtil::DestroyWithGameObject(item);
                                       });
                                       p->Clear();
                                     }};
    it = pools.emplace(key, std::move(entry)).first;
  }
  auto typed = std::dynamic_pointer_cast<Pool<T>>(it->second.pool);
  if (!typed) throw Base::InvalidCastException("The template's pool holds another type.");
  return typed;
}

template <class T>
Platform::Ref<T> StaticPool::ClonePooled(const Platform::Ref<T>& templateComponent,
                                         const Platform::Ref<Platform::Transform>& parent) {
  Platform::Ref<T> clone = ClonePooled(templateComponent);
  if (!clone) return clone;
  Platform::Ref<Platform::Transform> transform = clone->Transform();
  transform->SetParent(parent, false);
  transform->SetLocalPosition(templateComponent->Transform()->LocalPosition());
  transform->SetLocalRotation(templateComponent->Transform()->LocalRotation());
  return clone;
}

template <class T>
void StaticPool::ClearComponentPool(const Base::Func<bool, const Platform::Ref<T>&>& predicate) {
  for (auto& [key, entry] : detail::Registry().componentPools) {
    Platform::Ref<T> templateComponent = entry.templateComponent.template As<T>();
    if (templateComponent && predicate(templateComponent)) entry.destroyFree();
  }
}

template <class T, class C>
void StaticPool::ClearComponentPool(const Base::Func<bool, const Platform::Ref<T>&, C&>& predicate,
                                    C context) {
  for (auto& [key, entry] : detail::Registry().componentPools) {
    Platform::Ref<T> templateComponent = entry.templateComponent.template As<T>();
    if (templateComponent && predicate(templateComponent, context)) entry.destroyFree();
  }
}

template <class T>
std::shared_ptr<Pool<T>> StaticPool::GetPool(const std::string& key,
                                             typename Pool<T>::Constructor createInstance) {
  auto& pools = detail::Registry().gameObjectPools;
  auto it = pools.find(key);
  if (it == pools.end()) {
    it = pools.emplace(key, Pool<T>::Create(std::move(createInstance), 2, 0)).first;
  }
  return std::dynamic_pointer_cast<Pool<T>>(it->second);
}

template <class T>
std::shared_ptr<ResourcePool<T>> StaticPool::GetResourcePool(
    const Platform::Ref<Platform::GameObject>& templateObject,
    typename ResourcePool<T>::Constructor createInstance) {
  auto& pools = detail::Registry().gameObjectResourcePools;
  auto it = pools.find(templateObject);
  if (it == pools.end()) {
    it = pools
             .emplace(templateObject,
                      std::make_shared<ResourcePool<T>>(std::move(createInstance), 2, 0))
             .first;
  }
  return std::dynamic_pointer_cast<ResourcePool<T>>(it->second);
}

template <class T>
std::shared_ptr<ResourcePool<T>> StaticPool::GetResourcePool(const std::string& key) {
  auto& pools = detail::Registry().entityPools;
  auto it = pools.find(key);
  return it == pools.end() ? nullptr : CastKeyed<ResourcePool<T>>(it->second);
}

template <class T>
std::shared_ptr<ResourcePool<T>> StaticPool::GetResourcePool(
    const std::string& key, typename ResourcePool<T>::Constructor createInstance,
    std::int32_t poolSize, std::int32_t initialCount) {
  auto& pools = detail::Registry().entityPools;
  auto it = pools.find(key);
  if (it != pools.end()) return CastKeyed<ResourcePool<T>>(it->second);
  auto pool = std::make_shared<ResourcePool<T>>(std::move(createInstance), poolSize, initialCount);
  pools.emplace(key, pool);
  return pool;
}

template <class T>
void StaticPool::SetPool(const std::string& key, std::shared_ptr<ResourcePool<T>> pool) {
  detail::Registry().entityPools.try_emplace(key, std::move(pool));
}

template <class T>
bool StaticPool::TryGetPool(const std::string& key, std::shared_ptr<ResourcePool<T>>& pool) {
  auto& pools = detail::Registry().entityPools;
  auto it = pools.find(key);
  if (it == pools.end()) {
    pool = nullptr;
    return false;
  }
  pool = CastKeyed<ResourcePool<T>>(it->second);
  return true;
}

}  // namespace Quarn::Pooling
