/*
 * Turns the canvas hierarchy into sorted batches of vertices and draw entries, then copies those a
 * given camera should see into a render list. Each root canvas owns a segment holding its batches,
 * the steps of its last tree walk and the versions of what that walk read. A structure change
 * walks every root again; a change of placement or appearance only repeats the recorded steps of
 * the roots whose versions moved. The finished batches live in UiWorld, and AppendTo reuses them
 * until the frame or the canvas update count changes.
 */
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
using Step = Segment::Step;

// Working state for building one root canvas. Batches are passed around by index, not by
// reference, because StartBatch may grow the vector and move them.
struct Builder {
  Builder(std::vector<CanvasBatch>& batches, std::vector<Ref<CanvasRenderer>>& drawn,
          std::vector<Segment::Source>& sources)
      : batches(batches), drawn(drawn), sources(sources) {}

  std::vector<CanvasBatch>& batches;
  std::vector<Ref<CanvasRenderer>>& drawn;
  std::vector<Segment::Source>& sources;
  // Recorded while walking; none while repeating a walk.
  std::vector<Step>* steps = nullptr;
  // The last build's batches, whose arrays the new ones take over so as not to grow them again.
  std::vector<CanvasBatch> spare;
  // Counts drawn renderers across the whole root canvas and carries on through nested batches, so
  // depths from 0 up follow the walk order.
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
  // The entries of each open mask's graphic, innermost last, for the closing draws.
  std::vector<std::vector<CanvasBatchEntry>> masks;
  // An object's graphics, used up before its children are visited.
  std::vector<Object*> found;

  void Record(const Step& step) {
    // Repeat iterates over the segment's own step list while calling the methods that record, so
    // recording has to be off then, or the list would grow under the loop.
    if (steps != nullptr) steps->push_back(step);
  }

  // Collects all enabled groups of one object. A group that ignores its parents stops the climb
  // only after this level, so other groups on the same object still count.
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
  // Multiplies alphas from the visited object outwards and ends after the first level that stops.
  // With 0.5 on the object, 0.8 with stop on its parent and 0.5 above that, the result is 0.5 *
  // 0.8 = 0.4.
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

  // Notes the versions this build is based on, which Stale compares later. A null renderer means
  // that only the transform's placement matters.
  void Read(const CanvasRenderer* renderer, const Transform& transform) {
    sources.push_back({renderer, renderer != nullptr ? renderer->Version() : 0, &transform,
                       transform.WorldVersion()});
  }

  // Opens a batch and returns its index. Mode, camera and matrix come from the root, while layer
  // and sorting are asked of the canvas itself, which is what lets a nested canvas sort on its
  // own.
  int StartBatch(Canvas& canvas, const Canvas& root) {
    Record({Step::Kind::Batch, false, 0, 1.0f, &canvas, nullptr, nullptr});
    CanvasBatch batch;
    if (!spare.empty()) {
      CanvasBatch& old = spare.back();
      batch.vertices = std::move(old.vertices);
      batch.indices = std::move(old.indices);
      batch.entries = std::move(old.entries);
      // Clearing keeps the capacity taken over from the old batch. Which old batch the arrays came
      // from doesn't matter, as nothing of their content is kept.
      batch.vertices.clear();
      batch.indices.clear();
      batch.entries.clear();
      spare.pop_back();
    }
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

  // Appends one mesh as one entry, with positions taken to world space and colours tinted. A mesh
  // without vertices or indices adds no entry, so callers can't count on one per call.
  static void AddMesh(CanvasBatch& batch, const CanvasBatchEntry& prototype, const CanvasMesh& mesh,
                      const Matrix4x4& toWorld, const Color& tint) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    CanvasBatchEntry& entry = batch.entries.emplace_back(prototype);
    entry.firstVertex = static_cast<std::uint32_t>(batch.vertices.size());
    entry.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    entry.firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    entry.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    // A graphic's vertices mostly share one colour: tint it once.
    Color32 from = mesh.vertices.front().color;
    Color32 tinted = Color32(static_cast<Color>(from) * tint);
    for (const UIVertex& v : mesh.vertices) {
      // Converts again only when the colour differs from the previous vertex's, so a quad of one
      // colour is tinted once and a four-colour gradient four times.
      if (!(v.color == from)) {
        from = v.color;
        tinted = Color32(static_cast<Color>(from) * tint);
      }
      batch.vertices.push_back({toWorld.MultiplyPoint3x4(v.position), v.uv0, tinted});
    }
    // Indices are copied unshifted and count from the entry's firstVertex, not from the start of
    // the batch: if firstVertex is 8, index 0 means batch vertex 8. AppendTo relies on this.
    batch.indices.insert(batch.indices.end(), mesh.indices.begin(), mesh.indices.end());
  }

