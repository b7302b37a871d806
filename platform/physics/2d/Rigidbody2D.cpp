/*
 * Connects a component's body settings to a Box2D body that may not exist yet. Setters store the
 * value in the component and forward it when slot_.body is set, while pose setters write the
 * transform and the body together. Forces and mass queries first sync the physics world, because
 * colliders or mass may have changed since the last step. Angles are degrees here and radians in
 * Box2D, so they are converted on each crossing.
 */
#include "platform/physics/2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Collision2D.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"
#include "platform/physics/2d/detail/Shapes2D.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"

namespace Platform {

namespace {

// Callers return on false, so a NaN or infinite input is logged and the previous value stays.
bool CheckFinite(const Rigidbody2D* body, const char* what, float value) {
  if (std::isfinite(value)) return true;
  Debug::LogError(std::string("Rigidbody2D.") + what + " assign attempt for '" + body->Name() +
                      "' is not valid.",
                  body);
  return false;
}

bool CheckFinite(const Rigidbody2D* body, const char* what, const Vector2& value) {
  if (detail::IsFinite(value)) return true;
  Debug::LogError(std::string("Rigidbody2D.") + what + " assign attempt for '" + body->Name() +
                      "' is not valid. Input is " + value.ToString() + ".",
                  body);
  return false;
}

}  // namespace

// Can still return null, for instance for a body that isn't registered, so callers test the result
// before using it.
b2Body* Rigidbody2D::EnsureBody() const {
  // A mass set since the last sync must hold for the force about to be applied.
  if (slot_.registered && (slot_.body == nullptr || slot_.massDirty))
    detail::CurrentPhysics2D().Sync(false);
  return slot_.body;
}

void Rigidbody2D::OnEnable() { detail::CurrentPhysics2D().AddBody(this); }

void Rigidbody2D::OnDisable() {
  // With no world there is nothing to leave, so none is requested here.
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D()) world->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodyType(this);
}

// False also turns a Static body into a Dynamic one.
void Rigidbody2D::SetIsKinematic(bool value) {
  SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool value) {
  if (simulated_ == value) return;
  simulated_ = value;
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplySimulated(this);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  useAutoMass_ = value;
  // The new mass reaches Box2D with a later sync; EnsureBody forces one when this flag is set.
  slot_.massDirty = true;
}

float Rigidbody2D::Mass() const {
  // A manual mass needs no sync. An automatic one depends on the colliders, so the world is
  // brought up to date before Box2D is asked.
  if (!useAutoMass_ || !slot_.registered) return mass_;
  detail::CurrentPhysics2D().Sync(false);
  return slot_.body != nullptr ? slot_.body->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float value) {
  if (!CheckFinite(this, "mass", value)) return;
  if (useAutoMass_) {
    Debug::LogWarning("Rigidbody2D mass of '" + Name() + "' is automatic; the value is ignored.",
                      this);
    return;
  }
  // Zero and negative masses become 0.0001, which keeps the mass positive.
  mass_ = std::max(value, 0.0001f);
  slot_.massDirty = true;
}

float Rigidbody2D::Inertia() const {
  if (!slot_.registered) return 0;
  detail::CurrentPhysics2D().Sync(false);
  const b2Body* b = slot_.body;
  if (b == nullptr) return 0;
  // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
  // centre of mass. With mass 2, a centre 3 units away and inertia 20, the result is 20 - 2 * 9 =
  // 2.
  return b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
}

Vector2 Rigidbody2D::CenterOfMass() const {
  if (!slot_.registered) return {};
  detail::CurrentPhysics2D().Sync(false);
  if (slot_.body == nullptr) return {};
  b2Vec2 c = slot_.body->GetLocalCenter();
  return {c.x, c.y};
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
  // Without a body there is no computed centre, so the position stands in for it.
  if (!slot_.registered) return Position();
  detail::CurrentPhysics2D().Sync(false);
  if (slot_.body == nullptr) return Position();
  b2Vec2 c = slot_.body->GetWorldCenter();
  return {c.x, c.y};
}

