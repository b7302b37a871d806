#include "framework/binding/components/Position2Binding.h"

namespace UIBinding::Components {

bool detail::ExactlyEqual(const Platform::Vector3& a, const Platform::Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

void Position2Binding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, transform_);
}

void Position2Binding::OnUpdateValue() {
  if (!transform_) return;
  const Platform::Vector2 value = Property()->Value();
  const Platform::Vector3 position(value.x, value.y, 0.0f);
  if (isLocal_) {
    transform_->SetLocalPosition(position);
  } else {
    transform_->SetPosition(position);
  }
}

void Position2Binding::LateUpdate() {
  if (!transform_ || !IsToSource()) return;
  const Platform::Vector3 position =
      isLocal_ ? transform_->LocalPosition() : transform_->Position();
  if (detail::ExactlyEqual(position, lastPosition_)) return;
  lastPosition_ = position;
  ApplyValueToProperty();
}

void PositionBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, transform_);
}

void PositionBinding::OnValueChanged(Base::Property<>& property) {
  (void)property;
  if (Base::Property<Platform::Vector3>* bound = Property(); bound && transform_) {
    transform_->SetPosition(bound->Value());
  }
}

Platform::Vector3 PositionBinding::GetValueToApply() {
  return transform_ ? transform_->Position() : Platform::Vector3();
}

void PositionBinding::LateUpdate() {
  if (transform_ && IsToSource() && transform_->HasChanged()) ApplyValueToProperty();
}

}  // namespace UIBinding::Components
