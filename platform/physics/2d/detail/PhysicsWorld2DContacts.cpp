/*
 * Reduces Box2D's contacts, which are per fixture, to one Pair for two colliders, and turns the
 * pair's start and end into queued events. The Box2D callbacks and the kinematic pass share
 * pairs_, so a pair ends only when neither holds it, or when EndPairsOf removes it outright.
 * Events are filled in when queued and delivered later by Flush, after the pair itself may be
 * gone. The contact queries read the same map, without going through the queue.
 */
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/detail/Box2DMath.h"
#include "platform/physics/detail/MessageDispatch.h"

namespace Platform::detail {

namespace {

// The manifold's points, normals turned by `sign` (so that they point from the pair's a to b).
void AppendManifold(const b2Contact& contact, float sign, std::vector<ContactPoint2D>& out) {
  // The relative velocity and the colliders stay empty here because they depend on which side is
  // looking; Deliver and ContactPoints fill in the colliders for their side.
  b2WorldManifold wm;
  contact.GetWorldManifold(&wm);
  const b2Manifold* m = contact.GetManifold();
  for (int i = 0; i < m->pointCount; ++i)
    out.emplace_back(FromB2(wm.points[i]), FromB2(sign * wm.normal), wm.separations[i],
                     m->points[i].normalImpulse, m->points[i].tangentImpulse, Vector2{}, nullptr,
                     nullptr);
}

}  // namespace

// ---- contacts and messages ------------------------------------------------------------------

PhysicsWorld2D::Pair& PhysicsWorld2D::PairFor(Collider2D* a, Collider2D* b) {
  // The lower instance id becomes a, in line with the key, so the direction of the stored normals
  // does not depend on the order of the arguments. A pair not yet in the map is created with no
  // contact.
  if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
  Pair& pair = pairs_[KeyOf(a, b)];
  pair.a = a;
  pair.b = b;
  return pair;
}

void PhysicsWorld2D::OnBeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr) return;
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Pair& pair = PairFor(a, b);
  // A pair the kinematic pass held goes on as a contact of Box2D's (a body became dynamic).
  if (pair.touching++ > 0 || pair.overlapping) return;
  // A contact that returns after a rebuild or type change goes on without a message. If its
  // trigger state changed, the Exit must be queued before pair.trigger is updated, as Queue picks
  // the kind of message from it.
  if (pair.limbo) {
    pair.limbo = false;
    if (pair.trigger == trigger) return;
    Queue(ContactPhase::Exit, pair, nullptr);  // it became a trigger contact, or stopped being one
  }
  pair.trigger = trigger;
  pair.enteredStep = stepIndex_;
  // This Enter carries the points of this one fixture contact only, even if more fixtures touch
  // later in the step.
  Queue(ContactPhase::Enter, pair, contact);
}

void PhysicsWorld2D::OnEndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr) return;
  auto it = pairs_.find(KeyOf(a, b));
  // EndPairsOf may already have erased the pair while Box2D still had contacts for it. Such late
  // ends are ignored, and the count cannot go below zero.
  if (it == pairs_.end() || it->second.touching == 0) return;
  if (--it->second.touching > 0 || it->second.overlapping) return;
  if (suppressExits_ > 0) {
    // The pair stays in the map with a count of 0, waiting for OnBeginContact or the kinematic
    // pass to take it up again.
    it->second.limbo = true;
    return;
  }
  // Queued before the erase, because the event is built from the pair.
  Queue(ContactPhase::Exit, it->second, nullptr);
  pairs_.erase(it);
}

