/*
 * Draws a sprite as a UI graphic: simple, sliced, tiled or filled, with one-axis slicing and
 * triangles pointing at world positions as extras. The property setters mark the graphic dirty
 * when a value changes, and the rebuild then enters at OnPopulateMesh, which picks the generator.
 * Most of the geometry comes from SpriteGeometry, fed with the pixel adjusted rectangle and the
 * scale from PixelsPerUnit. The same scale serves the preferred sizes and the alpha test for
 * pointer hits.
 */
#include "framework/widgets/ui/SliceableImage.h"

#include <string>

#include "base/Errors.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/SpriteGeometry.h"

namespace Quarn::Engine::UI {

using Platform::Color32;
using Platform::Rect;
using Platform::SpriteGeometry;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;
using Platform::VertexHelper;

// A new sprite can change the texture and the preferred size as well as the mesh, so everything is
// marked dirty; the shape setters below renew just the vertices.
void SliceableImage::SetSprite(Platform::Ref<Platform::Sprite> sprite) {
  if (SetStruct(m_Sprite, sprite)) SetAllDirty();
}

// The override wins while it is set; m_Sprite is left untouched and shows again once the override
// is cleared.
Platform::Ref<Platform::Sprite> SliceableImage::OverrideSprite() const {
  return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
}

void SliceableImage::SetOverrideSprite(Platform::Ref<Platform::Sprite> sprite) {
  if (SetStruct(m_OverrideSprite, sprite)) SetAllDirty();
}

void SliceableImage::SetType(Type type) {
  if (SetStruct(m_Type, type)) SetVerticesDirty();
}

void SliceableImage::SetPreserveAspect(bool value) {
  if (SetStruct(m_PreserveAspect, value)) SetVerticesDirty();
}

void SliceableImage::SetFillCenter(bool value) {
  if (SetStruct(m_FillCenter, value)) SetVerticesDirty();
}

// An origin means something different for each method, and 0 is valid for all of them, so a real
// change resets it. Set the method first and the origin after it.
void SliceableImage::SetFillMethod(FillMethod method) {
  if (!SetStruct(m_FillMethod, method)) return;
  SetVerticesDirty();
  m_FillOrigin = 0;
}

void SliceableImage::SetFillAmount(float amount) {
  // Clamping before the comparison means that 1.4 on an already full image changes nothing and
  // causes no rebuild.
  if (SetStruct(m_FillAmount, Platform::Mathf::Clamp01(amount))) SetVerticesDirty();
}

void SliceableImage::SetFillClockwise(bool value) {
  if (SetStruct(m_FillClockwise, value)) SetVerticesDirty();
}

void SliceableImage::SetFillOrigin(int origin) {
  if (SetStruct(m_FillOrigin, origin)) SetVerticesDirty();
}

// Values loaded with the object do not pass through the setters, so they are brought into range
// here. The linear methods have origins 0 and 1, the others 0 to 3: an origin of 2 becomes 0 for
// Horizontal but stays for a radial fill.
void SliceableImage::Awake() {
  MaskableGraphic::Awake();
  if (m_FillOrigin < 0) m_FillOrigin = 0;
  const bool linear =
      m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
  if (m_FillOrigin > (linear ? 1 : 3)) m_FillOrigin = 0;
  m_FillAmount = Platform::Mathf::Clamp01(m_FillAmount);
}

bool SliceableImage::HasBorder() const {
  const Platform::Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite) return false;
  const Vector4 b = sprite->Border();
  return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

// Sprite pixels per canvas unit, used to turn borders and padding into local lengths: a sprite at
// 200 on a canvas at 100 gives 2, so a border of 30 pixels is drawn 15 units wide. A custom value
// counts only when it is above 0, which also keeps it from becoming a zero divisor.
float SliceableImage::PixelsPerUnit() const {
  float spritePixelsPerUnit = m_Sprite ? m_Sprite->PixelsPerUnit() : 100.0f;
  if (UseCustomPpu && PPU > 0.0f) spritePixelsPerUnit = PPU;
  const Platform::Ref<Platform::Canvas> canvas = Canvas();
  return spritePixelsPerUnit / (canvas ? canvas->ReferencePixelsPerUnit() : 100.0f);
}

Platform::Ref<Platform::Texture> SliceableImage::MainTexture() const {
  if (const Platform::Ref<Platform::Sprite> sprite = OverrideSprite()) {
    if (Platform::Ref<Platform::Texture2D> texture = sprite->Texture()) return texture;
  }
  return Graphic::MainTexture();
}

void SliceableImage::SetNativeSize() {
  if (SpriteGeometry::SetNativeSize(OwnRect(), OverrideSprite().Get(), PixelsPerUnit()))
    SetAllDirty();
}

Vector2 SliceableImage::Pivot() const {
  return OwnRect() != nullptr ? OwnRect()->Pivot() : Vector2(0.5f, 0.5f);
}

Vector4 SliceableImage::DrawingDimensions(bool preserveAspect) const {
  return SpriteGeometry::DrawingDimensions(GetPixelAdjustedRect(),
                                           SpriteGeometry::Data(OverrideSprite().Get()),
                                           preserveAspect, Pivot());
}

// Without a sprite the base class draws the graphic. ArrowTargets matters just for the Simple type
// and Slice just for Sliced; the other types ignore them.
void SliceableImage::OnPopulateMesh(VertexHelper& vh) {
  if (!OverrideSprite()) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  switch (m_Type) {
    case Type::Simple:
      if (!ArrowTargets.empty()) {
        GenerateSimpleSpriteWithArrow(vh);
      } else {
        GenerateSimpleSprite(vh, m_PreserveAspect);
      }
      break;
    case Type::Sliced:
      if (Slice != SliceType::Usual) {
        GenerateHorizontalSlicedSprite(vh);
      } else {
        GenerateSlicedSprite(vh);
      }
      break;
    case Type::Tiled:
      GenerateTiledSprite(vh);
      break;
    case Type::Filled:
      GenerateFilledSprite(vh, m_PreserveAspect);
      break;
  }
}

void SliceableImage::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) {
  SpriteGeometry::Simple(vh, GetPixelAdjustedRect(), SpriteGeometry::Data(OverrideSprite().Get()),
                         preserveAspect, Pivot(), Color());
}

