#include "base/reflection/Builder.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/lab/RotatorHandlerUI.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

void RegisterRotator(Base::Reflection::ModuleBuilder& module) {
  module.Class<RotatorHandlerUI>("Velmoor.App.Chemistry.RotatorHandlerUI")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_rotationCenter", &RotatorHandlerUI::_rotationCenter)
      .Field("_dragger", &RotatorHandlerUI::_dragger)
      .Field("_rotator", &RotatorHandlerUI::_rotator)
      .Field("_smoothTime", &RotatorHandlerUI::_smoothTime)
      .Field("_rotationInitialAngle", &RotatorHandlerUI::_rotationInitialAngle)
      .Field("TotalRotation", &RotatorHandlerUI::TotalRotation);
}

}  // namespace

void RegisterChemistryElementTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterRotator(module);
}

}  // namespace Velmoor::App::Chemistry::detail
