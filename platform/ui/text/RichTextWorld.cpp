/*
 * Draws a rich-text label as meshes in the world, with layout done in points and results scaled by
 * kUnitsPerPoint. Sizes from a RectTransform are divided by that factor on the way in; bounds,
 * corners and mesh positions are multiplied by it on the way out. Drawing updates the raster scale
 * from the camera, builds the mesh with it, then emits the glyphs followed by the sprites.
 */
#include "platform/ui/text/RichTextWorld.h"

#include "platform/engine/RectTransform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/detail/ScreenRaster.h"

namespace Platform {

void RichTextWorld::SetColor(const Platform::Color& color) {
  if (color_ == color) return;
  color_ = color;
  MarkChanged();
}

void RichTextWorld::SetRectSize(const Vector2& size) {
  if (rectSize_ == size) return;
  rectSize_ = size;
  MarkChanged();
}

void RichTextWorld::SetRectPivot(const Vector2& pivot) {
  if (rectPivot_ == pivot) return;
  rectPivot_ = pivot;
  MarkChanged();
}

Vector2 RichTextWorld::LabelRectSize() const {
  // A RectTransform 20 units wide gives 200 points; rectSize_ is already in points, so it is
  // returned undivided.
  if (auto* rect = detail::KindCast<RectTransform>(Transform().Get()))
    return rect->Rect().Size() / kUnitsPerPoint;
  return rectSize_;
}

Vector2 RichTextWorld::LabelPivot() const {
  if (auto* rect = detail::KindCast<RectTransform>(Transform().Get())) return rect->Pivot();
  return rectPivot_;
}

Platform::Bounds RichTextWorld::Bounds() const {
  // Reading the layout result may lay the text out first, which changes cached state, hence the
  // cast.
  auto* self = const_cast<RichTextWorld*>(this);
  const Platform::Rect r = self->LayoutResult().renderedBounds;
  const Matrix4x4& m = LocalToWorldMatrix();
  // Starts with zero size at the text's transformed centre, so the box does not stretch to the
  // world origin.
  Platform::Bounds bounds(
      m.MultiplyPoint3x4({r.Center().x * kUnitsPerPoint, r.Center().y * kUnitsPerPoint, 0.0f}),
      Vector3::Zero());
  // All four corners count under rotation: a square turned 45 degrees about z has its Min and Max
  // corners on one axis through the centre, and only the other two give the extent across it.
  for (const Vector2& corner :
       {r.Min(), r.Max(), Vector2(r.XMin(), r.YMax()), Vector2(r.XMax(), r.YMin())})
    bounds.Encapsulate(
        m.MultiplyPoint3x4({corner.x * kUnitsPerPoint, corner.y * kUnitsPerPoint, 0.0f}));
  return bounds;
}

Platform::Bounds RichTextWorld::TextBounds() {
  const Platform::Rect r = LayoutResult().renderedBounds;
  return Platform::Bounds({r.Center().x * kUnitsPerPoint, r.Center().y * kUnitsPerPoint, 0.0f},
                          {r.Width() * kUnitsPerPoint, r.Height() * kUnitsPerPoint, 0.0f});
}

std::optional<std::array<Vector3, 4>> RichTextWorld::CharacterCorners(int index) {
  const Platform::TextInfo& info = TextInfo();
  // Checked after TextInfo(), which may redo the layout and change the number of characters.
  if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return std::nullopt;
  const RichTextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(index)];
  return std::array<Vector3, 4>{c.bottomLeft * kUnitsPerPoint, c.topLeft * kUnitsPerPoint,
                                c.topRight * kUnitsPerPoint, c.bottomRight * kUnitsPerPoint};
}

void RichTextWorld::Draw(RenderList& list, const Platform::Camera& camera,
                         const RenderItem& prototype) const {
  auto* self = const_cast<RichTextWorld*>(this);
  // Must precede BuildMesh, which rasterises glyphs at this scale. At 50 screen pixels per world
  // unit the new measure is 50 * 0.1 = 5 pixels per point; the previous scale goes in with it.
  rasterScale_ = detail::SteadyRasterScale(
      rasterScale_,
      detail::ScreenPixelsPerUnit(camera, prototype.localToWorld) * kUnitsPerPoint);
  CanvasMesh glyphs;
  std::vector<CanvasSubMesh> sprites;
  self->BuildMesh(glyphs, sprites, kUnitsPerPoint);
  Ref<Platform::Material> material = MaterialAt(0);
  if (!material) material = Canvas::GetDefaultCanvasMaterial();
  const Matrix4x4& m = prototype.localToWorld;
  auto emit = [&](const CanvasMesh& mesh, Ref<Platform::Texture> texture) {
    // An empty mesh adds no item, so a label without glyphs or sprites leaves the list as it was.
    if (mesh.vertices.empty()) return;
    RenderItem item = prototype;
    item.kind = RenderItemKind::Mesh;
    item.material = material;
    item.texture = std::move(texture);
    item.renderQueue = material ? material->RenderQueue() : RenderQueue::Transparent;
    list.BeginItem(item);
    for (const UIVertex& v : mesh.vertices)
      list.AddVertex({m.MultiplyPoint3x4(v.position), v.uv0, v.color});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      list.AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
  };
  // The atlas is fetched after BuildMesh, since rasterising glyphs there can change it.
  emit(glyphs, AtlasTexture());
  for (const CanvasSubMesh& sprite : sprites) emit(sprite.mesh, sprite.texture);
}

}  // namespace Platform
