#include "platform/ui/canvas/CanvasBatchBuilder.h"

#include <algorithm>

#include "platform/assets/Texture2D.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Mask.h"

namespace Platform {

namespace {

using Segment = detail::UiWorld::CanvasSegment;

struct Builder {
  std::vector<CanvasBatch>& batches;
  std::vector<Ref<CanvasRenderer>>& drawn;
  std::vector<Segment::Source>& sources;
  int depth = 0;
  // The enabled canvas groups on the path being visited, one level per object (the root
  // canvas's first), then those above the root canvas (nearest first): a graphic's alpha is
  // their product walking up, in the order CanvasGroup::EffectiveAlpha takes.
  struct GroupLevel {
    std::vector<float> alphas;
    bool stop = false;  // a group here ignores the groups above
  };
  std::vector<GroupLevel> path;
  std::vector<GroupLevel> aboveRoot;

  static GroupLevel GroupsOf(const Platform::GameObject& object) {
    GroupLevel level;
    for (const Ref<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
      if (!group || !group->IsActiveAndEnabled()) continue;
      level.alphas.push_back(group->Alpha());
      if (group->IgnoreParentGroups()) level.stop = true;
    }
    return level;
  }
  void StartPath(const Canvas& root) {
    path.clear();
    aboveRoot.clear();
    for (Ref<Transform> t = root.Transform()->Parent(); t; t = t->Parent())
      aboveRoot.push_back(GroupsOf(*t->GameObject()));
  }
  float PathAlpha() const {
    float alpha = 1.0f;
    auto walk = [&alpha](const GroupLevel& level) {
      for (float a : level.alphas) alpha *= a;
      return level.stop;
    };
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      if (walk(*it)) return alpha;
    for (const GroupLevel& level : aboveRoot)
      if (walk(level)) return alpha;
    return alpha;
  }

  void Read(const CanvasRenderer* renderer, const Transform& transform) {
    sources.push_back({renderer, renderer != nullptr ? renderer->Version() : 0, &transform,
                       transform.WorldVersion()});
  }

  int StartBatch(Canvas& canvas, const Canvas& root) {
    CanvasBatch batch;
    batch.canvas = Ref<Canvas>(&canvas);
    batch.rootCanvas = Ref<Canvas>(const_cast<Canvas*>(&root));
    batch.renderMode = root.RenderMode();
    batch.camera = root.WorldCamera();
    batch.layer = canvas.GameObject()->Layer();
    batch.sortingLayerValue = canvas.CachedSortingLayerValue();
    batch.sortingOrder = canvas.SortingOrder();
    batch.rootCanvasToWorld = root.Transform()->LocalToWorldMatrix();
    Read(nullptr, *root.Transform());
    batches.push_back(std::move(batch));
    return static_cast<int>(batches.size()) - 1;
  }

  void AddMesh(CanvasBatch& batch, const CanvasBatchEntry& prototype, const CanvasMesh& mesh,
               const Matrix4x4& toWorld, const Color& tint) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    CanvasBatchEntry entry = prototype;
    entry.firstVertex = static_cast<std::uint32_t>(batch.vertices.size());
    entry.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    entry.firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    entry.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    for (const UIVertex& v : mesh.vertices) {
      const Color color = static_cast<Color>(v.color) * tint;
      batch.vertices.push_back({toWorld.MultiplyPoint3x4(v.position), v.uv0, Color32(color)});
    }
    batch.indices.insert(batch.indices.end(), mesh.indices.begin(), mesh.indices.end());
    batch.entries.push_back(std::move(entry));
  }

  // A mask's graphic also copies its entries to `maskEntries`, for the closing draws. `graphic`
  // is none for a canvas renderer that a script fills itself.
  void AddRenderer(CanvasBatch& batch, CanvasRenderer& renderer, Graphic* graphic,
                   std::vector<CanvasBatchEntry>* maskEntries) {
    Read(&renderer, *renderer.Transform());
    if (renderer.Cull()) return;
    const CanvasMesh& mesh = renderer.GetMesh();
    if (mesh.vertices.empty() && renderer.SubMeshes().empty()) return;
    const float alpha = PathAlpha();
    Color tint = renderer.GetColor();
    tint.a *= alpha;
    CanvasBatchEntry prototype;
    prototype.graphic = Ref<Graphic>(graphic);
    prototype.material =
        renderer.GetMaterial() ? renderer.GetMaterial() : Canvas::GetDefaultCanvasMaterial();
    prototype.texture =
        renderer.GetTexture() ? renderer.GetTexture() : Ref<Texture>(Graphic::WhiteTexture());
    prototype.hasClipRect = renderer.HasRectClipping();
    prototype.clipRect = renderer.ClipRect();
    prototype.clipSoftness = renderer.ClippingSoftness();
    prototype.stencil = renderer.Stencil();
    prototype.depth = depth;
    renderer.SetBatchFacts(alpha, depth++);
    drawn.push_back(Ref<CanvasRenderer>(&renderer));
    const Matrix4x4& toWorld = renderer.Transform()->LocalToWorldMatrix();
    const std::size_t before = batch.entries.size();
    AddMesh(batch, prototype, mesh, toWorld, tint);
    for (const CanvasSubMesh& sub : renderer.SubMeshes()) {
      CanvasBatchEntry subEntry = prototype;
      subEntry.texture = sub.texture ? sub.texture : prototype.texture;
      AddMesh(batch, subEntry, sub.mesh, toWorld, tint);
    }
    if (maskEntries != nullptr) {
      for (std::size_t i = before; i < batch.entries.size(); ++i)
        maskEntries->push_back(batch.entries[i]);
    }
  }

