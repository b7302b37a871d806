/*
 * Registers a joint with the 2D physics world while it is enabled and records changes to the
 * settings the joint kinds share. The setters never touch the Box2D joint; they mark the slot,
 * which the world can read as a friend. Non-finite anchors are logged and leave the old value in
 * place.
 */
#include "platform/physics/2d/Joint2D.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

namespace Platform {

void Joint2D::OnEnable() { detail::CurrentPhysics2D().AddJoint(this); }

void Joint2D::OnDisable() {
  // Disabling may happen when no world exists, so the pointer is tested here, unlike in OnEnable.
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D()) world->RemoveJoint(this);
}

void Joint2D::MarkDirty() {
  slot_.dirty = true;
  // Clearing the flag lets a problem be logged again after a setting has changed.
  slot_.warned = false;
}

Ref<Rigidbody2D> Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
  connectedBody_ = body;
  MarkDirty();
}

void Joint2D::SetEnableCollision(bool value) {
  enableCollision_ = value;
  MarkDirty();
}

void Joint2D::SetAnchor(const Vector2& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("Joint2D anchor must be finite.", this);
    return;
  }
  anchor_ = value;
  MarkDirty();
}

void Joint2D::SetConnectedAnchor(const Vector2& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("Joint2D connected anchor must be finite.", this);
    return;
  }
  connectedAnchor_ = value;
  MarkDirty();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor_ = value;
  MarkDirty();
}

}  // namespace Platform
