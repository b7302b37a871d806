#pragma once
// The mesh builders that draw a sprite into a UI rect, shared by the image graphics (Image and
// the framework's own images): simple, nine-sliced, tiled and filled quads, the radial cut, and
// the mapping of a point of the rect back into the sprite's pixels for alpha hit tests.
//
// Positions are in the graphic's local space; `rect` is its pixel-adjusted rect. Sizes in sprite
// pixels become rect units by dividing by `ppu` (the graphic's pixels per unit).

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace Platform {

class Object;
class RectTransform;
class Sprite;
class Texture2D;

struct SpriteGeometry {
  // The numeric values of the images' fill methods.
  enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
  };

  struct SpriteData {
    Vector4 outer;    // outer UV: xMin, yMin, xMax, yMax
    Vector4 inner;    // inner UV (inside the border)
    Vector4 padding;  // transparent margin in pixels: left, bottom, right, top
    Vector4 border;   // pixels: left, bottom, right, top
    Vector2 size;     // the sprite rect's size in pixels
  };

  struct Fill {
    FillMethod method = FillMethod::Radial360;
    float amount = 1.0f;
    bool clockwise = true;
    int origin = 0;
  };

  // All zero without a sprite.
  static SpriteData Data(const Sprite* sprite);
  // Borders wider (taller) than the rect shrink proportionally to fit it.
  static Vector4 AdjustedBorders(Vector4 border, const Rect& rect);
  // Shrinks the rect to the sprite's aspect, moving it by the pivot.
  static void PreserveAspect(Rect& rect, const Vector2& spriteSize, const Vector2& pivot);
  // xMin, yMin, xMax, yMax of the sprite's drawn part (its padding kept out).
  static Vector4 DrawingDimensions(Rect rect, const SpriteData& d, bool preserveAspect,
                                   const Vector2& pivot);

  // Four vertices as given, triangles (0, 1, 2) and (2, 3, 0).
  static void AddQuad(VertexHelper& vh, const Vector3 (&positions)[4], const Color32& color,
                      const Vector3 (&uvs)[4]);

  // Each clears the helper first.
  static void Simple(VertexHelper& vh, const Rect& rect, const SpriteData& d, bool preserveAspect,
                     const Vector2& pivot, const Color32& color);
  // Nine parts from the sprite's border (the caller checks that there is one).
  static void Sliced(VertexHelper& vh, const Rect& rect, const SpriteData& d, float ppu,
                     bool fillCenter, const Color32& color);
  // The centre repeated at the sprite's size, the border strips along the edges. A tile size of
  // 0 or less spans the whole centre; more than `maxVertices` vertices make the tiles larger,
  // logging an error that names `name` (with `context`).
  static void Tiled(VertexHelper& vh, const Rect& rect, const SpriteData& d, float ppu,
                    bool fillCenter, bool hasBorder, const Color32& color, double maxVertices,
                    const std::string& name, const Object* context);
  // `dimensions` from DrawingDimensions, `uv` the outer UV.
  static void Filled(VertexHelper& vh, Vector4 dimensions, const Vector4& uv, const Fill& fill,
                     const Color32& color);

  // Cuts the quad (and its UVs the same way) around `corner`; false when nothing remains.
  static bool RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert, int corner);

  // A point of the rect (origin at its lower left) in the sprite's pixels. `stretched`: Simple
  // and Filled (scaled by sprite size / rect size); otherwise `sliced` tells Sliced from Tiled.
  static Vector2 MapCoordinate(Vector2 local, const Rect& rect, const Sprite& sprite, float ppu,
                               bool stretched, bool sliced);
  // Anchors collapsed to the min anchor and the size of the sprite's rect / ppu; false (nothing
  // done) without a sprite or a rect.
  static bool SetNativeSize(RectTransform* rect, const Sprite* sprite, float ppu);
  // The sprite rect's size on the axis (0 x, 1 y), or its border sum there, over ppu; 0 without
  // a sprite.
  static float PreferredSize(const Sprite* sprite, bool bordersOnly, int axis, float ppu);
  // The bilinear sample of the sprite's texture at a point in its pixels (clamped to its rect).
  // Throws what the texture throws when it cannot be read.
  static Color SampleAt(const Sprite& sprite, const Vector2& spritePixel);
};

}  // namespace Platform