// Each pair gets a single Exit however many fixture contacts it had, and leaves the map at once.
void PhysicsWorld2D::EndPairsOf(const Collider2D* collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      Queue(ContactPhase::Exit, it->second, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld2D::Queue(ContactPhase phase, const Pair& pair, const b2Contact* contact) {
  // Takes a snapshot: carriers and velocities are those of this moment, not of the delivery. Exits
  // and trigger events carry neither velocities nor points.
  Event event;
  event.phase = phase;
  event.trigger = pair.trigger;
  event.a = Ref<Collider2D>(pair.a);
  event.b = Ref<Collider2D>(pair.b);
  if (pair.a->slot_.attached != nullptr) event.carrierA = pair.a->slot_.attached->GameObject();
  if (pair.b->slot_.attached != nullptr) event.carrierB = pair.b->slot_.attached->GameObject();
  if (phase != ContactPhase::Exit && !pair.trigger) {
    if (pair.a->slot_.body != nullptr)
      event.velocityA = FromB2(pair.a->slot_.body->GetLinearVelocity());
    if (pair.b->slot_.body != nullptr)
      event.velocityB = FromB2(pair.b->slot_.body->GetLinearVelocity());
    if (contact != nullptr) {
      // Box2D's normal points from fixture A to fixture B. For colliders with ids 5 and 9, a is 5;
      // if fixture A belongs to 9, the normal points from 9 to 5 and the sign of -1 turns it
      // round.
      float sign = ColliderOf(contact->GetFixtureA()) == pair.a ? 1.0f : -1.0f;
      AppendManifold(*contact, sign, event.contacts);
    } else {
      // Without a contact at hand, as for an Enter from the kinematic pass, the points are
      // gathered from the pair.
      CollectContacts(pair, event);
    }
  }
  queue_.push_back(std::move(event));
}

void PhysicsWorld2D::CollectContacts(const Pair& pair, Event& event) const {
  // The kinematic pass's points come first, then those of Box2D's contacts. A contact is listed on
  // both of its bodies, so going through a's list is enough.
  event.contacts.insert(event.contacts.end(), pair.points.begin(), pair.points.end());
  const b2Body* body = pair.a->slot_.body;
  if (body == nullptr) return;
  for (const b2ContactEdge* e = body->GetContactList(); e != nullptr; e = e->next) {
    const b2Contact* k = e->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, so being in the list does not
    // mean touching.
    if (!k->IsTouching()) continue;
    const Collider2D* ca = ColliderOf(k->GetFixtureA());
    const Collider2D* cb = ColliderOf(k->GetFixtureB());
    float sign;
    // A body can carry several colliders, so both ends have to match the pair.
    if (ca == pair.a && cb == pair.b)
      sign = 1;
    else if (ca == pair.b && cb == pair.a)
      sign = -1;
    else
      continue;
    AppendManifold(*k, sign, event.contacts);
  }
}

void PhysicsWorld2D::Flush() {
  // Box2D is locked while it steps, and message handlers may want to change the world; the events
  // stay queued until a later Flush.
  if (stepping_) return;
  DrainEvents(queue_, dispatching_, [this](const Event& event) { Deliver(event); });
}

void PhysicsWorld2D::Deliver(const Event& event) {
  static constexpr ContactMessages<IPhysicsMessages2D, Collider2D, Collision2D> kMessages{
      {&IPhysicsMessages2D::OnTriggerEnter2D, &IPhysicsMessages2D::OnTriggerStay2D,
       &IPhysicsMessages2D::OnTriggerExit2D},
      {&IPhysicsMessages2D::OnCollisionEnter2D, &IPhysicsMessages2D::OnCollisionStay2D,
       &IPhysicsMessages2D::OnCollisionExit2D}};
  DeliverContact(event, kMessages, [&event](const ContactSide<Collider2D, Vector2>& side) {
    // Seen from the receiving side: self at (3, 0) and other at (1, 0) give (-2, 0). The stored
    // normals run from a to b and are turned by the side's sign.
    const Vector2 relative = side.otherVelocity - side.selfVelocity;
    std::vector<ContactPoint2D> contacts;
    contacts.reserve(event.contacts.size());
    for (const ContactPoint2D& c : event.contacts)
      contacts.emplace_back(c.Point(), c.Normal() * side.sign, c.Separation(), c.NormalImpulse(),
                            c.TangentImpulse(), relative, side.other, side.self);
    return Collision2D(side.other, side.self, std::move(contacts), relative);
  });
}

// ---- contact queries ------------------------------------------------------------------------

bool PhysicsWorld2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (a == nullptr || b == nullptr) return false;
  auto it = pairs_.find(KeyOf(a, b));
  // A pair in limbo counts as touching, so a rebuild between steps does not show up as a gap.
  return it != pairs_.end() && (it->second.InContact() || it->second.limbo);
}

void PhysicsWorld2D::TouchingColliders(const Collider2D* collider,
                                       std::vector<Ref<Collider2D>>& out) const {
  for (const auto& [key, pair] : pairs_) {
    if (!pair.InContact() && !pair.limbo) continue;
    const Collider2D* other = pair.a == collider ? pair.b : pair.b == collider ? pair.a : nullptr;
    if (other == nullptr) continue;
    Ref<Collider2D> ref(const_cast<Collider2D*>(other));
    // The search keeps entries unique across calls too: when two colliders of a body rest on one
    // floor, the overload for bodies passes the same `out` twice and the floor is added once.
    if (std::find(out.begin(), out.end(), ref) == out.end()) out.push_back(ref);
  }
}

void PhysicsWorld2D::TouchingColliders(const Rigidbody2D* body,
                                       std::vector<Ref<Collider2D>>& out) const {
  for (const Collider2D* c : colliders_)
    if (c->slot_.attached == body) TouchingColliders(c, out);
}

void PhysicsWorld2D::ContactPoints(const Collider2D* collider,
                                   std::vector<ContactPoint2D>& out) const {
  for (const auto& [key, pair] : pairs_) {
    // Pairs in limbo are left out here, unlike in TouchingColliders, because their contacts are
    // gone and there are no points to give.
    if (!pair.InContact() || pair.trigger) continue;
    if (pair.a != collider && pair.b != collider) continue;
    Event event;
    CollectContacts(pair, event);
    bool selfIsA = pair.a == collider;
    Ref<Collider2D> self(const_cast<Collider2D*>(collider));
    Ref<Collider2D> other(selfIsA ? pair.b : pair.a);
    // The normals end up pointing from the other collider to this one: a pair's normal runs from a
    // to b, so it is reversed when this collider is a.
    for (const ContactPoint2D& c : event.contacts)
      out.emplace_back(c.Point(), selfIsA ? -c.Normal() : c.Normal(), c.Separation(),
                       c.NormalImpulse(), c.TangentImpulse(), Vector2{}, other, self);
  }
}

void PhysicsWorld2D::ContactPoints(const Rigidbody2D* body,
                                   std::vector<ContactPoint2D>& out) const {
  for (const Collider2D* c : colliders_)
    if (c->slot_.attached == body) ContactPoints(c, out);
}

void PhysicsWorld2D::AttachedColliders(const Rigidbody2D* body,
                                       std::vector<Ref<Collider2D>>& out) const {
  // Goes by the current attachments: a collider whose body was destroyed is not listed until it is
  // attached again.
  for (Collider2D* c : colliders_)
    if (c->slot_.attached == body) out.emplace_back(c);
}

}  // namespace Platform::detail
