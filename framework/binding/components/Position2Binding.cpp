/*
 * Keeps a transform's position and a vector property in step, in both directions. Updates and
 * change events move the transform; LateUpdate looks for movement and calls ApplyValueToProperty,
 * which takes its value from GetValueToApply.
 */
#include "framework/binding/components/Position2Binding.h"

namespace UIBinding::Components {

bool detail::ExactlyEqual(const Platform::Vector3& a, const Platform::Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

void Position2Binding::OnUpdateValue() {
  if (!component_) return;
  const Platform::Vector2 value = Property()->Value();
  const Platform::Vector3 position(value.x, value.y, 0.0f);
  if (isLocal_) {
    component_->SetLocalPosition(position);
  } else {
    component_->SetPosition(position);
  }
}

void Position2Binding::LateUpdate() {
  if (!component_ || !IsToSource()) return;
  const Platform::Vector3 position =
      isLocal_ ? component_->LocalPosition() : component_->Position();
  if (detail::ExactlyEqual(position, lastPosition_)) return;
  // Stored before the write because GetValueToApply reads lastPosition_; the other way round the
  // property would get the previous position. A move from (1, 2, 0) to (1, 2, 3) also passes the
  // test and writes (1, 2) again.
  lastPosition_ = position;
  ApplyValueToProperty();
}

void PositionBinding::OnValueChanged(Base::Property<>& property) {
  (void)property;
  if (Base::Property<Platform::Vector3>* bound = Property(); bound && component_) {
    component_->SetPosition(bound->Value());
  }
}

Platform::Vector3 PositionBinding::GetValueToApply() {
  return component_ ? component_->Position() : Platform::Vector3();
}

void PositionBinding::LateUpdate() {
  if (component_ && IsToSource() && component_->HasChanged()) ApplyValueToProperty();
}

}  // namespace UIBinding::Components
