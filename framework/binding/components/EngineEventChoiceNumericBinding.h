#pragma once
// Picks an inspector event by the bound number and invokes it. With _skipOnInit the first
// selection of the component's life invokes nothing; with _onlyIfValueChanged a selection of the
// very event invoked last invokes nothing (so E1, E1, E2, E1 invoke E1, E2, E1).

#include "framework/binding/components/ChoiceNumericBinding.h"
#include "platform/assets/InspectorEvent.h"

namespace UIBinding::Components {

class EngineEventChoiceNumericBinding : public ChoiceNumericBinding<Platform::InspectorEvent<>> {
 public:
  EngineEventChoiceNumericBinding() = default;

  void SetValue(const Platform::InspectorEvent<>& value) override;

  bool SkipOnInit() const noexcept { return skipOnInit_; }
  void SetSkipOnInit(bool value) noexcept { skipOnInit_ = value; }
  bool OnlyIfValueChanged() const noexcept { return onlyIfValueChanged_; }
  void SetOnlyIfValueChanged(bool value) noexcept { onlyIfValueChanged_ = value; }
  // The choice (or the default) whose event was chosen last, to compare identities.
  const Platform::InspectorEvent<>* LastValue() const noexcept { return value_; }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool skipOnInit_ = false;
  bool onlyIfValueChanged_ = false;
  bool hasCall_ = false;
  const Platform::InspectorEvent<>* value_ = nullptr;
};

}  // namespace UIBinding::Components
