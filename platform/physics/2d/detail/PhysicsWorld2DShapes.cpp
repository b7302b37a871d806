/*
 * Ties registered colliders to Box2D fixtures and answers casts and overlap tests against them.
 * Registering a collider only marks its slot dirty; Rebuild later creates the fixtures on the
 * carrying rigidbody's body or, when there is none, on a static body the collider owns. The
 * queries reject bad input, call Sync(false) before reading fixtures, gather candidates from the
 * broad phase or a collider list, pass them through Accepts and then test exact geometry. A
 * collider may own several fixtures, so results are merged to one per collider and sorted into a
 * repeatable order. The cached extent_ shared by unbounded casts is invalidated whenever fixtures
 * are destroyed or rebuilt.
 */
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/detail/Box2DMath.h"
#include "platform/physics/2d/detail/Shapes2D.h"
#include "platform/physics/detail/Finite.h"

namespace Platform::detail {

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
  if (collider->slot_.registered) return;
  collider->slot_ = {};
  collider->slot_.registered = true;
  // No Box2D object exists yet. The dirty mark is what asks for the first Rebuild, and resetting
  // the slot beforehand clears anything left from an earlier registration.
  collider->slot_.dirty = true;
  colliders_.push_back(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
  if (!collider->slot_.registered) return;
  // Read the carrier now, because the slot is wiped further down and the carrier still has to be
  // told that its mass changed.
  Rigidbody2D* carrier = collider->slot_.attached;
  // Fixtures go before the owned body, while slot.body is still valid. Passing false leaves
  // suppressExits_ alone, unlike the rebuild path, which raises it because the collider is coming
  // back.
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
  // Pairs are keyed by instance id, and the collider can be on either side, so both ends are
  // compared.
  std::erase_if(ignoredPairs_, [id](const PairKey& p) { return p.a == id || p.b == id; });
}

// ---- colliders ------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyFixtures(Collider2D* c, bool suppressExits) {
  // Invalidated even when there turns out to be nothing to destroy; the cost is only one
  // recomputation in ReachFrom.
  extentValid_ = false;
  ColliderSlot2D& slot = c->slot_;
  if (slot.fixtures.empty() || slot.body == nullptr) {
    slot.fixtures.clear();
    return;
  }
  // A counter rather than a flag, so that nested suppression ends only when the outermost caller
  // is done.
  if (suppressExits) ++suppressExits_;
  for (b2Fixture* f : slot.fixtures) slot.body->DestroyFixture(f);
  if (suppressExits) --suppressExits_;
  slot.fixtures.clear();
}

void PhysicsWorld2D::DestroyOwnBody(Collider2D* c) {
  ColliderSlot2D& slot = c->slot_;
  if (slot.ownBody == nullptr) return;
  // Box2D frees a body's fixtures along with the body, so the slot's fixture pointers must be
  // dropped first or they would dangle. If the collider currently sits on another body, its
  // fixtures there are left alone.
  if (slot.body == slot.ownBody) {
    DestroyFixtures(c, true);
    slot.body = nullptr;
  }
  world_->DestroyBody(slot.ownBody);
  slot.ownBody = nullptr;
}