void SliceableImage::GenerateSimpleSpriteWithArrow(VertexHelper& vh) {
  GenerateSimpleSprite(vh, m_PreserveAspect);
  const Vector4 d = DrawingDimensions(m_PreserveAspect);
  const Vector3 world = Transform()->Position();
  const Vector3 center{(d.x + d.z) * 0.5f + world.x, (d.y + d.w) * 0.5f + world.y, world.z};
  const Color32 color = Color();
  for (const Vector3& target : ArrowTargets) {
    // The tip lies 200 units from the local origin in the target's direction. A target 300 to the
    // right of and 400 above the centre, at the same depth, has length 500 and direction (0.6,
    // 0.8), so its tip is at (120, 160).
    Vector3 v = target - center;
    const float length = v.Magnitude();
    // A target on the centre has no direction and would divide by about zero; its tip falls on the
    // local origin instead.
    if (length > 0.00001f) {
      v.x /= length;
      v.y /= length;
    } else {
      v.x = 0.0f;
      v.y = 0.0f;
    }
    const Vector3 tip{v.x * 200.0f, v.y * 200.0f, 0.0f};
    // Downward arrows leave the bottom edge with a narrow base, the others the top with a wide one.
    const bool down = tip.y < 0.0f;
    const float half = down ? 20.0f : 50.0f;
    const float edge = down ? d.y : d.w;
    // The sprite's vertices and those of earlier arrows are already in the mesh, so the triangle's
    // indices count from here.
    const int start = vh.CurrentVertCount();
    vh.AddVert(tip, color, {0.0f, 0.0f});
    vh.AddVert({-half, edge, 0.0f}, color, {1.0f, 1.0f});
    vh.AddVert({half, edge, 0.0f}, color, {1.0f, 1.0f});
    vh.AddTriangle(start, start + 1, start + 2);
  }
}

void SliceableImage::GenerateSlicedSprite(VertexHelper& vh) {
  const SpriteGeometry::SpriteData d = SpriteGeometry::Data(OverrideSprite().Get());
  // Without borders there is nothing to slice, and the sprite is drawn as one stretched image.
  if (!HasBorder()) {
    SpriteGeometry::Simple(vh, GetPixelAdjustedRect(), d, false, Pivot(), Color());
    return;
  }
  SpriteGeometry::Sliced(vh, GetPixelAdjustedRect(), d, PixelsPerUnit(), m_FillCenter, Color());
}

// Cuts the image into three quads along one axis instead of a grid of nine; across that axis each
// quad is a single stretched piece.
void SliceableImage::GenerateHorizontalSlicedSprite(VertexHelper& vh) {
  const SpriteGeometry::SpriteData d = SpriteGeometry::Data(OverrideSprite().Get());
  const Rect r = GetPixelAdjustedRect();
  if (!HasBorder()) {
    SpriteGeometry::Simple(vh, r, d, false, Pivot(), Color());
    return;
  }
  const float ppu = PixelsPerUnit();
  const Vector4 b = SpriteGeometry::AdjustedBorders(d.border / ppu, r);
  const Vector4 padding = d.padding / ppu;
  // The far lines sit one near border in from the far edges: the caps are as wide as the left
  // (bottom) border.
  const float x[4] = {padding.x + r.X(), b.x + r.X(), r.Width() - b.x + r.X(),
                      r.Width() - padding.z + r.X()};
  // A rectangle from 0, 200 high, with a bottom border of 20 and no padding gives lines at 0, 20,
  // 180 and 200, whatever the top border is.
  const float y[4] = {padding.y + r.Y(), b.y + r.Y(), r.Height() - b.y + r.Y(),
                      r.Height() - padding.w + r.Y()};
  // Texture lines in the same order: outer edge, inner edge, inner edge, outer edge. Unlike the
  // positions, they use the sprite's own far border.
  const float u[4] = {d.outer.x, d.inner.x, d.inner.z, d.outer.z};
  const float v[4] = {d.outer.y, d.inner.y, d.inner.w, d.outer.w};
  const Color32 color = Color();
  // The quads below are appended, so the previous mesh has to go first.
  vh.Clear();
  for (int i = 0; i < 3; ++i) {
    switch (Slice) {
      case SliceType::Horizontal:
        // The right end shows the left cap mirrored.
        vh.AddRectQuad({x[i], y[0]}, {x[i + 1], y[3]}, color, {i == 2 ? u[1] : u[i], v[0]},
                       {i == 2 ? u[0] : u[i + 1], v[1]});
        break;
      // Here the right end keeps its own part of the texture, from u[2] to u[3].
      case SliceType::HorizontalFull:
        vh.AddRectQuad({x[i], y[0]}, {x[i + 1], y[3]}, color, {u[i], v[0]}, {u[i + 1], v[1]});
        break;
      // Stacks the quads from bottom to top and samples the left border strip, u[0] to u[1],
      // across the full width.
      case SliceType::Vertical:
        vh.AddRectQuad({x[0], y[i]}, {x[3], y[i + 1]}, color, {u[0], v[i]}, {u[1], v[i + 1]});
        break;
      case SliceType::Usual:
        break;
    }
  }
}

