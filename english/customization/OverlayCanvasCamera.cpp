/*
 * Recomputes the camera's projection and pose from the current screen size on each call, so a
 * resize is picked up at the next LateUpdate; without a camera it does nothing.
 */
#include "english/customization/OverlayCanvasCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Wordvale {

void OverlayCanvasCamera::Follow() {
  const auto camera = GetComponent<Platform::Camera>();
  if (!camera) return;
  const float width = static_cast<float>(Platform::Screen::Width());
  const float height = static_cast<float>(Platform::Screen::Height());
  camera->SetOrthographic(true);
  // Orthographic size is half the visible height: 1080 pixels give 540, making one unit one pixel.
  camera->SetOrthographicSize(height * 0.5f);
  camera->SetFarClipPlane(_distance * 2.0f);
  const auto transform = Transform();
  transform->SetPosition({width * 0.5f, height * 0.5f, -_distance});
  transform->SetRotation(Platform::Quaternion::Identity());
}

}  // namespace Velmoor::App::Wordvale
