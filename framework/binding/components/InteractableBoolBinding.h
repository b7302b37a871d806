#pragma once
// Bindings of a control's interactivity: a selectable is interactable when the bool XOR _invert
// holds; a canvas group is interactable, at full opacity, when it holds, else not interactable at
// half opacity (never hidden).

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/Modes.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Selectable.h"

namespace UIBinding::Components {

class InteractableBoolBinding : public Base::BindingBase<bool> {
 public:
  InteractableBoolBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (selectable_) selectable_->SetInteractable(Property()->Value() != invert_);
  }

 protected:
  void Awake() override {
    BindingBase::Awake();
    detail::FindOwn(*this, selectable_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Selectable> selectable_;
  bool invert_ = false;
};

class CanvasGroupBoolBinding : public Base::BindingBase<bool> {
 public:
  CanvasGroupBoolBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (!component_) return;
    const bool on = Property()->Value() != invert_;
    component_->SetInteractable(on);
    component_->SetAlpha(on ? 1.0f : 0.5f);
  }

 protected:
  void Awake() override {
    BindingBase::Awake();
    detail::FindOwn(*this, component_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
  Platform::Ref<Platform::CanvasGroup> component_;
};

}  // namespace UIBinding::Components
