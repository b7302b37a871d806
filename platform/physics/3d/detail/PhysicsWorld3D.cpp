/*
 * Moves the bodies, pushes touching colliders apart, tells game code about contacts, and answers
 * ray and sphere queries. Step integrates the bodies, refreshes the collider shapes, tests and
 * resolves pairs, and compares the touches found with those of the step before to queue Enter,
 * Stay and Exit events. Messages go out after that work, so handlers do not run in the middle of
 * it. The queries refresh the shapes themselves and need no prior step. The lists hold plain
 * pointers, so components must be removed before they are destroyed.
 */
#include "platform/physics/3d/detail/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/IPhysicsMessages.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/MessageDispatch.h"

namespace Platform::detail {

namespace {

// Shapes this close count as touching; overlaps below the slop are left alone so that resting
// contacts persist from step to step.
constexpr float kContactOffset = 0.01f;
constexpr float kSlop = 0.005f;
// The share of the overlap beyond the slop that one step removes: at depth 0.105 the shapes move
// apart by 0.08.
constexpr float kCorrection = 0.8f;
// Closing speeds up to this do not bounce, which lets bodies come to rest.
constexpr float kBounceThreshold = 2.0f;

Vector3 Frozen(Vector3 v, RigidbodyConstraints c, bool rotation) {
  // Position flags sit in bits 1 to 3 and rotation flags in bits 4 to 6, in x, y, z order. A value
  // of 80 shifted by 4 is 5, which freezes rotation about x and z.
  int shift = rotation ? 4 : 1;
  int flags = static_cast<int>(c) >> shift;
  if (flags & 1) v.x = 0;
  if (flags & 2) v.y = 0;
  if (flags & 4) v.z = 0;
  return v;
}

float Average(float a, float b) { return (a + b) * 0.5f; }

// Serialized values reach the fields unchecked: invalid ones count as the defaults.
float Valid(float value, float fallback, float min = 0) {
  return std::isfinite(value) && value >= min ? value : fallback;
}

}  // namespace

void PhysicsWorld3D::AddCollider(Collider* collider) {
  if (collider->slot_.registered) return;
  collider->slot_ = {};
  collider->slot_.registered = true;
  colliders_.push_back(collider);
}

void PhysicsWorld3D::RemoveCollider(Collider* collider) {
  if (!collider->slot_.registered) return;
  // Exit events must be queued before the slot is cleared, because Queue reads the attached body
  // from it.
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      Queue(ContactPhase::Exit, it->second, false);
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  collider->slot_ = {};
  // During a step this does nothing, and the events go out when the step ends.
  Flush();
}

void PhysicsWorld3D::AddBody(Rigidbody* body) {
  if (body->slot_.registered) return;
  body->slot_ = {};
  body->slot_.registered = true;
  bodies_.push_back(body);
}

void PhysicsWorld3D::RemoveBody(Rigidbody* body) {
  if (!body->slot_.registered) return;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
  // Cleared at once, since the pointers would otherwise stay behind until the next UpdateShapes.
  for (Collider* c : colliders_)
    if (c->slot_.attached == body) c->slot_.attached = nullptr;
  body->slot_ = {};
}

Rigidbody* PhysicsWorld3D::CarrierOf(const Collider* collider) const {
  // Starts at the collider's own object and walks up, so the nearest registered body carries it;
  // without one the collider is static.
  for (Ref<Transform> t = collider->Transform(); t; t = t->Parent()) {
    for (auto& rb : t->GetComponents<Rigidbody>())
      if (rb->slot_.registered) return rb.Get();
  }
  return nullptr;
}

void PhysicsWorld3D::UpdateShapes() {
  // Rebuilt in full on each call, so changes to transforms and parents since the last step are
  // picked up.
  for (Collider* c : colliders_) {
    c->slot_.attached = CarrierOf(c);
    c->slot_.shape = c->WorldShape();
  }
}

bool PhysicsWorld3D::Accepts(const Collider* c, int layerMask, bool hitTriggers) const {
  if (c->isTrigger_ && !hitTriggers) return false;
  // Bit n of the mask stands for layer n: layer 3 needs bit value 8.
  return (layerMask & (1 << c->GameObject()->Layer())) != 0;
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld3D::Integrate(Rigidbody* rb, float dt) {
  BodySlot3D& slot = rb->slot_;
  Ref<Transform> t = rb->Transform();
  Vector3 start = t->Position();
  if (rb->isKinematic_) {
    if (slot.moveRotation) t->SetRotation(*slot.moveRotation);
    if (slot.movePosition) t->SetPosition(*slot.movePosition);
    // A kinematic body gets its speed from the distance moved, so that Resolve can let it push
    // others: 0.5 units in 0.02 s is 25 units per second.
    slot.pointVelocity = (t->Position() - start) / dt;
    if (!IsFinite(slot.pointVelocity)) slot.pointVelocity = Vector3::Zero();
  } else {
    Vector3 v = rb->velocity_;
    // Velocity is updated before position, so this step's movement already includes this step's
    // forces.
    if (rb->useGravity_) v += gravity * dt;
    v += slot.acceleration * dt;
    // This factor stays between 0 and 1 however large the drag is. Drag 100 at dt 0.02 gives 1/3,
    // where 1 - drag * dt would give -1 and reverse the motion.
    v *= 1.0f / (1.0f + Valid(rb->drag_, 0.0f) * dt);
    Vector3 w = rb->angularVelocity_ * (1.0f / (1.0f + Valid(rb->angularDrag_, 0.05f) * dt));
    v = Frozen(v, rb->constraints_, false);
    w = Frozen(w, rb->constraints_, true);
    // Both are stored or neither: an overflow in one leaves the previous pair in place.
    if (IsFinite(v) && IsFinite(w)) {
      rb->velocity_ = v;
      rb->angularVelocity_ = w;
    }
    // A requested position replaces the movement from velocity for this step, but the velocity
    // itself is kept.
    if (slot.movePosition) {
      t->SetPosition(*slot.movePosition);
    } else if (rb->velocity_ != Vector3::Zero()) {
      t->SetPosition(start + rb->velocity_ * dt);
    }
    if (slot.moveRotation) {
      t->SetRotation(*slot.moveRotation);
    } else if (float speed = rb->angularVelocity_.Magnitude(); speed > 1e-6f) {
      // Angular velocity is in radians per second, hence the conversion to degrees. Multiplying
      // the turn from the left rotates about a world axis.
      Quaternion turn =
          Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, rb->angularVelocity_ / speed);
      t->SetRotation(turn * t->Rotation());
    }
    slot.pointVelocity = rb->velocity_;
  }
  // Accelerations and move requests last for one step and must be made again for the next.
  slot.acceleration = Vector3::Zero();
  slot.movePosition.reset();
  slot.moveRotation.reset();
}

void PhysicsWorld3D::Resolve(Touch& touch, Rigidbody* bodyA, Rigidbody* bodyB) {
  auto inverseMass = [](const Rigidbody* rb) {
    // An inverse mass of zero stands for something contacts cannot move: a static collider or a
    // kinematic body.
    return rb != nullptr && !rb->isKinematic_ ? 1.0f / Valid(rb->mass_, 1.0f, 1e-7f) : 0.0f;
  };
  float invA = inverseMass(bodyA), invB = inverseMass(bodyB);
  float total = invA + invB;
  if (total <= 0) return;
  const Vector3 n = touch.normal;

  if (touch.depth > kSlop) {
    // The push is shared by inverse mass. With masses 1 and 3 at depth 0.105, total is 4/3 and
    // push is 0.06, so A moves 0.06 and B 0.02. The stored shapes are not refreshed, so later
    // pairs of this step still test the old places.
    float push = (touch.depth - kSlop) * kCorrection / total;
    if (invA > 0) {
      Ref<Transform> t = bodyA->Transform();
      t->SetPosition(t->Position() - Frozen(n * (push * invA), bodyA->constraints_, false));
    }
    if (invB > 0) {
      Ref<Transform> t = bodyB->Transform();
      t->SetPosition(t->Position() + Frozen(n * (push * invB), bodyB->constraints_, false));
    }
  }

  // Immovable bodies contribute the speed they actually moved at, so a moving platform can carry
  // or strike others.
  Vector3 va = bodyA != nullptr ? (invA > 0 ? bodyA->velocity_ : bodyA->slot_.pointVelocity)
                                : Vector3::Zero();
  Vector3 vb = bodyB != nullptr ? (invB > 0 ? bodyB->velocity_ : bodyB->slot_.pointVelocity)
                                : Vector3::Zero();
  float approach = Vector3::Dot(vb - va, n);
  // The shapes are already separating, and an impulse here would pull them back together.
  if (approach >= 0) return;

  const Collider* ca = touch.a;
  const Collider* cb = touch.b;
  auto bounce = [](const Collider* c) {
    return c->sharedMaterial_ ? std::min(Valid(c->sharedMaterial_->Bounciness(), 0.0f), 1.0f)
                              : 0.0f;
  };
  auto friction = [](const Collider* c) {
    return c->sharedMaterial_ ? Valid(c->sharedMaterial_->DynamicFriction(), 0.6f) : 0.6f;
  };
  // Closing at 5 with bounciness 0.5 against a collider without material gives e = 0.25, so they
  // part at 1.25.
  float e = -approach > kBounceThreshold ? Average(bounce(ca), bounce(cb)) : 0.0f;
  float j = -(1.0f + e) * approach / total;
  va -= n * (j * invA);
  vb += n * (j * invB);

  Vector3 relative = vb - va;
  Vector3 tangent = relative - n * Vector3::Dot(relative, n);
  float slide = tangent.Magnitude();
  if (slide > 1e-6f) {
    // slide / total is the impulse that would stop the sliding completely. Taking the smaller
    // value means friction can slow or stop the slide but not reverse it.
    float jt = std::min(slide / total, Average(friction(ca), friction(cb)) * j);
    Vector3 dir = tangent / slide;
    va += dir * (jt * invA);
    vb -= dir * (jt * invB);
  }
  // Frozen axes are cleared again because the impulse may have put speed on them. Contacts change
  // linear velocity alone; no spin is added.
  if (invA > 0) bodyA->velocity_ = Frozen(va, bodyA->constraints_, false);
  if (invB > 0) bodyB->velocity_ = Frozen(vb, bodyB->constraints_, false);
}

void PhysicsWorld3D::Step(float dt) {
  stepping_ = true;
  // Clears the flag even if an exception leaves the step, since Flush would otherwise hold back
  // messages for good.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};

  for (Rigidbody* rb : bodies_) Integrate(rb, dt);
  UpdateShapes();

  // Every pair is tested: each collider's box is taken once, as is, and grown by the contact
  // offset.
  std::vector<Bounds> boxes, grown;
  boxes.reserve(colliders_.size());
  grown.reserve(colliders_.size());
  for (const Collider* c : colliders_) {
    boxes.push_back(BoundsOf(c->slot_.shape));
    grown.push_back(boxes.back());
    // Growing one box of a pair is enough to let through gaps up to the contact offset; Collide
    // makes the exact decision.
    grown.back().Expand(kContactOffset * 2);
  }
  std::map<PairKey, Touch> found;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    for (std::size_t k = i + 1; k < colliders_.size(); ++k) {
      std::size_t ia = i, ib = k;
      // Ordering by instance id gives a pair the same key and normal direction in every step,
      // whatever the list order; the comparison with touching_ depends on it.
      if (colliders_[ib]->GetInstanceID() < colliders_[ia]->GetInstanceID()) std::swap(ia, ib);
      Collider* a = colliders_[ia];
      Collider* b = colliders_[ib];
      Rigidbody* ra = a->slot_.attached;
      Rigidbody* rb = b->slot_.attached;
      if (ra == rb) continue;  // both static, or one body
      bool trigger = a->isTrigger_ || b->isTrigger_;
      bool dynamic = (ra != nullptr && !ra->isKinematic_) || (rb != nullptr && !rb->isKinematic_);
      // Two kinematic or static sides cannot move each other, but a trigger still reports them.
      if (!trigger && !dynamic) continue;
      if (!grown[ia].Intersects(boxes[ib])) continue;
      auto contact = Collide(a->slot_.shape, b->slot_.shape, trigger ? 0.0f : kContactOffset);
      if (!contact || !IsFinite(contact->normal) || !std::isfinite(contact->depth)) continue;
      Touch touch;
      touch.a = a;
      touch.b = b;
      touch.trigger = trigger;
      touch.normal = contact->normal;
      touch.depth = contact->depth;
      touch.point = contact->point;
      // pointVelocity was set during integration, so messages carry the speed from before the
      // contact was resolved.
      touch.velocityA = ra != nullptr ? ra->slot_.pointVelocity : Vector3::Zero();
      touch.velocityB = rb != nullptr ? rb->slot_.pointVelocity : Vector3::Zero();
      // Pairs are resolved one after another, so a later pair sees the velocities left by earlier
      // ones.
      if (!trigger) Resolve(touch, ra, rb);
      found[PairKey{a->GetInstanceID(), b->GetInstanceID()}] = touch;
    }
  }