// Replaces all fixtures of a collider from its current transform, shapes and material. The order
// matters: touching bodies are collected while the old contacts exist, old fixtures are destroyed
// while slot.body still names their body, and only then is the slot pointed at the new one.
void PhysicsWorld2D::Rebuild(Collider2D* c) {
  extentValid_ = false;
  ColliderSlot2D& slot = c->slot_;
  Ref<Transform> t = c->Transform();
  Rigidbody2D* carrier = FindCarrier(c);
  // The carrier may not have reached Box2D yet, and the fixtures below need its body.
  if (carrier != nullptr && carrier->slot_.body == nullptr) CreateBody(carrier);

  // Bodies touching it now are woken so that their contacts are found again in the next step
  // (Box2D leaves contacts between sleeping and static bodies alone).
  std::vector<b2Body*> touching;
  for (b2Fixture* f : slot.fixtures) {
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e != nullptr; e = e->next) {
      // The contact list belongs to the whole body, which may carry other colliders too, so only
      // contacts involving this very fixture count.
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f)
        touching.push_back(e->other);
    }
  }
  DestroyFixtures(c, true);
  // A collider that moves to another rigidbody changes the mass of both: the old carrier is marked
  // here and the new one below.
  if (slot.attached != nullptr && slot.attached != carrier) slot.attached->slot_.massDirty = true;
  slot.attached = carrier;
  slot.matrix = t->LocalToWorldMatrix();
  slot.layer = c->GameObject()->Layer();
  // Cleared before the transform is validated, so the early return for an invalid pose leaves the
  // collider clean but without fixtures.
  slot.dirty = false;

  Pose2D pose = PoseOf(*t);
  if (carrier != nullptr) {
    if (slot.ownBody != nullptr) {
      // Its fixtures were already removed by DestroyFixtures above, so no slot pointer refers to
      // this body any more.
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
  // Shapes are built in the body's frame, not the world's. With the body at (1, 0) unrotated and
  // the collider at (3, 0), the map's offset is (2, 0), and the fixture then follows the body
  // without being rebuilt.
  slot.built = RelativeAffine(slot.matrix, xf.p.x, xf.p.y, xf.q.GetAngle());
  std::vector<Primitive2D> local;
  c->AppendShapes(local);
  // NaN, infinite and negative values are replaced by the fallback, so a friction of -1 becomes
  // 0.4 and an infinite density becomes 1.
  auto valid = [](float value, float fallback) {
    return std::isfinite(value) && value >= 0 ? value : fallback;
  };
  float friction = valid(c->Friction(), 0.4f), bounciness = valid(c->Bounciness(), 0.0f);
  float density = valid(c->density_, 1.0f);
  // One local shape may yield several fixtures or none. The b2 shapes can live on the stack
  // because CreateFixture clones the shape it is given.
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
        // Cannot overflow: AddPolygon drops hulls with more than 8 corners, which is Box2D's limit
        // as well.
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
    // Lets a query or callback that only receives a fixture find its way back to the collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(c);
    slot.fixtures.push_back(slot.body->CreateFixture(&def));
  }
  if (slot.body->GetType() != b2_staticBody) slot.body->SetAwake(true);
  for (b2Body* other : touching)
    if (other->GetType() != b2_staticBody) other->SetAwake(true);
}

// ---- queries --------------------------------------------------------------------------------

bool PhysicsWorld2D::Accepts(const Collider2D* c, const QueryFilter2D& filter) const {
  // Null is a valid argument and is simply rejected, so callers pass the result of ColliderOf
  // without checking it.
  if (c == nullptr || !c->slot_.registered) return false;
  // The colliders of a body that is not simulated are out of the world for every query, those
  // that walk the broad phase (where Box2D leaves such bodies out) and those that do not.
  if (!c->slot_.fixtures.empty() && !c->slot_.fixtures.front()->GetBody()->IsEnabled())
    return false;
  if (c->isTrigger_ && !filter.hitTriggers) return false;
  // The mask holds one bit per layer: layer 3 needs bit value 8, so a mask of 8 accepts it and a
  // mask of 7 does not.
  if ((filter.layerMask & (1 << c->slot_.layer)) == 0) return false;
  // Depth is looked up only when at least one bound is finite. Both bounds are inclusive.
  if (filter.minDepth > -Mathf::Infinity || filter.maxDepth < Mathf::Infinity) {
    float z = DepthOf(c);
    if (z < filter.minDepth || z > filter.maxDepth) return false;
  }
  return true;
}

