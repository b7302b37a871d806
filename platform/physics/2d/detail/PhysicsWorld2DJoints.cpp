/*
 * Keeps a Box2D joint for each registered joint component whose bodies are in the world.
 * BuildJoint can be called again and again: it returns at once when the joint is up to date, and
 * leaves the slot empty when something is not ready, so that a later call retries. When a body
 * goes, Box2D destroys its joints itself, and OnJointGoodbye clears the slot for a rebuild.
 */
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/detail/Finite.h"

namespace Platform::detail {

void PhysicsWorld2D::AddJoint(Joint2D* joint) {
  if (joint->slot_.registered) return;
  // Also clears `warned`, so a joint added again can report its error again.
  joint->slot_ = {};
  joint->slot_.registered = true;
  joints_.push_back(joint);
}

void PhysicsWorld2D::RemoveJoint(Joint2D* joint) {
  if (!joint->slot_.registered) return;
  DestroyJoint(joint);
  joints_.erase(std::remove(joints_.begin(), joints_.end(), joint), joints_.end());
  joint->slot_ = {};
}

void PhysicsWorld2D::OnJointGoodbye(b2Joint* joint) {
  auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
  // The comparison keeps a joint that the slot no longer holds from clearing its successor.
  if (owner != nullptr && owner->slot_.joint == joint) {
    owner->slot_.joint = nullptr;
    owner->slot_.dirty = true;
  }
}

// ---- joints ---------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyJoint(Joint2D* joint) {
  if (joint->slot_.joint != nullptr) {
    world_->DestroyJoint(joint->slot_.joint);
    // Box2D announces only the joints it destroys along with a body, so after an explicit destroy
    // the pointer is cleared here.
    joint->slot_.joint = nullptr;
  }
}

void PhysicsWorld2D::BuildJoint(Joint2D* joint) {
  JointSlot2D& slot = joint->slot_;
  if (!slot.dirty && slot.joint != nullptr) return;
  DestroyJoint(joint);
  Ref<Rigidbody2D> own = joint->GetComponent<Rigidbody2D>();
  // A missing Rigidbody2D is an error, logged once; one that is not registered yet is waited for
  // silently.
  if (!own || !own->slot_.registered) {
    if (!own && !slot.warned) {
      slot.warned = true;
      Debug::LogError(joint->Name() + ": a 2D joint needs a Rigidbody2D on its object.", joint);
    }
    return;
  }
  if (own->slot_.body == nullptr) return;
  Ref<Rigidbody2D> connected = joint->connectedBody_;
  if (connected && connected.Get() == own.Get()) {
    if (!slot.warned) {
      slot.warned = true;
      Debug::LogError(joint->Name() + ": a 2D joint cannot connect a body to itself.", joint);
    }
    return;
  }
  // Waits for the connected body; going on would fix the joint to the ground instead.
  if (connected && (!connected->slot_.registered || connected->slot_.body == nullptr)) return;

  Vector3 anchorB3 = joint->Transform()->TransformPoint({joint->anchor_.x, joint->anchor_.y, 0.0f});
  Vector2 anchorB{anchorB3.x, anchorB3.y};
  Vector2 anchorA;
  // The connected anchor is stored in the connected body's space, or in world space without one.
  // For an anchor at (3, 2) and an unrotated, unscaled body at (1, 2) it becomes (2, 0); without a
  // body, (3, 2).
  if (joint->autoConfigureConnectedAnchor_) {
    if (connected) {
      Vector3 local = connected->Transform()->InverseTransformPoint(anchorB3);
      joint->connectedAnchor_ = {local.x, local.y};
    } else {
      joint->connectedAnchor_ = anchorB;
    }
  }
  if (connected) {
    Vector3 a = connected->Transform()->TransformPoint(
        {joint->connectedAnchor_.x, joint->connectedAnchor_.y, 0.0f});
    anchorA = {a.x, a.y};
  } else {
    anchorA = joint->connectedAnchor_;
  }
  if (!IsFinite(anchorA) || !IsFinite(anchorB)) return;
  JointBuild2D build;
  build.world = world_.get();
  build.bodyA = connected ? connected->slot_.body : ground_;
  build.bodyB = own->slot_.body;
  build.anchorA = anchorA;
  build.anchorB = anchorB;
  build.collideConnected = joint->enableCollision_;
  slot.joint = joint->CreateJoint(build);
  // Cleared even if CreateJoint returned null; the empty slot alone makes the next call try again.
  slot.dirty = false;
  if (slot.joint != nullptr) {
    slot.joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(joint);
    // Sleeping bodies are not solved, so the new joint would have no effect until something woke
    // them.
    build.bodyA->SetAwake(true);
    build.bodyB->SetAwake(true);
  }
}

}  // namespace Platform::detail
