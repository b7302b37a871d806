/*
 * Draws one textured quad, with uvRect choosing the part of the texture that fills the rect. The
 * setters ignore equal values and otherwise mark the mesh, and for a new texture also the
 * material, for rebuilding.
 */
#include "platform/ui/graphics/RawImage.h"

#include "platform/assets/Texture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Material.h"

namespace Platform {

void RawImage::SetTexture(Ref<Platform::Texture> texture) {
  if (texture_ == texture) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::SetUvRect(const Platform::Rect& rect) {
  if (uvRect_ == rect) return;
  uvRect_ = rect;
  SetVerticesDirty();
}

Ref<Platform::Texture> RawImage::MainTexture() const {
  if (texture_) return texture_;
  return Graphic::MainTexture();
}

void RawImage::SetNativeSize() {
  Ref<Platform::Texture> texture = MainTexture();
  Platform::RectTransform* rect = OwnRect();
  if (!texture || rect == nullptr) return;
  // A 256 pixel wide texture with a uvRect width of 0.5 gives a width of 128.
  const int w = Mathf::RoundToInt(static_cast<float>(texture->Width()) * uvRect_.Width());
  const int h = Mathf::RoundToInt(static_cast<float>(texture->Height()) * uvRect_.Height());
  // Size delta is relative to the anchors' span, so it equals the actual size only once the
  // anchors coincide.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!MainTexture()) return;
  const Platform::Rect r = GetPixelAdjustedRect();
  const Color32 color = color_;
  vh.AddRectQuad(r.Min(), r.Max(), color, uvRect_.Min(), uvRect_.Max());
}

}  // namespace Platform
