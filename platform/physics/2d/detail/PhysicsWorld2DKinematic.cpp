// The kinematic pass: the pairs Box2D never makes contacts for (no dynamic body in them). After
// each step every fixture of a kinematic body is checked against the static and kinematic
// fixtures around it; a pair with a trigger overlaps when the shapes overlap, a solid pair (when
// a kinematic side asks for full kinematic contacts) when Box2D's collision finds contact points.
// Static with static never meets.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/detail/Box2DMath.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

namespace Platform::detail {

namespace {

// As Box2D has it for its own pairs: bodies a joint holds together meet only when the joint
// lets them.
bool JointKeepsApart(const b2Body* body, const b2Body* other) {
  for (const b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next)
    if (edge->other == other && !edge->joint->GetCollideConnected()) return true;
  return false;
}

bool WantsFullContacts(b2Body* body) {
  if (body->GetType() != b2_kinematicBody) return false;
  const auto* rb = reinterpret_cast<const Rigidbody2D*>(body->GetUserData().pointer);
  return rb != nullptr && rb->UseFullKinematicContacts();
}

// Box2D's pairing of shape kinds: an edge comes first, then a polygon, then a circle.
int Rank(b2Shape::Type type) {
  switch (type) {
    case b2Shape::e_edge:
    case b2Shape::e_chain:
      return 2;
    case b2Shape::e_polygon:
      return 1;
    default:
      return 0;
  }
}

// Box2D's manifold of child `ia` of one fixture and the other's shape, the shapes taken in
// Box2D's order (`flipped` when that is b first). False when the kinds have no collision (two
// edges) or nothing touches.
bool Collide(const b2Fixture* fa, int ia, const b2Fixture* fb, b2WorldManifold& world, int& count,
             bool& flipped) {
  flipped = Rank(fa->GetType()) < Rank(fb->GetType());
  if (flipped) {
    std::swap(fa, fb);
    ia = 0;  // the other side is never a chain of ours
  }
  const b2Transform& xa = fa->GetBody()->GetTransform();
  const b2Transform& xb = fb->GetBody()->GetTransform();
  const b2Shape* sa = fa->GetShape();
  const b2Shape* sb = fb->GetShape();
  b2Manifold manifold;
  manifold.pointCount = 0;
  const auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
  const auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
  b2EdgeShape edge;
  switch (sa->GetType()) {
    case b2Shape::e_circle:
      b2CollideCircles(&manifold, circle(sa), xa, circle(sb), xb);
      break;
    case b2Shape::e_polygon:
      if (sb->GetType() == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&manifold, polygon(sa), xa, circle(sb), xb);
      else
        b2CollidePolygons(&manifold, polygon(sa), xa, polygon(sb), xb);
      break;
    case b2Shape::e_edge:
    case b2Shape::e_chain:
      if (sa->GetType() == b2Shape::e_chain)
        static_cast<const b2ChainShape*>(sa)->GetChildEdge(&edge, ia);
      else
        edge = *static_cast<const b2EdgeShape*>(sa);
      if (sb->GetType() == b2Shape::e_circle)
        b2CollideEdgeAndCircle(&manifold, &edge, xa, circle(sb), xb);
      else if (sb->GetType() == b2Shape::e_polygon)
        b2CollideEdgeAndPolygon(&manifold, &edge, xa, polygon(sb), xb);
      break;
    default:
      break;
  }
  if (manifold.pointCount == 0) return false;
  world.Initialize(&manifold, xa, sa->m_radius, xb, sb->m_radius);
  count = manifold.pointCount;
  return true;
}

}  // namespace

bool PhysicsWorld2D::HandedToBox2D(const Pair& pair) const {
  const b2Body* a = pair.a->slot_.body;
  const b2Body* b = pair.b->slot_.body;
  if (a == nullptr || b == nullptr || !a->IsEnabled() || !b->IsEnabled()) return false;
  if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return false;
  for (b2Fixture* f : pair.a->slot_.fixtures)
    for (b2Fixture* g : pair.b->slot_.fixtures) {
      if (!OnShouldCollide(f, g)) continue;
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < g->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(f->GetShape(), i, g->GetShape(), j, a->GetTransform(),
                            b->GetTransform()))
            return true;
    }
  return false;
}

