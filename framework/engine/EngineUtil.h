#pragma once
// Creating and removing scene objects with fixed rules. Every destroy is the engine's deferred
// destroy: it takes effect at the end of the frame, and until then the object stays live and is
// found by every search. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Quarn::Engine {

struct EngineUtil {
  // Hands the object (a scene object with its children, a component or an asset) to the
  // engine's deferred destroy; empty and destroyed handles are the engine's to ignore.
  static void DestroyObject(const Platform::Ref<Platform::Object>& object);
  // Destroys the component's whole scene object when the component is live; otherwise nothing.
  static void DestroyWithGameObject(const Platform::Ref<Platform::Component>& component);

  // The engine's plain clone without a parent, at the template's own world position and
  // rotation: a configuration asset, a scene object with its children, or a component (its whole
  // scene object is copied and the copy's matching component returned).
  template <class T>
  static Platform::Ref<T> Clone(const Platform::Ref<T>& templateObject) {
    return Platform::Object::Instantiate(templateObject);
  }
};

}  // namespace Quarn::Engine
