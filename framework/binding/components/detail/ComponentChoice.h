#pragma once
// The two-parameter choice bindings' part: the component C of the binding's own object, looked up
// when it wakes and again on an update while it is missing; without one an update does nothing.

#include "platform/engine/Object.h"

namespace UIBinding::Components::detail {

template <class Choice, class C>
class ComponentChoice : public Choice {
 public:
  Platform::Ref<C> Component() const noexcept { return component_; }
  void OnUpdateValue() override {
    if (!component_) component_ = this->template GetComponent<C>();
    if (!component_) return;
    Choice::OnUpdateValue();
  }

 protected:
  ComponentChoice() = default;

  void Awake() override {
    Choice::Awake();
    component_ = this->template GetComponent<C>();
  }

  Platform::Ref<C> component_;
};

}  // namespace UIBinding::Components::detail
