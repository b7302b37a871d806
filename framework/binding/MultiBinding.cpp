/*
 * Keeps one slot per authored id, follows the properties found for them and turns any change into
 * one update call. Init makes and fills the slots, Bind subscribes to what they hold, and Unbind
 * drops both. The ids outlive Unbind, so a later Init can look the properties up again.
 */
#include "framework/binding/MultiBinding.h"

#include "framework/binding/detail/LiveHandler.h"
#include "framework/math/MathUtil.h"

namespace UIBinding::Base {

std::optional<std::string> MultiBinding::GetPropertyValueAsString(
    int index, std::optional<std::string_view> format) const {
  if (index < 0 || index >= static_cast<int>(properties_.size())) return std::nullopt;
  const PropertyPtr& property = properties_[static_cast<std::size_t>(index)];
  if (!property) return std::nullopt;
  return property->ValueToString(format);
}

void MultiBinding::EnsureCapacity(int count) {
  // The flag tells "no slots yet" from "slots made for zero ids", which the size alone cannot.
  if (hasSlots_ && static_cast<int>(properties_.size()) >= count) return;
  properties_.assign(propIds_.size(), nullptr);
  if (static_cast<int>(properties_.size()) < count) {
    properties_.assign(static_cast<std::size_t>(Quarn::MathUtil::NextPowerOfTwo(count)), nullptr);
  }
  hasSlots_ = true;
}

void MultiBinding::Init() {
  BindingBase<>::Init();
  FindProperties();
}

void MultiBinding::FindProperties() {
  // Runs before the source is checked, so slots exist even without a source and UpdateValue can
  // still reach OnUpdateValue.
  EnsureCapacity(static_cast<int>(propIds_.size()));
  const BinditRef source = Source();
  if (!source) return;
  for (std::size_t i = 0; i < propIds_.size(); ++i) {
    PropertyPtr found = source->GetProperty(propIds_[i]);
    if (found && CanBindToProperty(found, static_cast<int>(i))) properties_[i] = std::move(found);
  }
}

void MultiBinding::Bind() {
  for (const PropertyPtr& property : properties_) {
    if (!property) continue;
    // Each call adds subscriptions without looking for earlier ones, so Unbind must come before
    // binding again, or one change would update twice.
    valueChanged_.push_back(property->OnValueChanged.Subscribe(
        detail::LiveHandler(this, &MultiBinding::OnValueChanged)));
  }
  OnBind();
}

void MultiBinding::Unbind() {
  // The flag keeps a repeated Unbind from calling OnUnbind again.
  if (hasSlots_) {
    for (::Base::Subscription& subscription : valueChanged_) subscription.Dispose();
    valueChanged_.clear();
    OnUnbind();
  }
  properties_.clear();
  hasSlots_ = false;
}

void MultiBinding::UpdateValue() {
  if (hasSlots_ && IsFromSource()) OnUpdateValue();
}

PropertyPtr MultiBinding::GetPropertyInternal(int index) {
  if (index < 0 || index >= static_cast<int>(properties_.size())) return nullptr;
  return properties_[static_cast<std::size_t>(index)];
}

bool MultiBinding::SetPropertyInternal(PropertyPtr property, int index) {
  if (index < 0) return false;
  const auto slot = static_cast<std::size_t>(index);
  if (propIds_.size() < slot + 1) propIds_.resize(slot + 1);
  // A null property empties the slot but leaves its id, so the next Init can find it again.
  if (property) propIds_[slot] = property->ID();
  // Must follow the growth of the ids, from which the slots are sized, and precede the comparison,
  // which reads the slot.
  EnsureCapacity(index + 1);
  const bool changed = properties_[slot] != property;
  // This does not subscribe; changes of the new property are followed once Bind runs.
  properties_[slot] = std::move(property);
  return changed;
}

void MultiBinding::OnValueChanged(Base::Property<>& property) {
  (void)property;
  UpdateValue();
}

}  // namespace UIBinding::Base
