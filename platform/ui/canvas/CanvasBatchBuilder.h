#pragma once
// Canvas batches: what the canvases draw, for the backend. Each root canvas, and each nested
// canvas that overrides sorting, is one batch: its graphics in hierarchy order (a nested
// override canvas's subtree goes to its own batch), each with its mesh in world space, colours
// already multiplied by the canvas renderer's colour and the canvas groups' alpha, its texture
// and material, its RectMask2D clip rect and its Mask stencil state. A mask graphic's entry is
// followed, after the graphics it masks, by an entry that undoes its stencil. Culled graphics,
// empty meshes, disabled canvases and inactive objects draw nothing. Batches are ordered by
// sorting layer, order in layer, then creation. A canvas renderer on an object without a
// graphic (a script filling it with its own mesh) is drawn the same way.
//
// The batches reach the render list through its source hook: overlay canvases (and camera
// canvases without a camera) in the overlay gather, camera canvases with their camera, world
// canvases with every camera whose culling mask holds their layer. Each batch is one keep-order
// group of Canvas items; clip rects and stencil states, which render items do not carry, are
// read from LastBatches().

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/RenderList.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"

namespace Platform {

class Graphic;

struct CanvasBatchEntry {
  Ref<Platform::Graphic> graphic;
  Ref<Platform::Material> material;
  Ref<Platform::Texture> texture;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  // Indices count from firstVertex.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool hasClipRect = false;
  // In the root canvas's local space (see CanvasBatch::rootCanvasToWorld).
  Platform::Rect clipRect;
  Vector2 clipSoftness;
  StencilState stencil;
  // The graphic's place among the graphics of its root canvas.
  int depth = 0;
};

struct CanvasBatch {
  Ref<Platform::Canvas> canvas;
  Ref<Platform::Canvas> rootCanvas;
  Platform::RenderMode renderMode = Platform::RenderMode::ScreenSpaceOverlay;
  Ref<Platform::Camera> camera;
  int layer = 0;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  Matrix4x4 rootCanvasToWorld = Matrix4x4::Identity();
  std::vector<RenderVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<CanvasBatchEntry> entries;
};

class CanvasBatchBuilder {
 public:
  // The batches of every enabled canvas now, in draw order; also kept as LastBatches(). A root
  // canvas is batched again only when something it draws changed: the hierarchy (objects,
  // components, active and enabled states, canvas and canvas-group settings), one of its
  // renderers, or a transform it read.
  static const std::vector<CanvasBatch>& Build();
  static const std::vector<CanvasBatch>& LastBatches();
  // Appends the batches `camera` draws (none: the overlay) as groups of Canvas items.
  static void AppendTo(RenderList& list, const Platform::Camera* camera);

 private:
  static void BuildInto(std::vector<CanvasBatch>& batches);
};

}  // namespace Platform
