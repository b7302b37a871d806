#pragma once
// The base of the 3D colliders: a shape on a scene object that ray casts and the 3D simulation
// see while it is enabled and its object active. The nearest Rigidbody on its object or above
// carries it; without one it is static. Shapes follow the transform, lossy scale included.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/physics/3d/PhysicMaterial.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/3d/detail/Physics3DSlots.h"

namespace Platform {

class Rigidbody;

namespace detail {
class PhysicsWorld3D;
}

class Collider : public Behaviour {
 public:
  bool IsTrigger() const noexcept { return isTrigger_; }
  void SetIsTrigger(bool value) { isTrigger_ = value; }
  Ref<PhysicMaterial> SharedMaterial() const noexcept { return sharedMaterial_; }
  void SetSharedMaterial(Ref<PhysicMaterial> material) { sharedMaterial_ = material; }
  Ref<Rigidbody> AttachedRigidbody() const;
  // The world box around the shape; empty (zero size at the origin) while the collider is not in
  // the physics world.
  Platform::Bounds Bounds() const;

 protected:
  Collider() = default;

  void OnEnable() override;
  void OnDisable() override;

  // The shape in world space for the transform as it is now.
  virtual detail::Shape3D WorldShape() = 0;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  friend class detail::PhysicsWorld3D;

  bool isTrigger_ = false;
  Ref<PhysicMaterial> sharedMaterial_;

 protected:
  detail::ColliderSlot3D slot_;
};

}  // namespace Platform
