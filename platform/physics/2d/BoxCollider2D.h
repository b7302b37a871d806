#pragma once
// A rectangle of `Size` around `Offset`, with corners rounded by `EdgeRadius` (which grows it).

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;

  Vector2 Size() const noexcept { return size_; }
  // Negative sizes count as their magnitude.
  void SetSize(const Vector2& value);
  float EdgeRadius() const noexcept { return edgeRadius_; }
  void SetEdgeRadius(float value);

 protected:
  void AppendShapes(std::vector<detail::Primitive2D>& out) const override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  Vector2 size_ = Vector2::One();
  float edgeRadius_ = 0;
};

}  // namespace Platform
