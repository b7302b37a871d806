#pragma once
// The star map's scene object: the map content is cloned under it, its camera looks at the
// content, and it holds the selection marker that every planet marker clones.

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapCameraController;
class ZorbitMapController;
class ZorbitMapLevelControlComponent;
class ZorbitMapViewInformer;

class ZorbitMapInformer final : public MonoControllerInformerBase<ZorbitMapController> {
 public:
  ZorbitMapInformer() = default;

  const Platform::Ref<ZorbitMapViewInformer>& ViewInformer() const noexcept {
    return _viewInformer;
  }
  const Platform::Ref<ZorbitMapCameraController>& CameraController() const noexcept {
    return _cameraController;
  }
  const Platform::Ref<ZorbitMapLevelControlComponent>& LevelControlPrefab() const noexcept {
    return _levelControlPrefab;
  }

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<ZorbitMapViewInformer> _viewInformer;
  Platform::Ref<ZorbitMapCameraController> _cameraController;
  Platform::Ref<ZorbitMapLevelControlComponent> _levelControlPrefab;
};

}  // namespace Velmoor::App::Zorbit
