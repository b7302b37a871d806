#pragma once
// Draws one render list into the bound framebuffer, inside a view (the viewport and the world to
// clip-space matrix). The list's vertices and its items' triangles go into one vertex and one
// index buffer; consecutive items that draw the same way become one draw call. Items draw in the
// list's order. Only in a depth-tested view (a perspective camera's) the opaque meshes (render
// queue up to 2500, which the list puts first) test and write the depth buffer, so that a scene
// of solid objects hides what stands behind; everything after them (transparent items, sprites,
// canvases) draws over in list order without depth, as in every other view. Glyphs (Alpha8
// textures: coverage bitmaps rasterised at their pixel size) go on whole pixels, so that text is as
// sharp as it was rasterised.
//
// Masks, all through the stencil, which every list starts with cleared:
// - SpriteMask: before a sprite visible inside or outside masks, the stencil holds the number of
//   masks whose range holds that sprite, over their sprites' pixels at or above their alpha
//   cutoff; inside draws where it is at least 1, outside where it is 0. It is rebuilt only when
//   the set of masks changes.
// - Mask (UI): a canvas batch's stencil states, read from CanvasBatchBuilder::LastBatches as the
//   render list carries none: an entry draws where the stencil equals its reference, a mask
//   graphic raises it over its visible pixels and its closing entry lowers it again, so that
//   nested masks show their intersection.
// - RectMask2D: a scissor at the clip rect's bounding box and, in the program, the rect itself in
//   the root canvas's space with its soft edges.
// - Stencil shaders write or test the values their materials name (see ProgramLibrary.h).
//
// With a replacement shader every item draws with its program and its own material's values.

#include <cstdint>
#include <vector>

#include "platform/backend/gl/detail/Gles.h"
#include "platform/backend/gl/detail/ProgramLibrary.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/render/RenderList.h"
#include "platform/ui/canvas/CanvasRenderer.h"

namespace Platform {
struct CanvasBatch;
struct CanvasBatchEntry;
}  // namespace Platform

namespace Platform::Gl {

class TextureCache;

// A rectangle of whole pixels from the bottom-left of the target.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  PixelBox Intersect(const PixelBox& other) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct ListView {
  Matrix4x4 worldToClip = Matrix4x4::Identity();
  PixelBox viewport;
  // Opaque meshes use the depth buffer (which the caller cleared).
  bool depthTest = false;
};

class ListRenderer {
 public:
  ListRenderer(ProgramLibrary& programs, TextureCache& textures);
  ~ListRenderer();
  ListRenderer(const ListRenderer&) = delete;
  ListRenderer& operator=(const ListRenderer&) = delete;

  void Draw(const RenderList& list, const ListView& view, const Shader* replacement);
  // Items the last Draw drew (stencil-only draws do not count).
  int DrawnItems() const noexcept { return drawn_; }

 private:
  // One draw: a stretch of the index buffer and how to draw it.
  struct Op {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Technique technique;
    int stencilValue = 0;  // the technique's stencil value
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;
    Ref<Texture> texture;
    Vector4 mainTexST{1, 1, 0, 0};
    float alphaClip = -1.0f;
    bool snap = false;
    bool depth = false;  // tests and writes the depth buffer
    bool counts = true;
    SpriteMaskInteraction masking = SpriteMaskInteraction::None;
    int maskSet = -1;
    // Canvas entries: the batch (its root canvas's space) and the entry's stencil and clip.
    const CanvasBatch* batch = nullptr;
    StencilState stencil;
    bool clip = false;
    Vector4 clipRect;
    Vector2 clipSoftness;
    PixelBox scissor;
  };
  struct SpriteMaskShape {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const RenderItem* item = nullptr;
  };
  enum class StencilHolds { Nothing, MaskSet, Other };

  // Appends triangles of `count` indices counted from `base` in vertices_ (skipping those past
  // `vertexCount`) as the op's geometry; false when none is left.
  bool AddTriangles(const std::uint32_t* indices, std::uint32_t count, std::uint32_t base,
                    std::uint32_t vertexCount, Op& op);
  bool AddTriangles(const RenderList& list, const RenderItem& item, Op& op);
  void AddItem(const RenderList& list, const RenderItem& item, const Shader* replacement);
  // A canvas batch's items [begin, end): their entries in order, stencil-only ones included.
  void AddCanvasBatch(const RenderList& list, std::size_t begin, std::size_t end,
                      const CanvasBatch& batch, const Shader* replacement);
  Op ItemOp(const RenderItem& item, const Shader* replacement);
  int MaskSetOf(const RenderItem& item);
  PixelBox ScissorOf(const CanvasBatch& batch, const Rect& rect) const;

  static bool Mergeable(const Op& a, const Op& b);
  void Execute();
  void PrepareStencil(const Op& op);
  void DrawMasks(int set);
  void ClearStencil();
  void Apply(const Op& op);
  void ApplyDepth(bool depth);
  void DrawIndices(std::uint32_t first, std::uint32_t count);

  ProgramLibrary& programs_;
  TextureCache& textures_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;

  ListView view_;
  std::vector<RenderVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Op> ops_;
  std::vector<SpriteMaskShape> masks_;
  std::vector<std::vector<int>> maskSets_;
  std::vector<int> setScratch_;

  StencilHolds stencilHolds_ = StencilHolds::Nothing;
  int stencilSet_ = -1;
  const CanvasBatch* stencilBatch_ = nullptr;
  // What the last Apply set, so that runs of one material skip the uniforms.
  const Program* lastProgram_ = nullptr;
  const Material* lastMaterial_ = nullptr;
  const MaterialPropertyBlock* lastBlock_ = nullptr;
  // The programs whose view uniforms this list has set: content shaders' own programs share
  // their kind with the built-in sprite program, so they are told apart by identity.
  std::vector<const Program*> programsViewed_;
  bool depthOn_ = false;
  int drawn_ = 0;
};

}  // namespace Platform::Gl
