#pragma once
// A capsule around `Center` along the local axis `Direction` (0 x, 1 y, 2 z): `Height` end to
// end, never less than its diameter, with `Radius` (scaled by the larger of the two other axes).

#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;

  Vector3 Center() const noexcept { return center_; }
  void SetCenter(const Vector3& value);
  float Radius() const noexcept { return radius_; }
  void SetRadius(float value);
  float Height() const noexcept { return height_; }
  void SetHeight(float value);
  int Direction() const noexcept { return direction_; }
  // ArgumentOutOfRangeException outside 0..2.
  void SetDirection(int axis);

 protected:
  detail::Shape3D WorldShape() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace Platform
