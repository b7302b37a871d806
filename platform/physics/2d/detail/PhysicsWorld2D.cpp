#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/MessageDispatch.h"
#include "platform/physics/2d/detail/Shapes2D.h"

namespace Platform::detail {

namespace {

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// std::minmax would hand back references to the temporaries.
std::pair<int, int> OrderedIds(const Collider2D* a, const Collider2D* b) {
  int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? std::pair{x, y} : std::pair{y, x};
}

float DepthOf(const Collider2D* collider) { return PhysicsWorld2D::DepthOf(collider); }

}  // namespace

// ---- cached handles -------------------------------------------------------------------------

Transform* PhysicsWorld2D::TransformOf(const Collider2D* collider) {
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
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
  for (auto& mask : layerMasks_) mask = ~0u;
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Every component left the world in its OnDisable before its engine went; only Box2D is left.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

// ---- layer matrix and ignored pairs ----------------------------------------------------------

void PhysicsWorld2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  auto set = [&](int a, int b) {
    if (ignore)
      layerMasks_[a] &= ~(1u << b);
    else
      layerMasks_[a] |= 1u << b;
  };
  set(layer1, layer2);
  set(layer2, layer1);
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->slot_.fixtures) f->Refilter();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
  return (layerMasks_[layer1] & (1u << layer2)) == 0;
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) {
  auto key = OrderedIds(a, b);
  if (ignore)
    ignoredPairs_.insert(key);
  else
    ignoredPairs_.erase(key);
  for (const Collider2D* c : {a, b})
    for (b2Fixture* f : c->slot_.fixtures) f->Refilter();
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
  return ignoredPairs_.count(OrderedIds(a, b)) > 0;
}

bool PhysicsWorld2D::OnShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (a == nullptr || b == nullptr || a == b) return false;
  int la = a->slot_.layer, lb = b->slot_.layer;
  if ((layerMasks_[la] & (1u << lb)) == 0) return false;
  return ignoredPairs_.empty() || ignoredPairs_.count(OrderedIds(a, b)) == 0;
}

// ---- registration ---------------------------------------------------------------------------

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Rigidbody2D* PhysicsWorld2D::FindCarrier(const Collider2D* collider) const {
  for (Ref<Transform> t = collider->Transform(); t; t = t->Parent()) {
    for (auto& rb : t->GetComponents<Rigidbody2D>()) {
      if (rb->slot_.registered) return rb.Get();
    }
  }
  return nullptr;
}

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
  if (collider->slot_.registered) return;
  collider->slot_ = {};
  collider->slot_.registered = true;
  collider->slot_.dirty = true;
  colliders_.push_back(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
  if (!collider->slot_.registered) return;
  Rigidbody2D* carrier = collider->slot_.attached;
  DestroyFixtures(collider, false);
  DestroyOwnBody(collider);
  EndPairsOf(collider);
  if (carrier != nullptr) carrier->slot_.massDirty = true;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  collider->slot_ = {};
  Flush();
}

void PhysicsWorld2D::ForgetCollider(const Collider2D* collider) {
  int id = collider->GetInstanceID();
  std::erase_if(ignoredPairs_, [id](const auto& p) { return p.first == id || p.second == id; });
}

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
    body->velocity_ = FromB2(b->GetLinearVelocity());
    body->angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
  }
  DestroyBody(body);
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
  body->slot_ = {};
  attachmentsDirty_ = true;
  Flush();
}

void PhysicsWorld2D::AddJoint(Joint2D* joint) {
  if (joint->slot_.registered) return;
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
  if (owner != nullptr && owner->slot_.joint == joint) {
    owner->slot_.joint = nullptr;
    owner->slot_.dirty = true;
  }
}

// ---- bodies ---------------------------------------------------------------------------------

