/*
 * Moves layers by camera deltas rather than to absolute positions, so each layer keeps the offset
 * it was placed with. The reference position must be taken before the first Follow: OnEnable does
 * it for the main camera, Init for a given one.
 */
#include "framework/engine/scene/ParallaxLayer.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Velmoor::Lib::Util {

// Taking the reference anew on each enabling keeps camera movement made while the layer was
// disabled from arriving as one jump.
void ParallaxLayer::OnEnable() {
  if (const Platform::Ref<Platform::Camera> main = Platform::Camera::Main()) {
    _prevCameraPosition = main->Transform()->Position();
  }
}

void ParallaxLayer::LateUpdate() {
  if (const Platform::Ref<Platform::Camera> main = Platform::Camera::Main()) Follow(*main);
}

void ParallaxLayer::Follow(const Platform::Camera& camera) {
  const Platform::Vector3 position = camera.Transform()->Position();
  const Platform::Vector3 delta = position - _prevCameraPosition;
  // With factors 0.5 and 0.25, a camera movement of (2, 1, 3) moves the layer by (1, 0.25, 3).
  Transform()->SetPosition(Transform()->Position() + Platform::Vector3(delta.x * ParallaxFactorX,
                                                                       delta.y * ParallaxFactorY,
                                                                       delta.z));
  _prevCameraPosition = position;
}

}  // namespace Velmoor::Lib::Util

namespace Velmoor::Zorbit::Components {

void ParallaxLayerComponent::Init(Platform::Ref<Platform::Camera> targetCamera) {
  _targetCamera = std::move(targetCamera);
  if (_targetCamera) _prevCameraPosition = _targetCamera->Transform()->Position();
}

void ParallaxLayerComponent::LateUpdate() {
  if (_targetCamera) Follow(*_targetCamera);
}

}  // namespace Velmoor::Zorbit::Components

namespace Quarn::Components {

void CameraOrthographicSizeSetter::UpdateSize() {
  // Extents are half the size, hence the doubling: extents.x 3 and _coef 0.5 give 3.
  GetComponent<Platform::Camera>()->SetOrthographicSize(_renderer->Bounds().Extents().x * 2.0f *
                                                        _coef);
}

}  // namespace Quarn::Components
