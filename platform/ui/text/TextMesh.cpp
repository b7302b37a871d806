/*
 * Lays out a string and emits it as quads in world space. The setters only mark the cached layout
 * stale; LayoutResult rebuilds it when next asked, and both Bounds and Draw read it from there.
 * Draw also feeds back into the cache: it derives the raster scale from the camera and marks the
 * layout stale when that changes, so this has to come before it asks for the layout. The cache
 * fields are mutable because all of this happens in const methods.
 */
#include "platform/ui/text/TextMesh.h"

#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/detail/ScreenRaster.h"
#include "platform/ui/detail/Store.h"

namespace Platform {

using detail::Store;

void TextMesh::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = std::string(text);
  dirty_ = true;
}
// The result is or-ed in, so a setter that changes nothing cannot clear the mark an earlier one
// left.
void TextMesh::SetFont(Ref<FontAsset> font) { dirty_ |= Store(font_, font); }
void TextMesh::SetFontSize(int size) { dirty_ |= Store(fontSize_, size); }
void TextMesh::SetCharacterSize(float size) { dirty_ |= Store(characterSize_, size); }
void TextMesh::SetLineSpacing(float spacing) { dirty_ |= Store(lineSpacing_, spacing); }
void TextMesh::SetAnchor(TextAnchor anchor) { dirty_ |= Store(anchor_, anchor); }
void TextMesh::SetAlignment(TextAlignment alignment) { dirty_ |= Store(alignment_, alignment); }
void TextMesh::SetRichText(bool value) { dirty_ |= Store(richText_, value); }
void TextMesh::SetColor(const Platform::Color& color) { dirty_ |= Store(color_, color); }

// Transform-space units per layout point; positions are multiplied by it before the matrix
// applies. With characterSize 0.5 it is 0.05, so 20 points become 1 unit.
float TextMesh::UnitScale() const { return characterSize_ * 0.1f; }

// Laid out twice: unbounded for the block's size, then in a rect of that size placed by the
// anchor, so that the alignment moves lines within the block.
const TextLayoutResult& TextMesh::LayoutResult() const {
  Ref<FontAsset> font = font_ ? font_ : FontAsset::Default();
  const std::uint64_t generation = font ? font->Atlas().Generation() : 0;
  // The layout holds atlas coordinates, so a changed generation forces a rebuild even when no
  // setter ran.
  if (!dirty_ && atlasGeneration_ == generation) return layout_;
  TextSettings s;
  if (font) {
    s.font = font->SourceFont();
    s.fallbackFonts = font->FallbackFonts();
    s.atlas = &font->Atlas();
  }
  s.fontSize = static_cast<float>(fontSize_ > 0 ? fontSize_ : kDefaultFontSize);
  if (s.font && lineSpacing_ != 1.0f) {
    const float lineEm = s.font->Metrics().lineHeight / static_cast<float>(s.font->UnitsPerEm());
    // Turns the spacing factor into an extra amount in hundredths of an em. With a line height of
    // 1.2 em, a factor of 1.5 gives 0.5 × 1.2 × 100 = 60 and a factor of 0.5 gives -60.
    s.lineSpacing = (lineSpacing_ - 1.0f) * lineEm * 100.0f;
  }
  s.wordWrapping = false;
  s.richText = richText_;
  s.color = color_;
  s.rasterScale = rasterScale_;
  s.rectSize = {0.0f, 0.0f};
  const TextLayoutResult measure = TextLayout::Layout(s, text_);
  const int anchor = static_cast<int>(anchor_);
  s.rectSize = {measure.preferredWidth, measure.preferredHeight};
  // The pivot's y points up, so the upper row is 1. LowerCenter is 7: 7 % 3 = 1 gives x 0.5, and 7
  // / 3 = 2 gives y 0.
  s.pivot = {static_cast<float>(anchor % 3) * 0.5f, 1.0f - static_cast<float>(anchor / 3) * 0.5f};
  s.horizontalAlignment = alignment_ == TextAlignment::Left     ? HorizontalAlignment::Left
                          : alignment_ == TextAlignment::Center ? HorizontalAlignment::Center
                                                                : HorizontalAlignment::Right;
  s.verticalAlignment = VerticalAlignment::Top;
  layout_ = TextLayout::Layout(s, text_);
  dirty_ = false;
  // Read again because the layout passes were handed the atlas and can change it; the earlier
  // number would then force a needless rebuild on the next call.
  atlasGeneration_ = font ? font->Atlas().Generation() : 0;
  return layout_;
}

Platform::Bounds TextMesh::Bounds() const {
  const Platform::Rect r = LayoutResult().renderedBounds;
  const float k = UnitScale();
  const Matrix4x4& m = LocalToWorldMatrix();
  // Starts as an empty box at the block's centre, not at the world's origin, and grows to the four
  // transformed corners, so rotated text is still enclosed.
  Platform::Bounds bounds(m.MultiplyPoint3x4({r.Center().x * k, r.Center().y * k, 0.0f}),
                          Vector3::Zero());
  for (const Vector2& c :
       {r.Min(), r.Max(), Vector2(r.XMin(), r.YMax()), Vector2(r.XMax(), r.YMin())})
    bounds.Encapsulate(m.MultiplyPoint3x4({c.x * k, c.y * k, 0.0f}));
  return bounds;
}

void TextMesh::Draw(RenderList& list, const Platform::Camera& camera,
                    const RenderItem& prototype) const {
  // Screen pixels per layout point: 50 pixels per unit at a unit scale of 0.1 make 5. Only a
  // result that differs from the stored scale costs a new layout.
  const float raster = detail::SteadyRasterScale(
      rasterScale_, detail::ScreenPixelsPerUnit(camera, prototype.localToWorld) * UnitScale());
  if (raster != rasterScale_) {
    rasterScale_ = raster;
    dirty_ = true;
  }
  const TextLayoutResult& result = LayoutResult();
  Ref<FontAsset> font = font_ ? font_ : FontAsset::Default();
  if (!font || result.characters.empty()) return;
  Ref<Platform::Material> material = MaterialAt(0);
  if (!material) material = Canvas::GetDefaultCanvasMaterial();
  RenderItem item = prototype;
  item.kind = RenderItemKind::Mesh;
  item.material = material;
  item.texture = font->AtlasTexture();
  item.renderQueue = material ? material->RenderQueue() : RenderQueue::Transparent;
  list.BeginItem(item);
  const Matrix4x4& m = prototype.localToWorld;
  const float k = UnitScale();
  for (const TextCharacterInfo& c : result.characters) {
    // Sprites are left out because the whole item draws with the font's atlas texture.
    if (!c.isVisible || c.isSprite) continue;
    auto vertex = [&](float x, float y, float u, float v) {
      // Vertices leave here already in world space, and v is turned over: 0.25 goes out as 0.75.
      return RenderVertex{m.MultiplyPoint3x4({x * k, y * k, 0.0f}), {u, 1.0f - v}, c.color};
    };
    list.AddQuad(vertex(c.bottomLeft.x, c.bottomLeft.y, c.uvBottomLeft.x, c.uvBottomLeft.y),
                 vertex(c.bottomLeft.x, c.topRight.y, c.uvBottomLeft.x, c.uvTopRight.y),
                 vertex(c.topRight.x, c.topRight.y, c.uvTopRight.x, c.uvTopRight.y),
                 vertex(c.topRight.x, c.bottomLeft.y, c.uvTopRight.x, c.uvBottomLeft.y));
  }
}

}  // namespace Platform
