#pragma once
// The result of a 2D query: the collider hit (none when nothing was hit; the hit then tests
// false), where and how far along the query.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

class Collider2D;
class Rigidbody2D;
class Transform;

class RaycastHit2D {
 public:
  RaycastHit2D() = default;

  explicit operator bool() const noexcept { return static_cast<bool>(collider_); }

  Ref<Platform::Collider2D> Collider() const noexcept { return collider_; }
  void SetCollider(Ref<Platform::Collider2D> collider) { collider_ = collider; }
  // The collider's rigid body, when it has one.
  Ref<Platform::Rigidbody2D> Rigidbody() const;
  // The rigid body's transform, else the collider's.
  Ref<Platform::Transform> Transform() const;
  Vector2 Point() const noexcept { return point_; }
  void SetPoint(const Vector2& point) { point_ = point; }
  // Of the surface hit, pointing back towards the query; the reverse direction when the query
  // started inside the collider.
  Vector2 Normal() const noexcept { return normal_; }
  void SetNormal(const Vector2& normal) { normal_ = normal; }
  // The centre of the cast shape at the hit (the point itself for rays).
  Vector2 Centroid() const noexcept { return centroid_; }
  void SetCentroid(const Vector2& centroid) { centroid_ = centroid; }
  float Distance() const noexcept { return distance_; }
  void SetDistance(float distance) { distance_ = distance; }
  // Distance over the query's length (0 for a query of unbounded length).
  float Fraction() const noexcept { return fraction_; }
  void SetFraction(float fraction) { fraction_ = fraction; }

 private:
  Ref<Platform::Collider2D> collider_;
  Vector2 point_, normal_, centroid_;
  float distance_ = 0;
  float fraction_ = 0;
};

}  // namespace Platform
