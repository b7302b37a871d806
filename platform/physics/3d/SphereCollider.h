#pragma once
// A sphere of `Radius` around `Center`; the largest axis of the lossy scale applies.

#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;

  Vector3 Center() const noexcept { return center_; }
  void SetCenter(const Vector3& value);
  float Radius() const noexcept { return radius_; }
  void SetRadius(float value);

 protected:
  detail::Shape3D WorldShape() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace Platform
