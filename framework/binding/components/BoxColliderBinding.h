#pragma once
// Sizes the 3D box collider of its own object: x and y from the bound vector, z kept.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/Modes.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/3d/BoxCollider.h"

namespace UIBinding::Components {

class BoxColliderBinding : public Base::BindingBase<Platform::Vector2> {
 public:
  BoxColliderBinding() = default;

  void OnUpdateValue() override {
    if (!collider_) return;
    const Platform::Vector2 value = Property()->Value();
    collider_->SetSize({value.x, value.y, collider_->Size().z});
  }

 protected:
  void Awake() override {
    BindingBase::Awake();
    detail::FindOwn(*this, collider_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::BoxCollider> collider_;
};

}  // namespace UIBinding::Components
