#pragma once
// A capsule fitting a `Size` box around `Offset`: its ends are rounded along `Direction`; a box
// narrower along its direction than across is a circle.

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
 public:
  CapsuleCollider2D() = default;

  Vector2 Size() const noexcept { return size_; }
  void SetSize(const Vector2& value);
  CapsuleDirection2D Direction() const noexcept { return direction_; }
  void SetDirection(CapsuleDirection2D value);

 protected:
  void AppendShapes(std::vector<detail::Primitive2D>& out) const override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  Vector2 size_ = {0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace Platform
