#pragma once
// GameObjectContainer: a pooled wrapper of one scene object. Going back to its pool hides the
// object (it is parked, not destroyed); Destroy destroys it. The base of the container tasks and
// of the sound player's audio tasks. Main thread only.

#include "framework/core/pools/Pooled.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Engine {

class GameObjectContainer : public Pooling::Pooled {
 public:
  GameObjectContainer() = default;

  const Platform::Ref<Platform::GameObject>& GameObject() const noexcept { return gameObject_; }
  // Also stores the object's transform in Transform.
  void SetGameObject(Platform::Ref<Platform::GameObject> gameObject);
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return transform_; }
  // Does not change GameObject.
  void SetTransform(Platform::Ref<Platform::Transform> transform) {
    transform_ = std::move(transform);
  }

  // The base hook, then the wrapped object is switched off when it still exists.
  void OnDisposed() override;
  // Deferred destroy of the wrapped object.
  void Destroy() override;

 private:
  Platform::Ref<Platform::GameObject> gameObject_;
  Platform::Ref<Platform::Transform> transform_;
};

}  // namespace Quarn::Engine