// Serialized values reach the fields without the setters' checks (documents, clones): anything
// Box2D cannot take falls back to the default, with an error.
void PhysicsWorld2D::SanitizeBody(Rigidbody2D* rb) {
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

void PhysicsWorld2D::CreateBody(Rigidbody2D* rb) {
  extentValid_ = false;
  SanitizeBody(rb);
  Ref<Transform> t = rb->Transform();
  Pose2D pose = PoseOf(*t);
  b2BodyDef def;
  def.type = ToB2(rb->bodyType_);
  def.position = {pose.x, pose.y};
  def.angle = pose.angle;
  def.linearVelocity = ToB2(rb->velocity_);
  def.angularVelocity = rb->FreezeRotation() ? 0.0f : rb->angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = rb->drag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->FreezeRotation();
  def.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = rb->sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.enabled = rb->simulated_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(rb);
  if (!pose.valid) {
    Debug::LogError("Rigidbody2D on '" + rb->Name() + "' has an invalid transform.", rb);
    def.position = {0, 0};
    def.angle = 0;
  }
  BodySlot2D& slot = rb->slot_;
  slot.body = world_->CreateBody(&def);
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
  for (Collider2D* c : colliders_) {
    if (c->slot_.body != body) continue;
    c->slot_.fixtures.clear();
    c->slot_.dirty = true;
    carried.push_back(c);
  }
  rb->slot_.body = nullptr;
  world_->DestroyBody(body);
  for (Collider2D* c : carried) {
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
  if (b->IsFixedRotation() != rb->FreezeRotation()) {
    b->SetFixedRotation(rb->FreezeRotation());
    rb->slot_.massDirty = true;
  }
  b->SetSleepingAllowed(rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep);
}

void PhysicsWorld2D::ApplyBodyType(Rigidbody2D* rb) {
  b2Body* b = rb->slot_.body;
  if (b == nullptr || b->GetType() == ToB2(rb->bodyType_)) return;
  // Box2D drops the body's contacts on a type change; those that still touch come back in the
  // next step, the others end then.
  ++suppressExits_;
  b->SetType(ToB2(rb->bodyType_));
  --suppressExits_;
  rb->slot_.massDirty = true;
}

void PhysicsWorld2D::ApplySimulated(Rigidbody2D* rb) {
  extentValid_ = false;
  b2Body* b = rb->slot_.body;
  if (b == nullptr || b->IsEnabled() == rb->simulated_) return;
  b->SetEnabled(rb->simulated_);
  if (!rb->simulated_) {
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
  if (b->GetType() != b2_dynamicBody) {
    b->ResetMassData();
    return;
  }
  float mass = 0, inertia = 0;
  b2Vec2 center(0, 0);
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
    data.I = mass > 0 ? inertia * (rb->mass_ / mass) : 0.0f;
  }
  b->SetMassData(&data);
}

// ---- colliders ------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyFixtures(Collider2D* c, bool suppressExits) {
  extentValid_ = false;
  ColliderSlot2D& slot = c->slot_;
  if (slot.fixtures.empty() || slot.body == nullptr) {
    slot.fixtures.clear();
    return;
  }
  if (suppressExits) ++suppressExits_;
  for (b2Fixture* f : slot.fixtures) slot.body->DestroyFixture(f);
  if (suppressExits) --suppressExits_;
  slot.fixtures.clear();
}

void PhysicsWorld2D::DestroyOwnBody(Collider2D* c) {
  ColliderSlot2D& slot = c->slot_;
  if (slot.ownBody == nullptr) return;
  if (slot.body == slot.ownBody) {
    DestroyFixtures(c, true);
    slot.body = nullptr;
  }
  world_->DestroyBody(slot.ownBody);
  slot.ownBody = nullptr;
}

void PhysicsWorld2D::Rebuild(Collider2D* c) {
  extentValid_ = false;
  ColliderSlot2D& slot = c->slot_;
  Ref<Transform> t = c->Transform();
  Rigidbody2D* carrier = FindCarrier(c);
  if (carrier != nullptr && carrier->slot_.body == nullptr) CreateBody(carrier);

  // Bodies touching it now are woken so that their contacts are found again in the next step
  // (Box2D leaves contacts between sleeping and static bodies alone).
  std::vector<b2Body*> touching;
  for (b2Fixture* f : slot.fixtures) {
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e != nullptr; e = e->next) {
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f)
        touching.push_back(e->other);
    }
  }
  DestroyFixtures(c, true);
  if (slot.attached != nullptr && slot.attached != carrier) slot.attached->slot_.massDirty = true;
  slot.attached = carrier;
  slot.matrix = t->LocalToWorldMatrix();
  slot.layer = c->GameObject()->Layer();
  slot.dirty = false;

  Pose2D pose = PoseOf(*t);
  if (carrier != nullptr) {
    if (slot.ownBody != nullptr) {
      world_->DestroyBody(slot.ownBody);
      slot.ownBody = nullptr;
    }
    slot.body = carrier->slot_.body;
    carrier->slot_.massDirty = true;
  } else {
    if (slot.ownBody == nullptr) {
      b2BodyDef def;
      def.type = b2_staticBody;
      slot.ownBody = world_->CreateBody(&def);
    }
    if (pose.valid) slot.ownBody->SetTransform({pose.x, pose.y}, pose.angle);
    slot.body = slot.ownBody;
  }
  if (!pose.valid) {
    Debug::LogError("Collider2D on '" + c->Name() + "' has an invalid transform.", c);
    return;
  }

  const b2Transform& xf = slot.body->GetTransform();
  slot.built = RelativeAffine(slot.matrix, xf.p.x, xf.p.y, xf.q.GetAngle());
  std::vector<Primitive2D> local;
  c->AppendShapes(local);
  auto valid = [](float value, float fallback) {
    return std::isfinite(value) && value >= 0 ? value : fallback;
  };
  float friction = valid(c->Friction(), 0.4f), bounciness = valid(c->Bounciness(), 0.0f);
  float density = valid(c->density_, 1.0f);
  for (const Primitive2D& p : TransformShapes(local, slot.built)) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2FixtureDef def;
    switch (p.kind) {
      case Primitive2D::Kind::Circle:
        circle.m_p = ToB2(p.points[0]);
        circle.m_radius = p.radius;
        def.shape = &circle;
        break;
      case Primitive2D::Kind::Polygon: {
        b2Vec2 points[b2_maxPolygonVertices];
        for (int i = 0; i < p.count; ++i) points[i] = ToB2(p.points[i]);
        polygon.Set(points, p.count);
        polygon.m_radius = std::max(b2_polygonRadius, p.radius);
        def.shape = &polygon;
        break;
      }
      case Primitive2D::Kind::Edge:
        edge.SetTwoSided(ToB2(p.points[0]), ToB2(p.points[1]));
        edge.m_radius = std::max(b2_polygonRadius, p.radius);
        def.shape = &edge;
        break;
      case Primitive2D::Kind::Capsule:
        continue;  // expanded by TransformShapes
    }
    def.density = density;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = c->isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(c);
    slot.fixtures.push_back(slot.body->CreateFixture(&def));
  }
  if (slot.body->GetType() != b2_staticBody) slot.body->SetAwake(true);
  for (b2Body* other : touching)
    if (other->GetType() != b2_staticBody) other->SetAwake(true);
}

