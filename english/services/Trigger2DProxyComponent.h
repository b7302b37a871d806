#pragma once
// Hands the 2D trigger contacts of its object's collider to plain objects (the location games'
// items), which cannot receive the engine's messages themselves.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::App::Wordvale {

class Trigger2DProxyComponent : public Platform::MonoBehaviour,
                                public Platform::IPhysicsMessages2D {
 public:
  Trigger2DProxyComponent() = default;

  Base::Event<const Platform::Ref<Platform::Collider2D>&> TriggerEnter;
  Base::Event<const Platform::Ref<Platform::Collider2D>&> TriggerExit;

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override {
    TriggerEnter.Raise(other);
  }
  void OnTriggerExit2D(Platform::Ref<Platform::Collider2D> other) override {
    TriggerExit.Raise(other);
  }
};

}  // namespace Velmoor::App::Wordvale
