/*
 * Turns a skeleton's pose into a mesh on the component's own object. Initialize and LateUpdate
 * refill drawItems_ from the skeleton, and UpdateMesh writes them out as quads, grouped into
 * sub-meshes with a material each. Changing an override also runs UpdateMesh, using the items
 * already held, so the new material shows without waiting for the next LateUpdate.
 */
#include "platform/animation/SkeletonRenderer.h"

#include "platform/animation/detail/SkeletonSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Platform {

SkeletonRenderer::SkeletonRenderer() = default;
SkeletonRenderer::~SkeletonRenderer() = default;

void SkeletonRenderer::Awake() { Initialize(false); }

void SkeletonRenderer::OnDestroy() {
  // The mesh was created by UpdateMesh for this component alone, so it is destroyed with it.
  if (mesh_) Object::Destroy(mesh_);
  mesh_ = nullptr;
}

// Overrides and the mesh are kept, so a rebuilt skeleton still draws with the replacements set
// earlier.
void SkeletonRenderer::ClearState() {
  skeleton_.reset();
  drawItems_.clear();
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  ClearState();
  skeleton_ =
      detail::MakeSkeleton(dataAsset_, initialSkinName_, initialFlipX_, initialFlipY_, this);
  if (!skeleton_) {
    // The items are empty by now, so this wipes the previous skeleton's geometry; no rebuild event
    // follows.
    UpdateMesh();
    return;
  }
  // OnSkeletonBuilt is overridable and may destroy this component or clear its skeleton, so both
  // are checked before members are used again.
  Ref<SkeletonRenderer> self(this);
  OnSkeletonBuilt();
  if (!self || !skeleton_) return;
  drawItems_ = skeleton_->DrawItems();
  UpdateMesh();
  onRebuild_.Raise(*this);
}

void SkeletonRenderer::LateUpdate() {
  if (skeleton_)
    drawItems_ = skeleton_->DrawItems();
  else
    drawItems_.clear();
  UpdateMesh();
}

void SkeletonRenderer::SetMaterialOverride(const Ref<Material>& original,
                                           Ref<Material> replacement) {
  if (!original) return;
  // An empty replacement is never stored, so an empty result from MaterialOverride means there is
  // no override.
  if (!replacement) {
    RemoveMaterialOverride(original);
    return;
  }
  materialOverride_[original] = std::move(replacement);
  UpdateMesh();
}

void SkeletonRenderer::RemoveMaterialOverride(const Ref<Material>& original) {
  // Nothing is rewritten when the material had no override.
  if (materialOverride_.erase(original) > 0) UpdateMesh();
}

Ref<Material> SkeletonRenderer::MaterialOverride(const Ref<Material>& original) const {
  const auto found = materialOverride_.find(original);
  return found == materialOverride_.end() ? Ref<Material>{} : found->second;
}

void SkeletonRenderer::UpdateMesh() {
  // Leaves before any component is added, so a skeleton without atlas materials gets no filter or
  // renderer.
  if (!dataAsset_ || dataAsset_->AtlasMaterials().empty()) return;
  const Ref<Platform::GameObject> object = GameObject();
  if (!object) return;
  Ref<MeshFilter> filter = object->GetComponent<MeshFilter>();
  if (!filter) filter = object->AddComponent<MeshFilter>();
  Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
  if (!renderer) renderer = object->AddComponent<MeshRenderer>();
  // Made once and refilled afterwards; it is marked dynamic because every LateUpdate rewrites it.
  if (!mesh_) {
    mesh_ = Mesh::Create();
    mesh_->SetName(Name() + " Skeleton");
    mesh_->MarkDynamic();
  }
  if (filter->SharedMesh() != mesh_) filter->SetSharedMesh(mesh_);

  const std::vector<Ref<Material>>& pages = dataAsset_->AtlasMaterials();
  std::vector<detail::SkeletonQuad> quads;
  detail::SkeletonQuads(*dataAsset_, drawItems_, quads);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  // Per sub-mesh: its atlas page and triangles.
  std::vector<int> subMeshPages;
  std::vector<std::vector<int>> subMeshTriangles;
  vertices.reserve(quads.size() * 4);
  for (const detail::SkeletonQuad& quad : quads) {
    // Only the previous quad's page is compared: pages 0, 0, 1, 0 give three sub-meshes for pages
    // 0, 1, 0. Grouping all of page 0 together would break the draw order.
    if (subMeshPages.empty() || subMeshPages.back() != quad.page) {
      subMeshPages.push_back(quad.page);
      subMeshTriangles.emplace_back();
    }
    const int first = static_cast<int>(vertices.size());
    for (int c = 0; c < 4; ++c) {
      vertices.push_back(quad.corners[static_cast<std::size_t>(c)]);
      uv.push_back(quad.uv[static_cast<std::size_t>(c)]);
      colors.push_back(quad.color);
    }
    // The third quad starts at vertex 8 and adds 8, 9, 10, 10, 11, 8.
    for (const int i : {0, 1, 2, 2, 3, 0}) subMeshTriangles.back().push_back(first + i);
  }

  mesh_->Clear();
  // 16-bit indices cannot address more vertices: 16384 quads already need 65536. The format is
  // chosen before any triangles are written.
  if (vertices.size() > 65535) mesh_->SetIndexFormat(IndexFormat::UInt32);
  mesh_->SetVertices(vertices);
  mesh_->SetUv(uv);
  mesh_->SetColors(std::span<const Color>(colors));
  mesh_->SetSubMeshCount(static_cast<int>(subMeshTriangles.size()));
  std::vector<Ref<Material>> materials;
  for (std::size_t s = 0; s < subMeshTriangles.size(); ++s) {
    mesh_->SetTriangles(subMeshTriangles[s], static_cast<int>(s));
    const Ref<Material>& page = pages[static_cast<std::size_t>(subMeshPages[s])];
    // The replacement is picked per sub-mesh and the atlas material itself stays unchanged, so
    // other components sharing the asset are not affected. Materials are pushed in sub-mesh order,
    // which pairs entry s with sub-mesh s.
    const Ref<Material> replacement = MaterialOverride(page);
    materials.push_back(replacement ? replacement : page);
  }
  renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Platform
