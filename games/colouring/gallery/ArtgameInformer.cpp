/*
 * Awake takes the camera's place and size as its rest state; EnableDrawingMode restores both
 * before switching the object, so no pan or zoom carries over. Without a camera both skip this.
 */
#include "games/colouring/gallery/ArtgameInformer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Artgame {

void ArtgameInformer::Awake() {
  MonoControllerInformerBase::Awake();
  if (!_camera) return;
  _cameraPosition = _camera->Transform()->Position();
  _cameraOrthoSize = _camera->OrthographicSize();
}

void ArtgameInformer::EnableDrawingMode(bool enabled) {
  if (!_camera) return;
  _camera->Transform()->SetPosition(_cameraPosition);
  _camera->SetOrthographicSize(_cameraOrthoSize);
  _camera->GameObject()->SetActive(enabled);
}

}  // namespace Velmoor::App::Artgame
