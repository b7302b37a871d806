#pragma once
// Bindings of a control's interactivity: a selectable is interactable when the bool XOR _invert
// holds; a canvas group is interactable, at full opacity, when it holds, else not interactable at
// half opacity (never hidden).

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Selectable.h"

namespace UIBinding::Components {

class InteractableBoolBinding
    : public detail::OwnComponent<Base::BindingBase<bool>, Platform::Selectable> {
 public:
  InteractableBoolBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (component_) component_->SetInteractable(Property()->Value() != invert_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
};

class CanvasGroupBoolBinding
    : public detail::OwnComponent<Base::BindingBase<bool>, Platform::CanvasGroup> {
 public:
  CanvasGroupBoolBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (!component_) return;
    const bool on = Property()->Value() != invert_;
    component_->SetInteractable(on);
    component_->SetAlpha(on ? 1.0f : 0.5f);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
};

}  // namespace UIBinding::Components