// ---- sync -----------------------------------------------------------------------------------

void PhysicsWorld2D::Sync(bool full) {
  if (full || attachmentsDirty_) {
    attachmentsDirty_ = false;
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
    if (SameMatrix(m, slot.matrix)) continue;
    slot.matrix = m;
    Pose2D pose = PoseOf(*t);
    if (!pose.valid) continue;
    slot.body->SetTransform({pose.x, pose.y}, pose.angle);
    extentValid_ = false;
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
  for (Rigidbody2D* rb : bodies_)
    if (rb->slot_.massDirty) ApplyMass(rb);
  for (Joint2D* j : joints_)
    if (j->slot_.dirty || j->slot_.joint == nullptr) BuildJoint(j);
}

// ---- joints ---------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyJoint(Joint2D* joint) {
  if (joint->slot_.joint != nullptr) {
    world_->DestroyJoint(joint->slot_.joint);
    joint->slot_.joint = nullptr;
  }
}

void PhysicsWorld2D::BuildJoint(Joint2D* joint) {
  JointSlot2D& slot = joint->slot_;
  if (!slot.dirty && slot.joint != nullptr) return;
  DestroyJoint(joint);
  Ref<Rigidbody2D> own = joint->GetComponent<Rigidbody2D>();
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
  if (connected && (!connected->slot_.registered || connected->slot_.body == nullptr)) return;

  Vector3 anchorB3 = joint->Transform()->TransformPoint({joint->anchor_.x, joint->anchor_.y, 0.0f});
  Vector2 anchorB{anchorB3.x, anchorB3.y};
  Vector2 anchorA;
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
  slot.dirty = false;
  if (slot.joint != nullptr) {
    slot.joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(joint);
    build.bodyA->SetAwake(true);
    build.bodyB->SetAwake(true);
  }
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
    slot.savedVelocity = FromB2(b->GetLinearVelocity());
    slot.savedAngularVelocity = b->GetAngularVelocity();
    slot.savedGravityScale = b->GetGravityScale();
    slot.savedDrag = b->GetLinearDamping();
    slot.savedAngularDrag = b->GetAngularDamping();
    if (slot.movePosition) {
      b2Vec2 delta = ToB2(*slot.movePosition) - b->GetPosition();
      b->SetLinearVelocity((1.0f / dt) * delta);
      b->SetGravityScale(0);
      b->SetLinearDamping(0);
    }
    if (slot.moveRotation) {
      float target = *slot.moveRotation * Mathf::Deg2Rad;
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
  if (p.x == slot.syncedX && p.y == slot.syncedY && angle == slot.syncedAngle) return;
  Ref<Transform> t = rb->Transform();
  Vector3 position = t->Position();
  t->SetPosition({p.x, p.y, position.z});
  if (angle != slot.syncedAngle) {
    float delta = (angle - slot.syncedAngle) * Mathf::Rad2Deg;
    t->SetRotation(Quaternion::AngleAxis(delta, Vector3::Forward()) * t->Rotation());
  }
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
    for (b2ContactEdge* e = own->GetContactList(); e != nullptr; e = e->next) {
      b2Contact* k = e->contact;
      if (!k->IsTouching() || !k->IsEnabled()) continue;
      b2Fixture* other;
      float sign;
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
      if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
      pushed.push_back(body);
      b2WorldManifold wm;
      k->GetWorldManifold(&wm);
      b2Vec2 normal = sign * wm.normal;  // from the surface towards the body
      b2Vec2 tangent(normal.y, -normal.x);
      b2Vec2 point = k->GetManifold()->pointCount > 0 ? wm.points[0] : body->GetWorldCenter();
      float speed = effector->Speed();
      float variation = effector->SpeedVariation();
      if (variation != 0)
        speed += variation > 0 ? Random::Range(0.0f, variation) : Random::Range(variation, 0.0f);
      b2Vec2 relative = body->GetLinearVelocityFromWorldPoint(point) -
                        own->GetLinearVelocityFromWorldPoint(point);
      float missing = speed - b2Dot(relative, tangent);
      b2Vec2 impulse = (effector->ForceScale() * missing * body->GetMass()) * tangent;
      if (!impulse.IsValid()) continue;
      if (effector->UseContactForce())
        body->ApplyLinearImpulse(impulse, point, true);
      else
        body->ApplyLinearImpulseToCenter(impulse, true);
    }
  }
}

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
  ++stepIndex_;
  world_->SetGravity(gravity);
  BeforeStep(dt);
  ApplyEffectors();
  stepping_ = true;
  try {
    world_->Step(dt, velocityIterations, positionIterations);
  } catch (...) {
    stepping_ = false;
    throw;
  }
  stepping_ = false;
  extentValid_ = false;
  AfterStep();
  // Contacts lost to a rebuild that did not come back have ended.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.limbo && it->second.touching == 0) {
      Queue(Event::Kind::Exit, it->second, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, pair] : pairs_) {
    if (pair.touching == 0 || pair.enteredStep == stepIndex_) continue;
    const b2Body* ba = pair.a->slot_.body;
    const b2Body* bb = pair.b->slot_.body;
    bool awake = (ba != nullptr && ba->GetType() != b2_staticBody && ba->IsAwake()) ||
                 (bb != nullptr && bb->GetType() != b2_staticBody && bb->IsAwake());
    if (awake) Queue(Event::Kind::Stay, pair, nullptr);
  }
  Flush();
}

