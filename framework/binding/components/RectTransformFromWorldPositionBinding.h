#pragma once
// Places a UI rectangle over a world position: an update sets its local position to the world
// point projected to the screen by the main camera and mapped into its parent rectangle through
// the camera of the nearest canvas (looked up when it is enabled), with z 0. Read-only.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/canvas/Canvas.h"

namespace UIBinding::Components {

class RectTransformFromWorldPositionBinding : public Base::BindingBase<Platform::Vector3> {
 public:
  RectTransformFromWorldPositionBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> rectTransform_;
  Platform::Ref<Platform::Canvas> canvas_;
};

}  // namespace UIBinding::Components