void PhysicsWorld2D::UpdateKinematicContacts() {
  struct Found {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint2D> points;
  };
  std::map<PairKey, Found> found;

  struct Query final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      near.push_back(fixture);
      return true;
    }
    std::vector<b2Fixture*> near;
  } query;

  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->slot_.body;
    if (body == nullptr || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      Collider2D* self = ColliderOf(f);
      if (self == nullptr) continue;
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        query.near.clear();
        world_->QueryAABB(&query, f->GetAABB(i));
        std::sort(query.near.begin(), query.near.end());
        query.near.erase(std::unique(query.near.begin(), query.near.end()), query.near.end());
        for (b2Fixture* g : query.near) {
          b2Body* other = g->GetBody();
          // Box2D has the pairs with a dynamic body; a kinematic pair is taken from one side.
          if (other == body || other->GetType() == b2_dynamicBody) continue;
          if (other->GetType() == b2_kinematicBody && other < body) continue;
          if (JointKeepsApart(body, other)) continue;
          Collider2D* that = ColliderOf(g);
          if (that == nullptr || !OnShouldCollide(f, g)) continue;
          const bool trigger = f->IsSensor() || g->IsSensor();
          if (!trigger && !WantsFullContacts(body) && !WantsFullContacts(other)) continue;
          for (int j = 0; j < g->GetShape()->GetChildCount(); ++j) {
            if (!b2TestOverlap(f->GetAABB(i), g->GetAABB(j))) continue;
            b2WorldManifold manifold;
            int count = 0;
            bool flipped = false;
            if (trigger) {
              if (!b2TestOverlap(f->GetShape(), i, g->GetShape(), j, body->GetTransform(),
                                 other->GetTransform()))
                continue;
            } else if (!Collide(f, i, g, manifold, count, flipped)) {
              continue;
            }
            Found& entry = found[KeyOf(self, that)];
            if (entry.a == nullptr) {
              const bool selfFirst = self->GetInstanceID() < that->GetInstanceID();
              entry.a = selfFirst ? self : that;
              entry.b = selfFirst ? that : self;
              entry.trigger = trigger;
            }
            // Box2D's normal points from its first shape to its second; the pair's from a to b.
            const bool fromA = (ColliderOf(flipped ? g : f) == entry.a);
            const float sign = fromA ? 1.0f : -1.0f;
            for (int k = 0; k < count; ++k)
              entry.points.emplace_back(FromB2(manifold.points[k]), FromB2(sign * manifold.normal),
                                        manifold.separations[k], 0.0f, 0.0f, Vector2{}, nullptr,
                                        nullptr);
          }
        }
      }
    }
  }

  // Pairs the pass held that it no longer finds have ended, unless Box2D holds them now, or will
  // from the next step (it finds the contacts of a body that became dynamic a step late).
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& pair = it->second;
    if (!pair.overlapping || found.count(it->first) > 0 ||
        (pair.touching == 0 && HandedToBox2D(pair))) {
      ++it;
      continue;
    }
    pair.overlapping = false;
    pair.points.clear();
    if (pair.touching > 0 || pair.limbo) {
      ++it;
      continue;
    }
    Queue(ContactPhase::Exit, pair, nullptr);
    it = pairs_.erase(it);
  }
  for (auto& [key, entry] : found) {
    Pair& pair = PairFor(entry.a, entry.b);
    pair.points = std::move(entry.points);
    if (pair.overlapping) continue;
    pair.overlapping = true;
    if (pair.touching > 0) continue;  // Box2D's contact goes on as this one
    if (pair.limbo) {
      pair.limbo = false;  // a body changed type under it: the contact goes on
      if (pair.trigger == entry.trigger) continue;
      Queue(ContactPhase::Exit, pair, nullptr);
    }
    pair.trigger = entry.trigger;
    pair.enteredStep = stepIndex_;
    Queue(ContactPhase::Enter, pair, nullptr);
  }
}

}  // namespace Platform::detail
