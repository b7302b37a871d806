#pragma once
// The enabling of the geometry bindings that apply the property themselves: while the base
// enabling runs (and may update) the update is suppressed, and afterwards, when a property is
// bound, the binding applies it or adopts the widget's present geometry (OnEnabledWithProperty).

#include "framework/binding/detail/FlagScope.h"

namespace UIBinding::Components::detail {

template <class B>
class AppliedWhenEnabled : public B {
 public:
  void OnUpdateValue() override {
    if (!init_) Apply();
  }

 protected:
  AppliedWhenEnabled() = default;

  void OnEnable() override {
    const Base::detail::FlagScope init(init_);
    B::OnEnable();
    if (this->Property()) OnEnabledWithProperty();
  }
  // Applies the property (the default) or adopts the widget's geometry.
  virtual void OnEnabledWithProperty() { Apply(); }
  virtual void Apply() = 0;
  bool Initializing() const noexcept { return init_; }

 private:
  bool init_ = false;
};

}  // namespace UIBinding::Components::detail