// ---- contacts and messages ------------------------------------------------------------------

PhysicsWorld2D::Pair& PhysicsWorld2D::PairFor(Collider2D* a, Collider2D* b) {
  if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
  Pair& pair = pairs_[PairKey{a->GetInstanceID(), b->GetInstanceID()}];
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
  if (pair.touching++ > 0) return;
  if (pair.limbo) {
    pair.limbo = false;
    if (pair.trigger == trigger) return;
    Queue(Event::Kind::Exit, pair, nullptr);  // it became a trigger contact, or stopped being one
  }
  pair.trigger = trigger;
  pair.enteredStep = stepIndex_;
  Queue(Event::Kind::Enter, pair, contact);
}

void PhysicsWorld2D::OnEndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr) return;
  if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
  auto it = pairs_.find(PairKey{a->GetInstanceID(), b->GetInstanceID()});
  if (it == pairs_.end() || it->second.touching == 0) return;
  if (--it->second.touching > 0) return;
  if (suppressExits_ > 0) {
    it->second.limbo = true;
    return;
  }
  Queue(Event::Kind::Exit, it->second, nullptr);
  pairs_.erase(it);
}

void PhysicsWorld2D::EndPairsOf(const Collider2D* collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      Queue(Event::Kind::Exit, it->second, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld2D::Queue(Event::Kind kind, const Pair& pair, const b2Contact* contact) {
  Event event;
  event.kind = kind;
  event.trigger = pair.trigger;
  event.a = Ref<Collider2D>(pair.a);
  event.b = Ref<Collider2D>(pair.b);
  if (pair.a->slot_.attached != nullptr) event.carrierA = pair.a->slot_.attached->GameObject();
  if (pair.b->slot_.attached != nullptr) event.carrierB = pair.b->slot_.attached->GameObject();
  if (kind != Event::Kind::Exit && !pair.trigger) {
    if (pair.a->slot_.body != nullptr)
      event.velocityA = FromB2(pair.a->slot_.body->GetLinearVelocity());
    if (pair.b->slot_.body != nullptr)
      event.velocityB = FromB2(pair.b->slot_.body->GetLinearVelocity());
    if (contact != nullptr) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      const b2Manifold* m = contact->GetManifold();
      float sign = ColliderOf(contact->GetFixtureA()) == pair.a ? 1.0f : -1.0f;
      for (int i = 0; i < m->pointCount; ++i)
        event.contacts.emplace_back(FromB2(wm.points[i]), FromB2(sign * wm.normal),
                                    wm.separations[i], m->points[i].normalImpulse,
                                    m->points[i].tangentImpulse, Vector2{}, nullptr, nullptr);
    } else {
      CollectContacts(pair, event);
    }
  }
  queue_.push_back(std::move(event));
}

void PhysicsWorld2D::CollectContacts(const Pair& pair, Event& event) const {
  const b2Body* body = pair.a->slot_.body;
  if (body == nullptr) return;
  for (const b2ContactEdge* e = body->GetContactList(); e != nullptr; e = e->next) {
    const b2Contact* k = e->contact;
    if (!k->IsTouching()) continue;
    const Collider2D* ca = ColliderOf(k->GetFixtureA());
    const Collider2D* cb = ColliderOf(k->GetFixtureB());
    float sign;
    if (ca == pair.a && cb == pair.b)
      sign = 1;
    else if (ca == pair.b && cb == pair.a)
      sign = -1;
    else
      continue;
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    const b2Manifold* m = k->GetManifold();
    for (int i = 0; i < m->pointCount; ++i)
      event.contacts.emplace_back(FromB2(wm.points[i]), FromB2(sign * wm.normal), wm.separations[i],
                                  m->points[i].normalImpulse, m->points[i].tangentImpulse,
                                  Vector2{}, nullptr, nullptr);
  }
}

void PhysicsWorld2D::Flush() {
  if (stepping_) return;
  DrainEvents(queue_, dispatching_, [this](const Event& event) { Deliver(event); });
}

void PhysicsWorld2D::Deliver(const Event& event) {
  // One side each: the receiver's own collider, the incoming one, normals turned towards the
  // receiver.
  struct Side {
    const Ref<Collider2D>& self;
    const Ref<Collider2D>& other;
    const Ref<GameObject>& carrier;
    float sign;
    Vector2 selfVelocity, otherVelocity;
  };
  const Side sides[] = {{event.a, event.b, event.carrierA, -1.0f, event.velocityA, event.velocityB},
                        {event.b, event.a, event.carrierB, 1.0f, event.velocityB, event.velocityA}};
  for (const Side& side : sides) {
    if (!side.self) continue;
    Ref<GameObject> objects[2] = {side.self->GameObject(), nullptr};
    if (side.carrier && side.carrier != objects[0]) objects[1] = side.carrier;
    std::optional<Collision2D> collision;
    if (!event.trigger) {
      Vector2 relative = side.otherVelocity - side.selfVelocity;
      std::vector<ContactPoint2D> contacts;
      contacts.reserve(event.contacts.size());
      for (const ContactPoint2D& c : event.contacts)
        contacts.emplace_back(c.Point(), c.Normal() * side.sign, c.Separation(), c.NormalImpulse(),
                              c.TangentImpulse(), relative, side.other, side.self);
      collision.emplace(side.other, side.self, std::move(contacts), relative);
    }
    for (const Ref<GameObject>& object : objects) {
      if (!object) continue;
      DispatchTo<IPhysicsMessages2D>(object, [&](IPhysicsMessages2D& r) {
        switch (event.kind) {
          case Event::Kind::Enter:
            event.trigger ? r.OnTriggerEnter2D(side.other) : r.OnCollisionEnter2D(*collision);
            break;
          case Event::Kind::Stay:
            event.trigger ? r.OnTriggerStay2D(side.other) : r.OnCollisionStay2D(*collision);
            break;
          case Event::Kind::Exit:
            event.trigger ? r.OnTriggerExit2D(side.other) : r.OnCollisionExit2D(*collision);
            break;
        }
      });
    }
  }
}

// ---- contact queries ------------------------------------------------------------------------

bool PhysicsWorld2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (a == nullptr || b == nullptr) return false;
  auto key = OrderedIds(a, b);
  auto it = pairs_.find(PairKey{key.first, key.second});
  return it != pairs_.end() && (it->second.touching > 0 || it->second.limbo);
}

