#pragma once
// A box of `Size` around `Center` (both in the object's local space).

#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;

  Vector3 Center() const noexcept { return center_; }
  void SetCenter(const Vector3& value);
  Vector3 Size() const noexcept { return size_; }
  // Negative sizes count as their magnitude.
  void SetSize(const Vector3& value);

 protected:
  detail::Shape3D WorldShape() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace Platform
