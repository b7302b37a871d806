/*
 * Builds the quads for a sprite in its simple, sliced or tiled form, and the boxes that enclose
 * it. Draw splits the horizontal and vertical axes separately into segments, then pairs them into
 * a grid of quads. Flips are applied to the finished positions, so the splitting code works on the
 * unflipped picture. The segment lists are shared by all sprite renderers and refilled on each
 * draw.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/detail/Culling.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

namespace {

// One stretch of an axis: local coordinates and texture coordinates.
struct Segment {
  // Positions are local units from the pivot. The vertical axis uses the same fields, with uFrom
  // and uTo holding v coordinates.
  float from, to, uFrom, uTo;
};

// Limit per axis: a middle that needs more tiles is stretched as one piece, which bounds the
// number of quads.
constexpr int kMaxTiles = 1000;

// The segments of one axis: [0, length) split at the borders (shrunk in proportion when they do
// not fit), the middle stretched or, when tiled, repeated at the sprite's own middle size.
void AxisSegments(float start, float length, float borderLow, float borderHigh, float middle,
                  float u0, float u1, float uLow, float uHigh, bool tiled,
                  std::vector<Segment>& out) {
  out.clear();
  float low = borderLow, high = borderHigh;
  // Borders of 3 and 1 on a length of 2 are scaled by 0.5 to 1.5 and 0.5, leaving no middle. The
  // second test keeps the division away from a zero sum.
  if (low + high > length && low + high > 0.0f) {
    const float scale = length / (low + high);
    low *= scale;
    high *= scale;
  }
  const float end = start + length;
  if (low > 0.0f) out.push_back({start, start + low, u0, uLow});
  const float midFrom = start + low, midTo = end - high;
  if (midTo > midFrom) {
    // Rounds up so that a partial tile covers the remainder: a span of 2.5 with a middle of 1
    // gives 3 tiles. The small subtraction stops rounding noise from adding a sliver, so a span of
    // 2.00001 gives 2. A middle of almost no size gives 0, which falls back to stretching.
    const int tiles =
        middle > 1e-5f ? static_cast<int>(std::ceil((midTo - midFrom) / middle - 1e-4f)) : 0;
    if (!tiled || tiles <= 1 || tiles > kMaxTiles) {
      out.push_back({midFrom, midTo, uLow, uHigh});
    } else {
      for (int i = 0; i < tiles; ++i) {
        const float a = midFrom + middle * static_cast<float>(i);
        const float b = std::min(a + middle, midTo);
        // A cut tile takes the same fraction of the texture range as of its length, so the third
        // tile of that 2.5 span shows half the middle at normal scale.
        out.push_back({a, b, uLow, uLow + (uHigh - uLow) * ((b - a) / middle)});
      }
    }
  }
  if (high > 0.0f) out.push_back({end - high, end, uHigh, u1});
}

// The sprite's own size in local units.
Vector2 NativeSize(const Sprite& sprite) {
  const Platform::Rect r = sprite.Rect();
  return {r.Width() / sprite.PixelsPerUnit(), r.Height() / sprite.PixelsPerUnit()};
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
  // The default material belongs to the current engine's render world, so construction without an
  // engine leaves it unset.
  if (Engine::CurrentOrNull() != nullptr)
    SetSharedMaterial(detail::RenderWorld::Current().SpritesDefaultMaterial());
}

void SpriteRenderer::SetSprite(Ref<Platform::Sprite> sprite) {
  sprite_ = std::move(sprite);
  // Keeps the stored size in step, so a later switch to Sliced or Tiled starts from the sprite's
  // own size. In those modes a new sprite leaves the chosen size alone.
  if (drawMode_ == SpriteDrawMode::Simple && sprite_) size_ = NativeSize(*sprite_);
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  // Must run before the mode is replaced, since it tests the old one. A zero size would collapse
  // the picture, so the sprite's own is taken; a size already set is kept.
  if (drawMode_ == SpriteDrawMode::Simple && mode != SpriteDrawMode::Simple && sprite_ &&
      size_ == Vector2::Zero())
    size_ = NativeSize(*sprite_);
  drawMode_ = mode;
}

Vector2 SpriteRenderer::Size() const {
  // In Simple mode a value given to SetSize is stored but does not show until the mode changes.
  if (drawMode_ == SpriteDrawMode::Simple && sprite_) return NativeSize(*sprite_);
  return size_;
}

Platform::Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  const Platform::Rect r = sprite_->Rect();
  const float ppu = sprite_->PixelsPerUnit();
  const Vector2 pivot = sprite_->Pivot();  // pixels
  const Vector2 size = Size();
  // The pivot as a fraction of the rect, which lets it scale with the drawn size. With 100 pixels
  // of width, a pivot at 25 and a size of 4, x runs from -1 to 3. An empty rect counts as centred,
  // as in Draw.
  const Vector2 pivotNorm(r.Width() > 0 ? pivot.x / r.Width() : 0.5f,
                          r.Height() > 0 ? pivot.y / r.Height() : 0.5f);
  Vector3 min(-pivotNorm.x * size.x, -pivotNorm.y * size.y, 0.0f);
  Vector3 max((1.0f - pivotNorm.x) * size.x, (1.0f - pivotNorm.y) * size.y, 0.0f);
  if (drawMode_ == SpriteDrawMode::Simple) {
    min = {-pivot.x / ppu, -pivot.y / ppu, 0.0f};
    max = {(r.Width() - pivot.x) / ppu, (r.Height() - pivot.y) / ppu, 0.0f};
  }
  // A flip mirrors about the pivot.
  if (flipX_) {
    // Negating swaps the two ends, so min stays below max: -1 to 3 becomes -3 to 1. The old min is
    // saved because it is overwritten first.
    const float x = min.x;
    min.x = -max.x;
    max.x = -x;
  }
  if (flipY_) {
    const float y = min.y;
    min.y = -max.y;
    max.y = -y;
  }
  const float depth = sprite_->Bounds().Extents().z;
  min.z = -depth;
  max.z = depth;
  Platform::Bounds bounds;
  bounds.SetMinMax(min, max);
  return bounds;
}

Platform::Bounds SpriteRenderer::Bounds() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  if (!sprite_) return Platform::Bounds(m.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
  const Platform::Bounds local = LocalBounds();
  return detail::TransformBounds(m, local);
}

void SpriteRenderer::Draw(RenderList& list, const Platform::Camera&,
                          const RenderItem& prototype) const {
  if (!sprite_) return;
  const Ref<Texture2D> texture = sprite_->Texture();
  const Platform::Rect r = sprite_->Rect();
  const float ppu = sprite_->PixelsPerUnit();
  // At least 1, so that an empty texture cannot cause a division by zero.
  const float texW = texture ? static_cast<float>(std::max(1, texture->Width())) : 1.0f;
  const float texH = texture ? static_cast<float>(std::max(1, texture->Height())) : 1.0f;
  const Vector4 border = sprite_->Border();  // left, bottom, right, top (pixels)

  RenderItem item = prototype;
  item.kind = RenderItemKind::Sprite;
  item.material = MaterialAt(0);
  item.texture = texture;
  item.color = color_;
  item.maskInteraction = maskInteraction_;
  // Replaces the prototype's queue with that of the material chosen here; without a material the
  // sprite sorts as transparent.
  item.renderQueue = item.material ? item.material->RenderQueue() : RenderQueue::Transparent;
  list.BeginItem(item);

  // Unflipped extents: flips mirror the finished geometry.
  const Vector2 size = Size();
  const Vector2 pivot = sprite_->Pivot();
  float x0 = -pivot.x / ppu, y0 = -pivot.y / ppu;
  if (drawMode_ != SpriteDrawMode::Simple) {
    // Places the pivot at the same fraction of the drawn size as LocalBounds does, so the box used
    // for culling matches the geometry.
    x0 = r.Width() > 0 ? -pivot.x / r.Width() * size.x : -0.5f * size.x;
    y0 = r.Height() > 0 ? -pivot.y / r.Height() * size.y : -0.5f * size.y;
  }
  const float u0 = r.XMin() / texW, u1 = r.XMax() / texW;
  const float v0 = r.YMin() / texH, v1 = r.YMax() / texH;
  // Reused between draws: drawing runs on the main thread only.
  static std::vector<Segment> xs, ys;
  xs.clear();
  ys.clear();
  if (drawMode_ == SpriteDrawMode::Simple) {
    xs.push_back({x0, x0 + r.Width() / ppu, u0, u1});
    ys.push_back({y0, y0 + r.Height() / ppu, v0, v1});
  } else {
    const bool tiled = drawMode_ == SpriteDrawMode::Tiled;
    // Borders and middle are converted from pixels to local units, while the texture split points
    // stay fractions of the texture. A 48 pixel width with borders of 16 at 16 pixels per unit
    // gives 1, 1 and a middle of 1.
    AxisSegments(x0, size.x, border.x / ppu, border.z / ppu,
                 (r.Width() - border.x - border.z) / ppu, u0, u1, (r.XMin() + border.x) / texW,
                 (r.XMax() - border.z) / texW, tiled, xs);
    AxisSegments(y0, size.y, border.y / ppu, border.w / ppu,
                 (r.Height() - border.y - border.w) / ppu, v0, v1, (r.YMin() + border.y) / texH,
                 (r.YMax() - border.w) / texH, tiled, ys);
  }
  const Matrix4x4& m = prototype.localToWorld;
  const Color32 color = color_;
  // The pivot is the local origin, so changing the sign mirrors about it. Texture coordinates stay
  // with their corners and the picture turns with them.
  const float fx = flipX_ ? -1.0f : 1.0f, fy = flipY_ ? -1.0f : 1.0f;
  auto vertex = [&](float x, float y, float u, float v) {
    return RenderVertex{m.MultiplyPoint3x4({x * fx, y * fy, 0.0f}), {u, v}, color};
  };
  // Pairs each vertical segment with each horizontal one: one quad for Simple, nine for a sliced
  // sprite with four borders and room for its middle. Zero borders add no segments and so no empty
  // quads.
  for (const Segment& sy : ys)
    for (const Segment& sx : xs)
      list.AddQuad(vertex(sx.from, sy.from, sx.uFrom, sy.uFrom),
                   vertex(sx.from, sy.to, sx.uFrom, sy.uTo), vertex(sx.to, sy.to, sx.uTo, sy.uTo),
                   vertex(sx.to, sy.from, sx.uTo, sy.uFrom));
}

}  // namespace Platform
