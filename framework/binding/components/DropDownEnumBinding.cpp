/*
 * Keeps a drop-down's options and selection in step with an enumeration property. Binding builds a
 * sorted value table along with the options, an update turns the property's number into a
 * selection, and a user's choice travels back through DropdownChanged. The value table and the
 * options share positions, so they must be rebuilt together.
 */
#include "framework/binding/components/DropDownEnumBinding.h"

#include <algorithm>
#include <string>

#include "base/Any.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/binding/detail/FlagScope.h"

namespace UIBinding::Components {

bool EnumBinding::CanBindToProperty(const Base::PropertyPtr& property, int index) const {
  (void)index;
  return property && property->ValueType() != nullptr && property->ValueType()->IsEnum();
}

void DropDownEnumBinding::Awake() {
  OwnComponent::Awake();
  if (IsToSource()) {
    listener_.Listen(component_, &Platform::RichTextDropdown::OnValueChanged, this,
                     &DropDownEnumBinding::DropdownChanged);
  }
}

void DropDownEnumBinding::OnDestroy() {
  // Stopped before the base teardown, so no choice arrives at a half-destroyed binding.
  listener_.Stop();
  OwnComponent::OnDestroy();
}

void DropDownEnumBinding::OnBind() {
  OwnComponent::OnBind();
  enumType_ = Property()->ValueType();
  isFlagged_ = enumType_->IsFlagsEnum();
  std::vector<::Base::Reflection::EnumValue> members = enumType_->EnumValues();
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.value < b.value; });
  values_.clear();
  std::vector<Platform::OptionData> options;
  for (const ::Base::Reflection::EnumValue& member : members) {
    // Skipping ahead of both pushes keeps values_ and the options aligned.
    if (canSetFlags_ && member.value == 0) continue;
    values_.push_back(member.value);
    options.emplace_back(member.name);
  }
  if (component_) component_->SetOptions(std::move(options));
}

std::int64_t DropDownEnumBinding::Number() const {
  const std::optional<float> number = Property()->ValueToFloat();
  return number ? static_cast<std::int64_t>(*number) : 0;
}

void DropDownEnumBinding::OnUpdateValue() {
  if (!component_) return;
  const std::int64_t number = Number();
  if (!isFlagged_) {
    component_->SetValue(static_cast<int>(number));
    return;
  }
  // With values 1, 2, 4 the number 4 selects position 2, while 3 matches no single entry and gives
  // -1.
  const auto it = std::find(values_.begin(), values_.end(), number);
  component_->SetValue(it == values_.end() ? -1 : static_cast<int>(it - values_.begin()));
}

void DropDownEnumBinding::Update() {
  if (!canSetFlags_ || !component_) return;
  if (component_->IsExpanded() && !toggleUpdated_ && Property()) {
    // While this scope lasts, DropdownChanged returns early, so showing the property's flags
    // cannot write them back.
    const Base::detail::FlagScope setting(isSettingToggles_);
    component_->SetValueWithoutNotify(static_cast<int>(Number()));
    toggleUpdated_ = true;
  } else {
    toggleUpdated_ = false;
  }
}

void DropDownEnumBinding::DropdownChanged(int index) {
  const Base::PropertyPtr& property = Property();
  if (isSettingToggles_ || !property) return;
  std::int64_t number = index;
  if (isFlagged_ && !canSetFlags_) {
    // An index outside the table, such as -1 for no selection, leaves the property untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return;
    number = values_[static_cast<std::size_t>(index)];
  }
  property->SetValue(::Base::Any::From(static_cast<std::int32_t>(number)));
}

}  // namespace UIBinding::Components
