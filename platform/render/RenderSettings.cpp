/*
 * Finds the colour a camera clears with, reading the skybox material from the current engine's
 * RenderWorld and falling back to the camera's own background.
 */
#include "platform/render/RenderSettings.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

Ref<Material> RenderSettings::Skybox() {
  const detail::RenderWorld* world = detail::RenderWorld::Existing();
  // The handle tests false once its material is destroyed, so callers get an empty Ref instead.
  return world != nullptr && world->skybox ? world->skybox : Ref<Material>();
}

void RenderSettings::SetSkybox(Ref<Material> material) {
  if (detail::RenderWorld* world = detail::RenderWorld::Existing())
    world->skybox = std::move(material);
}

Color RenderSettings::ClearColor(const Camera& camera) {
  if (camera.ClearFlags() == CameraClearFlags::Skybox)
    if (const Ref<Material> sky = Skybox()) return sky->GetColor("_Tint");
  return camera.BackgroundColor();
}

}  // namespace Platform
