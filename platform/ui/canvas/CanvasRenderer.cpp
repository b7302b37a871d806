/*
 * Each setter returns early when nothing differs, since Touch() moves both this renderer's version
 * and the global appearance counter.
 */
#include "platform/ui/canvas/CanvasRenderer.h"

#include "platform/assets/Texture.h"
#include "platform/render/Material.h"

namespace Platform {

namespace {
// Exact comparisons: any change, however small, is a change to draw.
bool Same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void CanvasRenderer::SetMaterial(Ref<Platform::Material> material, Ref<Platform::Texture> texture) {
  // Both are compared together, so replacing the pair costs one Touch().
  if (material_ == material && texture_ == texture) return;
  material_ = std::move(material);
  texture_ = std::move(texture);
  Touch();
}

void CanvasRenderer::SetTexture(Ref<Platform::Texture> texture) {
  if (texture_ == texture) return;
  texture_ = std::move(texture);
  Touch();
}

void CanvasRenderer::SetColor(const Platform::Color& color) {
  if (Same(color_, color)) return;
  color_ = color;
  Touch();
}

void CanvasRenderer::SetAlpha(float alpha) {
  if (color_.a == alpha) return;
  // Shares storage with SetColor, so a later SetColor overwrites this alpha.
  color_.a = alpha;
  Touch();
}

void CanvasRenderer::EnableRectClipping(const Platform::Rect& rect) {
  // The flag is tested too: DisableRectClipping leaves the old rect in place, so enabling again
  // with that same rect must still count as a change.
  if (hasRectClipping_ && clipRect_ == rect) return;
  hasRectClipping_ = true;
  clipRect_ = rect;
  Touch();
}

void CanvasRenderer::SetClippingSoftness(const Vector2& softness) {
  if (Same(clippingSoftness_, softness)) return;
  clippingSoftness_ = softness;
  Touch();
}

}  // namespace Platform
