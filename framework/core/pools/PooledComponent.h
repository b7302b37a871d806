#pragma once
// PooledComponent: the base of scene components that are recycled through a pool (visual
// effects, floating texts). Disposing one parks it, switched off, under the static pool's holder
// object, or destroys its scene object when it has no pool or DestroyOnReturn is set. Main
// thread only.

#include <memory>

#include "base/Disposable.h"
#include "framework/core/pools/IPool.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace Quarn::Pooling {

class PooledComponent : public Platform::MonoBehaviour,
                        public IPoolable,
                        public virtual Base::IDisposable {
 public:
  // Editable per template; a returned instance is destroyed instead of parked while true.
  bool DestroyOnReturn = true;

  // Destroys its whole scene object (deferred).
  void Destroy() override;
  void OnCreated(IPool& pool) override;
  void Dispose() override;
  // Switches its scene object on.
  void OnTaken() override;

  // The transform cached when the component woke (its transform before that).
  Platform::Ref<Platform::Transform> CachedTransform() const;

 protected:
  // Derived components that override Awake call this one first.
  void Awake() override;
  std::shared_ptr<IPool> OwnerPool() const { return pool_.lock(); }

 private:
  Platform::Ref<Platform::Transform> transform_;
  std::weak_ptr<IPool> pool_;
};

}  // namespace Quarn::Pooling
