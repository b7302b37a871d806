/*
 * Keeps a Box2D world in line with the engine's components and carries the simulated poses back to
 * their transforms. Step is the main path: Sync pushes outside changes into Box2D, BeforeStep and
 * ApplyEffectors set velocities and impulses, Box2D advances, AfterStep writes the poses back, and
 * contact events are queued and flushed last. The slot_ on each component holds the shared state,
 * above all the matrix and pose last exchanged, which tell a move made by a script from one made
 * by physics. Box2D calls back through Listener for filtering and contacts.
 */
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/physics/2d/detail/Box2DMath.h"
#include "platform/physics/2d/detail/Shapes2D.h"

namespace Platform::detail {

namespace {

// Exact on purpose: any changed bit counts as a move. 0 and -0 differ, which costs one needless
// sync, while an unchanged NaN matrix compares equal and is not processed again.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0;
}

}  // namespace

// ---- cached handles -------------------------------------------------------------------------

Transform* PhysicsWorld2D::TransformOf(const Collider2D* collider) {
  // The slot is only a cache, so it is filled even through a const pointer; a dead handle is
  // looked up again.
  auto& slot = const_cast<Collider2D*>(collider)->slot_;
  if (Transform* t = slot.transform.Get()) return t;
  slot.transform = collider->Transform();
  return slot.transform.Get();
}

Transform* PhysicsWorld2D::TransformOf(const Rigidbody2D* body) {
  auto& slot = const_cast<Rigidbody2D*>(body)->slot_;
  if (Transform* t = slot.transform.Get()) return t;
  slot.transform = body->Transform();
  return slot.transform.Get();
}

// Caches the object but reads the layer afresh, which lets Sync notice a layer change.
int PhysicsWorld2D::LayerOf(const Collider2D* collider) {
  auto& slot = const_cast<Collider2D*>(collider)->slot_;
  if (!slot.object) slot.object = collider->GameObject();
  return slot.object->Layer();
}

float PhysicsWorld2D::DepthOf(const Collider2D* collider) {
  return TransformOf(collider)->Position().z;
}

// ---- Box2D listeners ------------------------------------------------------------------------

struct PhysicsWorld2D::Listener final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Listener(PhysicsWorld2D& world) : world(world) {}
  void BeginContact(b2Contact* contact) override { world.OnBeginContact(contact); }
  void EndContact(b2Contact* contact) override { world.OnEndContact(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { world.OnPreSolve(contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world.OnShouldCollide(a, b); }
  void SayGoodbye(b2Joint* joint) override { world.OnJointGoodbye(joint); }
  void SayGoodbye(b2Fixture*) override {}
  PhysicsWorld2D& world;
};

PhysicsWorld2D::PhysicsWorld2D()
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  // Box2D stores plain pointers to the listener, so it has to stay alive as long as the world can
  // call it.
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
  // All bits set: every layer collides with every other until told otherwise.
  for (auto& mask : layerMasks_) mask = ~0u;
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Every component left the world in its OnDisable before its engine went; only Box2D is left.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

// ---- layer matrix and ignored pairs ----------------------------------------------------------

void PhysicsWorld2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Both directions are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 in
  // mask 3 and bit 3 in mask 5. Layers must lie in 0 to 31 for the shift.
  auto set = [&](int a, int b) {
    if (ignore)
      layerMasks_[a] &= ~(1u << b);
    else
      layerMasks_[a] |= 1u << b;
  };
  set(layer1, layer2);
  set(layer2, layer1);
  // Box2D filters a pair when its contact is made, not at each step; without Refilter, existing
  // contacts would outlive the change.
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->slot_.fixtures) f->Refilter();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
  return (layerMasks_[layer1] & (1u << layer2)) == 0;
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) {
  const PairKey key = KeyOf(a, b);
  if (ignore)
    ignoredPairs_.insert(key);
  else
    ignoredPairs_.erase(key);
  for (const Collider2D* c : {a, b})
    for (b2Fixture* f : c->slot_.fixtures) f->Refilter();
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
  return ignoredPairs_.count(KeyOf(a, b)) > 0;
}

// Replaces Box2D's own category filter. Two fixtures of one collider never collide, nor does a
// fixture without a collider. Layers come from the slots, as last synced, and testing one
// direction is enough because the matrix is symmetric.
bool PhysicsWorld2D::OnShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (a == nullptr || b == nullptr || a == b) return false;
  int la = a->slot_.layer, lb = b->slot_.layer;
  if ((layerMasks_[la] & (1u << lb)) == 0) return false;
  return ignoredPairs_.empty() || ignoredPairs_.count(KeyOf(a, b)) == 0;
}

