/*
 * Turns a sprite and a UI rect into vertices, and maps points of that rect back to sprite pixels.
 * Data gathers the UVs, border and size that Simple, Sliced, Tiled and Filled work from; these
 * keep no state between calls and replace whatever the VertexHelper held. Sliced, Tiled and
 * MapCoordinate share AdjustedBorders, so a hit test finds the borders where the mesh has them.
 * Filled takes dimensions that are already computed and passes partial radial fills through
 * RadialCut, piece by piece.
 */
#include "platform/ui/graphics/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

namespace {

// Rounds up so that a cut tile is counted too: a span of 250 with tiles of 100 gives 3. The
// negated comparisons also catch NaN, and the finite check keeps an overflowing quotient out of
// the cast to long.
long TileCount(float span, float tile) {
  if (!(tile > 0.0f) || !(span > 0.0f) || !std::isfinite(span / tile)) return 0;
  return static_cast<long>(std::ceil(span / tile));
}

// The k-th tile along an axis from `min`; the last one is cut at `max`, its far texture
// coordinate with it.
struct TileSpan {
  float from, to, uvTo;
};
TileSpan Tile(long k, float min, float max, float tile, float uvMin, float uvMax) {
  TileSpan span{min + static_cast<float>(k) * tile, min + static_cast<float>(k + 1) * tile, uvMax};
  if (span.to > max) {
    // Cuts the texture in the same proportion as the tile, so the pattern is not squeezed. With
    // min 10, max 260 and tile 100, tile 2 runs from 210 to 310; it is cut to 260 and keeps half
    // of the UV range.
    span.uvTo = uvMin + (uvMax - uvMin) * (max - span.from) / (span.to - span.from);
    span.to = max;
  }
  return span;
}

// Moves the quad's corners so that it ends at a ray from the pivot `corner`. The larger of cos and
// sin is scaled to 1, which puts the ray's end on the quad's edge, and the smaller becomes the
// lerp factor along that edge. Without invert the part beside the pivot's horizontal edge stays,
// with invert the part beside its vertical edge. At 22.5 degrees from corner 0 without invert, sin
// / cos is 0.414, so corners 1 and 2 meet on the right edge at 0.414 of the height.
void RadialCut(Vector3 (&xy)[4], float cos, float sin, bool invert, int corner) {
  const int i0 = corner;
  const int i1 = (corner + 1) % 4;
  const int i2 = (corner + 2) % 4;
  const int i3 = (corner + 3) % 4;
  if ((corner & 1) == 1) {
    if (sin > cos) {
      cos /= sin;
      sin = 1.0f;
      if (invert) {
        xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
        xy[i2].x = xy[i1].x;
      }
    } else if (cos > sin) {
      sin /= cos;
      cos = 1.0f;
      if (!invert) {
        xy[i2].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
        xy[i3].y = xy[i2].y;
      }
    } else {
      cos = 1.0f;
      sin = 1.0f;
    }
    if (!invert) {
      xy[i3].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
    } else {
      xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
    }
  } else {
    if (cos > sin) {
      sin /= cos;
      cos = 1.0f;
      if (!invert) {
        xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
        xy[i2].y = xy[i1].y;
      }
    } else if (sin > cos) {
      cos /= sin;
      sin = 1.0f;
      if (invert) {
        xy[i2].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
        xy[i3].x = xy[i2].x;
      }
    } else {
      // The ray hits the opposite corner exactly, so both factors are 1 and the quad folds into a
      // triangle along the diagonal.
      cos = 1.0f;
      sin = 1.0f;
    }
    if (invert) {
      xy[i3].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
    } else {
      xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
    }
  }
}

}  // namespace

