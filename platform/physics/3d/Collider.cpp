/*
 * Connects colliders to the 3D physics world and resolves which body, object and transform a hit
 * or collision belongs to. Enabling a collider registers it and disabling removes it; between the
 * two, the world answers which body carries it. RaycastHit and Collision share one lookup through
 * BodyOf, preferring the body and falling back to the collider itself. The material setters are
 * here too and leave the old value in place on bad input.
 */
#include "platform/physics/3d/Collider.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collision.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/3d/detail/PhysicsWorld3D.h"

namespace Platform {

namespace {

bool CheckMaterialValue(const PhysicMaterial* material, const char* what, float value) {
  if (std::isfinite(value) && value >= 0) return true;
  Debug::LogError(std::string("PhysicMaterial ") + what + " must be finite and >= 0.", material);
  return false;
}

Ref<Rigidbody> BodyOf(const Ref<Collider>& collider) {
  return collider ? collider->AttachedRigidbody() : Ref<Rigidbody>();
}

}  // namespace

void PhysicMaterial::SetDynamicFriction(float value) {
  if (CheckMaterialValue(this, "dynamic friction", value)) dynamicFriction_ = value;
}

void PhysicMaterial::SetStaticFriction(float value) {
  if (CheckMaterialValue(this, "static friction", value)) staticFriction_ = value;
}

void PhysicMaterial::SetBounciness(float value) {
  // Values above 1 are clamped without an error, so 1.5 is stored as 1; negative or non-finite
  // ones are logged and refused.
  if (CheckMaterialValue(this, "bounciness", value)) bounciness_ = std::min(value, 1.0f);
}

void Collider::OnEnable() { detail::CurrentPhysics3D().AddCollider(this); }

void Collider::OnDisable() {
  // The world may already be gone when a collider is disabled, for which the pointer is tested.
  if (detail::PhysicsWorld3D* world = detail::ExistingPhysics3D()) world->RemoveCollider(this);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
  if (detail::PhysicsWorld3D* world = detail::ExistingPhysics3D())
    if (slot_.registered) return Ref<Rigidbody>(world->CarrierOf(this));
  return GetComponentInParent<Rigidbody>();
}

Platform::Bounds Collider::Bounds() const {
  if (!slot_.registered) return {};
  // WorldShape is non-const because overrides may write to the collider, such as a mesh refreshing
  // its cached triangles.
  return detail::BoundsOf(const_cast<Collider*>(this)->WorldShape());
}

Ref<Rigidbody> RaycastHit::Rigidbody() const { return BodyOf(collider_); }

Ref<Transform> RaycastHit::Transform() const {
  // Body first: a hit on a child collider reports the transform of the body that carries it.
  if (Ref<Platform::Rigidbody> body = Rigidbody()) return body->Transform();
  return collider_ ? collider_->Transform() : Ref<Platform::Transform>();
}

Ref<Rigidbody> Collision::Rigidbody() const { return BodyOf(collider_); }

Ref<GameObject> Collision::GameObject() const {
  if (Ref<Platform::Rigidbody> body = Rigidbody()) return body->GameObject();
  return collider_ ? collider_->GameObject() : Ref<Platform::GameObject>();
}

Ref<Transform> Collision::Transform() const {
  Ref<Platform::GameObject> object = GameObject();
  return object ? object->Transform() : Ref<Platform::Transform>();
}

const ContactPoint& Collision::GetContact(int index) const {
  if (index < 0 || index >= ContactCount())
    throw Base::IndexOutOfRangeException("Index was outside the bounds of the contacts.");
  return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace Platform
