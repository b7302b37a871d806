#pragma once
// A nested binding context: it binds to a property of the outer source whose value is itself a
// binding source, and serves that source as the target of the bindings that use it as their
// context. Each update (a new inner source in the outer property) raises TargetChanged, so those
// bindings bind again to the new source's properties; a property holding no source gives them no
// target. Setting Target writes the given source into the property. Read-only.

#include "framework/binding/Binding.h"
#include "framework/binding/IBindit.h"
#include "framework/binding/components/ComponentTypes.h"

namespace UIBinding::Components {

class BinditPropertyBinding : public Base::Binding, public Base::IBindingContext {
 public:
  BinditPropertyBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  // A property whose value is a binding source.
  bool CanBindToProperty(const Base::PropertyPtr& property, int index) const override;
  void OnUpdateValue() override;

  bool IsTargetSettable() const override { return true; }
  // The bound property's value as a source; none without one.
  Base::BinditRef Target() const override;
  void SetTarget(Base::BinditRef target) override;
  TargetChangedEvent& TargetChanged() override { return targetChanged_; }

  // The authoring reset: every binding on the objects below this one takes it as its context.
  void Reset();

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  TargetChangedEvent targetChanged_;
};

}  // namespace UIBinding::Components
