/*
 * A static front to the current 3D physics world: settings are read and written there directly,
 * and queries are passed on to it. The ray cast overloads all go through RaycastAll, so the
 * filtering and ordering of hits is the same for each of them. Nothing is stored in Physics
 * itself, so a setting belongs to whichever world is current at the call.
 */
#include "platform/physics/3d/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/3d/detail/PhysicsWorld3D.h"

namespace Platform {

namespace {

detail::PhysicsWorld3D& World() { return detail::CurrentPhysics3D(); }

// Reduces the three-way option to the yes or no the world expects. An explicit Ignore or Collide
// overrides the world's setting.
bool HitTriggers(QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    // UseGlobal lands here, as does a value cast from outside the enum.
    default:
      return World().queriesHitTriggers;
  }
}

}  // namespace

Vector3 Physics::Gravity() { return World().gravity; }

void Physics::SetGravity(const Vector3& gravity) {
  // One non-finite component rejects the whole vector, and the previous gravity stays.
  if (!detail::IsFinite(gravity)) {
    Debug::LogError("Physics gravity must be finite.");
    return;
  }
  World().gravity = gravity;
}

bool Physics::QueriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { World().queriesHitTriggers = value; }
bool Physics::QueriesHitBackfaces() { return World().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool value) { World().queriesHitBackfaces = value; }
bool Physics::AutoSimulation() { return World().autoSimulation; }
void Physics::SetAutoSimulation(bool value) { World().autoSimulation = value; }

bool Physics::Simulate(float step) {
  // The finite test is needed as well: NaN <= 0 is false, so NaN would otherwise pass.
  if (!std::isfinite(step) || step <= 0) {
    Debug::LogError("Physics.Simulate needs a step time above 0.");
    return false;
  }
  World().Step(step);
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The first element is the nearest only because RaycastAll returns hits sorted by distance; a
  // change to that order would break this method.
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The hit is filled and thrown away, so this overload costs as much as the one that returns it.
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return World().RaycastAll(ray, maxDistance, layerMask, HitTriggers(triggers));
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
  // The smaller count bounds the copy: 5 hits into a span of 3 write the nearest 3 and return 3,
  // while 2 hits write 2 and leave the third element untouched. An empty span returns 0.
  std::size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius,
                                                  int layerMask, QueryTriggerInteraction triggers) {
  return World().OverlapSphere(position, radius, layerMask, HitTriggers(triggers));
}

}  // namespace Platform
