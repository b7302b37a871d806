#pragma once
// Surface settings of 3D colliders (an asset): friction while sliding and bounciness, combined
// between two colliders by their average. Bounces happen above 2 units per second of impact.

#include <string>

#include "platform/engine/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class PhysicMaterial : public Object {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}

  float DynamicFriction() const noexcept { return dynamicFriction_; }
  void SetDynamicFriction(float value);
  float StaticFriction() const noexcept { return staticFriction_; }
  void SetStaticFriction(float value);
  // 0 .. 1.
  float Bounciness() const noexcept { return bounciness_; }
  void SetBounciness(float value);

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float dynamicFriction_ = 0.6f;
  float staticFriction_ = 0.6f;
  float bounciness_ = 0.0f;
};

}  // namespace Platform
