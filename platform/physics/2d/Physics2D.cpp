/*
 * Gives static access to the 2D physics world of the current engine. Settings live in that world
 * and none are kept here, so each call looks the world up anew. Queries check or convert their
 * arguments, pack mask, depth range and trigger setting into a filter, and pass it on. Most
 * single-result forms run the list form and take its front entry, so they rely on the order of
 * that list. Bad settings are logged or clamped, while bad layers and null colliders throw when a
 * collision rule is being set.
 */
#include "platform/physics/2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"

namespace Platform {

namespace {

// Fetch the world through this on each use rather than holding the reference, since the current
// engine decides which world it is.
detail::PhysicsWorld2D& World() { return detail::CurrentPhysics2D(); }

// The bounds may come in either order: 5 and -2 select depths from -2 to 5. The trigger setting is
// read at the time of the call, so changing it affects the next query.
detail::QueryFilter2D Filter(int layerMask, float minDepth, float maxDepth) {
  // NaN has to be replaced before std::min and std::max, whose comparisons with NaN are false and
  // would give a result that depends on argument order. A NaN bound counts as open on its side.
  if (std::isnan(minDepth)) minDepth = -Physics2D::Infinity;
  if (std::isnan(maxDepth)) maxDepth = Physics2D::Infinity;
  return {layerMask, std::min(minDepth, maxDepth), std::max(minDepth, maxDepth),
          World().queriesHitTriggers};
}

// Layers index a 32-bit mask, so 31 is the last valid one and 32 throws.
void CheckLayer(int layer, const char* name) {
  if (layer < 0 || layer > 31)
    throw Base::ArgumentOutOfRangeException(name, "Layer numbers must be between 0 and 31.");
}

// An empty list gives a default-made T, which callers see as "no hit": an empty Ref or a default
// RaycastHit2D. The list is taken by value so that its front entry can be moved out.
template <class T>
T First(std::vector<T> all) {
  return all.empty() ? T{} : std::move(all.front());
}

}  // namespace

Vector2 Physics2D::Gravity() { return {World().gravity.x, World().gravity.y}; }

void Physics2D::SetGravity(const Vector2& gravity) {
  // A refused value leaves the former gravity in force.
  if (!detail::IsFinite(gravity)) {
    Debug::LogError("Physics2D gravity must be finite.");
    return;
  }
  World().gravity = {gravity.x, gravity.y};
}

int Physics2D::VelocityIterations() { return World().velocityIterations; }
void Physics2D::SetVelocityIterations(int iterations) {
  // Zero or negative counts are raised to 1, so the solver gets at least one pass.
  World().velocityIterations = std::max(iterations, 1);
}
int Physics2D::PositionIterations() { return World().positionIterations; }
void Physics2D::SetPositionIterations(int iterations) {
  World().positionIterations = std::max(iterations, 1);
}
bool Physics2D::QueriesHitTriggers() { return World().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { World().queriesHitTriggers = value; }
bool Physics2D::QueriesStartInColliders() { return World().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { World().queriesStartInColliders = value; }
bool Physics2D::AutoSimulation() { return World().autoSimulation; }
void Physics2D::SetAutoSimulation(bool value) { World().autoSimulation = value; }

bool Physics2D::Simulate(float step) {
  // Zero is refused as well as negative, NaN and infinite steps, and the world is not touched in
  // these cases.
  if (!std::isfinite(step) || step <= 0) {
    Debug::LogError("Physics2D.Simulate needs a step time above 0.");
    return false;
  }
  World().Step(step);
  return true;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Both layers are checked before the matrix is changed, so a bad second layer leaves it as it
  // was.
  CheckLayer(layer1, "layer1");
  CheckLayer(layer2, "layer2");
  World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  CheckLayer(layer1, "layer1");
  CheckLayer(layer2, "layer2");
  return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics2D::IgnoreCollision(const Ref<Collider2D>& collider1, const Ref<Collider2D>& collider2,
                                bool ignore) {
  if (!collider1) throw Base::ArgumentNullException("collider1");
  if (!collider2) throw Base::ArgumentNullException("collider2");
  World().IgnoreCollision(collider1.Get(), collider2.Get(), ignore);
}

bool Physics2D::GetIgnoreCollision(const Ref<Collider2D>& collider1,
                                   const Ref<Collider2D>& collider2) {
  // Asking about a missing collider is answered with false, whereas IgnoreCollision throws for it.
  if (!collider1 || !collider2) return false;
  return World().GetIgnoreCollision(collider1.Get(), collider2.Get());
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask, float minDepth, float maxDepth) {
  return First(
      World().RaycastAll(origin, direction, distance, Filter(layerMask, minDepth, maxDepth), true));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask, float minDepth,
                                                float maxDepth) {
  return World().RaycastAll(origin, direction, distance, Filter(layerMask, minDepth, maxDepth));
}

int Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                               std::span<RaycastHit2D> results, float distance, int layerMask,
                               float minDepth, float maxDepth) {
  // The full list is made first and then cut to the span: 5 hits with room for 3 copy the nearest
  // 3 and return 3. Entries past the returned count keep their old contents, and an empty span
  // gives 0.
  std::vector<RaycastHit2D> all =
      RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
  std::size_t count = std::min(all.size(), results.size());
  std::copy_n(all.begin(), count, results.begin());
  return static_cast<int>(count);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask,
                                 float minDepth, float maxDepth) {
  // The delta serves as direction and its length as the reach: from (1, 1) to (4, 5) it is (3, 4),
  // so the ray goes 5 units. Equal points give a zero direction and a distance of 0.
  Vector2 delta = end - start;
  return Raycast(start, delta, delta.Magnitude(), layerMask, minDepth, maxDepth);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(const Vector2& start, const Vector2& end,
                                                 int layerMask, float minDepth, float maxDepth) {
  Vector2 delta = end - start;
  return RaycastAll(start, delta, delta.Magnitude(), layerMask, minDepth, maxDepth);
}

RaycastHit2D Physics2D::CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                   float distance, int layerMask, float minDepth, float maxDepth) {
  return First(World().CircleCastAll(origin, radius, direction, distance,
                                     Filter(layerMask, minDepth, maxDepth)));
}

Ref<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth,
                                        float maxDepth) {
  // With the list ordered by depth, the front entry is the collider with the lowest z.
  return First(OverlapPointAll(point, layerMask, minDepth, maxDepth));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask,
                                                        float minDepth, float maxDepth) {
  return World().OverlapPointAll(point, Filter(layerMask, minDepth, maxDepth));
}

Ref<Collider2D> Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask,
                                         float minDepth, float maxDepth) {
  return First(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(const Vector2& point, float radius,
                                                         int layerMask, float minDepth,
                                                         float maxDepth) {
  // This test must come before the radius <= 0 test, which is false for NaN and would let it reach
  // the shape.
  if (!detail::IsFinite(point) || !std::isfinite(radius)) return {};
  // A circle without area is treated as a point query, so a negative radius is not an error.
  if (radius <= 0) return OverlapPointAll(point, layerMask, minDepth, maxDepth);
  b2CircleShape circle;
  // The centre goes into the shape itself in world coordinates, and the world gets no separate
  // position.
  circle.m_p = {point.x, point.y};
  circle.m_radius = radius;
  return World().OverlapShapeAll(circle, Filter(layerMask, minDepth, maxDepth));
}

Ref<Collider2D> Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                      int layerMask, float minDepth, float maxDepth) {
  return First(OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size,
                                                      float angle, int layerMask, float minDepth,
                                                      float maxDepth) {
  if (!detail::IsFinite(point) || !detail::IsFinite(size) || !std::isfinite(angle)) return {};
  // The size may be negative, as it is when OverlapAreaAll passes corners in any order, so its
  // sign is dropped before halving.
  float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
  // Box2D needs some area; a flat box is taken as a thin one.
  hx = std::max(hx, 1e-4f);
  // A size of (4, 0) ends up with half extents of 2 and 0.0001.
  hy = std::max(hy, 1e-4f);
  b2PolygonShape box;
  // SetAsBox takes half extents and radians: an angle of 90 becomes about 1.571.
  box.SetAsBox(hx, hy, {point.x, point.y}, angle * b2_pi / 180.0f);
  // Box2D polygons start with a small skin radius; without this line, colliders just outside the
  // box could count as overlapping.
  box.m_radius = 0;
  return World().OverlapShapeAll(box, Filter(layerMask, minDepth, maxDepth));
}

Ref<Collider2D> Physics2D::OverlapArea(const Vector2& pointA, const Vector2& pointB, int layerMask,
                                       float minDepth, float maxDepth) {
  return First(OverlapAreaAll(pointA, pointB, layerMask, minDepth, maxDepth));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                       int layerMask, float minDepth,
                                                       float maxDepth) {
  // Corners (1, 5) and (4, 1) give the centre (2.5, 3) and the size (3, -4), which OverlapBoxAll
  // turns into half extents of 1.5 and 2.
  return OverlapBoxAll((pointA + pointB) * 0.5f, pointB - pointA, 0.0f, layerMask, minDepth,
                       maxDepth);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  return First(GetRayIntersectionAll(ray, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
  // The ray itself crosses depths, so the filter leaves the z range open and selects by layer and
  // trigger setting.
  return World().RayIntersectionAll(ray, distance, Filter(layerMask, -Infinity, Infinity));
}

}  // namespace Platform
