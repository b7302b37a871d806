#pragma once
// Mode overrides several binding components share, and the look-up of the widget a component
// drives: an authored one stays, an empty slot takes the component of that kind on the own object.

#include "framework/binding/BindingMode.h"
#include "platform/engine/Component.h"

namespace UIBinding::Components::detail {

// Read-only bindings that stay attached while their object is inactive (the visibility bindings,
// which switch their own object off and must see the value that switches it on again).
template <class B>
class AttachedReadOnly : public B {
 public:
  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  bool AttachedWhenDisabled() const override { return true; }

 protected:
  AttachedReadOnly() = default;
};

template <class C>
void FindOwn(const Platform::Component& self, Platform::Ref<C>& slot) {
  if (!slot) slot = self.GetComponent<C>();
}

}  // namespace UIBinding::Components::detail