Vector2 Rigidbody2D::Velocity() const {
  // The live velocity wins over the stored one, which is only what was last set and doesn't follow
  // the simulation.
  if (slot_.body == nullptr) return velocity_;
  b2Vec2 v = slot_.body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& value) {
  if (!CheckFinite(this, "velocity", value)) return;
  velocity_ = value;
  // Box2D ignores this on a static body and wakes a sleeping one only for a non-zero velocity.
  if (slot_.body != nullptr) slot_.body->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::AngularVelocity() const {
  if (slot_.body == nullptr) return angularVelocity_;
  return slot_.body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!CheckFinite(this, "angularVelocity", degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (slot_.body != nullptr) slot_.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float value) {
  if (!CheckFinite(this, "gravityScale", value)) return;
  gravityScale_ = value;
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodySettings(this);
}

void Rigidbody2D::SetDrag(float value) {
  if (!CheckFinite(this, "drag", value)) return;
  drag_ = std::max(value, 0.0f);
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodySettings(this);
}

void Rigidbody2D::SetAngularDrag(float value) {
  if (!CheckFinite(this, "angularDrag", value)) return;
  angularDrag_ = std::max(value, 0.0f);
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodySettings(this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
  // Masks off bits outside the three freeze flags: 15 becomes 7.
  constraints_ = value & RigidbodyConstraints2D::FreezeAll;
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodySettings(this);
}

// Leaves the position flags alone: from FreezePositionX (1), true gives 5, and false then gives 1
// again.
void Rigidbody2D::SetFreezeRotation(bool value) {
  int flags = static_cast<int>(constraints_);
  int rotation = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(value ? flags | rotation : flags & ~rotation));
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D value) {
  sleepMode_ = value;
  if (slot_.body != nullptr) detail::CurrentPhysics2D().ApplyBodySettings(this);
}

// Reads the body without a sync, so a transform just moved by code doesn't show here until the
// world picks it up.
Vector2 Rigidbody2D::Position() const {
  if (slot_.body != nullptr) {
    b2Vec2 p = slot_.body->GetPosition();
    return {p.x, p.y};
  }
  Vector3 p = Transform()->Position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(const Vector2& value) {
  if (!CheckFinite(this, "position", value)) return;
  Ref<Platform::Transform> t = Transform();
  // Keeps the transform's z, which the 2D body doesn't have.
  t->SetPosition({value.x, value.y, t->Position().z});
  if (slot_.body == nullptr) return;
  slot_.body->SetTransform({value.x, value.y}, slot_.body->GetAngle());
  // SetTransform doesn't wake a body, and a sleeping one would hang at its new place without
  // falling.
  slot_.body->SetAwake(true);
  detail::CurrentPhysics2D().Moved();
  // Read after the transform has changed, so that the slot records the same pose that the body was
  // given.
  slot_.matrix = t->LocalToWorldMatrix();
  slot_.syncedX = value.x;
  slot_.syncedY = value.y;
}

float Rigidbody2D::Rotation() const {
  if (slot_.body != nullptr) return slot_.body->GetAngle() * Mathf::Rad2Deg;
  return detail::PoseOf(*Transform()).angle * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!CheckFinite(this, "rotation", degrees)) return;
  Ref<Platform::Transform> t = Transform();
  // Must be read before the transform turns, because without a body Rotation() comes from that
  // transform.
  float current = Rotation();
  // Turns by the difference about the world z axis, which preserves any tilt about x or y. From 30
  // to 90 degrees it applies 60.
  t->SetRotation(Quaternion::AngleAxis(degrees - current, Vector3::Forward()) * t->Rotation());
  if (slot_.body == nullptr) return;
  // The angle isn't wrapped: after 450, Rotation() reports 450 rather than 90.
  slot_.body->SetTransform(slot_.body->GetPosition(), degrees * Mathf::Deg2Rad);
  slot_.body->SetAwake(true);
  detail::CurrentPhysics2D().Moved();
  slot_.matrix = t->LocalToWorldMatrix();
  slot_.syncedAngle = degrees * Mathf::Deg2Rad;
}

// Only stores the target; unlike SetPosition, it leaves the body and transform where they are
// until the step.
void Rigidbody2D::MovePosition(const Vector2& position) {
  if (!CheckFinite(this, "MovePosition", position)) return;
  slot_.movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!CheckFinite(this, "MoveRotation", degrees)) return;
  slot_.moveRotation = degrees;
}

// An impulse changes the velocity at once, while a force acts over the next step. With mass 2, an
// impulse of 10 adds 5 to the speed; a force of 10 over a 0.02 s step adds 0.1. Box2D applies both
// to dynamic bodies only, and the last argument wakes the body.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!CheckFinite(this, "AddForce", force) || EnsureBody() == nullptr) return;
  if (mode == ForceMode2D::Impulse)
    slot_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    slot_.body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(const Vector2& relativeForce, ForceMode2D mode) {
  if (!CheckFinite(this, "AddRelativeForce", relativeForce) || EnsureBody() == nullptr) return;
  // Rotates the vector without translating it: on a body turned by 90 degrees, (1, 0) becomes (0,
  // 1).
  b2Vec2 f = slot_.body->GetWorldVector({relativeForce.x, relativeForce.y});
  AddForce({f.x, f.y}, mode);
}

// The position is in world space. Away from the centre of mass the push also spins the body: (0,
// 10) applied 2 units to the right gives a torque of 20.
void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position,
                                     ForceMode2D mode) {
  if (!CheckFinite(this, "AddForceAtPosition", force) ||
      !CheckFinite(this, "AddForceAtPosition", position) || EnsureBody() == nullptr)
    return;
  if (mode == ForceMode2D::Impulse)
    slot_.body->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
  else
    slot_.body->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!CheckFinite(this, "AddTorque", torque) || EnsureBody() == nullptr) return;
  if (mode == ForceMode2D::Impulse)
    slot_.body->ApplyAngularImpulse(torque, true);
  else
    slot_.body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const {
  // Before the body exists, the answer is the state it is set to start in.
  if (slot_.body == nullptr) return sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  return slot_.body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = EnsureBody()) body->SetAwake(true);
}

