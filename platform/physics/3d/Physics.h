#pragma once
// The 3D physics of the current engine: settings and queries, plus the small simulation of
// Rigidbody (see Rigidbody.h), stepped after FixedUpdate in every fixed step while
// AutoSimulation is on. Queries see the colliders where their transforms are now. A ray that
// starts inside a collider does not hit it. Results "by distance" break ties by creation order.

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/RaycastHit.h"

namespace Platform {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct Physics {
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static Vector3 Gravity();  // (0, -9.81, 0)
  static void SetGravity(const Vector3& gravity);
  static bool QueriesHitTriggers();  // true
  static void SetQueriesHitTriggers(bool value);
  static bool QueriesHitBackfaces();  // false: mesh triangles are hit from their front only
  static void SetQueriesHitBackfaces(bool value);
  static bool AutoSimulation();  // true
  static void SetAutoSimulation(bool value);
  // One step of `step` seconds (> 0) now, with its messages; false (logged) for a bad step.
  static bool Simulate(float step);

  // The nearest hit within maxDistance into `hit` (left as is without a hit).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider hit, by distance.
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hits, by distance, into `results` (as many as fit); returns how many.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders touching or inside the sphere, in creation order.
  static std::vector<Ref<Collider>> OverlapSphere(
      const Vector3& position, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Platform