void PhysicsWorld2D::TouchingColliders(const Collider2D* collider,
                                       std::vector<Ref<Collider2D>>& out) const {
  for (const auto& [key, pair] : pairs_) {
    if (pair.touching == 0 && !pair.limbo) continue;
    const Collider2D* other = pair.a == collider ? pair.b : pair.b == collider ? pair.a : nullptr;
    if (other == nullptr) continue;
    Ref<Collider2D> ref(const_cast<Collider2D*>(other));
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
    if (pair.touching == 0 || pair.trigger) continue;
    if (pair.a != collider && pair.b != collider) continue;
    Event event;
    CollectContacts(pair, event);
    bool selfIsA = pair.a == collider;
    Ref<Collider2D> self(const_cast<Collider2D*>(collider));
    Ref<Collider2D> other(selfIsA ? pair.b : pair.a);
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
  for (Collider2D* c : colliders_)
    if (c->slot_.attached == body) out.emplace_back(c);
}

// ---- queries --------------------------------------------------------------------------------

bool PhysicsWorld2D::Accepts(const Collider2D* c, const QueryFilter2D& filter) const {
  if (c == nullptr || !c->slot_.registered) return false;
  if (c->isTrigger_ && !filter.hitTriggers) return false;
  if ((filter.layerMask & (1 << c->slot_.layer)) == 0) return false;
  if (filter.minDepth > -Mathf::Infinity || filter.maxDepth < Mathf::Infinity) {
    float z = DepthOf(c);
    if (z < filter.minDepth || z > filter.maxDepth) return false;
  }
  return true;
}

float PhysicsWorld2D::ReachFrom(Vector2 origin) {
  if (!extentValid_) {
    extent_.lowerBound = {b2_maxFloat, b2_maxFloat};
    extent_.upperBound = {-b2_maxFloat, -b2_maxFloat};
    for (const Collider2D* c : colliders_) {
      for (const b2Fixture* f : c->slot_.fixtures) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) extent_.Combine(f->GetAABB(i));
      }
    }
    extentValid_ = true;
  }
  if (extent_.lowerBound.x > extent_.upperBound.x) return 1.0f;  // nothing to hit
  const b2AABB& box = extent_;
  float dx = std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
  float dy = std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
  return std::sqrt(dx * dx + dy * dy) + 1.0f;
}