  // Both comparisons need the old touching_, so it is replaced after them. It must hold the new
  // set before Flush, because a handler that removes a collider searches it for exits to report.
  for (auto& [key, touch] : touching_)
    if (found.count(key) == 0) Queue(ContactPhase::Exit, touch, false);
  for (auto& [key, touch] : found)
    Queue(touching_.count(key) ? ContactPhase::Stay : ContactPhase::Enter, touch, true);
  touching_ = std::move(found);
  // Cleared here as well as by reset, because Flush returns at once while it is set.
  stepping_ = false;
  Flush();
}

// ---- messages -------------------------------------------------------------------------------

void PhysicsWorld3D::Queue(ContactPhase phase, const Touch& touch, bool withContact) {
  // Copies what delivery needs, including the carriers, so the event does not depend on slots that
  // may be cleared before it is sent.
  Event event;
  event.phase = phase;
  event.trigger = touch.trigger;
  event.a = Ref<Collider>(touch.a);
  event.b = Ref<Collider>(touch.b);
  if (touch.a->slot_.attached != nullptr) event.carrierA = touch.a->slot_.attached->GameObject();
  if (touch.b->slot_.attached != nullptr) event.carrierB = touch.b->slot_.attached->GameObject();
  if (withContact && !touch.trigger)
    event.contacts.emplace_back(touch.point, touch.normal, -touch.depth, nullptr, nullptr);
  event.velocityA = touch.velocityA;
  event.velocityB = touch.velocityB;
  queue_.push_back(std::move(event));
}