// The UVs stay zero when the texture is missing or has no size. Padding is not filled in here and
// keeps its default. For a texture 128 wide, a texture rect from x 32 to 96 and a left border of
// 8, outer.x is 0.25 and inner.x is 40 / 128 = 0.3125.
SpriteGeometry::SpriteData SpriteGeometry::Data(const Sprite* sprite) {
  SpriteData d;
  if (sprite == nullptr) return d;
  const Rect rect = sprite->TextureRect();
  d.border = sprite->Border();
  d.size = {sprite->Rect().Width(), sprite->Rect().Height()};
  Ref<Texture2D> texture = sprite->Texture();
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    d.outer = {rect.XMin() / w, rect.YMin() / h, rect.XMax() / w, rect.YMax() / h};
    d.inner = {(rect.XMin() + d.border.x) / w, (rect.YMin() + d.border.y) / h,
               (rect.XMax() - d.border.z) / w, (rect.YMax() - d.border.w) / h};
  }
  return d;
}

Vector4 SpriteGeometry::AdjustedBorders(Vector4 border, const Rect& rect) {
  const float sizes[2] = {rect.Width(), rect.Height()};
  for (int axis = 0; axis < 2; ++axis) {
    const float combined = border[axis] + border[axis + 2];
    // Each axis is scaled on its own: left 30 and right 10 in a width of 20 become 15 and 5. The
    // zero test avoids dividing by an empty border sum.
    if (combined != 0.0f && sizes[axis] < combined) {
      const float ratio = sizes[axis] / combined;
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
  }
  return border;
}

// Only the side that is too long shrinks, and the pivot decides how the freed space is shared. A
// 200 x 100 sprite in a 100 x 100 rect gets height 50, and with pivot.y 0.5 it moves up by 25. The
// rect's height is a divisor, so DrawingDimensions rules out an empty rect before calling.
void SpriteGeometry::PreserveAspect(Rect& r, const Vector2& spriteSize, const Vector2& pivot) {
  const float spriteRatio = spriteSize.x / spriteSize.y;
  const float rectRatio = r.Width() / r.Height();
  if (spriteRatio > rectRatio) {
    const float oldHeight = r.Height();
    r.SetHeight(r.Width() * (1.0f / spriteRatio));
    r.SetY(r.Y() + (oldHeight - r.Height()) * pivot.y);
  } else {
    const float oldWidth = r.Width();
    r.SetWidth(r.Height() * spriteRatio);
    r.SetX(r.X() + (oldWidth - r.Width()) * pivot.x);
  }
}

Vector4 SpriteGeometry::DrawingDimensions(Rect r, const SpriteData& d, bool preserveAspect,
                                          const Vector2& pivot) {
  const int spriteW = Mathf::RoundToInt(d.size.x);
  const int spriteH = Mathf::RoundToInt(d.size.y);
  // A sprite without pixels has no margins to keep (and must not divide by zero).
  Vector4 v{0.0f, 0.0f, 1.0f, 1.0f};
  // The margins are kept as fractions of the sprite, so they scale with the rect: 10 pixels of
  // left padding in a sprite 100 wide give 0.1, which is 20 units in a rect 200 wide.
  if (spriteW != 0) {
    v.x = d.padding.x / static_cast<float>(spriteW);
    v.z = (static_cast<float>(spriteW) - d.padding.z) / static_cast<float>(spriteW);
  }
  if (spriteH != 0) {
    v.y = d.padding.y / static_cast<float>(spriteH);
    v.w = (static_cast<float>(spriteH) - d.padding.w) / static_cast<float>(spriteH);
  }
  // The aspect fit has to come before the fractions are applied below, since they refer to the
  // fitted rect.
  if (preserveAspect && d.size.SqrMagnitude() > 0.0f && r.Width() != 0.0f && r.Height() != 0.0f) {
    PreserveAspect(r, d.size, pivot);
  }
  return {r.X() + r.Width() * v.x, r.Y() + r.Height() * v.y, r.X() + r.Width() * v.z,
          r.Y() + r.Height() * v.w};
}

void SpriteGeometry::AddQuad(VertexHelper& vh, const Vector3 (&positions)[4], const Color32& color,
                             const Vector3 (&uvs)[4]) {
  // Triangle indices count from the start of the helper's vertices, so the base is read before the
  // four are added.
  const int start = vh.CurrentVertCount();
  for (int i = 0; i < 4; ++i) vh.AddVert(positions[i], color, {uvs[i].x, uvs[i].y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

void SpriteGeometry::Simple(VertexHelper& vh, const Rect& rect, const SpriteData& d,
                            bool preserveAspect, const Vector2& pivot, const Color32& color) {
  const Vector4 v = DrawingDimensions(rect, d, preserveAspect, pivot);
  const Vector4 uv = d.outer;
  vh.Clear();
  vh.AddRectQuad({v.x, v.y}, {v.z, v.w}, color, {uv.x, uv.y}, {uv.z, uv.w});
}

void SpriteGeometry::Sliced(VertexHelper& vh, const Rect& rect, const SpriteData& d, float ppu,
                            bool fillCenter, const Color32& color) {
  const Vector4 b = AdjustedBorders(d.border / ppu, rect);
  const Vector4 padding = d.padding / ppu;
  // Four grid stops held as points on the diagonal: x values give the columns, y values the rows.
  // A 100 x 100 rect with borders of 10 and no padding has stops 0, 10, 90 and 100. They start
  // relative to the rect's corner and are moved by its position afterwards.
  Vector2 vert[4] = {{padding.x, padding.y},
                     {b.x, b.y},
                     {rect.Width() - b.z, rect.Height() - b.w},
                     {rect.Width() - padding.z, rect.Height() - padding.w}};
  for (Vector2& p : vert) p = p + rect.Position();
  const Vector2 uv[4] = {{d.outer.x, d.outer.y},
                         {d.inner.x, d.inner.y},
                         {d.inner.z, d.inner.w},
                         {d.outer.z, d.outer.w}};
  vh.Clear();
  // Cell (x, y) lies between stops x and x + 1 across and y and y + 1 up, in positions and UVs
  // alike, so corners keep their size while edges and centre stretch.
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      vh.AddRectQuad({vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, color,
                     {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
    }
  }
}

// Builds the centre from separate quads instead of relying on texture wrapping, so the sprite may
// be just a part of its texture. Positions are worked out relative to the rect's corner and get
// `origin` added as each quad is emitted. The tile size comes from the sprite's full border, while
// the layout uses the border shrunk to the rect.
void SpriteGeometry::Tiled(VertexHelper& vh, const Rect& rect, const SpriteData& d, float ppu,
                           bool fillCenter, bool hasBorder, const Color32& color,
                           double maxVertices, const std::string& name, const Object* context) {
  float tileWidth = (d.size.x - d.border.x - d.border.z) / ppu;
  float tileHeight = (d.size.y - d.border.y - d.border.w) / ppu;
  const Vector4 border = AdjustedBorders(d.border / ppu, rect);
  const Vector2 uvMin{d.inner.x, d.inner.y};
  const Vector2 uvMax{d.inner.z, d.inner.w};
  const float xMin = border.x;
  const float xMax = rect.Width() - border.z;
  const float yMin = border.y;
  const float yMax = rect.Height() - border.w;
  vh.Clear();
  // A tile without size (borders as wide as the sprite) spans the whole centre.
  if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
  if (tileHeight <= 0.0f) tileHeight = yMax - yMin;
  const Vector2 origin = rect.Position();

  long nTilesW = TileCount(xMax - xMin, tileWidth);
  long nTilesH = TileCount(yMax - yMin, tileHeight);
  if (fillCenter || hasBorder) {
    // Four vertices per quad. A border adds two columns and two rows to the centre; without a
    // centre there are two strips along each axis plus four corners. For 3 x 2 tiles that is (2 +
    // 3 + 2) * 2 = 14 quads, or 56 vertices.
    const double vertices =
        fillCenter ? (hasBorder ? (nTilesW + 2.0) * (nTilesH + 2.0) * 4.0 : nTilesW * nTilesH * 4.0)
                   : (nTilesH + nTilesW + 2.0) * 2.0 * 4.0;
    if (vertices > maxVertices && nTilesW > 0 && nTilesH > 0) {
      Debug::LogError(
          "Too many sprite tiles on Image \"" + name + "\". The tile size will be increased.",
          context);
      const double maxTiles = maxVertices / 4.0;
      double targetW = 0.0;
      double targetH = 0.0;
      if (fillCenter) {
        const double ratio = hasBorder
                                 ? (nTilesW + 2.0) / (nTilesH + 2.0)
                                 : static_cast<double>(nTilesW) / static_cast<double>(nTilesH);
        // W x H tiles at the image's ratio W / H, about maxTiles of them.
        targetW = std::sqrt(maxTiles * ratio);
        targetH = targetW / ratio;
        // The ratio and the limit included the border's two columns and rows, so they are taken
        // off again to leave centre tiles.
        if (hasBorder) {
          targetW -= 2.0;
          targetH -= 2.0;
        }
      } else {
        // Only the border strips: 2 (W + H) + 4 corners.
        const double ratio = static_cast<double>(nTilesW) / static_cast<double>(nTilesH);
        targetH = (maxTiles - 4.0) / (2.0 * (1.0 + ratio));
        targetW = targetH * ratio;
      }
      // Rounding down keeps to the target, and the minimum of 1 covers targets that fall below one
      // tile and keeps the divisions below from dividing by zero.
      nTilesW = std::max(1L, static_cast<long>(std::floor(targetW)));
      nTilesH = std::max(1L, static_cast<long>(std::floor(targetH)));
      tileWidth = (xMax - xMin) / static_cast<float>(nTilesW);
      tileHeight = (yMax - yMin) / static_cast<float>(nTilesH);
    }
  }

  if (fillCenter) {
    for (long j = 0; j < nTilesH; ++j) {
      const TileSpan y = Tile(j, yMin, yMax, tileHeight, uvMin.y, uvMax.y);
      for (long i = 0; i < nTilesW; ++i) {
        const TileSpan x = Tile(i, xMin, xMax, tileWidth, uvMin.x, uvMax.x);
        // Each tile starts again at uvMin; uvTo falls short of uvMax only where a tile is cut at
        // the far edge.
        vh.AddRectQuad(Vector2(x.from, y.from) + origin, Vector2(x.to, y.to) + origin, color, uvMin,
                       {x.uvTo, y.uvTo});
      }
    }
  }
  if (!hasBorder) return;

  // The side strips use the same spans as the centre rows, so their seams line up. Across the
  // strip the UV runs over the border, from outer to inner.
  for (long j = 0; j < nTilesH; ++j) {
    const TileSpan y = Tile(j, yMin, yMax, tileHeight, uvMin.y, uvMax.y);
    vh.AddRectQuad(Vector2(0.0f, y.from) + origin, Vector2(xMin, y.to) + origin, color,
                   {d.outer.x, uvMin.y}, {uvMin.x, y.uvTo});
    vh.AddRectQuad(Vector2(xMax, y.from) + origin, Vector2(rect.Width(), y.to) + origin, color,
                   {uvMax.x, uvMin.y}, {d.outer.z, y.uvTo});
  }
  for (long i = 0; i < nTilesW; ++i) {
    const TileSpan x = Tile(i, xMin, xMax, tileWidth, uvMin.x, uvMax.x);
    vh.AddRectQuad(Vector2(x.from, 0.0f) + origin, Vector2(x.to, yMin) + origin, color,
                   {uvMin.x, d.outer.y}, {x.uvTo, uvMin.y});
    vh.AddRectQuad(Vector2(x.from, yMax) + origin, Vector2(x.to, rect.Height()) + origin, color,
                   {uvMin.x, uvMax.y}, {x.uvTo, d.outer.w});
  }
  // The corners are drawn once each and do not depend on the tile counts, so they appear even when
  // no tile fits between them.
  vh.AddRectQuad(Vector2(0.0f, 0.0f) + origin, Vector2(xMin, yMin) + origin, color,
                 {d.outer.x, d.outer.y}, {uvMin.x, uvMin.y});
  vh.AddRectQuad(Vector2(xMax, 0.0f) + origin, Vector2(rect.Width(), yMin) + origin, color,
                 {uvMax.x, d.outer.y}, {d.outer.z, uvMin.y});
  vh.AddRectQuad(Vector2(0.0f, yMax) + origin, Vector2(xMin, rect.Height()) + origin, color,
                 {d.outer.x, uvMax.y}, {uvMin.x, d.outer.w});
  vh.AddRectQuad(Vector2(xMax, yMax) + origin, Vector2(rect.Width(), rect.Height()) + origin, color,
                 {uvMax.x, uvMax.y}, {d.outer.z, d.outer.w});
}

bool SpriteGeometry::RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert,
                               int corner) {
  if (fill < 0.001f) return false;
  // Going round the quad, the horizontal edge lies on alternate sides of the pivot. Flipping odd
  // corners makes `invert` mean the same turning direction, clockwise, at each corner.
  if ((corner & 1) == 1) invert = !invert;
  // Tested after the flip, because only the non-inverted case may skip the cut here; an inverted
  // full fill gets angle 0 below, which leaves the quad whole.
  if (!invert && fill > 0.999f) return true;
  float angle = Mathf::Clamp01(fill);
  // The inverted part is measured from the vertical edge, so the ray's angle is the complement: a
  // fill of 0.25 puts it at 67.5 degrees.
  if (invert) angle = 1.0f - angle;
  angle *= 90.0f * Mathf::Deg2Rad;
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  // Positions and UVs get identical factors, so the cut uncovers the image without distorting it.
  // The qualified name is needed because the member RadialCut hides the free function.
  Platform::RadialCut(xy, cos, sin, invert, corner);
  Platform::RadialCut(uv, cos, sin, invert, corner);
  return true;
}

void SpriteGeometry::Filled(VertexHelper& vh, Vector4 v, const Vector4& outer, const Fill& fill,
                            const Color32& color) {
  vh.Clear();
  const float fillAmount = fill.amount;
  if (fillAmount < 0.001f) return;
  float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
  const FillMethod method = fill.method;
  const int origin = fill.origin;
  const bool clockwise = fill.clockwise;

  // A linear fill shrinks the quad and its texture range along its axis, from its origin.
  auto shrink = [&](float& lo, float& hi, float& uvLo, float& uvHi) {
    const float amount = (uvHi - uvLo) * fillAmount;
    // Origin 1 keeps the high end and other values the low end: a fill of 0.25 over 0 to 200
    // leaves 150 to 200, or else 0 to 50.
    if (origin == 1) {
      lo = hi - (hi - lo) * fillAmount;
      uvLo = uvHi - amount;
    } else {
      hi = lo + (hi - lo) * fillAmount;
      uvHi = uvLo + amount;
    }
  };
  if (method == FillMethod::Horizontal) shrink(v.x, v.z, tx0, tx1);
  if (method == FillMethod::Vertical) shrink(v.y, v.w, ty0, ty1);

  // Corners run lower left, upper left, upper right, lower right; RadialCut's corner numbers
  // depend on this order.
  Vector3 xy[4] = {{v.x, v.y, 0.0f}, {v.x, v.w, 0.0f}, {v.z, v.w, 0.0f}, {v.z, v.y, 0.0f}};
  Vector3 uv[4] = {{tx0, ty0, 0.0f}, {tx0, ty1, 0.0f}, {tx1, ty1, 0.0f}, {tx1, ty0, 0.0f}};

  if (fillAmount < 1.0f && method != FillMethod::Horizontal && method != FillMethod::Vertical) {
    // Sets the quad and its UVs to a sub-rectangle given in fractions. It rewrites x and y of all
    // four corners, since RadialCut has altered them for the previous piece.
    auto part = [&](float fx0, float fx1, float fy0, float fy1) {
      xy[0].x = Mathf::Lerp(v.x, v.z, fx0);
      xy[1].x = xy[0].x;
      xy[2].x = Mathf::Lerp(v.x, v.z, fx1);
      xy[3].x = xy[2].x;
      xy[0].y = Mathf::Lerp(v.y, v.w, fy0);
      xy[1].y = Mathf::Lerp(v.y, v.w, fy1);
      xy[2].y = xy[1].y;
      xy[3].y = xy[0].y;
      uv[0].x = Mathf::Lerp(tx0, tx1, fx0);
      uv[1].x = uv[0].x;
      uv[2].x = Mathf::Lerp(tx0, tx1, fx1);
      uv[3].x = uv[2].x;
      uv[0].y = Mathf::Lerp(ty0, ty1, fy0);
      uv[1].y = Mathf::Lerp(ty0, ty1, fy1);
      uv[2].y = uv[1].y;
      uv[3].y = uv[0].y;
    };
    if (method == FillMethod::Radial90) {
      // The origin is the pivot corner itself and indexes the arrays unwrapped, so it must be 0 to
      // 3.
      if (RadialCut(xy, uv, fillAmount, clockwise, origin)) AddQuad(vh, xy, color, uv);
      return;
    }
    if (method == FillMethod::Radial180) {
      for (int side = 0; side < 2; ++side) {
        // The half at the origin's side first.
        const bool near = side == (origin > 1 ? 1 : 0);
        if (origin == 0 || origin == 2) {
          part(near ? 0.0f : 0.5f, near ? 0.5f : 1.0f, 0.0f, 1.0f);
        } else {
          part(0.0f, 1.0f, near ? 0.5f : 0.0f, near ? 1.0f : 0.5f);
        }
        // Each half covers 0.5 of the fill. At 0.75 clockwise, side 0 gets 1.5, clamped to 1, and
        // side 1 gets 0.5; counterclockwise the two swap.
        const float val = clockwise ? fillAmount * 2.0f - static_cast<float>(side)
                                    : fillAmount * 2.0f - static_cast<float>(1 - side);
        // The pivot is the corner where both halves meet on the origin's edge: origin 0 gives
        // corner 3 of the left half and corner 0 of the right half, both at the bottom centre.
        if (RadialCut(xy, uv, Mathf::Clamp01(val), clockwise, (side + origin + 3) % 4))
          AddQuad(vh, xy, color, uv);
      }
      return;
    }
    for (int corner = 0; corner < 4; ++corner) {
      const float fx0 = corner < 2 ? 0.0f : 0.5f;
      const float fx1 = corner < 2 ? 0.5f : 1.0f;
      const float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f;
      const float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
      part(fx0, fx1, fy0, fy1);
      const int o = (corner + origin) % 4;
      // Each quarter covers 0.25, taken in turn order. At 0.6 clockwise from origin 0, quarters 0
      // to 3 get 1, 1, 0.4 and 0, and the last one is dropped.
      const float val = clockwise ? fillAmount * 4.0f - static_cast<float>(o)
                                  : fillAmount * 4.0f - static_cast<float>(3 - o);
      // The corner opposite a quarter's own is the one at the centre of the image, around which
      // the fill turns.
      if (RadialCut(xy, uv, Mathf::Clamp01(val), clockwise, (corner + 2) % 4))
        AddQuad(vh, xy, color, uv);
    }
    return;
  }
  AddQuad(vh, xy, color, uv);
}

Vector2 SpriteGeometry::MapCoordinate(Vector2 local, const Rect& rect, const Sprite& sprite,
                                      float ppu, bool stretched, bool sliced) {
  const Rect spriteRect = sprite.Rect();
  if (stretched) {
    return {rect.Width() != 0.0f ? local.x * spriteRect.Width() / rect.Width() : 0.0f,
            rect.Height() != 0.0f ? local.y * spriteRect.Height() / rect.Height() : 0.0f};
  }
  const Vector4 border = sprite.Border();
  const Vector4 adjusted = AdjustedBorders(border / ppu, rect);
  const float rectSize[2] = {rect.Width(), rect.Height()};
  const float spriteSize[2] = {spriteRect.Width(), spriteRect.Height()};
  for (int i = 0; i < 2; ++i) {
    // Inside the near border the coordinate is returned as it came.
    if (local[i] <= adjusted[i]) continue;
    if (rectSize[i] - local[i] <= adjusted[i + 2]) {
      // Keeps the distance to the far edge: 195 in a rect of 200 becomes 59 in a sprite of 64,
      // still 5 from the end.
      local[i] -= (rectSize[i] - spriteSize[i]);
      continue;
    }
    if (sliced) {
      // With borders of 16, ppu 1, rect 200 and sprite 64, the point 100 lies halfway through the
      // centre and maps to 32, halfway between 16 and 48.
      const float t = Mathf::InverseLerp(adjusted[i], rectSize[i] - adjusted[i + 2], local[i]);
      local[i] = Mathf::Lerp(border[i], spriteSize[i] - border[i + 2], t);
    } else {
      const float span = spriteSize[i] - border[i] - border[i + 2];
      local[i] -= adjusted[i];
      // With the same numbers the tiled centre is 32 wide: 100 - 16 = 84 wraps to 20, and adding
      // the border gives 36. A sprite without a centre maps to its near border.
      local[i] = span > 0.0f ? Mathf::Repeat(local[i], span) : 0.0f;
      local[i] += border[i];
    }
  }
  return local;
}

bool SpriteGeometry::SetNativeSize(RectTransform* rect, const Sprite* sprite, float ppu) {
  if (sprite == nullptr || rect == nullptr) return false;
  // With both anchors at one point, the size delta set next is the size itself and does not depend
  // on the parent.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({sprite->Rect().Width() / ppu, sprite->Rect().Height() / ppu});
  return true;
}

float SpriteGeometry::PreferredSize(const Sprite* sprite, bool bordersOnly, int axis, float ppu) {
  if (sprite == nullptr) return 0.0f;
  const Vector4 b = sprite->Border();
  if (bordersOnly) return (axis == 0 ? b.x + b.z : b.y + b.w) / ppu;
  return (axis == 0 ? sprite->Rect().Width() : sprite->Rect().Height()) / ppu;
}

// Needs a sprite that has a texture, since the reference is taken unconditionally.
Color SpriteGeometry::SampleAt(const Sprite& sprite, const Vector2& spritePixel) {
  const Rect textureRect = sprite.TextureRect();
  const Texture2D& texture = *sprite.Texture();
  const float nx =
      textureRect.Width() != 0.0f ? Mathf::Clamp01(spritePixel.x / textureRect.Width()) : 0.0f;
  const float ny =
      textureRect.Height() != 0.0f ? Mathf::Clamp01(spritePixel.y / textureRect.Height()) : 0.0f;
  const float u =
      (textureRect.X() + nx * textureRect.Width()) / static_cast<float>(texture.Width());
  const float v =
      (textureRect.Y() + ny * textureRect.Height()) / static_cast<float>(texture.Height());
  // Texel centres lie at half units, hence the shift: position 10.5 reads texel 10 alone, while
  // 10.0 blends 9 and 10 equally.
  const float fx = u * static_cast<float>(texture.Width()) - 0.5f;
  const float fy = v * static_cast<float>(texture.Height()) - 0.5f;
  // Floor and not a plain cast, because at the texture's left edge fx is -0.5: truncating to 0
  // would make the weight tx negative.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Color bottom = Color::Lerp(texture.GetPixel(x0, y0), texture.GetPixel(x0 + 1, y0), tx);
  const Color top = Color::Lerp(texture.GetPixel(x0, y0 + 1), texture.GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

}  // namespace Platform