void PhysicsWorld2D::SortByDistance(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.Distance() != y.Distance()) return x.Distance() < y.Distance();
    float zx = DepthOf(x.Collider().Get()), zy = DepthOf(y.Collider().Get());
    if (zx != zy) return zx < zy;
    return x.Collider()->GetInstanceID() < y.Collider()->GetInstanceID();
  });
}

void PhysicsWorld2D::SortByDepth(std::vector<Ref<Collider2D>>& colliders) {
  std::stable_sort(colliders.begin(), colliders.end(), [](const auto& x, const auto& y) {
    float zx = DepthOf(x.Get()), zy = DepthOf(y.Get());
    if (zx != zy) return zx < zy;
    return x->GetInstanceID() < y->GetInstanceID();
  });
}

namespace {

struct AabbCollector final : b2QueryCallback {
  std::vector<b2Fixture*> fixtures;
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    return true;
  }
};

// The per-collider nearest hit of a query, ordered by distance, then depth, then creation.
class HitSet {
 public:
  void Offer(Collider2D* collider, float distance, Vector2 point, Vector2 normal,
             Vector2 centroid) {
    for (auto& entry : entries_) {
      if (entry.hit.Collider().Get() != collider) continue;
      if (distance < entry.hit.Distance())
        Fill(entry.hit, collider, distance, point, normal, centroid);
      return;
    }
    Entry& entry = entries_.emplace_back();
    entry.depth = DepthOf(collider);
    entry.id = collider->GetInstanceID();
    Fill(entry.hit, collider, distance, point, normal, centroid);
  }
  std::vector<RaycastHit2D> Take(float queryDistance, bool nearestOnly) {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
      if (x.hit.Distance() != y.hit.Distance()) return x.hit.Distance() < y.hit.Distance();
      if (x.depth != y.depth) return x.depth < y.depth;
      return x.id < y.id;
    });
    if (nearestOnly && entries_.size() > 1) entries_.resize(1);
    std::vector<RaycastHit2D> hits;
    hits.reserve(entries_.size());
    for (auto& entry : entries_) {
      entry.hit.SetFraction(std::isfinite(queryDistance) && queryDistance > 0
                                ? entry.hit.Distance() / queryDistance
                                : 0.0f);
      hits.push_back(std::move(entry.hit));
    }
    return hits;
  }
  bool Empty() const noexcept { return entries_.empty(); }

 private:
  struct Entry {
    RaycastHit2D hit;
    float depth = 0;
    int id = 0;
  };
  static void Fill(RaycastHit2D& hit, Collider2D* collider, float distance, Vector2 point,
                   Vector2 normal, Vector2 centroid) {
    hit.SetCollider(Ref<Collider2D>(collider));
    hit.SetDistance(distance);
    hit.SetPoint(point);
    hit.SetNormal(normal);
    hit.SetCentroid(centroid);
  }
  std::vector<Entry> entries_;
};

}  // namespace

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction,
                                                     float distance, const QueryFilter2D& filter,
                                                     bool nearestOnly) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return {};
  Sync(false);
  distance = std::max(distance, 0.0f);
  Vector2 dir = direction.Normalized();
  HitSet hits;
  std::vector<const Collider2D*> startInside;

  AabbCollector near;
  b2AABB point;
  point.lowerBound = point.upperBound = ToB2(origin);
  world_->QueryAABB(&near, point);
  for (b2Fixture* f : near.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter) || !f->TestPoint(ToB2(origin))) continue;
    if (queriesStartInColliders) hits.Offer(c, 0.0f, origin, -dir, origin);
    startInside.push_back(c);
  }
  if (nearestOnly && !hits.Empty()) return hits.Take(distance, true);  // nothing is nearer

  float length = std::isfinite(distance) ? distance : ReachFrom(origin);
  if (dir != Vector2::Zero() && length > 0) {
    struct Callback final : b2RayCastCallback {
      float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!world->Accepts(c, *filter)) return -1;
        if (std::find(skip->begin(), skip->end(), c) != skip->end()) return -1;
        hits->Offer(c, fraction * length, FromB2(p), FromB2(n), FromB2(p));
        return nearestOnly ? fraction : 1;  // clipping still reports ties
      }
      const PhysicsWorld2D* world;
      const QueryFilter2D* filter;
      const std::vector<const Collider2D*>* skip;
      HitSet* hits;
      float length;
      bool nearestOnly;
    } callback;
    callback.world = this;
    callback.filter = &filter;
    callback.skip = &startInside;
    callback.hits = &hits;
    callback.length = length;
    callback.nearestOnly = nearestOnly;
    b2Vec2 p1 = ToB2(origin);
    b2Vec2 p2 = ToB2(origin + dir * length);
    if (p1 != p2) world_->RayCast(&callback, p1, p2);
  }
  return hits.Take(distance, nearestOnly);
}

