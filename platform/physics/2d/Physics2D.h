#pragma once
// The 2D physics world of the current engine: settings, the layer collision matrix and queries.
// The world steps after FixedUpdate in every fixed step of the frame (Time::FixedDeltaTime) while
// AutoSimulation is on; Simulate steps it by hand. Queries see the colliders where their
// transforms are now.
//
// Query conventions: layer masks select colliders by their object's layer; depth is the z of the
// collider's transform; triggers are hit only with QueriesHitTriggers; a query that starts inside
// a collider hits it at distance 0 with QueriesStartInColliders (ray casts with a zero direction
// thus report what lies under the point). Results ordered "by distance" break ties by depth
// (lower z first), then by creation order. A distance of +infinity is unbounded.

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/RaycastHit2D.h"

namespace Platform {

class Collider2D;

struct Physics2D {
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // ---- settings ----
  static Vector2 Gravity();  // (0, -9.81) by default
  static void SetGravity(const Vector2& gravity);
  static int VelocityIterations();  // 8
  static void SetVelocityIterations(int iterations);
  static int PositionIterations();  // 3
  static void SetPositionIterations(int iterations);
  static bool QueriesHitTriggers();  // true
  static void SetQueriesHitTriggers(bool value);
  static bool QueriesStartInColliders();  // true
  static void SetQueriesStartInColliders(bool value);
  static bool AutoSimulation();  // true
  static void SetAutoSimulation(bool value);
  // One step of `step` seconds (> 0) now, with its messages; false (logged) for a bad step.
  static bool Simulate(float step);

  // ---- which colliders meet ----
  // Layers 0..31 (ArgumentOutOfRangeException otherwise); the matrix is symmetric.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(const Ref<Collider2D>& collider1, const Ref<Collider2D>& collider2,
                              bool ignore = true);
  static bool GetIgnoreCollision(const Ref<Collider2D>& collider1,
                                 const Ref<Collider2D>& collider2);

  // ---- queries ----
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = Infinity, int layerMask = DefaultRaycastLayers,
                              float minDepth = -Infinity, float maxDepth = Infinity);
  // Every collider hit, by distance.
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              float minDepth = -Infinity,
                                              float maxDepth = Infinity);
  // The nearest hits, by distance, into `results` (as many as fit); returns how many.
  static int RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                             std::span<RaycastHit2D> results, float distance = Infinity,
                             int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                             float maxDepth = Infinity);
  static RaycastHit2D Linecast(const Vector2& start, const Vector2& end,
                               int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                               float maxDepth = Infinity);
  static std::vector<RaycastHit2D> LinecastAll(const Vector2& start, const Vector2& end,
                                               int layerMask = DefaultRaycastLayers,
                                               float minDepth = -Infinity,
                                               float maxDepth = Infinity);
  static RaycastHit2D CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                 float distance = Infinity, int layerMask = DefaultRaycastLayers,
                                 float minDepth = -Infinity, float maxDepth = Infinity);

  // The colliders at or around a place; the All forms are ordered by depth (lower z first).
  static Ref<Collider2D> OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                      float minDepth = -Infinity, float maxDepth = Infinity);
  static std::vector<Ref<Collider2D>> OverlapPointAll(const Vector2& point,
                                                      int layerMask = DefaultRaycastLayers,
                                                      float minDepth = -Infinity,
                                                      float maxDepth = Infinity);
  static Ref<Collider2D> OverlapCircle(const Vector2& point, float radius,
                                       int layerMask = DefaultRaycastLayers,
                                       float minDepth = -Infinity, float maxDepth = Infinity);
  static std::vector<Ref<Collider2D>> OverlapCircleAll(const Vector2& point, float radius,
                                                       int layerMask = DefaultRaycastLayers,
                                                       float minDepth = -Infinity,
                                                       float maxDepth = Infinity);
  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Ref<Collider2D> OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                    int layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
  static std::vector<Ref<Collider2D>> OverlapBoxAll(const Vector2& point, const Vector2& size,
                                                    float angle,
                                                    int layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity,
                                                    float maxDepth = Infinity);
  // The axis-aligned box with opposite corners pointA and pointB.
  static Ref<Collider2D> OverlapArea(const Vector2& pointA, const Vector2& pointB,
                                     int layerMask = DefaultRaycastLayers,
                                     float minDepth = -Infinity, float maxDepth = Infinity);
  static std::vector<Ref<Collider2D>> OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                     int layerMask = DefaultRaycastLayers,
                                                     float minDepth = -Infinity,
                                                     float maxDepth = Infinity);

  // A 3D ray against the 2D colliders, each taken in the plane z = its transform's z: the nearest
  // hit (distance along the ray) within `distance`.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                         int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                         int layerMask = DefaultRaycastLayers);
};

}  // namespace Platform
