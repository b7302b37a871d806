#pragma once
// Turns its object about z: an update sets the world z angle to the value (degrees), keeping x and
// y. When it is enabled, and late in each frame while the transform's changed flag is set (it is
// not cleared), a mode that writes to the source writes the local z angle back.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/AppliedWhenEnabled.h"
#include "platform/engine/Transform.h"

namespace UIBinding::Components {

class RotationZBinding : public detail::AppliedWhenEnabled<Base::BindingBase<float>> {
 public:
  RotationZBinding() = default;

  float GetValueToApply() override { return Transform()->LocalEulerAngles().z; }

 protected:
  void OnEnabledWithProperty() override {
    if (IsToSource()) ApplyValueToProperty();
  }
  void Apply() override;
  void LateUpdate() override {
    if (IsToSource() && Transform()->HasChanged()) ApplyValueToProperty();
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
