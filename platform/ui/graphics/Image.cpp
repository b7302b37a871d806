#include "platform/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Errors.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"

namespace Platform {

// The mesh builders. Positions are in the image's local space; `r` is the pixel-adjusted rect.
class ImageGeometry {
 public:
  struct SpriteData {
    Vector4 outer;    // outer UV: xMin, yMin, xMax, yMax
    Vector4 inner;    // inner UV (inside the border)
    Vector4 padding;  // transparent margin in pixels: left, bottom, right, top
    Vector4 border;   // pixels: left, bottom, right, top
    Vector2 size;     // the sprite rect's size in pixels
  };

  static SpriteData Data(const Sprite* sprite) {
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

  // Borders wider (taller) than the rect shrink proportionally to fit it.
  static Vector4 AdjustedBorders(Vector4 border, const Rect& rect) {
    const float sizes[2] = {rect.Width(), rect.Height()};
    for (int axis = 0; axis < 2; ++axis) {
      const float combined = border[axis] + border[axis + 2];
      if (combined != 0.0f && sizes[axis] < combined) {
        const float ratio = sizes[axis] / combined;
        border[axis] *= ratio;
        border[axis + 2] *= ratio;
      }
    }
    return border;
  }

  static void PreserveAspect(Rect& r, const Vector2& spriteSize, const Vector2& pivot) {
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

  static Vector4 DrawingDimensions(const Image& image, const SpriteData& d, bool preserveAspect) {
    Rect r = image.GetPixelAdjustedRect();
    const int spriteW = Mathf::RoundToInt(d.size.x);
    const int spriteH = Mathf::RoundToInt(d.size.y);
    // A sprite without pixels has no margins to keep (and must not divide by zero).
    Vector4 v{0.0f, 0.0f, 1.0f, 1.0f};
    if (spriteW != 0) {
      v.x = d.padding.x / static_cast<float>(spriteW);
      v.z = (static_cast<float>(spriteW) - d.padding.z) / static_cast<float>(spriteW);
    }
    if (spriteH != 0) {
      v.y = d.padding.y / static_cast<float>(spriteH);
      v.w = (static_cast<float>(spriteH) - d.padding.w) / static_cast<float>(spriteH);
    }
    if (preserveAspect && d.size.SqrMagnitude() > 0.0f && r.Width() != 0.0f && r.Height() != 0.0f) {
      PreserveAspect(r, d.size, image.OwnRect()->Pivot());
    }
    return {r.X() + r.Width() * v.x, r.Y() + r.Height() * v.y, r.X() + r.Width() * v.z,
            r.Y() + r.Height() * v.w};
  }

  static void AddQuad(VertexHelper& vh, const Vector3 (&positions)[4], const Color32& color,
                      const Vector3 (&uvs)[4]) {
    const int start = vh.CurrentVertCount();
    for (int i = 0; i < 4; ++i) vh.AddVert(positions[i], color, {uvs[i].x, uvs[i].y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
  }

  static void Simple(const Image& image, VertexHelper& vh, bool preserveAspect) {
    const SpriteData d = Data(image.OverrideSprite().Get());
    const Vector4 v = DrawingDimensions(image, d, preserveAspect);
    const Vector4 uv = d.outer;
    const Color32 color = image.Color();
    vh.Clear();
    vh.AddRectQuad({v.x, v.y}, {v.z, v.w}, color, {uv.x, uv.y}, {uv.z, uv.w});
  }

  static void Sliced(const Image& image, VertexHelper& vh) {
    if (!image.HasBorder()) {
      Simple(image, vh, false);
      return;
    }
    const SpriteData d = Data(image.OverrideSprite().Get());
    const Rect rect = image.GetPixelAdjustedRect();
    const float ppu = image.MultipliedPixelsPerUnit();
    const Vector4 b = AdjustedBorders(d.border / ppu, rect);
    const Vector4 padding = d.padding / ppu;
    Vector2 vert[4] = {{padding.x, padding.y},
                       {b.x, b.y},
                       {rect.Width() - b.z, rect.Height() - b.w},
                       {rect.Width() - padding.z, rect.Height() - padding.w}};
    for (Vector2& p : vert) p = p + rect.Position();
    const Vector2 uv[4] = {{d.outer.x, d.outer.y},
                           {d.inner.x, d.inner.y},
                           {d.inner.z, d.inner.w},
                           {d.outer.z, d.outer.w}};
    const Color32 color = image.Color();
    vh.Clear();
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        if (!image.FillCenter() && x == 1 && y == 1) continue;
        vh.AddRectQuad({vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, color,
                       {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
      }
    }
  }

  static long TileCount(float span, float tile) {
    if (!(tile > 0.0f) || !(span > 0.0f) || !std::isfinite(span / tile)) return 0;
    return static_cast<long>(std::ceil(span / tile));
  }

  // The k-th tile along an axis from `min`; the last one is cut at `max`, its far texture
  // coordinate with it.
  struct TileSpan {
    float from, to, uvTo;
  };
  static TileSpan Tile(long k, float min, float max, float tile, float uvMin, float uvMax) {
    TileSpan span{min + static_cast<float>(k) * tile, min + static_cast<float>(k + 1) * tile,
                  uvMax};
    if (span.to > max) {
      span.uvTo = uvMin + (uvMax - uvMin) * (max - span.from) / (span.to - span.from);
      span.to = max;
    }
    return span;
  }

  static void Tiled(const Image& image, VertexHelper& vh) {
    const Sprite* sprite = image.OverrideSprite().Get();
    SpriteData d = Data(sprite);
    if (sprite == nullptr) d.size = {100.0f, 100.0f};
    const Rect rect = image.GetPixelAdjustedRect();
    const float ppu = image.MultipliedPixelsPerUnit();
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
    const bool hasBorder = image.HasBorder();
    const Color32 color = image.Color();
    const Vector2 origin = rect.Position();

    long nTilesW = TileCount(xMax - xMin, tileWidth);
    long nTilesH = TileCount(yMax - yMin, tileHeight);
    if (image.FillCenter() || hasBorder) {
      const double vertices =
          image.FillCenter()
              ? (hasBorder ? (nTilesW + 2.0) * (nTilesH + 2.0) * 4.0 : nTilesW * nTilesH * 4.0)
              : (nTilesH + nTilesW + 2.0) * 2.0 * 4.0;
      if (vertices > Image::kMaxTiledVertices && nTilesW > 0 && nTilesH > 0) {
        Debug::LogError("Too many sprite tiles on Image \"" + image.Name() +
                            "\". The tile size will be increased.",
                        &image);
        const double maxTiles = Image::kMaxTiledVertices / 4.0;
        double targetW = 0.0;
        double targetH = 0.0;
        if (image.FillCenter()) {
          const double ratio = hasBorder
                                   ? (nTilesW + 2.0) / (nTilesH + 2.0)
                                   : static_cast<double>(nTilesW) / static_cast<double>(nTilesH);
          // W x H tiles at the image's ratio W / H, about maxTiles of them.
          targetW = std::sqrt(maxTiles * ratio);
          targetH = targetW / ratio;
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
        nTilesW = std::max(1L, static_cast<long>(std::floor(targetW)));
        nTilesH = std::max(1L, static_cast<long>(std::floor(targetH)));
        tileWidth = (xMax - xMin) / static_cast<float>(nTilesW);
        tileHeight = (yMax - yMin) / static_cast<float>(nTilesH);
      }
    }

    if (image.FillCenter()) {
      for (long j = 0; j < nTilesH; ++j) {
        const TileSpan y = Tile(j, yMin, yMax, tileHeight, uvMin.y, uvMax.y);
        for (long i = 0; i < nTilesW; ++i) {
          const TileSpan x = Tile(i, xMin, xMax, tileWidth, uvMin.x, uvMax.x);
          vh.AddRectQuad(Vector2(x.from, y.from) + origin, Vector2(x.to, y.to) + origin, color,
                         uvMin, {x.uvTo, y.uvTo});
        }
      }
    }
    if (!hasBorder) return;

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
    vh.AddRectQuad(Vector2(0.0f, 0.0f) + origin, Vector2(xMin, yMin) + origin, color,
                   {d.outer.x, d.outer.y}, {uvMin.x, uvMin.y});
    vh.AddRectQuad(Vector2(xMax, 0.0f) + origin, Vector2(rect.Width(), yMin) + origin, color,
                   {uvMax.x, d.outer.y}, {d.outer.z, uvMin.y});
    vh.AddRectQuad(Vector2(0.0f, yMax) + origin, Vector2(xMin, rect.Height()) + origin, color,
                   {d.outer.x, uvMax.y}, {uvMin.x, d.outer.w});
    vh.AddRectQuad(Vector2(xMax, yMax) + origin, Vector2(rect.Width(), rect.Height()) + origin,
                   color, {uvMax.x, uvMax.y}, {d.outer.z, d.outer.w});
  }

  static void RadialCut(Vector3 (&xy)[4], float cos, float sin, bool invert, int corner) {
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

  // False when nothing of the quad remains.
  static bool RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = Mathf::Clamp01(fill);
    if (invert) angle = 1.0f - angle;
    angle *= 90.0f * Mathf::Deg2Rad;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    RadialCut(xy, cos, sin, invert, corner);
    RadialCut(uv, cos, sin, invert, corner);
    return true;
  }

  static void Filled(const Image& image, VertexHelper& vh, bool preserveAspect) {
    vh.Clear();
    const float fillAmount = image.FillAmount();
    if (fillAmount < 0.001f) return;
    const SpriteData d = Data(image.OverrideSprite().Get());
    Vector4 v = DrawingDimensions(image, d, preserveAspect);
    const Vector4 outer = d.outer;
    float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
    const Image::FillMethod method = image.GetFillMethod();
    const int origin = image.FillOrigin();
    const bool clockwise = image.FillClockwise();
    const Color32 color = image.Color();

    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
      if (method == Image::FillMethod::Horizontal) {
        const float fill = (tx1 - tx0) * fillAmount;
        if (origin == 1) {
          v.x = v.z - (v.z - v.x) * fillAmount;
          tx0 = tx1 - fill;
        } else {
          v.z = v.x + (v.z - v.x) * fillAmount;
          tx1 = tx0 + fill;
        }
      } else {
        const float fill = (ty1 - ty0) * fillAmount;
        if (origin == 1) {
          v.y = v.w - (v.w - v.y) * fillAmount;
          ty0 = ty1 - fill;
        } else {
          v.w = v.y + (v.w - v.y) * fillAmount;
          ty1 = ty0 + fill;
        }
      }
    }

    Vector3 xy[4] = {{v.x, v.y, 0.0f}, {v.x, v.w, 0.0f}, {v.z, v.w, 0.0f}, {v.z, v.y, 0.0f}};
    Vector3 uv[4] = {{tx0, ty0, 0.0f}, {tx0, ty1, 0.0f}, {tx1, ty1, 0.0f}, {tx1, ty0, 0.0f}};

    if (fillAmount < 1.0f && method != Image::FillMethod::Horizontal &&
        method != Image::FillMethod::Vertical) {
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
      if (method == Image::FillMethod::Radial90) {
        if (RadialCut(xy, uv, fillAmount, clockwise, origin)) AddQuad(vh, xy, color, uv);
        return;
      }
      if (method == Image::FillMethod::Radial180) {
        for (int side = 0; side < 2; ++side) {
          const int even = origin > 1 ? 1 : 0;
          if (origin == 0 || origin == 2) {
            if (side == even) {
              part(0.0f, 0.5f, 0.0f, 1.0f);
            } else {
              part(0.5f, 1.0f, 0.0f, 1.0f);
            }
          } else {
            if (side == even) {
              part(0.0f, 1.0f, 0.5f, 1.0f);
            } else {
              part(0.0f, 1.0f, 0.0f, 0.5f);
            }
          }
          const float val = clockwise ? fillAmount * 2.0f - static_cast<float>(side)
                                      : fillAmount * 2.0f - static_cast<float>(1 - side);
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
        const float val = clockwise ? fillAmount * 4.0f - static_cast<float>(o)
                                    : fillAmount * 4.0f - static_cast<float>(3 - o);
        if (RadialCut(xy, uv, Mathf::Clamp01(val), clockwise, (corner + 2) % 4))
          AddQuad(vh, xy, color, uv);
      }
      return;
    }
    AddQuad(vh, xy, color, uv);
  }

  // A point of the rect (origin at its lower left) in the sprite's pixels.
  static Vector2 MapCoordinate(const Image& image, Vector2 local, const Rect& rect) {
    const Sprite* sprite = image.OverrideSprite().Get();
    const Rect spriteRect = sprite->Rect();
    const Image::Type type = image.GetType();
    if (type == Image::Type::Simple || type == Image::Type::Filled) {
      return {rect.Width() != 0.0f ? local.x * spriteRect.Width() / rect.Width() : 0.0f,
              rect.Height() != 0.0f ? local.y * spriteRect.Height() / rect.Height() : 0.0f};
    }
    const Vector4 border = sprite->Border();
    const Vector4 adjusted = AdjustedBorders(border / image.PixelsPerUnit(), rect);
    const float rectSize[2] = {rect.Width(), rect.Height()};
    const float spriteSize[2] = {spriteRect.Width(), spriteRect.Height()};
    for (int i = 0; i < 2; ++i) {
      if (local[i] <= adjusted[i]) continue;
      if (rectSize[i] - local[i] <= adjusted[i + 2]) {
        local[i] -= (rectSize[i] - spriteSize[i]);
        continue;
      }
      if (type == Image::Type::Sliced) {
        const float t = Mathf::InverseLerp(adjusted[i], rectSize[i] - adjusted[i + 2], local[i]);
        local[i] = Mathf::Lerp(border[i], spriteSize[i] - border[i + 2], t);
      } else {
        const float span = spriteSize[i] - border[i] - border[i + 2];
        local[i] -= adjusted[i];
        local[i] = span > 0.0f ? Mathf::Repeat(local[i], span) : 0.0f;
        local[i] += border[i];
      }
    }
    return local;
  }
};

namespace {
Color SampleBilinear(const Texture2D& texture, float u, float v) {
  const float fx = u * static_cast<float>(texture.Width()) - 0.5f;
  const float fy = v * static_cast<float>(texture.Height()) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Color bottom = Color::Lerp(texture.GetPixel(x0, y0), texture.GetPixel(x0 + 1, y0), tx);
  const Color top = Color::Lerp(texture.GetPixel(x0, y0 + 1), texture.GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}
}  // namespace

void Image::SetSprite(Ref<Platform::Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

Ref<Platform::Sprite> Image::OverrideSprite() const {
  return overrideSprite_ ? overrideSprite_ : sprite_;
}

void Image::SetOverrideSprite(Ref<Platform::Sprite> sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (preserveAspect_ == value) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  if (fillCenter_ == value) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  SetVerticesDirty();
  fillOrigin_ = 0;
}

void Image::SetFillAmount(float amount) {
  amount = Mathf::Clamp01(amount);
  if (fillAmount_ == amount) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (fillClockwise_ == value) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (fillOrigin_ == origin) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetUseSpriteMesh(bool value) {
  if (useSpriteMesh_ == value) return;
  useSpriteMesh_ = value;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  value = std::max(0.01f, value);
  if (pixelsPerUnitMultiplier_ == value) return;
  pixelsPerUnitMultiplier_ = value;
  SetVerticesDirty();
}

bool Image::HasBorder() const {
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite) return false;
  const Vector4 b = sprite->Border();
  return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

float Image::PixelsPerUnit() const {
  float spritePixelsPerUnit = 100.0f;
  if (Ref<Platform::Sprite> sprite = OverrideSprite())
    spritePixelsPerUnit = sprite->PixelsPerUnit();
  float reference = 100.0f;
  if (Ref<Platform::Canvas> canvas = Canvas()) reference = canvas->ReferencePixelsPerUnit();
  return spritePixelsPerUnit / reference;
}

Ref<Platform::Texture> Image::MainTexture() const {
  if (Ref<Platform::Sprite> sprite = OverrideSprite()) {
    if (Ref<Texture2D> texture = sprite->Texture()) return texture;
  }
  return Graphic::MainTexture();
}

void Image::SetNativeSize() {
  Ref<Platform::Sprite> sprite = OverrideSprite();
  Platform::RectTransform* rect = OwnRect();
  if (!sprite || rect == nullptr) return;
  const float ppu = PixelsPerUnit();
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({sprite->Rect().Width() / ppu, sprite->Rect().Height() / ppu});
  SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  if (!OverrideSprite()) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  // Origins out of their method's range (from a document) count as 0.
  const bool linear = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical;
  if (fillOrigin_ < 0 || fillOrigin_ > (linear ? 1 : 3)) fillOrigin_ = 0;
  fillAmount_ = Mathf::Clamp01(fillAmount_);
  switch (type_) {
    case Type::Simple:
      ImageGeometry::Simple(*this, vh, preserveAspect_);
      break;
    case Type::Sliced:
      ImageGeometry::Sliced(*this, vh);
      break;
    case Type::Tiled:
      ImageGeometry::Tiled(*this, vh);
      break;
    case Type::Filled:
      ImageGeometry::Filled(*this, vh, preserveAspect_);
      break;
  }
}

float Image::PreferredWidth() const {
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite) return 0.0f;
  if (type_ == Type::Sliced || type_ == Type::Tiled)
    return (sprite->Border().x + sprite->Border().z) / PixelsPerUnit();
  return sprite->Rect().Width() / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite) return 0.0f;
  if (type_ == Type::Sliced || type_ == Type::Tiled)
    return (sprite->Border().y + sprite->Border().w) / PixelsPerUnit();
  return sprite->Rect().Height() / PixelsPerUnit();
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
  if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
  if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite || !sprite->Texture()) return true;
  Ref<Platform::RectTransform> rect = RectTransform();
  Vector2 local;
  if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint,
                                                                         eventCamera, local))
    return false;
  Platform::Rect r = GetPixelAdjustedRect();
  if (preserveAspect_ && r.Width() != 0.0f && r.Height() != 0.0f)
    ImageGeometry::PreserveAspect(r, {sprite->Rect().Width(), sprite->Rect().Height()},
                                  rect->Pivot());
  local.x += rect->Pivot().x * r.Width();
  local.y += rect->Pivot().y * r.Height();
  local = ImageGeometry::MapCoordinate(*this, local, r);

  const Platform::Rect textureRect = sprite->TextureRect();
  const Texture2D& texture = *sprite->Texture();
  const float nx =
      textureRect.Width() != 0.0f ? Mathf::Clamp01(local.x / textureRect.Width()) : 0.0f;
  const float ny =
      textureRect.Height() != 0.0f ? Mathf::Clamp01(local.y / textureRect.Height()) : 0.0f;
  const float u =
      (textureRect.X() + nx * textureRect.Width()) / static_cast<float>(texture.Width());
  const float v =
      (textureRect.Y() + ny * textureRect.Height()) / static_cast<float>(texture.Height());
  try {
    return SampleBilinear(texture, u, v).a >= alphaHitTestMinimumThreshold_;
  } catch (const Base::Exception& error) {
    if (!unreadableLogged_) {
      unreadableLogged_ = true;
      Debug::LogError(
          std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose "
                      "sprite texture cannot be read. ") +
              error.what() + " Also make sure to disable sprite packing for this sprite.",
          this);
    }
    return true;
  }
}

}  // namespace Platform