// Gives unbounded casts a finite length that is sure to pass every fixture box: the distance from
// the origin to the farthest corner, plus 1. For a box from (-2, -1) to (4, 3) and origin (0, 0),
// dx is 4 and dy is 3, so the result is 5 + 1 = 6.
float PhysicsWorld2D::ReachFrom(Vector2 origin) {
  if (!extentValid_) {
    // An inverted box stands for "empty": the first Combine replaces it entirely, and if none
    // happens the lower bound stays above the upper one, which is tested below.
    extent_.lowerBound = {b2_maxFloat, b2_maxFloat};
    extent_.upperBound = {-b2_maxFloat, -b2_maxFloat};
    for (const Collider2D* c : colliders_) {
      for (const b2Fixture* f : c->slot_.fixtures) {
        // A body that is not simulated has no broad-phase boxes (and takes no queries).
        if (!f->GetBody()->IsEnabled()) continue;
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
    // Equal distances fall back to depth and then instance id, so the order does not depend on how
    // the hits were collected. The colliders are dereferenced and must be non-null.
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
    // Returning true tells Box2D to go on; false would end the query at the first fixture.
    return true;
  }
};

// The fixtures that contain `point`.
std::vector<b2Fixture*> FixturesAt(b2World& world, Vector2 point) {
  AabbCollector near;
  b2AABB box;
  box.lowerBound = box.upperBound = ToB2(point);
  world.QueryAABB(&near, box);
  // The broad phase compares enlarged boxes and so reports near misses too; TestPoint decides.
  // Box2D edges contain no point, so edge fixtures never pass.
  std::erase_if(near.fixtures, [&](const b2Fixture* f) { return !f->TestPoint(ToB2(point)); });
  // A member of a local is not moved implicitly on return, so without std::move the vector would
  // be copied.
  return std::move(near.fixtures);
}

// The per-collider nearest hit of a query, ordered by distance, then depth, then creation.
class HitSet {
 public:
  void Offer(Collider2D* collider, float distance, Vector2 point, Vector2 normal,
             Vector2 centroid) {
    for (auto& entry : entries_) {
      if (entry.hit.Collider().Get() != collider) continue;
      // Strictly nearer wins, so offers of 4, 2.5 and 2.5 for one collider leave the first 2.5
      // with its point and normal.
      if (distance < entry.hit.Distance())
        Fill(entry.hit, collider, distance, point, normal, centroid);
      return;
    }
    Entry& entry = entries_.emplace_back();
    // Depth and id are fixed per collider, so they are stored once here instead of being looked up
    // in every comparison of the sort.
    entry.depth = PhysicsWorld2D::DepthOf(collider);
    entry.id = collider->GetInstanceID();
    Fill(entry.hit, collider, distance, point, normal, centroid);
  }
  // Hands the hits over by moving them out of the entries, so the set is spent afterwards.
  std::vector<RaycastHit2D> Take(float queryDistance, bool nearestOnly) {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
      if (x.hit.Distance() != y.hit.Distance()) return x.hit.Distance() < y.hit.Distance();
      if (x.depth != y.depth) return x.depth < y.depth;
      return x.id < y.id;
    });
    // The size check matters: resize(1) on an empty set would create a blank hit.
    if (nearestOnly && entries_.size() > 1) entries_.resize(1);
    std::vector<RaycastHit2D> hits;
    hits.reserve(entries_.size());
    for (auto& entry : entries_) {
      // A hit at 5 in a query of 20 gets 0.25. An infinite or zero query distance gives 0, which
      // avoids 0 / 0 for a hit at the origin.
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

// Works in two passes: colliders containing the origin are found by a point test, since Box2D's
// ray cast does not report a circle or polygon it starts in, and the rest by the ray itself. A
// zero direction leaves only the first pass.
std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction,
                                                     float distance, const QueryFilter2D& filter,
                                                     bool nearestOnly) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return {};
  Sync(false);
  distance = std::max(distance, 0.0f);
  Vector2 dir = direction.Normalized();
  HitSet hits;
  std::vector<const Collider2D*> startInside;

  for (b2Fixture* f : FixturesAt(*world_, origin)) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter)) continue;
    // Inside hits get distance 0 and a normal facing back along the ray. With
    // queriesStartInColliders off they are not reported, yet the collider is still skipped by the
    // ray, including its other fixtures farther ahead.
    if (queriesStartInColliders) hits.Offer(c, 0.0f, origin, -dir, origin);
    startInside.push_back(c);
  }
  if (nearestOnly && !hits.Empty()) return hits.Take(distance, true);  // nothing is nearer

  // Box2D needs a finite end point. Take still receives the original distance, so hits of an
  // infinite ray have fraction 0.
  float length = std::isfinite(distance) ? distance : ReachFrom(origin);
  if (dir != Vector2::Zero() && length > 0) {
    struct Callback final : b2RayCastCallback {
      // The return value steers Box2D: -1 ignores this fixture, the fraction shortens the ray to
      // this hit, and 1 keeps its full length. Fractions are relative to `length`, so 0.25 of a
      // ray of 20 is a distance of 5.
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
    // Far from the world origin a short ray can round to two equal points, and Box2D asserts on a
    // ray without length.
    if (p1 != p2) world_->RayCast(&callback, p1, p2);
  }
  return hits.Take(distance, nearestOnly);
}

