#pragma once
// Surface settings shared by 2D colliders: friction (0.4 by default) and bounciness (0). An asset;
// colliders read it when their shapes are built, so change it before assigning it.

#include <string>

#include "platform/engine/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class PhysicsMaterial2D : public Object {
 public:
  PhysicsMaterial2D() = default;
  explicit PhysicsMaterial2D(std::string name) : Object(std::move(name)) {}

  float Friction() const noexcept { return friction_; }
  void SetFriction(float value);
  float Bounciness() const noexcept { return bounciness_; }
  void SetBounciness(float value);

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
};

}  // namespace Platform
