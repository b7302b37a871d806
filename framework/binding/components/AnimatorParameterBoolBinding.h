#pragma once
// Animation bindings. AnimatorParameterBoolBinding sets the bool parameter _property of the
// animator on its own object to the value XOR _invert. SkeletonAnimationDataBinding gives the
// skeletal animation graphic on its own object the skeleton data of property 0 (its initial skin
// cleared, the graphic rebuilt from the data), then the skin named by property 1 when the new
// skeleton has one; otherwise the skin the rebuild chose stays. Without a data property it does
// nothing.

#include <optional>
#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonGraphic.h"

namespace UIBinding::Components {

class AnimatorParameterBoolBinding
    : public detail::OwnComponent<Base::BindingBase<bool>, Platform::Animator> {
 public:
  AnimatorParameterBoolBinding() = default;

  void SetParameter(std::string name) { property_ = std::move(name); }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (component_) component_->SetBool(property_, Property()->Value() != invert_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string property_;
  bool invert_ = false;
};

class SkeletonAnimationDataBinding
    : public detail::OwnComponent<
          Base::MultiBindingFixed2Base<Platform::Ref<Platform::SkeletonDataAsset>,
                                       std::optional<std::string>>,
          Platform::SkeletonGraphic> {
 public:
  SkeletonAnimationDataBinding() = default;

  // Slot 0 takes only skeleton data; slot 1 any property.
  bool CanBindToProperty(const Base::PropertyPtr& property, int index) const override;
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