// ---- who is who ------------------------------------------------------------------------------

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Ordering the ids makes the key the same whichever collider comes first: 12 and 7 give {7, 12}
// both ways.
PhysicsWorld2D::PairKey PhysicsWorld2D::KeyOf(const Collider2D* a, const Collider2D* b) {
  const int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Walks up from the collider's own transform, so the nearest registered body wins; unregistered
// ones are passed over. Null means that no body carries it.
Rigidbody2D* PhysicsWorld2D::FindCarrier(const Collider2D* collider) const {
  for (Ref<Transform> t = collider->Transform(); t; t = t->Parent()) {
    for (auto& rb : t->GetComponents<Rigidbody2D>()) {
      if (rb->slot_.registered) return rb.Get();
    }
  }
  return nullptr;
}

// ---- sync -----------------------------------------------------------------------------------

void PhysicsWorld2D::Sync(bool full) {
  if (full || attachmentsDirty_) {
    attachmentsDirty_ = false;
    // Only marks the collider; the rebuild waits for the loop below, when the bodies have been
    // created and moved.
    for (Collider2D* c : colliders_)
      if (!c->slot_.dirty && FindCarrier(c) != c->slot_.attached) c->slot_.dirty = true;
  }
  for (Rigidbody2D* rb : bodies_) {
    BodySlot2D& slot = rb->slot_;
    if (slot.body == nullptr) {
      CreateBody(rb);
      continue;
    }
    Transform* t = TransformOf(rb);
    const Matrix4x4& m = t->LocalToWorldMatrix();
    // WriteTransform stores the matrix it produced, so a pose that came from Box2D stops here and
    // only outside moves go on.
    if (SameMatrix(m, slot.matrix)) continue;
    // Stored before the pose is checked: an invalid pose leaves the body where it was and is not
    // tried again until the matrix changes.
    slot.matrix = m;
    Pose2D pose = PoseOf(*t);
    if (!pose.valid) continue;
    slot.body->SetTransform({pose.x, pose.y}, pose.angle);
    extentValid_ = false;
    // A sleeping body would otherwise hang at its new place without falling or reacting.
    if (slot.body->GetType() != b2_staticBody) slot.body->SetAwake(true);
    slot.syncedX = pose.x;
    slot.syncedY = pose.y;
    slot.syncedAngle = pose.angle;
  }
  for (Collider2D* c : colliders_) {
    ColliderSlot2D& slot = c->slot_;
    if (slot.dirty) {
      Rebuild(c);
      continue;
    }
    Transform* t = TransformOf(c);
    const Matrix4x4& m = t->LocalToWorldMatrix();
    if (!SameMatrix(m, slot.matrix)) {
      slot.matrix = m;
      Pose2D pose = PoseOf(*t);
      if (slot.body != nullptr && pose.valid) {
        if (slot.body == slot.ownBody) {
          slot.ownBody->SetTransform({pose.x, pose.y}, pose.angle);
          extentValid_ = false;
        }
        const b2Transform& xf = slot.body->GetTransform();
        // Fixtures are rebuilt only if the collider moved relative to its body. With an unrotated
        // body at x = 5 and the collider at 6, tx is 1; move both by 3 and it is still 1, so the
        // fixtures stay. This relies on the bodies having been synced first.
        if (!RelativeAffine(m, xf.p.x, xf.p.y, xf.q.GetAngle()).NearlyEquals(slot.built))
          Rebuild(c);
      }
    }
    int layer = LayerOf(c);
    if (layer != slot.layer) {
      slot.layer = layer;
      for (b2Fixture* f : slot.fixtures) f->Refilter();
    }
  }
  // Mass follows the rebuilds so that the fixtures are in place, and joints come last because they
  // need their bodies. A joint still without a handle is tried again at every Sync.
  for (Rigidbody2D* rb : bodies_)
    if (rb->slot_.massDirty) ApplyMass(rb);
  for (Joint2D* j : joints_)
    if (j->slot_.dirty || j->slot_.joint == nullptr) BuildJoint(j);
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld2D::BeforeStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    BodySlot2D& slot = rb->slot_;
    b2Body* b = slot.body;
    if (b == nullptr || !b->IsEnabled()) continue;
    if (b->GetType() == b2_dynamicBody) {
      b2Vec2 v = b->GetLinearVelocity();
      if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
      if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
      b->SetLinearVelocity(v);
      // Box2D still turns a fixed-rotation body by a velocity given to it.
      if (rb->FreezeRotation()) b->SetAngularVelocity(0);
    }
    if (!slot.movePosition && !slot.moveRotation) continue;
    slot.moving = true;
    // AfterStep needs these to undo the temporary velocity, gravity and damping set below.
    slot.savedVelocity = FromB2(b->GetLinearVelocity());
    slot.savedAngularVelocity = b->GetAngularVelocity();
    slot.savedGravityScale = b->GetGravityScale();
    slot.savedDrag = b->GetLinearDamping();
    slot.savedAngularDrag = b->GetAngularDamping();
    if (slot.movePosition) {
      b2Vec2 delta = ToB2(*slot.movePosition) - b->GetPosition();
      // The move becomes a velocity, so the body travels and meets contacts rather than jumping:
      // from x = 1 to 1.1 with dt 0.02 gives 5. Gravity and damping are off, as either would make
      // it miss the target.
      b->SetLinearVelocity((1.0f / dt) * delta);
      b->SetGravityScale(0);
      b->SetLinearDamping(0);
    }
    if (slot.moveRotation) {
      float target = *slot.moveRotation * Mathf::Deg2Rad;
      // Takes the shorter way round, also after many full turns: from 350 to 10 degrees the
      // difference of -340 becomes +20.
      float delta = std::remainder(target - b->GetAngle(), 2.0f * b2_pi);
      b->SetAngularVelocity(delta / dt);
      b->SetAngularDamping(0);
    }
    b->SetAwake(true);
  }
}

