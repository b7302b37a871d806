/*
 * Holds the state of a 3D body and checks what is written to it; the physics world does the
 * moving. Velocity, mass and drag live in the body, its pose lives in the transform, and requests
 * for a later step wait in slot_. Enabling the body adds it to the world and disabling removes it.
 */
#include "platform/physics/3d/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/3d/detail/PhysicsWorld3D.h"

namespace Platform {

namespace {

// Logs on failure and returns the verdict, so each setter can test and assign in one line and keep
// its old value on bad input.
bool Check(const Rigidbody* body, const char* what, bool valid) {
  if (!valid)
    Debug::LogError(std::string("Rigidbody.") + what + " assign attempt for '" + body->Name() +
                        "' is not valid.",
                    body);
  return valid;
}

}  // namespace

void Rigidbody::OnEnable() { detail::CurrentPhysics3D().AddBody(this); }

void Rigidbody::OnDisable() {
  if (detail::PhysicsWorld3D* world = detail::ExistingPhysics3D()) world->RemoveBody(this);
}

void Rigidbody::SetMass(float value) {
  // Zero and negative masses become 1e-7, which keeps the divisions by mass_ in AddForce from
  // dividing by zero.
  if (Check(this, "mass", std::isfinite(value))) mass_ = std::max(value, 1e-7f);
}

void Rigidbody::SetDrag(float value) {
  if (Check(this, "drag", std::isfinite(value))) drag_ = std::max(value, 0.0f);
}

void Rigidbody::SetAngularDrag(float value) {
  if (Check(this, "angularDrag", std::isfinite(value))) angularDrag_ = std::max(value, 0.0f);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  // Turning kinematic clears the slot's point velocity; velocity_ is left as it was.
  if (value) slot_.pointVelocity = Vector3::Zero();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  // Masking with 126 drops bits that name no constraint: 3 becomes 2.
  constraints_ = value & RigidbodyConstraints::FreezeAll;
}

void Rigidbody::SetFreezeRotation(bool value) {
  // Position flags survive both ways: from 18 (position x, rotation x), true gives 114 and false
  // gives 2.
  SetConstraints(value ? constraints_ | RigidbodyConstraints::FreezeRotation
                       : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetVelocity(const Vector3& value) {
  if (Check(this, "velocity", detail::IsFinite(value))) velocity_ = value;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
  if (Check(this, "angularVelocity", detail::IsFinite(value))) angularVelocity_ = value;
}

Vector3 Rigidbody::Position() const { return Transform()->Position(); }

void Rigidbody::SetPosition(const Vector3& value) {
  // Takes effect at once, unlike MovePosition, which leaves the transform alone and stores a
  // target in the slot.
  if (Check(this, "position", detail::IsFinite(value))) Transform()->SetPosition(value);
}

Quaternion Rigidbody::Rotation() const { return Transform()->Rotation(); }

void Rigidbody::SetRotation(const Quaternion& value) {
  if (Check(this, "rotation", detail::IsFinite(value))) Transform()->SetRotation(value);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (Check(this, "MovePosition", detail::IsFinite(position))) slot_.movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (Check(this, "MoveRotation", detail::IsFinite(rotation))) slot_.moveRotation = rotation;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // The check comes first, so a bad force is logged even for a kinematic body, which then ignores
  // valid ones.
  if (!Check(this, "AddForce", detail::IsFinite(force)) || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Force and Acceleration add up in the slot, while the other two modes change velocity_
      // immediately. With mass 2, a Force of 10 adds 5 to the acceleration and an Impulse of 10
      // adds 5 to the velocity.
      slot_.acceleration += force / mass_;
      break;
    case ForceMode::Acceleration:
      slot_.acceleration += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

}  // namespace Platform