  void Visit(Transform& transform, int batchIndex, const Canvas& root) {
    Platform::GameObject& object = *transform.GameObject();
    if (!object.ActiveInHierarchy()) return;
    for (const Ref<Canvas>& canvas : object.GetComponents<Canvas>()) {
      if (!canvas) continue;
      if (!canvas->Enabled()) return;  // a switched-off canvas hides its subtree
      if (canvas.Get() != batches[static_cast<std::size_t>(batchIndex)].canvas.Get() &&
          canvas.Get() != &root && canvas->OverrideSorting()) {
        batchIndex = StartBatch(*canvas, root);
      }
    }
    path.push_back(GroupsOf(object));
    Ref<Mask> mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->MaskEnabled();
    std::vector<CanvasBatchEntry> maskEntries;
    std::vector<Ref<Graphic>> graphics = object.GetComponents<Graphic>();
    for (const Ref<Graphic>& graphic : graphics) {
      Ref<CanvasRenderer> renderer = graphic ? graphic->CanvasRenderer() : Ref<CanvasRenderer>();
      if (renderer && graphic->IsActiveAndEnabled())
        AddRenderer(batches[static_cast<std::size_t>(batchIndex)], *renderer, graphic.Get(),
                    masking && graphic == mask->Graphic() ? &maskEntries : nullptr);
    }
    if (graphics.empty()) {
      if (Ref<CanvasRenderer> renderer = object.GetComponent<CanvasRenderer>())
        AddRenderer(batches[static_cast<std::size_t>(batchIndex)], *renderer, nullptr, nullptr);
    }
    for (int i = 0; i < transform.ChildCount(); ++i)
      Visit(*transform.GetChild(i), batchIndex, root);
    // After what it masks, the mask graphic lowers the stencil again without drawing.
    CanvasBatch& batch = batches[static_cast<std::size_t>(batchIndex)];
    for (CanvasBatchEntry entry : maskEntries) {
      entry.stencil.test = true;
      entry.stencil.reference = maskEntries.front().stencil.reference + 1;
      entry.stencil.operation = StencilOperation::Decrement;
      entry.stencil.colorWrite = false;
      batch.entries.push_back(entry);
    }
    path.pop_back();
  }
};

void BuildSegment(detail::UiWorld& world, Segment& segment) {
  for (const Ref<CanvasRenderer>& renderer : segment.drawn)
    if (renderer) renderer->SetBatchFacts(renderer->GetInheritedAlpha(), -1);
  segment.drawn.clear();
  segment.batches.clear();
  segment.sources.clear();
  Builder builder{segment.batches, segment.drawn, segment.sources, 0, {}, {}};
  builder.StartPath(*segment.root);
  const int index = builder.StartBatch(*segment.root, *segment.root);
  builder.Visit(*segment.root->Transform(), index, *segment.root);
  ++world.segmentBuilds;
}

// Raw pointers are safe here: nothing was destroyed since the segment was built.
bool Stale(const Segment& segment) {
  for (const Segment::Source& source : segment.sources) {
    if (source.renderer != nullptr && source.renderer->Version() != source.version) return true;
    if (source.transform->WorldVersion() != source.placement) return true;
  }
  return false;
}

}  // namespace

