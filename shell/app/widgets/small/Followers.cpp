/*
 * Copies one object's pose onto another, either in the physics step through a 2D body or after
 * each frame through a subscription that lasts from StartFollow to StopFollow.
 */
#include "shell/app/widgets/small/Followers.h"

#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App {

void RigidBody2DFollower::FixedUpdate() { Follow(); }

void RigidBody2DFollower::Follow() {
  if (!_target || !_follower) return;
  const Platform::Vector3 position = _target->Position();
  _follower->MovePosition({position.x, position.y});
  _follower->MoveRotation(_target->EulerAngles().z);
}

TransformFollower::TransformFollower(Platform::Ref<Platform::Transform> slave,
                                     Platform::Ref<Platform::Transform> master,
                                     std::shared_ptr<EngineEventProxy> engineEvent)
    : _context{false, false, std::move(slave), std::move(master), std::move(engineEvent)} {}

// The subscribed callback captures this, so it has to be released before the object goes.
TransformFollower::~TransformFollower() { StopFollow(); }

void TransformFollower::StartFollow() {
  // Without an event proxy nothing starts and Started stays false.
  if (_context.Started || _context.Disposed || !_context.EngineEvent) return;
  lateUpdated_ = _context.EngineEvent->LateUpdated().Subscribe([this] { HandleLateUpdated(); });
  _context.Started = true;
  // Applies the pose at once, so the slave does not wait for the next late update.
  HandleLateUpdated();
}

void TransformFollower::HandleLateUpdated() {
  if (!_context.Slave || !_context.Master) return;
  _context.Slave->SetRotation(_context.Master->Rotation());
  _context.Slave->SetPosition(_context.Master->Position());
  _context.Slave->SetLocalScale(_context.Master->LossyScale());
}

void TransformFollower::StopFollow() {
  if (!_context.Started) return;
  lateUpdated_.Dispose();
  _context.Started = false;
}

void TransformFollower::Dispose() {
  if (_context.Disposed) return;
  StopFollow();
  // Disposed is final: StartFollow refuses from here on, whereas after a plain StopFollow it can
  // subscribe again.
  _context.Disposed = true;
}

}  // namespace Velmoor::App