// Sweeps a circle in three stages: a box query around the whole sweep, an overlap test at the
// start, and a shape cast against what is left. A radius of zero or less is answered as a plain
// ray.
std::vector<RaycastHit2D> PhysicsWorld2D::CircleCastAll(Vector2 origin, float radius,
                                                        Vector2 direction, float distance,
                                                        const QueryFilter2D& filter) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || !std::isfinite(radius))
    return {};
  if (radius <= 0) return RaycastAll(origin, direction, distance, filter);
  Sync(false);
  distance = std::max(distance, 0.0f);
  Vector2 dir = direction.Normalized();
  // Without a direction only the starting overlap is tested. For an infinite cast the radius is
  // added so that the sweep still clears the farthest box.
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
      // A collider touched at the start is left out entirely, whether or not it was reported
      // above.
      if (std::find(startInside.begin(), startInside.end(), c) != startInside.end()) continue;
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2ShapeCastInput input;
        // The target is proxy A and stays still while the circle, proxy B, moves by translationB.
        // The resulting lambda is the share of the path travelled: 0.3 of a length of 10 puts the
        // centre 3 units along.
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
        // The centre lies exactly on the core shape, so no direction can be derived from the two
        // points; facing back along the cast is the fallback.
        if (normal == Vector2::Zero()) normal = -dir;
        // The core point ignores the target's radius, so it is pushed out by it. A circle of
        // radius 1 cast from (0, 0) along +x at a circle of radius 0.5 at (5, 0) stops near x =
        // 3.5; the core point is (5, 0), the normal (-1, 0) and the surface point (4.5, 0).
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
  for (b2Fixture* f : FixturesAt(*world_, point)) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, filter)) continue;
    Ref<Collider2D> ref(c);
    // Several fixtures of one collider can contain the point; it is listed once.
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
  // The identity transform means the caller's shape is read in world coordinates.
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
        // One touching child is enough, and stopping here also keeps the collider from being added
        // twice.
        break;
      }
    }
  }
  SortByDepth(result);
  return result;
}

std::vector<Ref<Collider2D>> PhysicsWorld2D::OverlapColliderAll(const Collider2D* collider,
                                                                const QueryFilter2D& filter) {
  std::vector<Ref<Collider2D>> result;
  Sync(false);
  // Every child of every own fixture runs its own broad-phase query, so the same neighbour can
  // turn up repeatedly and is filtered by the search in `result`. A collider without fixtures
  // gives an empty list.
  for (const b2Fixture* own : collider->slot_.fixtures) {
    // A collider whose body is not simulated has no broad-phase box: it overlaps nothing.
    if (!own->GetBody()->IsEnabled()) continue;
    for (int ownChild = 0; ownChild < own->GetShape()->GetChildCount(); ++ownChild) {
      AabbCollector near;
      world_->QueryAABB(&near, own->GetAABB(ownChild));
      for (b2Fixture* f : near.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (c == collider || !Accepts(c, filter)) continue;
        Ref<Collider2D> ref(c);
        if (std::find(result.begin(), result.end(), ref) != result.end()) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          if (b2TestOverlap(own->GetShape(), ownChild, f->GetShape(), child,
                            own->GetBody()->GetTransform(), f->GetBody()->GetTransform())) {
            result.push_back(ref);
            break;
          }
        }
      }
    }
  }
  SortByDepth(result);
  return result;
}

bool PhysicsWorld2D::ColliderOverlapsPoint(const Collider2D* collider, Vector2 point) {
  if (!IsFinite(point)) return false;
  Sync(false);
  // No filter is applied, so triggers count as well. One containing fixture suffices.
  for (const b2Fixture* f : collider->slot_.fixtures)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RayIntersectionAll(const Ray& ray, float distance,
                                                             const QueryFilter2D& filter) {
  std::vector<RaycastHit2D> result;
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  // A ray almost parallel to the colliders' planes has no usable crossing, and the division by d.z
  // below would blow up.
  if (!IsFinite(o) || std::isnan(distance) || d == Vector3::Zero() || std::abs(d.z) < 1e-6f)
    return result;
  Sync(false);
  for (Collider2D* c : colliders_) {
    if (!Accepts(c, filter) || c->slot_.fixtures.empty()) continue;
    // Each collider is treated as a flat sheet at its own depth. From z = -10 with d.z = 0.5, a
    // sheet at depth 0 is crossed at t = 20. Because the crossing point differs with depth, the
    // loop walks all colliders instead of asking the broad phase for one point.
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
