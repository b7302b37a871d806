#pragma once
// Position bindings of a scene object.
//
// Position2Binding moves the object (its local position with _isLocal, else its world position)
// to (x, y, 0): z is always 0. Late in each frame, in a mode that writes to the source, a position
// that differs in any coordinate from the last one read is written back as (x, y).
//
// PositionBinding does not move the object when it binds: every later change event of the
// property moves it (world position), whatever the mode, also while the binding itself writes.
// Late in each frame, in a mode that writes to the source, while the transform's changed flag is
// set (it is not cleared) the world position is written back; equal values raise nothing.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace UIBinding::Components {

class Position2Binding
    : public detail::OwnComponent<Base::BindingBase<Platform::Vector2>, Platform::Transform> {
 public:
  Position2Binding() = default;

  void SetIsLocal(bool value) noexcept { isLocal_ = value; }
  void OnUpdateValue() override;
  Platform::Vector2 GetValueToApply() override { return {lastPosition_.x, lastPosition_.y}; }

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool isLocal_ = false;
  Platform::Vector3 lastPosition_;
};

class PositionBinding
    : public detail::OwnComponent<Base::BindingBase<Platform::Vector3>, Platform::Transform> {
 public:
  PositionBinding() = default;

  void OnValueChanged(Base::Property<>& property) override;
  Platform::Vector3 GetValueToApply() override;

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

namespace detail {
// All three coordinates exactly equal (the vector's own == allows a small distance).
bool ExactlyEqual(const Platform::Vector3& a, const Platform::Vector3& b);
}  // namespace detail

}  // namespace UIBinding::Components
