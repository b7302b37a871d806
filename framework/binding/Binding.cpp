/*
 * Keeps one property bound through its id: Init looks it up, Bind subscribes, change events lead
 * to UpdateValue, and Unbind lets go.
 */
#include "framework/binding/Binding.h"

#include "framework/binding/detail/FlagScope.h"
#include "framework/binding/detail/LiveHandler.h"

namespace UIBinding::Base {

void Binding::ApplyValueToProperty() {
  const detail::FlagScope writing(isSettingProperty_);
  OnApplyValueToProperty();
}

bool Binding::SetProperty(const Base::PropertyID& id) {
  propId_ = id;
  FindProperty(property_, propId_, 0);
  return true;
}

void Binding::Init() {
  BindingBase<>::Init();
  FindProperty(property_, propId_, 0);
}

void Binding::Bind() {
  if (property_) {
    valueChanged_ =
        property_->OnValueChanged.Subscribe(detail::LiveHandler(this, &Binding::OnValueChanged));
    OnBind();
  }
}

void Binding::Unbind() {
  if (property_) {
    valueChanged_.Dispose();
    OnUnbind();
  }
  // FindProperty leaves the slot alone when a lookup fails, so without this reset the old source's
  // property would be bound again. The id stays for the next Init.
  property_ = nullptr;
}

void Binding::UpdateValue() {
  if (property_ && IsFromSource()) OnUpdateValue();
}

PropertyPtr Binding::GetPropertyInternal(int index) {
  (void)index;
  return property_;
}

bool Binding::SetPropertyInternal(PropertyPtr property, int index) {
  (void)index;
  if (property) propId_ = property->ID();
  const bool changed = property_ != property;
  property_ = std::move(property);
  return changed;
}

void Binding::OnValueChanged(Base::Property<>& property) {
  (void)property;
  if (isSettingProperty_) return;
  UpdateValue();
}

void Binding::OnEnable() {
  BindingBase<>::OnEnable();
  const BindingMode mode = SelectedMode();
  // UpdateValue does nothing in these modes, so the widget supplies the first value: ToSource (2)
  // writes here, TwoWay (3) does not.
  if (HasMode(mode, BindingMode::ToSource) && !HasMode(mode, BindingMode::FromSource)) {
    ApplyValueToProperty();
  }
}

}  // namespace UIBinding::Base