void SliceableImage::GenerateTiledSprite(VertexHelper& vh) {
  // A tile of size 0 or less is drawn once, stretched over the centre, instead of stepping for
  // ever; absurdly many tiles are made larger.
  SpriteGeometry::Tiled(vh, GetPixelAdjustedRect(), SpriteGeometry::Data(OverrideSprite().Get()),
                        PixelsPerUnit(), m_FillCenter, HasBorder(), Color(), 65000.0, Name(), this);
}

void SliceableImage::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) {
  const SpriteGeometry::SpriteData d = SpriteGeometry::Data(OverrideSprite().Get());
  // The aspect fit comes before the fill, so the fill amount applies to the sprite as drawn and
  // not to the whole rectangle.
  SpriteGeometry::Filled(
      vh, SpriteGeometry::DrawingDimensions(GetPixelAdjustedRect(), d, preserveAspect, Pivot()),
      d.outer, {m_FillMethod, m_FillAmount, m_FillClockwise, m_FillOrigin}, Color());
}

float SliceableImage::PreferredWidth() const {
  // The third argument picks the axis: 0 for the width here, 1 for the height in PreferredHeight.
  return SpriteGeometry::PreferredSize(
      OverrideSprite().Get(), m_Type == Type::Sliced || m_Type == Type::Tiled, 0, PixelsPerUnit());
}

float SliceableImage::PreferredHeight() const {
  return SpriteGeometry::PreferredSize(
      OverrideSprite().Get(), m_Type == Type::Sliced || m_Type == Type::Tiled, 1, PixelsPerUnit());
}

bool SliceableImage::IsRaycastLocationValid(const Vector2& screenPoint,
                                            const Platform::Ref<Platform::Camera>& eventCamera) {
  const Platform::Ref<Platform::Sprite> sprite = OverrideSprite();
  // A threshold of 1 or more turns the alpha test off, and the whole graphic takes the hit.
  if (m_EventAlphaThreshold >= 1.0f || !sprite) return true;
  const Platform::Ref<Platform::RectTransform> rect = RectTransform();
  Vector2 local;
  if (!rect || !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rect, screenPoint, eventCamera, local))
    return false;
  const Rect r = GetPixelAdjustedRect();
  // The point is relative to the pivot and is shifted to count from the lower left corner: in a
  // rectangle 100 wide with pivot 0.5, x -50 becomes 0.
  local.x += r.Width() * rect->Pivot().x;
  local.y += r.Height() * rect->Pivot().y;
  const Platform::Sprite& mapped = m_Sprite ? *m_Sprite : *sprite;
  // The point has to be mapped the way the type stretches the sprite, or the sampled pixel would
  // not be the one drawn under the pointer.
  local = SpriteGeometry::MapCoordinate(local, r, mapped, PixelsPerUnit(),
                                        m_Type == Type::Simple || m_Type == Type::Filled,
                                        m_Type == Type::Sliced);
  try {
    if (!sprite->Texture()) throw Base::InvalidOperationException("The sprite has no texture.");
    // The threshold is inclusive: at 0.5, a pixel with alpha 0.5 is hit.
    return SpriteGeometry::SampleAt(*sprite, local).a >= m_EventAlphaThreshold;
  } catch (const Base::Exception& error) {
    // If the texture is missing or sampling throws one of these exceptions, the error is logged
    // and the hit accepted, so the graphic still responds to the pointer.
    Platform::Debug::LogError(
        std::string("Using clickAlphaThreshold lower than 1 on Image whose sprite texture cannot "
                    "be read. ") +
            error.what() + " Also make sure to disable sprite packing for this sprite.",
        this);
    return true;
  }
}

}  // namespace Quarn::Engine::UI