std::vector<RaycastHit2D> PhysicsWorld2D::CircleCastAll(Vector2 origin, float radius,
                                                        Vector2 direction, float distance,
                                                        const QueryFilter2D& filter) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || !std::isfinite(radius))
    return {};
  if (radius <= 0) return RaycastAll(origin, direction, distance, filter);
  Sync(false);
  distance = std::max(distance, 0.0f);
  Vector2 dir = direction.Normalized();
  float length = dir == Vector2::Zero()    ? 0.0f
                 : std::isfinite(distance) ? distance
                                           : ReachFrom(origin) + radius;
  Vector2 end = origin + dir * length;
  b2AABB box;
  box.lowerBound = ToB2(Vector2::Min(origin, end) - Vector2(radius, radius));
  box.upperBound = ToB2(Vector2::Max(origin, end) + Vector2(radius, radius));
  AabbCollector candidates;
  world_->QueryAABB(&candidates, box);

  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform start(ToB2(origin), b2Rot(0));
  HitSet hits;
  std::vector<const Collider2D*> startInside;
  for (b2Fixture* f : candidates.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter)) continue;
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, start, f->GetBody()->GetTransform())) {
        if (queriesStartInColliders) hits.Offer(c, 0.0f, origin, -dir, origin);
        startInside.push_back(c);
      }
    }
  }
  if (length > 0) {
    for (b2Fixture* f : candidates.fixtures) {
      Collider2D* c = ColliderOf(f);
      if (!Accepts(c, filter)) continue;
      if (std::find(startInside.begin(), startInside.end(), c) != startInside.end()) continue;
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2ShapeCastInput input;
        input.proxyA.Set(f->GetShape(), child);
        input.proxyB.Set(&circle, 0);
        input.transformA = f->GetBody()->GetTransform();
        input.transformB = start;
        input.translationB = ToB2(dir * length);
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        Vector2 centre = origin + dir * (length * output.lambda);
        b2DistanceInput din;
        din.proxyA = input.proxyA;
        din.proxyB = input.proxyB;
        din.transformA = input.transformA;
        din.transformB = b2Transform(ToB2(centre), b2Rot(0));
        din.useRadii = false;  // core shapes: the witness points stay apart
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput dout;
        b2Distance(&dout, &cache, &din);
        Vector2 core = FromB2(dout.pointA);
        Vector2 normal = (centre - core).Normalized();
        if (normal == Vector2::Zero()) normal = -dir;
        Vector2 surface = core + normal * input.proxyA.m_radius;
        hits.Offer(c, length * output.lambda, surface, normal, centre);
      }
    }
  }
  return hits.Take(distance, false);
}