void CanvasBatchBuilder::BuildInto(std::vector<CanvasBatch>& batches) {
  detail::UiWorld& world = detail::UiWorld::Current();
  bool changed = false;
  const std::uint64_t structure = ChangeCounters::Structure();
  const std::uint64_t placement = ChangeCounters::Placement();
  const std::uint64_t appearance = ChangeCounters::Appearance();
  if (structure != world.segmentsStructure) {
    // The hierarchy, a canvas or a group changed: every root canvas again.
    std::vector<Segment> old = std::move(world.segments);
    world.segments.clear();
    for (Segment& segment : old)
      for (const Ref<CanvasRenderer>& renderer : segment.drawn)
        if (renderer) renderer->SetBatchFacts(renderer->GetInheritedAlpha(), -1);
    for (Canvas* canvas : world.canvases) {
      if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
      Segment& segment = world.segments.emplace_back();
      segment.root = canvas;
      BuildSegment(world, segment);
    }
    changed = true;
  } else if (placement != world.segmentsPlacement || appearance != world.segmentsAppearance) {
    // Something moved or looks different: only the root canvases it belongs to.
    for (Segment& segment : world.segments) {
      if (!Stale(segment)) continue;
      BuildSegment(world, segment);
      changed = true;
    }
  }
  world.segmentsStructure = structure;
  world.segmentsPlacement = placement;
  world.segmentsAppearance = appearance;
  if (!changed && &batches == &world.batches) return;
  batches.clear();
  for (const Segment& segment : world.segments)
    batches.insert(batches.end(), segment.batches.begin(), segment.batches.end());
  std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    if (a.sortingLayerValue != b.sortingLayerValue)
      return a.sortingLayerValue < b.sortingLayerValue;
    return a.sortingOrder < b.sortingOrder;
  });
  for (std::size_t i = 0; i < batches.size(); ++i)
    if (batches[i].canvas) batches[i].canvas->renderOrder_ = static_cast<int>(i);
}

const std::vector<CanvasBatch>& CanvasBatchBuilder::Build() {
  detail::UiWorld& world = detail::UiWorld::Current();
  BuildInto(world.batches);
  world.batchesFrame = Time::FrameCount();
  world.batchesUpdate = world.updateCount;
  return world.batches;
}

const std::vector<CanvasBatch>& CanvasBatchBuilder::LastBatches() {
  return detail::UiWorld::Current().batches;
}

void CanvasBatchBuilder::AppendTo(RenderList& list, const Platform::Camera* camera) {
  // Once per frame and canvas update: the overlay and every camera draw the same batches.
  detail::UiWorld& world = detail::UiWorld::Current();
  const bool current =
      world.batchesFrame == Time::FrameCount() && world.batchesUpdate == world.updateCount;
  const std::vector<CanvasBatch>& batches = current ? world.batches : Build();
  std::uint64_t tie = 0;
  for (const CanvasBatch& batch : batches) {
    ++tie;
    const bool screenCamera = batch.renderMode == RenderMode::ScreenSpaceCamera && batch.camera;
    bool drawn = false;
    float distance = 0.0f;
    if (camera == nullptr) {
      drawn = batch.renderMode == RenderMode::ScreenSpaceOverlay ||
              (batch.renderMode == RenderMode::ScreenSpaceCamera && !batch.camera);
    } else if (screenCamera) {
      drawn = batch.camera.Get() == camera;
      if (drawn && batch.rootCanvas) distance = batch.rootCanvas->PlaneDistance();
    } else if (batch.renderMode == RenderMode::WorldSpace) {
      drawn = (static_cast<unsigned>(camera->CullingMask()) >> batch.layer & 1u) != 0;
      if (drawn && batch.canvas) {
        const Vector3 offset =
            batch.canvas->Transform()->Position() - camera->Transform()->Position();
        distance = Vector3::Dot(offset, camera->Transform()->Forward());
      }
    }
    if (!drawn || batch.entries.empty()) continue;
    RenderGroup group;
    group.sortingLayerValue = batch.sortingLayerValue;
    group.sortingOrder = batch.sortingOrder;
    group.distance = distance;
    group.tie = tie;
    group.keepOrder = true;
    const int groupIndex = list.AddGroup(group);
    const int layerId = batch.canvas ? batch.canvas->SortingLayerID() : 0;
    for (const CanvasBatchEntry& entry : batch.entries) {
      // Stencil-only draws need the stencil, which render items cannot express.
      if (!entry.stencil.colorWrite) continue;
      RenderItem item;
      item.kind = RenderItemKind::Canvas;
      item.material = entry.material;
      item.texture = entry.texture;
      item.group = groupIndex;
      item.sortingLayerId = layerId;
      item.sortingLayerValue = batch.sortingLayerValue;
      item.sortingOrder = batch.sortingOrder;
      item.renderQueue = RenderQueue::Transparent;
      item.distance = distance;
      item.tie = tie;
      list.BeginItem(item);
      for (std::uint32_t i = 0; i < entry.vertexCount; ++i)
        list.AddVertex(batch.vertices[entry.firstVertex + i]);
      for (std::uint32_t i = 0; i + 2 < entry.indexCount; i += 3)
        list.AddTriangle(batch.indices[entry.firstIndex + i],
                         batch.indices[entry.firstIndex + i + 1],
                         batch.indices[entry.firstIndex + i + 2]);
    }
  }
}

}  // namespace Platform
