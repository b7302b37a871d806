#pragma once
// One flight object (a fact fragment, a shield, a hazard, a boost) on a lane. The scene pools
// these by kind: Show puts a pooled object back in play, Hide takes it out (shrinking over 1 s
// when animated, its collider off at once) and deactivates it. A meteor spins for as long as
// it lives, through every trip to the pool and back.

#include <string>

#include "base/Delegate.h"
#include "games/rocket/lanes/FlightObjectType.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/IPhysicsMessages.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightObjectComponent : public Platform::MonoBehaviour {
 public:
  ZorbitFlightObjectComponent() = default;

  // Set on the template.
  FlightObjectType ObjectType = FlightObjectType::None;

  // The object's own 3D collider, looked up on first use; may be absent.
  Platform::Ref<Platform::Collider> Collider();
  bool IsHiding() const noexcept { return _hiding; }
  const Platform::Tween& AnimationTweener() const noexcept { return _animationTweener; }

  // A meteor starts its endless spin (once); other kinds do nothing.
  void Init();
  // From a scale of 0.01 to the size the object had when first shown (0.3 s when animated).
  void Show(bool animated,
            Base::Action<Platform::Ref<ZorbitFlightObjectComponent>> onComplete = {});
  // Ignored while a hide runs (its completion is never called); otherwise the collider goes off
  // and, after 1 s of shrinking when animated, onComplete runs and the object is deactivated.
  void Hide(bool animated,
            Base::Action<Platform::Ref<ZorbitFlightObjectComponent>> onComplete = {});

 protected:
  void OnDestroy() override;

 private:
  void EndHide(const Base::Action<Platform::Ref<ZorbitFlightObjectComponent>>& onComplete);

  Platform::Ref<Platform::Collider> _collider;
  bool _colliderLooked = false;
  Platform::Vector3 _defaultSize;
  bool _inited = false;
  bool _hiding = false;
  Platform::Tween _animationTweener;
  Platform::Tween _scaleTween;
};

// The trigger behind the rocket: whatever the rocket passed arrives here.
class ZorbitFlightObjectCollectorComponent : public Platform::MonoBehaviour,
                                             public Platform::IPhysicsMessages {
 public:
  ZorbitFlightObjectCollectorComponent() = default;

  void Init(Base::Action<Platform::Ref<Platform::Collider>> action) {
    _onObjectPickedUpAction = std::move(action);
  }

 protected:
  void OnTriggerEnter(Platform::Ref<Platform::Collider> other) override;

 private:
  Base::Action<Platform::Ref<Platform::Collider>> _onObjectPickedUpAction;
};

}  // namespace Velmoor::App::Zorbit