void PhysicsWorld2D::AfterStep() {
  for (Rigidbody2D* rb : bodies_) {
    BodySlot2D& slot = rb->slot_;
    b2Body* b = slot.body;
    if (b == nullptr) continue;
    if (slot.moving) {
      // A part that was not moved on request keeps what the step gave it; the other returns to its
      // velocity from before the move. With only MoveRotation pending, the linear velocity from
      // the step survives.
      if (!slot.movePosition) slot.savedVelocity = FromB2(b->GetLinearVelocity());
      if (!slot.moveRotation) slot.savedAngularVelocity = b->GetAngularVelocity();
      b->SetLinearVelocity(ToB2(slot.savedVelocity));
      b->SetAngularVelocity(slot.savedAngularVelocity);
      b->SetGravityScale(slot.savedGravityScale);
      b->SetLinearDamping(slot.savedDrag);
      b->SetAngularDamping(slot.savedAngularDrag);
      slot.moving = false;
      slot.movePosition.reset();
      slot.moveRotation.reset();
    }
    if (b->GetType() == b2_dynamicBody) {
      bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
      bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
      if (fx || fy) {
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        // Contacts can still push a frozen axis during the step, so it is put back to the last
        // synced position. This must precede WriteTransform, which overwrites those values.
        if (fx) p.x = slot.syncedX, v.x = 0;
        if (fy) p.y = slot.syncedY, v.y = 0;
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
      }
    }
    WriteTransform(rb);
  }
}

void PhysicsWorld2D::WriteTransform(Rigidbody2D* rb) {
  BodySlot2D& slot = rb->slot_;
  b2Body* b = slot.body;
  b2Vec2 p = b->GetPosition();
  float angle = b->GetAngle();
  // A body that did not move leaves its transform untouched.
  if (p.x == slot.syncedX && p.y == slot.syncedY && angle == slot.syncedAngle) return;
  Ref<Transform> t = rb->Transform();
  Vector3 position = t->Position();
  t->SetPosition({p.x, p.y, position.z});
  if (angle != slot.syncedAngle) {
    float delta = (angle - slot.syncedAngle) * Mathf::Rad2Deg;
    // Turns by the change alone, about the world's forward axis, so a tilt about other axes
    // survives: 0.5 to 0.6 radians adds about 5.73 degrees.
    t->SetRotation(Quaternion::AngleAxis(delta, Vector3::Forward()) * t->Rotation());
  }
  // Read back from the transform instead of computed, since Sync compares bit for bit and would
  // take a rounding difference for an outside move.
  slot.matrix = t->LocalToWorldMatrix();
  slot.syncedX = p.x;
  slot.syncedY = p.y;
  slot.syncedAngle = angle;
}

