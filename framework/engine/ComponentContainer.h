#pragma once
// ComponentContainer<T>: a pooled wrapper of one scene object that also keeps the component of
// it the owner works with. Main thread only.

#include "framework/engine/GameObjectContainer.h"

namespace Quarn::Engine {

template <class T>
class ComponentContainer : public GameObjectContainer {
 public:
  ComponentContainer() = default;
  Platform::Ref<T> Component;
};

}  // namespace Quarn::Engine