void PhysicsWorld3D::Flush() {
  if (stepping_) return;
  DrainEvents(queue_, dispatching_, [this](const Event& event) { Deliver(event); });
}

void PhysicsWorld3D::Deliver(const Event& event) {
  static constexpr ContactMessages<IPhysicsMessages, Collider, Collision> kMessages{
      {&IPhysicsMessages::OnTriggerEnter, &IPhysicsMessages::OnTriggerStay,
       &IPhysicsMessages::OnTriggerExit},
      {&IPhysicsMessages::OnCollisionEnter, &IPhysicsMessages::OnCollisionStay,
       &IPhysicsMessages::OnCollisionExit}};
  DeliverContact(event, kMessages, [&event](const ContactSide<Collider, Vector3>& side) {
    // Described from the receiving side: the sign orients the normal, and the velocity is the
    // other's relative to its own.
    std::vector<ContactPoint> contacts;
    for (const ContactPoint& c : event.contacts)
      contacts.emplace_back(c.Point(), c.Normal() * side.sign, c.Separation(), side.self,
                            side.other);
    return Collision(side.other, std::move(contacts), side.otherVelocity - side.selfVelocity);
  });
}

// ---- queries --------------------------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                   bool hitTriggers) {
  std::vector<RaycastHit> hits;
  // An infinite maxDistance is allowed, but NaN would compare false in Raycast and let hits at any
  // distance through.
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || std::isnan(maxDistance) ||
      ray.direction == Vector3::Zero())
    return hits;
  UpdateShapes();
  Vector3 direction = ray.direction.Normalized();
  for (Collider* c : colliders_) {
    if (!Accepts(c, layerMask, hitTriggers)) continue;
    auto hit = Raycast(c->slot_.shape, ray.origin, direction, maxDistance, queriesHitBackfaces);
    if (!hit) continue;
    RaycastHit& h = hits.emplace_back();
    h.SetCollider(Ref<Collider>(c));
    h.SetDistance(hit->distance);
    h.SetPoint(ray.origin + direction * hit->distance);
    h.SetNormal(hit->normal);
  }
  // Nearest first; equal distances fall back to the instance id, so the order does not depend on
  // when colliders were added.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.Distance() != y.Distance()) return x.Distance() < y.Distance();
    return x.Collider()->GetInstanceID() < y.Collider()->GetInstanceID();
  });
  return hits;
}

std::vector<Ref<Collider>> PhysicsWorld3D::OverlapSphere(const Vector3& center, float radius,
                                                         int layerMask, bool hitTriggers) {
  std::vector<Ref<Collider>> result;
  // A radius of zero is accepted and tests a single point.
  if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) return result;
  UpdateShapes();
  Shape3D sphere;
  sphere.kind = Shape3D::Kind::Capsule;
  sphere.a = sphere.b = center;
  sphere.radius = radius;
  for (Collider* c : colliders_) {
    if (!Accepts(c, layerMask, hitTriggers)) continue;
    // With no tolerance, shapes that are merely close are left out.
    auto contact = Collide(sphere, c->slot_.shape, 0.0f);
    if (contact && contact->depth >= 0) result.emplace_back(c);
  }
  std::stable_sort(result.begin(), result.end(), [](const auto& x, const auto& y) {
    return x->GetInstanceID() < y->GetInstanceID();
  });
  return result;
}

}  // namespace Platform::detail