void PhysicsWorld2D::ApplyEffectors() {
  std::vector<b2Body*> pushed;
  for (Collider2D* c : colliders_) {
    if (!c->usedByEffector_ || c->slot_.fixtures.empty()) continue;
    Ref<SurfaceEffector2D> effector = c->GetComponent<SurfaceEffector2D>();
    if (!effector || !effector->IsActiveAndEnabled()) continue;
    b2Body* own = c->slot_.body;
    pushed.clear();
    // The list belongs to the whole body, which may carry several colliders; contacts that don't
    // involve this one are skipped below.
    for (b2ContactEdge* e = own->GetContactList(); e != nullptr; e = e->next) {
      b2Contact* k = e->contact;
      if (!k->IsTouching() || !k->IsEnabled()) continue;
      b2Fixture* other;
      float sign;
      // Box2D's normal points from fixture A to fixture B, hence the sign.
      if (ColliderOf(k->GetFixtureA()) == c) {
        other = k->GetFixtureB();
        sign = 1;
      } else if (ColliderOf(k->GetFixtureB()) == c) {
        other = k->GetFixtureA();
        sign = -1;
      } else {
        continue;
      }
      b2Body* body = other->GetBody();
      if (other->IsSensor() || body->GetType() != b2_dynamicBody) continue;
      // A body touching at several fixtures gets one push per effector collider, not one per
      // contact.
      if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
      pushed.push_back(body);
      b2WorldManifold wm;
      k->GetWorldManifold(&wm);
      b2Vec2 normal = sign * wm.normal;  // from the surface towards the body
      // The normal turned clockwise: on top of a floor, (0, 1) gives (1, 0), so a positive speed
      // drives to the right.
      b2Vec2 tangent(normal.y, -normal.x);
      b2Vec2 point = k->GetManifold()->pointCount > 0 ? wm.points[0] : body->GetWorldCenter();
      float speed = effector->Speed();
      float variation = effector->SpeedVariation();
      if (variation != 0)
        speed += variation > 0 ? Random::Range(0.0f, variation) : Random::Range(variation, 0.0f);
      b2Vec2 relative = body->GetLinearVelocityFromWorldPoint(point) -
                        own->GetLinearVelocityFromWorldPoint(point);
      float missing = speed - b2Dot(relative, tangent);
      // Closes a share of the speed gap each step. Speed 4, relative 1, mass 2 and scale 0.5 give
      // an impulse of 3, which adds 1.5 when applied to the centre.
      b2Vec2 impulse = (effector->ForceScale() * missing * body->GetMass()) * tangent;
      if (!impulse.IsValid()) continue;
      // At the contact point the impulse can also spin the body; at the centre it only shifts it.
      if (effector->UseContactForce())
        body->ApplyLinearImpulse(impulse, point, true);
      else
        body->ApplyLinearImpulseToCenter(impulse, true);
    }
  }
}

// Runs inside the Box2D step, before the contact is solved. Either collider's effector can switch
// friction or bounce off for the pair.
void PhysicsWorld2D::OnPreSolve(b2Contact* contact) {
  // An override from an effector lasts for the contact's life otherwise.
  contact->ResetFriction();
  contact->ResetRestitution();
  for (const b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
    Collider2D* c = ColliderOf(f);
    if (c == nullptr || !c->usedByEffector_) continue;
    Ref<SurfaceEffector2D> effector = c->GetComponent<SurfaceEffector2D>();
    if (!effector || !effector->IsActiveAndEnabled()) continue;
    if (!effector->UseFriction()) contact->SetFriction(0);
    if (!effector->UseBounce()) contact->SetRestitution(0);
  }
}

void PhysicsWorld2D::Step(float dt) {
  extentValid_ = false;
  Sync(true);
  // Advanced before Box2D runs, so that pairs entered in this step can be told from older ones
  // below.
  ++stepIndex_;
  world_->SetGravity(gravity);
  BeforeStep(dt);
  ApplyEffectors();
  stepping_ = true;
  try {
    world_->Step(dt, velocityIterations, positionIterations);
  } catch (...) {
    // Cleared on failure too, or the world would count as stepping from then on.
    stepping_ = false;
    throw;
  }
  stepping_ = false;
  extentValid_ = false;
  AfterStep();
  UpdateKinematicContacts();
  // Contacts lost to a rebuild that did not come back have ended.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.limbo && !it->second.InContact()) {
      Queue(ContactPhase::Exit, it->second, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, pair] : pairs_) {
    // A pair that entered in this step gets no Stay until the next one.
    if (!pair.InContact() || pair.enteredStep == stepIndex_) continue;
    const b2Body* ba = pair.a->slot_.body;
    const b2Body* bb = pair.b->slot_.body;
    // Stay pauses while no moving body of the pair is awake; static bodies don't count.
    bool awake = (ba != nullptr && ba->GetType() != b2_staticBody && ba->IsAwake()) ||
                 (bb != nullptr && bb->GetType() != b2_staticBody && bb->IsAwake());
    if (awake) Queue(ContactPhase::Stay, pair, nullptr);
  }
  // Comes after the loops over pairs_, once all events of the step are queued.
  Flush();
}

}  // namespace Platform::detail
