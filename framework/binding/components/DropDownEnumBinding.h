#pragma once
// Enumeration bindings. EnumBinding accepts only a property whose value is an enumeration.
//
// DropDownEnumBinding fills the rich-text drop-down on its own object, when it binds, with the
// names of the enumeration's values in ascending numeric order (without 0 when _canSetFlags) and
// selects the option of the value: its numeric value for a plain enumeration, its position among
// the values for a flags one. A choice of the user writes the value at that position (a flags
// enumeration without _canSetFlags) or the value whose number is the index (with _canSetFlags a
// combination of flags). With _canSetFlags, while the option list is open its toggles show the
// property's flags again on every other frame.

#include <cstdint>
#include <vector>

#include "base/reflection/Type.h"
#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/controls/RichTextDropdown.h"

namespace UIBinding::Components {

class EnumBinding : public Base::Binding {
 public:
  bool CanBindToProperty(const Base::PropertyPtr& property, int index) const override;

 protected:
  EnumBinding() = default;
};

class DropDownEnumBinding : public detail::OwnComponent<EnumBinding, Platform::RichTextDropdown> {
 public:
  DropDownEnumBinding() = default;

  void SetCanSetFlags(bool value) noexcept { canSetFlags_ = value; }
  bool IsFlagged() const noexcept { return isFlagged_; }
  // The enumeration's values, as numbers, in option order.
  const std::vector<std::int64_t>& Values() const noexcept { return values_; }
  void OnBind() override;
  void OnUpdateValue() override;
  // The user chose the option (or, with _canSetFlags, the flags) `index`.
  void DropdownChanged(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::int64_t Number() const;

  bool canSetFlags_ = false;
  bool isFlagged_ = false;
  std::vector<std::int64_t> values_;
  const ::Base::Reflection::Type* enumType_ = nullptr;
  bool isSettingToggles_ = false;
  bool toggleUpdated_ = false;
  detail::WidgetListener<Platform::RichTextDropdown, int> listener_;
};

}  // namespace UIBinding::Components
