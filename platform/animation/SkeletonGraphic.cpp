/*
 * Plays animation tracks on a skeleton and turns its pose into canvas geometry. Update moves the
 * pose, LateUpdate compares the resulting draw items with the last ones, and only a difference
 * refills quads_ and marks the graphic dirty. The mesh callbacks then read quads_ alone:
 * OnPopulateMesh emits the leading run of one page and UpdateGeometry the remaining runs, so both
 * must split the list at the same place.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/animation/detail/SkeletonSetup.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/canvas/CanvasRenderer.h"

namespace Platform {

namespace {

// Compares position by position, so a changed draw order counts as a difference too. Floats are
// compared exactly: even the smallest movement causes a rebuild.
bool SameItems(const std::vector<SkeletonDrawItem>& a, const std::vector<SkeletonDrawItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const SkeletonDrawItem& x = a[i];
    const SkeletonDrawItem& y = b[i];
    if (x.slot != y.slot || x.attachment != y.attachment || x.a != y.a || x.b != y.b ||
        x.c != y.c || x.d != y.d || x.x0 != y.x0 || x.y0 != y.y0 || !(x.color == y.color))
      return false;
  }
  return true;
}

}  // namespace

SkeletonGraphic::SkeletonGraphic() { raycastTarget_ = false; }
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Awake() {
  MaskableGraphic::Awake();
  Initialize(false);
}

// Leaves the asset and settings in place, so even Initialize(false) builds the skeleton again
// afterwards.
void SkeletonGraphic::Clear() {
  skeleton_.reset();
  state_.reset();
  TakeDrawItems();
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  skeleton_.reset();
  state_.reset();
  auto skeleton =
      detail::MakeSkeleton(dataAsset_, initialSkinName_, initialFlipX_, initialFlipY_, this);
  if (!skeleton) {
    TakeDrawItems();
    return;
  }
  auto state = std::make_shared<Platform::AnimationState>(dataAsset_->GetAnimationStateData());
  // The members are set before the animation starts, while the locals keep both objects alive
  // until the call returns, even if the members are replaced meanwhile.
  skeleton_ = skeleton;
  state_ = state;
  detail::StartAnimation(*state, *skeleton, startingAnimation_, startingLoop_, this);
  // Taken before the event, so listeners already find the new skeleton's items in DrawItems().
  TakeDrawItems();
  onRebuild_.Raise(*this);
}

void SkeletonGraphic::Update(float deltaTime) {
  // Freezing skips Apply as well, but LateUpdate still runs, so a pose changed by hand is shown.
  if (freeze_) return;
  // Handlers run inside Update and Apply may rebuild or destroy this component.
  std::shared_ptr<Platform::AnimationState> state = state_;
  std::shared_ptr<Platform::Skeleton> skeleton = skeleton_;
  if (!state || !skeleton) return;
  Ref<SkeletonGraphic> self(this);
  state->Update(deltaTime * timeScale_);
  // A handler may have destroyed this component or rebuilt it with another state; the old state
  // must not be applied then. From here on only locals are used, so handlers inside Apply may do
  // the same.
  if (!self || state != state_) return;
  state->Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::Update() { Update(Time::DeltaTime()); }

void SkeletonGraphic::LateUpdate() { TakeDrawItems(); }

void SkeletonGraphic::TakeDrawItems() {
  std::vector<SkeletonDrawItem> items;
  if (skeleton_) items = skeleton_->DrawItems();
  if (SameItems(items, drawItems_)) return;
  // Must be read before quads_ is refilled below, as FirstPage looks at quads_.
  const int before = FirstPage();
  drawItems_ = std::move(items);
  if (dataAsset_)
    detail::SkeletonQuads(*dataAsset_, drawItems_, quads_);
  else
    quads_.clear();
  SetVerticesDirty();
  // For example, the first quads on page 0 change the result from -1 to 0, while movement within
  // page 0 leaves the material alone.
  if (FirstPage() != before) SetMaterialDirty();
}

int SkeletonGraphic::FirstPage() const { return quads_.empty() ? -1 : quads_.front().page; }

Ref<Platform::Texture> SkeletonGraphic::MainTexture() const {
  const int page = FirstPage();
  if (page >= 0 && dataAsset_) {
    const Ref<Platform::Material>& material = dataAsset_->AtlasMaterials()[static_cast<std::size_t>(page)];
    if (material) {
      if (Ref<Platform::Texture> texture = material->MainTexture()) return texture;
    }
  }
  return MaskableGraphic::MainTexture();
}

void SkeletonGraphic::AddQuads(VertexHelper& vh, std::size_t begin, std::size_t end) const {
  const Color32 tint = Color();
  for (std::size_t q = begin; q < end; ++q) {
    const detail::SkeletonQuad& quad = quads_[q];
    const Color32 color = Color32(static_cast<Platform::Color>(tint) * quad.color);
    // Indices start at the helper's current count, so quads can be appended: the second quad
    // starts at 4 and gives triangles 4, 5, 6 and 6, 7, 4.
    const int first = vh.CurrentVertCount();
    for (std::size_t c = 0; c < 4; ++c) vh.AddVert(quad.corners[c], color, quad.uv[c]);
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
  }
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  // With quads on pages 0, 0, 1, 0 this stops at 2. Without quads the size test fails first, so
  // front() is not reached.
  std::size_t end = 0;
  while (end < quads_.size() && quads_[end].page == quads_.front().page) ++end;
  AddQuads(vh, 0, end);
}

void SkeletonGraphic::UpdateGeometry() {
  MaskableGraphic::UpdateGeometry();
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer || !dataAsset_) return;
  // Every later run of one page after the first: a sub-mesh with its page's picture.
  std::vector<CanvasSubMesh> runs;
  // Skips exactly the quads OnPopulateMesh emitted; another split would draw some twice or drop
  // them.
  std::size_t begin = 0;
  while (begin < quads_.size() && quads_[begin].page == quads_.front().page) ++begin;
  // Pages 0, 0, 1, 0 give the runs [2, 3) and [3, 4). The return to page 0 gets its own run,
  // because merging it with the first would change the draw order.
  while (begin < quads_.size()) {
    std::size_t end = begin;
    while (end < quads_.size() && quads_[end].page == quads_[begin].page) ++end;
    VertexHelper vh;
    AddQuads(vh, begin, end);
    CanvasSubMesh& run = runs.emplace_back();
    const Ref<Platform::Material>& material =
        dataAsset_->AtlasMaterials()[static_cast<std::size_t>(quads_[begin].page)];
    if (material) run.texture = material->MainTexture();
    vh.FillMesh(run.mesh);
    begin = end;
  }
  renderer->SetSubMeshes(std::move(runs));
}

}  // namespace Platform
