#pragma once
// Draws the engine's render lists with an SDL renderer into its current target: a camera's view
// (its pixel rect cleared as its clear flags say, then its list in the list's order) and the
// screen-space overlay canvases. Every item is triangles (SDL_RenderGeometry) with vertex colours
// times the material's "_Color", its texture sampled through TextureCache, blended as the
// material's shader says (alpha blending without a material).
//
// Masks. SDL's renderer has no stencil, so masks clip to rectangles in screen space:
// RectMask2D clips to its rect (without softness); a UI Mask clips its graphics to the bounding
// rectangle of its mask graphic, and a SpriteMask clips the sprites inside it to the bounding
// rectangle of its sprite (sprites visible outside a mask are drawn around that rectangle). A
// rectangular mask is therefore exact; a round or shaped one shows the masked content up to its
// bounding rectangle.
//
// Not drawn: GPU shader effects (a material's shader only picks the blending), texture wrapping
// (UVs outside 0..1 clamp), depth testing (items draw in list order). With SDL's software
// renderer (off-screen, or a window without acceleration) vertices snap to whole pixels.

#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/render/RenderList.h"

namespace Platform {
class Camera;
struct CanvasBatch;
}  // namespace Platform

namespace Platform::Sdl {

class TextureCache;

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, TextureCache& textures);

  // Draws `camera` into the renderer's current target, `width` x `height` pixels.
  void DrawCamera(const Camera& camera, int width, int height);
  // Draws the overlay canvases (and camera canvases without a camera) over the whole target.
  void DrawOverlay(int width, int height);

  // Items the last Draw* call drew.
  int DrawnItems() const noexcept { return drawnItems_; }

 private:
  // An axis-aligned rectangle in target pixels, from the top-left.
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Box Intersect(const Box& other) const;
  };
  // World space to target pixels for one list.
  struct Projection {
    bool overlay = true;
    bool orthographic = true;
    Matrix4x4 worldToCamera = Matrix4x4::Identity();
    float scaleX = 1, scaleY = 1;  // camera space to -1..1 (per unit of depth in perspective)
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;  // the camera's pixel rect (from bottom)
    float height = 0;                                  // the target's height
    // False for a point behind a perspective camera.
    bool Project(const Vector3& world, SDL_FPoint& out) const;
  };
  struct SpriteMaskBox {
    Box box;
    int backLayer, backOrder, frontLayer, frontOrder;
  };
  // Per canvas batch of the list: each entry's clip (RectMask2D and Mask), and the entries
  // that draw colour in the order the list holds them.
  struct BatchClips {
    std::vector<int> drawnEntries;
    std::vector<Box> clip;
    std::vector<bool> clipped;
    int next = 0;
  };

  void DrawList(const RenderList& list, const Projection& projection, const Box& viewport);
  void DrawItem(const RenderList& list, const RenderItem& item, const Projection& projection,
                const Box& clip);
  void Submit(SDL_Texture* texture, const Box& clip);
  bool CanvasClip(const RenderList& list, const RenderItem& item, const Projection& projection,
                  Box& clip);
  BatchClips& ClipsOf(int batch, const CanvasBatch& source, const Projection& projection);
  Box BoundsOf(const RenderList& list, const RenderItem& item, const Projection& projection) const;
  void SetClip(const Box& clip);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  RenderList list_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<bool> valid_;
  std::vector<SpriteMaskBox> spriteMasks_;
  std::unordered_map<int, BatchClips> batchClips_;
  // The software renderer leaves hairline gaps between quads that meet between pixels.
  bool snapToPixels_ = false;
  int drawnItems_ = 0;
};

}  // namespace Platform::Sdl