  // A mask's graphic also copies its entries to the innermost open mask, for the closing draws.
  // `graphic` is none for a canvas renderer that a script fills itself.
  void AddRenderer(int batchIndex, CanvasRenderer& renderer, Graphic* graphic, float alpha,
                   bool maskGraphic) {
    // The step and the versions are noted before the early exits below. A renderer that is culled
    // or empty now is therefore still watched, and is drawn by a later repeat once it has
    // something to show.
    Record({Step::Kind::Draw, maskGraphic, batchIndex, alpha, nullptr, &renderer, graphic});
    CanvasBatch& batch = batches[static_cast<std::size_t>(batchIndex)];
    Read(&renderer, *renderer.Transform());
    if (renderer.Cull()) return;
    const CanvasMesh& mesh = renderer.GetMesh();
    if (mesh.vertices.empty() && renderer.SubMeshes().empty()) return;
    Color tint = renderer.GetColor();
    // Group alpha scales only the alpha channel; the renderer's colour is otherwise taken as it
    // is.
    tint.a *= alpha;
    CanvasBatchEntry prototype;
    prototype.graphic = Ref<Graphic>(graphic);
    prototype.material = renderer.GetMaterial();
    if (!prototype.material) {
      if (!defaultMaterial) defaultMaterial = Canvas::GetDefaultCanvasMaterial();
      prototype.material = defaultMaterial;
    }
    prototype.texture = renderer.GetTexture();
    if (!prototype.texture) {
      if (!whiteTexture) whiteTexture = Ref<Texture>(Graphic::WhiteTexture());
      prototype.texture = whiteTexture;
    }
    prototype.hasClipRect = renderer.HasRectClipping();
    prototype.clipRect = renderer.ClipRect();
    prototype.clipSoftness = renderer.ClippingSoftness();
    prototype.stencil = renderer.Stencil();
    prototype.depth = depth;
    // Gives the renderer the same depth as its entries and moves on to the next. Renderers that
    // left early don't use up a depth and keep the -1 they were given before the build.
    renderer.SetBatchFacts(alpha, depth++);
    drawn.push_back(Ref<CanvasRenderer>(&renderer));
    const Matrix4x4& toWorld = renderer.Transform()->LocalToWorldMatrix();
    const std::size_t before = batch.entries.size();
    AddMesh(batch, prototype, mesh, toWorld, tint);
    // Sub-meshes share the material, clipping, stencil and depth of the main mesh; only the
    // texture may differ, and without one they use the main texture.
    for (const CanvasSubMesh& sub : renderer.SubMeshes()) {
      CanvasBatchEntry subEntry = prototype;
      subEntry.texture = sub.texture ? sub.texture : prototype.texture;
      AddMesh(batch, subEntry, sub.mesh, toWorld, tint);
    }
    if (maskGraphic) {
      // Copies whatever the main mesh and sub-meshes added. The copies point at the same vertex
      // and index ranges, so the closing draws need no geometry of their own, but they must go
      // into this same batch.
      for (std::size_t i = before; i < batch.entries.size(); ++i)
        masks.back().push_back(batch.entries[i]);
    }
  }

  void OpenMask() {
    Record({Step::Kind::OpenMask, false, 0, 1.0f, nullptr, nullptr, nullptr});
    masks.emplace_back();
  }
  // After what it masks, the mask graphic lowers the stencil again without drawing.
  void CloseMask(int batchIndex) {
    Record({Step::Kind::CloseMask, false, batchIndex, 1.0f, nullptr, nullptr, nullptr});
    CanvasBatch& batch = batches[static_cast<std::size_t>(batchIndex)];
    // Empty when the mask's graphic was culled or had no mesh. The loop then does nothing, and
    // front() is read only inside it.
    const std::vector<CanvasBatchEntry>& maskEntries = masks.back();
    for (CanvasBatchEntry entry : maskEntries) {
      entry.stencil.test = true;
      // The closing draw tests for one more than the reference the mask was drawn with: an entry
      // with reference 1 is closed with a test against 2, then lowers the stencil.
      entry.stencil.reference = maskEntries.front().stencil.reference + 1;
      entry.stencil.operation = StencilOperation::Decrement;
      entry.stencil.colorWrite = false;
      batch.entries.push_back(entry);
    }
    masks.pop_back();
  }

