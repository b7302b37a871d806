/*
 * Carries a rich-text label onto a canvas by feeding its laid-out glyphs through the graphic's
 * mesh rebuild. A property change dirties the vertices and the layout; the rebuild then fills the
 * glyph mesh and the sprite list together and hands sprites and atlas to the canvas renderer.
 * While enabled, the label is also registered as an atlas user, so an atlas change can make it lay
 * out again.
 */
#include "platform/ui/text/RichTextUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"

namespace Platform {

Vector2 RichTextUI::LabelRectSize() const {
  Platform::RectTransform* rect = OwnRect();
  return rect != nullptr ? rect->Rect().Size() : Vector2::Zero();
}

Vector2 RichTextUI::LabelPivot() const {
  Platform::RectTransform* rect = OwnRect();
  return rect != nullptr ? rect->Pivot() : Vector2(0.5f, 0.5f);
}

float RichTextUI::RasterScale() const {
  // A canvas scale factor of 2 gives two raster pixels per label unit.
  Ref<Platform::Canvas> canvas = Canvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

void RichTextUI::OnLabelChanged() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void RichTextUI::OnForceMeshUpdate() { UpdateGeometry(); }

void RichTextUI::OnEnable() {
  MaskableGraphic::OnEnable();
  detail::AddAtlasUser(this);
  // The label is not registered while disabled, so an atlas change could have gone unnoticed; the
  // next read lays out again.
  SetHavePropertiesChanged(true);
}

void RichTextUI::OnDisable() {
  detail::RemoveAtlasUser(this);
  MaskableGraphic::OnDisable();
}

bool RichTextUI::CheckAtlas() {
  if (!AtlasChanged()) return false;
  SetHavePropertiesChanged(true);
  return true;
}

void RichTextUI::OnRectTransformDimensionsChange() {
  MaskableGraphic::OnRectTransformDimensionsChange();
}

Ref<Platform::Texture> RichTextUI::MainTexture() const {
  if (Ref<Platform::Texture> atlas = AtlasTexture()) return atlas;
  return Graphic::MainTexture();
}

void RichTextUI::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  CanvasMesh glyphs;
  // Sprites bypass vh because they have their own textures; UpdateGeometry passes them on.
  BuildMesh(glyphs, sprites_, 1.0f);
  for (const UIVertex& v : glyphs.vertices) vh.AddVert(v);
  for (std::size_t i = 0; i + 2 < glyphs.indices.size(); i += 3)
    vh.AddTriangle(static_cast<int>(glyphs.indices[i]), static_cast<int>(glyphs.indices[i + 1]),
                   static_cast<int>(glyphs.indices[i + 2]));
}

// Glyphs are rasterised while the mesh is built, so the atlas texture is refreshed after it.
void RichTextUI::UpdateGeometry() {
  // Cleared first, so if the base call populates no mesh the renderer gets an empty list, not the
  // previous sprites.
  sprites_.clear();
  MaskableGraphic::UpdateGeometry();
  if (Ref<Platform::CanvasRenderer> renderer = CanvasRenderer()) {
    renderer->SetSubMeshes(sprites_);
    renderer->SetTexture(MainTexture());
  }
}

float RichTextUI::PreferredWidth() const {
  return const_cast<RichTextUI*>(this)->GetPreferredWidth();
}

float RichTextUI::PreferredHeight() const {
  return const_cast<RichTextUI*>(this)->GetPreferredHeight();
}

}  // namespace Platform
