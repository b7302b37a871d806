#include "framework/engine/scene/SceneTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "platform/render/Camera.h"

namespace Quarn {

void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m) {
  using Velmoor::Lib::Cameras::Anchor2Camera;
  m.Class<Anchor2Camera>("Velmoor.Lib.Cameras.Anchor2Camera")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_camera", &Anchor2Camera::camera_)
      .Field("_offset", &Anchor2Camera::offset_)
      .Field("_left", &Anchor2Camera::left_)
      .Field("_top", &Anchor2Camera::top_)
      .Field("_constraintHorizontal", &Anchor2Camera::constraintHorizontal_)
      .Field("_constraintVertical", &Anchor2Camera::constraintVertical_);
}

}  // namespace Quarn