  // Visits an object and its subtree in draw order: own graphics first, then children, then the
  // mask's closing draws. The batch index is passed by value, so a nested canvas that starts a
  // batch changes it for its own subtree only, and its siblings go on in the parent's batch.
  void Visit(Transform& transform, int batchIndex, const Canvas& root) {
    Platform::GameObject& object = *transform.GameObject();
    if (!object.ActiveInHierarchy()) return;
    for (const Ref<Canvas>& canvas : object.GetComponents<Canvas>()) {
      if (!canvas) continue;
      if (!canvas->Enabled()) return;  // a switched-off canvas hides its subtree
      // BuildSegment has already opened the root's batch, so the root must not open a second one
      // when the walk reaches it.
      if (canvas.Get() != batches[static_cast<std::size_t>(batchIndex)].canvas.Get() &&
          canvas.Get() != &root && canvas->OverrideSorting()) {
        batchIndex = StartBatch(*canvas, root);
      }
    }
    // Pushed before any alpha is asked for, because an object's own groups apply to its graphics.
    // The early returns above come before the push, which keeps it paired with the pop at the end.
    path.push_back(GroupsOf(object));
    Ref<Mask> mask = object.GetComponent<Mask>();
    Graphic* maskGraphic = mask && mask->MaskEnabled() ? mask->Graphic().Get() : nullptr;
    if (maskGraphic != nullptr) OpenMask();
    found.clear();
    detail::FindComponents(&object, &detail::IsKind<Graphic>, found);
    // Disabled graphics count as well, so an object whose only graphic is switched off is not
    // drawn through its bare canvas renderer instead.
    const bool noGraphic = found.empty();
    for (Object* each : found) {
      auto* graphic = detail::KindCast<Graphic>(each);
      if (!graphic->IsActiveAndEnabled()) continue;
      if (Ref<CanvasRenderer> renderer = graphic->CanvasRenderer())
        AddRenderer(batchIndex, *renderer, graphic, PathAlpha(), graphic == maskGraphic);
    }
    if (noGraphic) {
      if (Ref<CanvasRenderer> renderer = object.GetComponent<CanvasRenderer>())
        AddRenderer(batchIndex, *renderer, nullptr, PathAlpha(), false);
    }
    for (int i = 0; i < transform.ChildCount(); ++i)
      Visit(*transform.GetChild(i), batchIndex, root);
    if (maskGraphic != nullptr) CloseMask(batchIndex);
    path.pop_back();
  }

  // Does again what the walk that recorded `recorded` did, reading the renderers and transforms
  // anew.
  void Repeat(const std::vector<Step>& recorded, const Canvas& root) {
    // Recorded batch indices still fit because the batch list starts empty and the same StartBatch
    // calls come in the same order. Alphas are the recorded ones, so a repeat is right only while
    // the hierarchy and its groups are unchanged; meshes, colours, culling and matrices are read
    // afresh.
    for (const Step& step : recorded) {
      switch (step.kind) {
        case Step::Kind::Batch:
          StartBatch(*step.canvas, root);
          break;
        case Step::Kind::Draw:
          AddRenderer(step.batch, *step.renderer, step.graphic, step.alpha, step.maskGraphic);
          break;
        case Step::Kind::OpenMask:
          OpenMask();
          break;
        case Step::Kind::CloseMask:
          CloseMask(step.batch);
          break;
      }
    }
  }

  // Looked up once a build, when first needed.
  Ref<Material> defaultMaterial;
  Ref<Texture> whiteTexture;
};

