#pragma once
// The result of a 3D ray cast: the collider hit, where, its surface normal and how far along the
// ray.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
 public:
  RaycastHit() = default;

  Ref<Platform::Collider> Collider() const noexcept { return collider_; }
  void SetCollider(Ref<Platform::Collider> collider) { collider_ = collider; }
  Ref<Platform::Rigidbody> Rigidbody() const;
  // The rigid body's transform, else the collider's.
  Ref<Platform::Transform> Transform() const;
  Vector3 Point() const noexcept { return point_; }
  void SetPoint(const Vector3& point) { point_ = point; }
  Vector3 Normal() const noexcept { return normal_; }
  void SetNormal(const Vector3& normal) { normal_ = normal; }
  float Distance() const noexcept { return distance_; }
  void SetDistance(float distance) { distance_ = distance; }

 private:
  Ref<Platform::Collider> collider_;
  Vector3 point_, normal_;
  float distance_ = 0;
};

}  // namespace Platform
