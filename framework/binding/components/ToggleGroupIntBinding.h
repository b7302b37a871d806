#pragma once
// Toggle-group bindings.
//
// ToggleGroupIntBinding (two-way by default) shows an index in the toggle group on its own
// object: counting every active toggle on the group's object and below in hierarchy order, the
// group's member at the index is switched on and the other members off. A member the user
// switches on writes its position among the members and invokes _onToggleChanged with true. The
// listeners are put on the members at every enabling and removed at every disabling. (With a
// toggle outside the group before the members, the two counts differ.)
//
// ToggleAllowSwitchOffBinding lets the group have all toggles off exactly when its number
// condition passes.

#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "framework/binding/Binding.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace UIBinding::Components {

class ToggleGroupIntBinding : public Base::BindingBase<std::int32_t> {
 public:
  using ToggleEvent = Platform::InspectorEvent<bool>;

  ToggleGroupIntBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  ToggleEvent& OnToggleChanged() noexcept { return onToggleChanged_; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::vector<Platform::Ref<Platform::Toggle>> Toggles() const;
  void MemberChanged(std::int32_t position, bool isOn);

  Platform::Ref<Platform::ToggleGroup> toggleGroup_;
  ToggleEvent onToggleChanged_;
  std::vector<std::pair<Platform::Ref<Platform::Toggle>, ::Base::Delegate<void(bool)>>> callbacks_;
};

class ToggleAllowSwitchOffBinding : public Base::BindingNumericBase {
 public:
  ToggleAllowSwitchOffBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    if (toggleGroup_)
      toggleGroup_->SetAllowSwitchOff(compareValues_.Check(Property()->ValueToFloat()));
  }

 protected:
  void Awake() override {
    BindingNumericBase::Awake();
    detail::FindOwn(*this, toggleGroup_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
  Platform::Ref<Platform::ToggleGroup> toggleGroup_;
};

}  // namespace UIBinding::Components