// `walk`: visit the tree (after a change of the hierarchy); otherwise repeat the last walk.
void BuildSegment(detail::UiWorld& world, Segment& segment, bool walk) {
  // Takes the depth from everything drawn last time, keeping its alpha, so that a renderer which
  // drops out of this build doesn't hold on to an old place.
  for (const Ref<CanvasRenderer>& renderer : segment.drawn)
    if (renderer) renderer->SetBatchFacts(renderer->GetInheritedAlpha(), -1);
  segment.drawn.clear();
  segment.sources.clear();
  Builder builder{segment.batches, segment.drawn, segment.sources};
  builder.spare = std::move(segment.batches);
  // The builder appends to this same vector through its reference, so it is emptied explicitly
  // after the move; batch indices must start at 0.
  segment.batches.clear();
  if (walk) {
    segment.steps.clear();
    builder.steps = &segment.steps;
    builder.StartPath(*segment.root);
    // Visit looks at the current batch's canvas straight away, so the root's batch has to exist
    // before the walk starts.
    const int index = builder.StartBatch(*segment.root, *segment.root);
    builder.Visit(*segment.root->Transform(), index, *segment.root);
  } else {
    builder.Repeat(segment.steps, *segment.root);
  }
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
  // The counters are read before building and stored afterwards. If something moves them during
  // the build, the stored values are already behind and the next call looks again.
  const std::uint64_t structure = ChangeCounters::Structure();
  const std::uint64_t placement = ChangeCounters::Placement();
  const std::uint64_t appearance = ChangeCounters::Appearance();
  if (structure != world.segmentsStructure) {
    // The hierarchy, a canvas or a group changed: every root canvas again.
    std::vector<Segment> old = std::move(world.segments);
    world.segments.clear();
    // All segments are about to be replaced, and a renderer's root may no longer be among them, so
    // depths are reset here from the old lists.
    for (Segment& segment : old)
      for (const Ref<CanvasRenderer>& renderer : segment.drawn)
        if (renderer) renderer->SetBatchFacts(renderer->GetInheritedAlpha(), -1);
    for (Canvas* canvas : world.canvases) {
      if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
      Segment& segment = world.segments.emplace_back();
      segment.root = canvas;
      BuildSegment(world, segment, true);
    }
    changed = true;
  } else if (placement != world.segmentsPlacement || appearance != world.segmentsAppearance) {
    // Something moved or looks different: only the root canvases it belongs to.
    for (Segment& segment : world.segments) {
      // The counters are shared by all canvases and tell only that something changed. The versions
      // in each segment tell where: with three roots and one moved, one is rebuilt.
      if (!Stale(segment)) continue;
      BuildSegment(world, segment, false);
      changed = true;
    }
  }
  world.segmentsStructure = structure;
  world.segmentsPlacement = placement;
  world.segmentsAppearance = appearance;
  // The world's own list still holds the last result and its render orders, so it can stay as it
  // is. Another caller's vector has to be filled even when nothing changed.
  if (!changed && &batches == &world.batches) return;
  // Assigned in place, so that each batch's arrays keep their room from the last build.
  std::size_t count = 0;
  for (const Segment& segment : world.segments) count += segment.batches.size();
  batches.resize(count);
  std::size_t next = 0;
  for (const Segment& segment : world.segments)
    for (const CanvasBatch& batch : segment.batches) batches[next++] = batch;
  // The sort must be stable: batches with equal layer and order keep their walk order. Within one
  // layer, orders 0, 5, 0 come out as first, third, second.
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
  // Stamps the result with the frame and update count that AppendTo checks before reusing it.
  world.batchesFrame = Time::FrameCount();
  world.batchesUpdate = world.updateCount;
  return world.batches;
}

const std::vector<CanvasBatch>& CanvasBatchBuilder::LastBatches() {
  return detail::UiWorld::Current().batches;
}

// A null camera asks for what is drawn straight onto the screen: overlay canvases and camera-mode
// ones without a camera. A real camera gets the canvases assigned to it and the world-space ones
// its culling mask lets through.
void CanvasBatchBuilder::AppendTo(RenderList& list, const Platform::Camera* camera) {
  // Once per frame and canvas update: the overlay and every camera draw the same batches.
  detail::UiWorld& world = detail::UiWorld::Current();
  const bool current =
      world.batchesFrame == Time::FrameCount() && world.batchesUpdate == world.updateCount;
  const std::vector<CanvasBatch>& batches = current ? world.batches : Build();
  std::uint64_t tie = 0;
  for (const CanvasBatch& batch : batches) {
    // Counted for skipped batches too, so a batch has the same tie value whichever camera is being
    // filled.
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
      // The shift binds tighter than the `&`, so this reads the mask's bit for the batch's layer:
      // layer 5 is drawn when bit 5, value 32, is set.
      drawn = (static_cast<unsigned>(camera->CullingMask()) >> batch.layer & 1u) != 0;
      if (drawn && batch.canvas) {
        const Vector3 offset =
            batch.canvas->Transform()->Position() - camera->Transform()->Position();
        // Depth along the camera's view direction, not straight-line distance; it is negative for
        // a canvas behind the camera.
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
      // Only the entry's own vertices are added after BeginItem, in order, so its unshifted
      // indices can be passed on as they are.
      for (std::uint32_t i = 0; i < entry.vertexCount; ++i)
        list.AddVertex(batch.vertices[entry.firstVertex + i]);
      // Testing i + 2 avoids the wrap-around that indexCount - 2 would have for counts below 2,
      // and leaves out an incomplete last triangle: 7 indices give two triangles.
      for (std::uint32_t i = 0; i + 2 < entry.indexCount; i += 3)
        list.AddTriangle(batch.indices[entry.firstIndex + i],
                         batch.indices[entry.firstIndex + i + 1],
                         batch.indices[entry.firstIndex + i + 2]);
    }
  }
}

}  // namespace Platform
