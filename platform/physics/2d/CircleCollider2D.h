#pragma once
// A circle of `Radius` around `Offset`; under a non-uniform scale the larger of the x and y scales
// applies.

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;

  float Radius() const noexcept { return radius_; }
  void SetRadius(float value);

 protected:
  void AppendShapes(std::vector<detail::Primitive2D>& out) const override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float radius_ = 0.5f;
};

}  // namespace Platform
