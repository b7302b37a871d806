/*
 * Gives each registered rigid body component its Box2D body and carries the component's fields
 * into it. Registration only lists the component; until CreateBody fills the slot, the Apply
 * methods return early, and creation reads the fields they would have applied. Mass is settled
 * separately: creation, a type change and a change of rotation lock raise massDirty, which
 * ApplyMass clears. Taking a body away also detaches its colliders and ends their pairs, so exits
 * are queued here and sent by Flush.
 */
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/detail/Box2DMath.h"
#include "platform/physics/2d/detail/Shapes2D.h"

namespace Platform::detail {

namespace {

// Any value other than Kinematic and Static, even one out of range, gives a dynamic body.
b2BodyType ToB2BodyType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

void PhysicsWorld2D::AddBody(Rigidbody2D* body) {
  if (body->slot_.registered) return;
  body->slot_ = {};
  body->slot_.registered = true;
  bodies_.push_back(body);
  attachmentsDirty_ = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* body) {
  if (!body->slot_.registered) return;
  // Capture the state a re-enabled body starts from.
  if (b2Body* b = body->slot_.body) {
    // Read before DestroyBody clears the slot. Box2D turns in radians per second and the field
    // holds degrees, so a spin of pi is kept as 180; CreateBody converts it back.
    body->velocity_ = FromB2(b->GetLinearVelocity());
    body->angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
  }
  DestroyBody(body);
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
  body->slot_ = {};
  attachmentsDirty_ = true;
  Flush();
}

// ---- bodies ---------------------------------------------------------------------------------

// Serialized values reach the fields without the setters' checks (documents, clones): anything
// Box2D cannot take falls back to the default, with an error.
void PhysicsWorld2D::SanitizeBody(Rigidbody2D* rb) {
  // A finite value below the minimum is raised to it, and only a non-finite one takes the
  // fallback: a mass of -5 becomes 0.0001, a NaN mass becomes 1. With -b2_maxFloat as the minimum,
  // every finite value passes. The component's own field is rewritten, so the same bad value is
  // not reported again.
  bool fixed = false;
  auto fix = [&](float& value, float fallback, float min) {
    if (std::isfinite(value) && value >= min) return;
    value = std::isfinite(value) ? min : fallback;
    fixed = true;
  };
  fix(rb->mass_, 1.0f, 0.0001f);
  fix(rb->drag_, 0.0f, 0.0f);
  fix(rb->angularDrag_, 0.05f, 0.0f);
  fix(rb->gravityScale_, 1.0f, -b2_maxFloat);
  fix(rb->angularVelocity_, 0.0f, -b2_maxFloat);
  fix(rb->velocity_.x, 0.0f, -b2_maxFloat);
  fix(rb->velocity_.y, 0.0f, -b2_maxFloat);
  if (fixed)
    Debug::LogError("Rigidbody2D on '" + rb->Name() + "' had invalid settings; defaults are used.",
                    rb);
}

// Expects an empty slot, since slot.body is overwritten. Fixtures are not made here; raising
// attachmentsDirty_ asks for the colliders' carriers to be looked at again.
void PhysicsWorld2D::CreateBody(Rigidbody2D* rb) {
  extentValid_ = false;
  SanitizeBody(rb);
  Ref<Transform> t = rb->Transform();
  Pose2D pose = PoseOf(*t);
  b2BodyDef def;
  def.type = ToB2BodyType(rb->bodyType_);
  def.position = {pose.x, pose.y};
  def.angle = pose.angle;
  def.linearVelocity = ToB2(rb->velocity_);
  // Fixed rotation in Box2D only stops torque from acting; a starting spin would still turn the
  // body, so it is dropped.
  def.angularVelocity = rb->FreezeRotation() ? 0.0f : rb->angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = rb->drag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->FreezeRotation();
  def.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = rb->sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.enabled = rb->simulated_;
  // The way back from a Box2D body to its component, used by the kinematic pass.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(rb);
  if (!pose.valid) {
    Debug::LogError("Rigidbody2D on '" + rb->Name() + "' has an invalid transform.", rb);
    def.position = {0, 0};
    def.angle = 0;
  }
  BodySlot2D& slot = rb->slot_;
  slot.body = world_->CreateBody(&def);
  // The matrix is the transform's own, while the synced values are what Box2D was given: 0, 0, 0
  // when the pose was invalid.
  slot.matrix = t->LocalToWorldMatrix();
  slot.syncedX = def.position.x;
  slot.syncedY = def.position.y;
  slot.syncedAngle = def.angle;
  slot.massDirty = true;
  attachmentsDirty_ = true;
}

void PhysicsWorld2D::DestroyBody(Rigidbody2D* rb) {
  extentValid_ = false;
  b2Body* body = rb->slot_.body;
  if (body == nullptr) return;
  // Box2D drops the fixtures with the body (ending their contacts): the colliders it carried are
  // rebuilt on another body at the next sync.
  std::vector<Collider2D*> carried;
  // The fixture pointers go first because Box2D frees the fixtures along with the body. The slots
  // keep `attached` until the pairs have ended, since Queue reads it to name the carrier in the
  // Exit events.
  for (Collider2D* c : colliders_) {
    if (c->slot_.body != body) continue;
    c->slot_.fixtures.clear();
    c->slot_.dirty = true;
    carried.push_back(c);
  }
  rb->slot_.body = nullptr;
  world_->DestroyBody(body);
  for (Collider2D* c : carried) {
    // This also ends the pairs held by the kinematic pass, for which Box2D has no contact to end.
    EndPairsOf(c);  // those a rebuild had left waiting
    c->slot_.body = nullptr;
    c->slot_.attached = nullptr;
  }
}

void PhysicsWorld2D::ApplyBodySettings(Rigidbody2D* rb) {
  b2Body* b = rb->slot_.body;
  if (b == nullptr) return;
  SanitizeBody(rb);
  b->SetLinearDamping(rb->drag_);
  b->SetAngularDamping(rb->angularDrag_);
  b->SetGravityScale(rb->gravityScale_);
  // SetFixedRotation recomputes the mass from the fixtures' densities, which would lose a mass set
  // on the component; ApplyMass has to run again.
  if (b->IsFixedRotation() != rb->FreezeRotation()) {
    b->SetFixedRotation(rb->FreezeRotation());
    rb->slot_.massDirty = true;
  }
  // StartAsleep matters only at creation; here it just leaves sleeping allowed.
  b->SetSleepingAllowed(rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep);
}

void PhysicsWorld2D::ApplyBodyType(Rigidbody2D* rb) {
  b2Body* b = rb->slot_.body;
  if (b == nullptr || b->GetType() == ToB2BodyType(rb->bodyType_)) return;
  // Box2D drops the body's contacts on a type change; those that still touch come back in the
  // next step, the others end then.
  ++suppressExits_;
  // SetType ends the contacts before it returns, so the counter needs to be raised only around
  // this call. OnEndContact then puts the pairs in limbo instead of queuing exits.
  b->SetType(ToB2BodyType(rb->bodyType_));
  --suppressExits_;
  rb->slot_.massDirty = true;
}

void PhysicsWorld2D::ApplySimulated(Rigidbody2D* rb) {
  extentValid_ = false;
  b2Body* b = rb->slot_.body;
  if (b == nullptr || b->IsEnabled() == rb->simulated_) return;
  b->SetEnabled(rb->simulated_);
  if (!rb->simulated_) {
    // Disabling ends Box2D's own contacts; pairs in limbo or held by the kinematic pass have none
    // and must be ended by hand.
    for (Collider2D* c : colliders_)
      if (c->slot_.body == b) EndPairsOf(c);
  }
  Flush();
}

void PhysicsWorld2D::MarkMassDirty(Rigidbody2D* rb) const { rb->slot_.massDirty = true; }

void PhysicsWorld2D::ApplyMass(Rigidbody2D* rb) {
  b2Body* b = rb->slot_.body;
  rb->slot_.massDirty = false;
  if (b == nullptr) return;
  SanitizeBody(rb);
  // Static and kinematic bodies have no mass in Box2D, and ResetMassData sets them up so.
  if (b->GetType() != b2_dynamicBody) {
    b->ResetMassData();
    return;
  }
  float mass = 0, inertia = 0;
  b2Vec2 center(0, 0);
  // Sums the fixtures, with the centre weighted by mass: 1 at x = 0 and 3 at x = 4 give 12 / 4 =
  // 3. The inertia is about the body's origin, as SetMassData expects.
  for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    b2MassData md;
    f->GetMassData(&md);
    mass += md.mass;
    center += md.mass * md.center;
    inertia += md.I;
  }
  if (mass > 0) center *= 1.0f / mass;
  b2MassData data;
  data.center = center;
  if (rb->useAutoMass_) {
    data.mass = mass > 0 ? mass : 1.0f;
    data.I = inertia;
  } else {
    data.mass = rb->mass_;
    // The inertia is scaled with the mass: fixtures of mass 4 and inertia 8 on a body of mass 2
    // give 4. Without any fixture mass it is 0, and torque does not turn the body.
    data.I = mass > 0 ? inertia * (rb->mass_ / mass) : 0.0f;
  }
  b->SetMassData(&data);
}

}  // namespace Platform::detail
