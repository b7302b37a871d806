#include "platform/ui/canvas/CanvasRenderer.h"

#include "platform/assets/Texture.h"
#include "platform/render/Material.h"

namespace Platform {

void CanvasRenderer::SetMaterial(Ref<Platform::Material> material, Ref<Platform::Texture> texture) {
  material_ = std::move(material);
  texture_ = std::move(texture);
}

void CanvasRenderer::EnableRectClipping(const Platform::Rect& rect) {
  hasRectClipping_ = true;
  clipRect_ = rect;
}

}  // namespace Platform