// Box2D clears the velocities and pending forces of a body put to sleep, so waking it doesn't
// resume its motion.
void Rigidbody2D::Sleep() {
  if (b2Body* body = EnsureBody()) body->SetAwake(false);
}

int Rigidbody2D::GetContacts(std::vector<Ref<Collider2D>>& colliders) const {
  // Old entries are discarded even when there is no world, so the count returned matches the list.
  colliders.clear();
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D())
    world->TouchingColliders(this, colliders);
  return static_cast<int>(colliders.size());
}

int Rigidbody2D::GetContacts(std::vector<ContactPoint2D>& contacts) const {
  contacts.clear();
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D())
    world->ContactPoints(this, contacts);
  return static_cast<int>(contacts.size());
}

bool Rigidbody2D::IsTouching(const Ref<Collider2D>& collider) const {
  std::vector<Ref<Collider2D>> touching;
  GetContacts(touching);
  // A null collider is never reported as touching.
  return collider && std::find(touching.begin(), touching.end(), collider) != touching.end();
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  std::vector<Ref<Collider2D>> touching;
  GetContacts(touching);
  return std::any_of(touching.begin(), touching.end(), [&](const Ref<Collider2D>& c) {
    // Each layer is one bit: layer 3 is 8, so a mask of 12 matches it and a mask of 4 doesn't.
    return c && (layerMask & (1 << c->GameObject()->Layer())) != 0;
  });
}

std::vector<Ref<Collider2D>> Rigidbody2D::GetAttachedColliders() const {
  std::vector<Ref<Collider2D>> result;
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D()) {
    // Syncs first so that colliders changed since the last step are accounted for, unlike in the
    // contact queries.
    world->Sync(false);
    world->AttachedColliders(this, result);
  }
  return result;
}

}  // namespace Platform
