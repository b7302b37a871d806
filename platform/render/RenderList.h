#pragma once
// The draw list a backend consumes: for one camera, what to draw in the order to draw it, with
// world-space geometry, material, texture, colour and mask facts. Gather fills it from the
// enabled renderers the camera sees (its culling mask and view) and from the registered sources
// (the UI adds its canvas batches through AddSource), then sorts.
//
// Order, at each level: opaque items (render queue up to 2500) before transparent ones; then the
// sorting layer's place, the order in layer, the render queue, the distance to the camera (far
// first for transparent items, near first for opaque ones; along the view direction for an
// orthographic camera, from its position for a perspective one) and then the order the renderers
// were created in. A sorting group (or a source's group) sorts as one entry by its own layer,
// order and distance, and its members sort among themselves inside it; a group that keeps order
// draws its members in the order they were added. A sprite mask is drawn after the items at the
// back end of its range, so that the items it masks follow it. A camera with a replacement shader
// and tag keeps only the items whose material's shader carries that tag.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Camera;
class Material;
class MaterialPropertyBlock;
class Renderer;
class SortingGroup;
class Texture;

enum class RenderItemKind { Sprite, SpriteMask, Mesh, Line, Trail, Particles, Canvas, Custom };

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

struct RenderVertex {
  Vector3 position;  // world space
  Vector2 uv;
  Color32 color;
};

struct RenderGroup {
  int parent = -1;  // the enclosing group, -1 at the top
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  float distance = 0.0f;
  std::uint64_t tie = 0;
  bool keepOrder = false;
  Ref<Platform::SortingGroup> sortingGroup;  // none for a source's group
};

struct RenderItem {
  RenderItemKind kind = RenderItemKind::Custom;
  Ref<Platform::Renderer> renderer;  // none for a source's items
  Ref<Platform::Material> material;
  Ref<Platform::Texture> texture;  // what to sample: the sprite's or the material's main texture
  // The renderer's overrides (valid while the renderer is unchanged); null when it has none.
  const MaterialPropertyBlock* properties = nullptr;
  Matrix4x4 localToWorld = Matrix4x4::Identity();
  Color color = Color::White();  // tint, already applied to the vertex colours
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // A mask item masks the sorting positions after (back layer, back order) up to and including
  // (front layer, front order), as layer places and orders.
  int maskBackLayerValue = 0;
  int maskBackOrder = 0;
  int maskFrontLayerValue = 0;
  int maskFrontOrder = 0;
  float maskAlphaCutoff = 0.0f;
  // A mask item's range holds the sorting position (layer place, order).
  bool MaskRangeHolds(int layerValue, int order) const;

  int group = -1;  // index into Groups()
  int sortingLayerId = 0;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  int renderQueue = 3000;
  float distance = 0.0f;
  std::uint64_t tie = 0;

  // The geometry: Vertices()[firstVertex ..] and Indices()[firstIndex ..] (triangles), the
  // indices counted from firstVertex.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class RenderList {
 public:
  using Source = std::function<void(const Platform::Camera* camera, RenderList& list)>;

  // Clears the list, then gathers what `camera` draws and sorts it.
  void Gather(const Platform::Camera& camera);
  // Clears the list, then gathers what the sources draw over every camera (camera none: the
  // screen-space overlay) and sorts it.
  void GatherOverlay();
  void Clear();

  const Platform::Camera* Camera() const noexcept { return camera_; }
  const std::vector<RenderItem>& Items() const noexcept { return items_; }
  const std::vector<RenderVertex>& Vertices() const noexcept { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const noexcept { return indices_; }
  const std::vector<RenderGroup>& Groups() const noexcept { return groups_; }

  // ---- building (sources and renderers) ----
  // A source is called by every Gather of the current engine, after the renderers, with the
  // camera (none for the overlay). Disposing the subscription removes it.
  static Base::Subscription AddSource(Source source);
  int AddGroup(const RenderGroup& group);
  // Starts an item; its geometry follows through AddVertex / AddTriangle. Returns its index.
  int BeginItem(const RenderItem& item);
  // Adds to the item begun last; returns the vertex's number within that item.
  std::uint32_t AddVertex(const RenderVertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Four corners in order around the quad: two triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2,
               const RenderVertex& v3);
  RenderItem& Item(int index) { return items_[static_cast<std::size_t>(index)]; }
  // Called while gathering when something changed what items gathered before sample (text that
  // grew its font's glyph atlas moved every glyph in it): the gather runs again, with
  // everything it needs now in place, a few times at most.
  void GatherAgain() noexcept { again_ = true; }

 private:
  void GatherRenderers(const Platform::Camera& camera);
  int GroupOf(const Platform::Renderer& renderer, const Platform::Camera& camera);
  void KeepTagged(const std::string& tag);
  void Sort();

  const Platform::Camera* camera_ = nullptr;
  std::vector<RenderItem> items_;
  std::vector<RenderVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<RenderGroup> groups_;
  // scratch for sorting
  std::vector<RenderItem> sorted_;
  std::vector<std::pair<const SortingGroup*, int>> groupIndex_;
  std::vector<std::uint32_t> itemSequence_;
  std::vector<std::uint32_t> groupSequence_;
  std::uint32_t nextSequence_ = 0;
  bool again_ = false;
};

}  // namespace Platform
