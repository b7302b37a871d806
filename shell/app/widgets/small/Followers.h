#pragma once
// Making one object follow another. RigidBody2DFollower moves its 2D body to the target's x and
// y every physics step (a physics move, so contacts count) and takes the target's rotation.
// TransformFollower (a plain disposable) copies the master's world rotation and position and
// its lossy scale (as the slave's local scale) onto the slave after every frame, through the
// event proxy's late update; StartFollow and StopFollow are idempotent and Dispose runs once.

#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Rigidbody2D;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);
class EngineEventProxy;

class RigidBody2DFollower : public Platform::MonoBehaviour {
 public:
  RigidBody2DFollower() = default;

  // The physics step's move, now: for a target posed by code within the step.
  void Follow();

 protected:
  void FixedUpdate() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Transform> _target;
  Platform::Ref<Platform::Rigidbody2D> _follower;
};

class TransformFollower final : public Base::IDisposable {
 public:
  struct Context {
    bool Started = false;
    bool Disposed = false;
    Platform::Ref<Platform::Transform> Slave;
    Platform::Ref<Platform::Transform> Master;
    std::shared_ptr<EngineEventProxy> EngineEvent;
  };

  TransformFollower(Platform::Ref<Platform::Transform> slave,
                    Platform::Ref<Platform::Transform> master,
                    std::shared_ptr<EngineEventProxy> engineEvent);
  ~TransformFollower() override;
  TransformFollower(const TransformFollower&) = delete;
  TransformFollower& operator=(const TransformFollower&) = delete;

  void StartFollow();
  void StopFollow();
  void Dispose() override;

  const Context& State() const noexcept { return _context; }

 private:
  void HandleLateUpdated();

  Context _context;
  Base::Subscription lateUpdated_;
};

}  // namespace Velmoor::App
