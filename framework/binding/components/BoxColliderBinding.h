#pragma once
// Sizes the 3D box collider of its own object: x and y from the bound vector, z kept.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/3d/BoxCollider.h"

namespace UIBinding::Components {

class BoxColliderBinding
    : public detail::OwnComponent<Base::BindingBase<Platform::Vector2>, Platform::BoxCollider> {
 public:
  BoxColliderBinding() = default;

  void OnUpdateValue() override {
    if (!component_) return;
    const Platform::Vector2 value = Property()->Value();
    component_->SetSize({value.x, value.y, component_->Size().z});
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
