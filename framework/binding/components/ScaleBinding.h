#pragma once
// Scale bindings of a scene object. Only with _isLocal does the property set the local scale (a
// vector, or one number on all three axes); without it the object's scale never changes and the
// binding only reports. Late in each frame, in a mode that writes to the source, a scale (local
// with _isLocal, else the world scale; its x for the numeric form) that differs from the last one
// read is written back.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace UIBinding::Components {

class ScaleBinding
    : public detail::OwnComponent<Base::BindingBase<Platform::Vector3>, Platform::Transform> {
 public:
  ScaleBinding() = default;

  Base::BindingMode AvailableMods() const override {
    return isLocal_ ? Base::BindingMode::All : Base::BindingMode::ReadOnly;
  }
  void SetIsLocal(bool value) noexcept { isLocal_ = value; }
  void OnUpdateValue() override;
  Platform::Vector3 GetValueToApply() override { return lastScale_; }

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool isLocal_ = false;
  Platform::Vector3 lastScale_;
};

class ScaleNumericBinding
    : public detail::OwnComponent<Base::BindingNumericBase, Platform::Transform> {
 public:
  ScaleNumericBinding() = default;

  Base::BindingMode AvailableMods() const override {
    return isLocal_ ? Base::BindingMode::All : Base::BindingMode::ReadOnly;
  }
  void SetIsLocal(bool value) noexcept { isLocal_ = value; }
  void OnUpdateValue() override;
  // Writes the last scale read: rounded for a whole-number property, else as a float.
  void OnApplyValueToProperty() override;

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool isLocal_ = false;
  float lastScale_ = 0.0f;
};

}  // namespace UIBinding::Components
