#pragma once
// Writes whether the pointer is over its own rectangle (as seen by the camera of the object named
// _cameraName, "UICamera" by default; screen coordinates without one): true as the pointer comes
// in, false as it leaves (the reverse with _invert), once per crossing. Writes to the source by
// default.

#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"

namespace UIBinding::Components {

class HoverBoolBinding : public Base::BindingBase<bool> {
 public:
  HoverBoolBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::ToSource; }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void SetCameraName(std::string name) { cameraName_ = std::move(name); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
  std::string cameraName_ = "UICamera";
  Platform::Ref<Platform::RectTransform> rectTransform_;
  Platform::Ref<Platform::Camera> camera_;
  bool isInside_ = false;
};

}  // namespace UIBinding::Components