std::vector<Ref<Collider2D>> PhysicsWorld2D::OverlapPointAll(Vector2 point,
                                                             const QueryFilter2D& filter) {
  std::vector<Ref<Collider2D>> result;
  if (!IsFinite(point)) return result;
  Sync(false);
  AabbCollector near;
  b2AABB box;
  box.lowerBound = box.upperBound = ToB2(point);
  world_->QueryAABB(&near, box);
  for (b2Fixture* f : near.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter) || !f->TestPoint(ToB2(point))) continue;
    Ref<Collider2D> ref(c);
    if (std::find(result.begin(), result.end(), ref) == result.end()) result.push_back(ref);
  }
  SortByDepth(result);
  return result;
}

std::vector<Ref<Collider2D>> PhysicsWorld2D::OverlapShapeAll(const b2Shape& shape,
                                                             const QueryFilter2D& filter) {
  std::vector<Ref<Collider2D>> result;
  Sync(false);
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  AabbCollector near;
  world_->QueryAABB(&near, box);
  for (b2Fixture* f : near.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter)) continue;
    Ref<Collider2D> ref(c);
    if (std::find(result.begin(), result.end(), ref) != result.end()) continue;
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&shape, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
        result.push_back(ref);
        break;
      }
    }
  }
  SortByDepth(result);
  return result;
}

bool PhysicsWorld2D::ColliderOverlapsPoint(const Collider2D* collider, Vector2 point) {
  if (!IsFinite(point)) return false;
  Sync(false);
  for (const b2Fixture* f : collider->slot_.fixtures)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RayIntersectionAll(const Ray& ray, float distance,
                                                             const QueryFilter2D& filter) {
  std::vector<RaycastHit2D> result;
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  if (!IsFinite(o) || std::isnan(distance) || d == Vector3::Zero() || std::abs(d.z) < 1e-6f)
    return result;
  Sync(false);
  for (Collider2D* c : colliders_) {
    if (!Accepts(c, filter) || c->slot_.fixtures.empty()) continue;
    float t = (DepthOf(c) - o.z) / d.z;
    if (t < 0 || t > distance) continue;
    Vector3 p = ray.GetPoint(t);
    bool inside = false;
    for (const b2Fixture* f : c->slot_.fixtures) inside = inside || f->TestPoint({p.x, p.y});
    if (!inside) continue;
    RaycastHit2D& hit = result.emplace_back();
    hit.SetCollider(Ref<Collider2D>(c));
    hit.SetPoint({p.x, p.y});
    hit.SetCentroid({p.x, p.y});
    hit.SetNormal(Vector2(-d.x, -d.y).Normalized());
    hit.SetDistance(t);
    hit.SetFraction(std::isfinite(distance) && distance > 0 ? t / distance : 0.0f);
  }
  SortByDistance(result);
  return result;
}

}  // namespace Platform::detail
