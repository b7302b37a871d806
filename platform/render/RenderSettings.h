#pragma once
// The scene's render settings: the skybox material that cameras clearing with
// CameraClearFlags::Skybox draw behind everything. The stand-in renderers fill the sky with the
// material's "_Tint" colour; without a skybox (or once its material is gone) such a camera clears
// with its background colour. The setting belongs to the current engine, so every test's engine
// starts without one. Main thread only.

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {

class Camera;
class Material;

struct RenderSettings {
  // None before one is set, without an engine, or once its material was destroyed.
  static Ref<Material> Skybox();
  // Without an engine: nothing.
  static void SetSkybox(Ref<Material> material);
  // The colour a camera clears with: the skybox's "_Tint" for a Skybox camera with a skybox,
  // else the camera's background colour.
  static Color ClearColor(const Camera& camera);
};

}  // namespace Platform
