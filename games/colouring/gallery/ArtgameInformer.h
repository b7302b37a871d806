#pragma once
// The colouring game's root object ("Artgame/Prefab/Artgame.prefab"): the camera that shows a
// picture while it is coloured, with its starting position and orthographic size remembered when
// the component is created.
//
// CONTRACT: the gallery's owner implements it; the picture view reads Camera and the rest values.

#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Artgame {

class ArtgameController;

class ArtgameInformer final : public MonoControllerInformerBase<ArtgameController> {
 public:
  ArtgameInformer() = default;

  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  const Platform::Vector3& CameraInitialPosition() const noexcept { return _cameraPosition; }
  float CameraOrthoSize() const noexcept { return _cameraOrthoSize; }
  // The game camera back at rest, its object active or not.
  void EnableDrawingMode(bool enabled);

  // The document's field.
  Platform::Ref<Platform::Camera> _camera;

 protected:
  void Awake() override;

 private:
  Platform::Vector3 _cameraPosition;
  float _cameraOrthoSize = 5.0f;
};

}  // namespace Velmoor::App::Artgame
