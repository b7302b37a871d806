/*
 * Collects what a camera, or the overlay, draws into shared vertex and index arrays plus items
 * that refer to ranges in them, then puts the items in drawing order. Gather lets the renderers
 * append first and the subscribed sources after them, filters by replacement tag and sorts.
 * Geometry goes to the item begun last, so BeginItem has to precede the vertices and triangles.
 * Sorting moves only items; their ranges stay valid because the geometry stays put.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <climits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/detail/Culling.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

namespace {

// The defaults matter for groups, which set neither pass nor queue: a group sorts among
// transparent entries at queue 3000, whatever it contains.
struct Key {
  int pass = 1;  // 0 opaque, 1 transparent
  int layer = 0;
  int order = 0;
  bool mask = false;
  int queue = 3000;
  float distance = 0.0f;
  std::uint64_t tie = 0;
  std::uint32_t sequence = 0;
};

// Earlier fields outweigh later ones. The sequence differs for every entry in a list, so the
// result is repeatable although std::sort is not stable.
bool Before(const Key& a, const Key& b) {
  if (a.pass != b.pass) return a.pass < b.pass;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.mask != b.mask) return !a.mask;  // a mask follows what sits at the back of its range
  if (a.queue != b.queue) return a.queue < b.queue;
  // Transparent entries go far to near so that nearer ones blend over them; opaque ones go near to
  // far.
  if (a.distance != b.distance)
    return a.pass == 1 ? a.distance > b.distance : a.distance < b.distance;
  if (a.tie != b.tie) return a.tie < b.tie;
  return a.sequence < b.sequence;
}

// Orthographic distance is depth along the view direction, negative behind the camera.
// GatherRenderers measures the same way, so groups and items compare fairly.
float DistanceTo(const Camera& camera, const Vector3& point) {
  const Ref<Transform> t = camera.Transform();
  if (camera.Orthographic()) return Vector3::Dot(point - t->Position(), t->Forward());
  return Vector3::Distance(point, t->Position());
}

}  // namespace

// The back end is excluded and the front end included; order counts only where the layers are
// equal. With both ends in one layer, back order 2 and front order 5, orders 3, 4 and 5 are held.
bool RenderItem::MaskRangeHolds(int layerValue, int order) const {
  const bool pastBack =
      layerValue != maskBackLayerValue ? layerValue > maskBackLayerValue : order > maskBackOrder;
  const bool uptoFront = layerValue != maskFrontLayerValue ? layerValue < maskFrontLayerValue
                                                           : order <= maskFrontOrder;
  return pastBack && uptoFront;
}

void RenderList::Clear() {
  camera_ = nullptr;
  items_.clear();
  vertices_.clear();
  indices_.clear();
  groups_.clear();
  groupIndex_.clear();
  itemSequence_.clear();
  groupSequence_.clear();
  nextSequence_ = 0;
}

void RenderList::Gather(const Platform::Camera& camera) {
  // A pass that asks for another one settles what it changed; the next normally needs nothing.
  constexpr int kMaxPasses = 3;
  // Each pass starts from an empty list, so nothing is added twice. A request made in the third
  // pass is not followed.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    Clear();
    camera_ = &camera;
    again_ = false;
    if (RenderWorld* world = RenderWorld::Existing()) {
      GatherRenderers(camera);
      world->sources.Raise(&camera, *this);
    }
    if (!again_) break;
  }
  again_ = false;
  // Must run before Sort, while itemSequence_ still matches items_ index by index.
  if (camera.ReplacementShader() && !camera.ReplacementTag().empty())
    KeepTagged(camera.ReplacementTag());
  Sort();
}

void RenderList::KeepTagged(const std::string& tag) {
  // Without a material an item draws with the default sprite shader, which has no tags.
  std::size_t kept = 0;
  // Compacts both parallel arrays in place and keeps their order. Vertices of dropped items stay
  // in the list, since the kept items' ranges depend on their positions.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Material* material = items_[i].material.Get();
    const Shader* shader = material != nullptr ? material->Shader().Get() : nullptr;
    if (shader == nullptr || shader->GetTag(tag).empty()) continue;
    items_[kept] = std::move(items_[i]);
    itemSequence_[kept] = itemSequence_[i];
    ++kept;
  }
  items_.resize(kept);
  itemSequence_.resize(kept);
}

// Sources get a null camera here as the sign for the overlay; renderers take no part.
void RenderList::GatherOverlay() {
  Clear();
  if (RenderWorld* world = RenderWorld::Existing())
    world->sources.Raise(static_cast<const Platform::Camera*>(nullptr), *this);
  Sort();
}

Base::Subscription RenderList::AddSource(Source source) {
  return RenderWorld::Current().sources.Subscribe(std::move(source));
}

void RenderList::GatherRenderers(const Platform::Camera& camera) {
  // The caller has to make sure that the world exists.
  RenderWorld& world = *RenderWorld::Existing();
  const detail::Frustum frustum(camera);
  const unsigned mask = static_cast<unsigned>(camera.CullingMask());
  const Ref<Transform> cameraTransform = camera.Transform();
  const Vector3 position = cameraTransform->Position();
  const Vector3 forward = cameraTransform->Forward();
  const bool orthographic = camera.Orthographic();
  const bool groups = world.enabledSortingGroups > 0;
  // A renderer may change the registry while drawing (it should not); work on a copy of the list.
  const std::vector<Renderer*> renderers = world.renderers;
  for (Renderer* renderer : renderers) {
    const GameObject* object = renderer->GameObject().Get();
    // Layer 5 tests bit 32 of the mask; the & 31 keeps the shift within the word.
    if (object == nullptr || (mask & (1u << (object->Layer() & 31))) == 0) continue;
    const Platform::Bounds bounds = renderer->Bounds();
    if (!frustum.Intersects(bounds)) continue;
    RenderItem prototype;
    prototype.renderer = Ref<Platform::Renderer>(renderer);
    renderer->ResolveLayer(world);
    prototype.sortingLayerId = renderer->layerId_;
    prototype.sortingLayerValue = renderer->layerValue_;
    prototype.sortingOrder = renderer->SortingOrder();
    prototype.tie = renderer->CreationOrder();
    prototype.distance = orthographic ? Vector3::Dot(bounds.Center() - position, forward)
                                      : Vector3::Distance(bounds.Center(), position);
    prototype.localToWorld = renderer->LocalToWorldMatrix();
    // Points into the renderer instead of copying, so the item must not outlive it.
    prototype.properties = renderer->HasPropertyBlock() ? &renderer->properties_ : nullptr;
    // -1 means top level; with no enabled groups the walk up the hierarchy is skipped.
    prototype.group = groups ? GroupOf(*renderer, camera) : -1;
    renderer->Draw(*this, camera, prototype);
  }
}

// Returns the index of the innermost group, adding groups not yet in this list. For a renderer
// under B under A, A becomes group 0 with parent -1, B group 1 with parent 0, and the result is 1.
int RenderList::GroupOf(const Platform::Renderer& renderer, const Platform::Camera& camera) {
  // The enabled sorting groups from the renderer's object up, innermost first.
  // Reused between calls: gathering runs on the main thread only.
  static std::vector<const SortingGroup*> chain;
  chain.clear();
  for (Ref<Transform> t = renderer.Transform(); t; t = t->Parent()) {
    Ref<SortingGroup> group = t->GetComponent<SortingGroup>();
    if (group && group->IsActiveAndEnabled()) chain.push_back(group.Get());
  }
  int parent = -1;
  // Outermost first, because each group needs its parent's index.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const SortingGroup* group = *it;
    int index = -1;
    // Renderers under the same SortingGroup must share one entry, or they would be sorted apart.
    for (const auto& [known, at] : groupIndex_)
      if (known == group) index = at;
    if (index < 0) {
      RenderGroup g;
      g.parent = parent;
      g.sortingLayerValue = SortingLayer::GetLayerValueFromName(group->SortingLayerName());
      g.sortingOrder = group->SortingOrder();
      g.distance = DistanceTo(camera, group->Transform()->Position());
      g.tie = group->CreationOrder();
      g.sortingGroup = Ref<SortingGroup>(const_cast<SortingGroup*>(group));
      index = AddGroup(g);
      groupIndex_.emplace_back(group, index);
    }
    parent = index;
  }
  return parent;
}

int RenderList::AddGroup(const RenderGroup& group) {
  groups_.push_back(group);
  // Groups and items draw from one counter, so their sequences can be compared within a list.
  groupSequence_.push_back(nextSequence_++);
  return static_cast<int>(groups_.size()) - 1;
}

// The ranges start at the current ends of the arrays, and whatever the caller had in these four
// fields is overwritten.
int RenderList::BeginItem(const RenderItem& item) {
  items_.push_back(item);
  RenderItem& added = items_.back();
  added.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  added.vertexCount = 0;
  added.firstIndex = static_cast<std::uint32_t>(indices_.size());
  added.indexCount = 0;
  itemSequence_.push_back(nextSequence_++);
  return static_cast<int>(items_.size()) - 1;
}

// The returned index counts from the item's first vertex, not from the start of the list. An item
// must have been begun.
std::uint32_t RenderList::AddVertex(const RenderVertex& vertex) {
  vertices_.push_back(vertex);
  return items_.back().vertexCount++;
}

void RenderList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  items_.back().indexCount += 3;
}

void RenderList::AddQuad(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2,
                         const RenderVertex& v3) {
  const std::uint32_t a = AddVertex(v0);
  AddVertex(v1);
  AddVertex(v2);
  AddVertex(v3);
  // Splits the quad along the v0 to v2 diagonal, so corners must be passed in order around the
  // edge. An item's second quad gets indices 4, 5, 6 and 6, 7, 4.
  AddTriangle(a, a + 1, a + 2);
  AddTriangle(a + 2, a + 3, a);
}

void RenderList::Sort() {
  if (items_.size() < 2 && groups_.empty()) return;
  struct Entry {
    Key key;
    int index;
    bool group;
  };
  // Slot 0 holds the top level and slot g + 1 the children of group g, so a parent of -1 lands in
  // slot 0.
  std::vector<std::vector<Entry>> children(groups_.size() + 1);
  children[0].reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const RenderItem& item = items_[i];
    Key key;
    key.sequence = itemSequence_[i];
    key.tie = item.tie;
    key.distance = item.distance;
    key.queue = item.renderQueue;
    if (item.kind == RenderItemKind::SpriteMask) {
      // A mask sorts at the back end of its range, after the other entries with that layer and
      // order, and so ahead of the orders it holds.
      key.mask = true;
      key.layer = item.maskBackLayerValue;
      key.order = item.maskBackOrder;
    } else {
      key.pass = item.renderQueue <= 2500 ? 0 : 1;
      key.layer = item.sortingLayerValue;
      key.order = item.sortingOrder;
    }
    // Masks are lifted out of their group to the top level.
    const int group = item.kind == RenderItemKind::SpriteMask ? -1 : item.group;
    children[static_cast<std::size_t>(group + 1)].push_back({key, static_cast<int>(i), false});
  }
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const RenderGroup& group = groups_[g];
    Key key;
    key.layer = group.sortingLayerValue;
    key.order = group.sortingOrder;
    key.distance = group.distance;
    key.tie = group.tie;
    key.sequence = groupSequence_[g];
    children[static_cast<std::size_t>(group.parent + 1)].push_back(
        {key, static_cast<int>(g), true});
  }
  for (std::size_t list = 0; list < children.size(); ++list) {
    auto& entries = children[list];
    // Such a group keeps the order in which its entries were added and ignores layer, queue and
    // distance.
    if (list > 0 && groups_[list - 1].keepOrder) {
      std::sort(entries.begin(), entries.end(),
                [](const Entry& a, const Entry& b) { return a.key.sequence < b.key.sequence; });
    } else {
      std::sort(entries.begin(), entries.end(),
                [](const Entry& a, const Entry& b) { return Before(a.key, b.key); });
    }
  }
  sorted_.clear();
  sorted_.reserve(items_.size());
  // Depth first; groups nest at most as deep as the hierarchy.
  std::vector<std::pair<std::size_t, std::size_t>> stack{{0, 0}};
  while (!stack.empty()) {
    auto& [list, next] = stack.back();
    if (next == children[list].size()) {
      stack.pop_back();
      continue;
    }
    // The position must advance before a group is pushed: emplace_back may move the stack's
    // storage and leave the reference dangling.
    const Entry& entry = children[list][next++];
    if (entry.group) {
      stack.emplace_back(static_cast<std::size_t>(entry.index) + 1, 0);
    } else {
      sorted_.push_back(items_[static_cast<std::size_t>(entry.index)]);
    }
  }
  // Swapping keeps both buffers for reuse. itemSequence_ is not reordered, so from here on it no
  // longer pairs with items_.
  items_.swap(sorted_);
}

}  // namespace Platform
