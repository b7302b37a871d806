#pragma once
// Keeps the camera on its object looking at the screen-space overlay canvas's own space, pixel
// for pixel: scene renderers placed under a window's rect transform (the avatar in the
// customization window) draw where their rect is, below the canvas's graphics. The overlay
// canvas lays out in screen pixels, which no ordinary scene camera sees.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Wordvale {

class OverlayCanvasCamera final : public Platform::MonoBehaviour {
 public:
  OverlayCanvasCamera() = default;

  // How far in front of the canvas the camera stands.
  float _distance = 1000.0f;

 protected:
  void Awake() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace Velmoor::App::Wordvale
