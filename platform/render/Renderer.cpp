/*
 * Keeps a renderer's place in the current RenderWorld, its material slots and its sorting layer.
 * Enabling adds it to the world and disabling removes it; IsVisible walks the cameras of that same
 * world. Next to the materials run two flag arrays, one saying which slots must not be copied
 * again and one saying which copies OnDestroy has to destroy. The sorting layer is looked up by
 * name on demand and cached against the world's sorting generation, so a changed layer table takes
 * effect at the next query.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/detail/Culling.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

Renderer::Renderer() : creationOrder_(RenderWorld::NextCreationOrder()) {}

Renderer::~Renderer() {
  if (worldIndex_ >= 0)
    if (RenderWorld* world = RenderWorld::Existing()) world->RemoveRenderer(this);
}

void Renderer::OnEnable() {
  RenderWorld& world = RenderWorld::Current();
  world.AddRenderer(this);
  // A sorting layer missing from the project's table is reported as the renderer appears (the
  // cache stays for the draw: a loader may still set the name).
  for (const detail::SortingLayerEntry& entry : world.sortingLayers)
    if (entry.name == sortingLayerName_) return;
  world.ReportUnknownSortingLayer(sortingLayerName_);
}

void Renderer::OnDisable() {
  if (RenderWorld* world = RenderWorld::Existing()) world->RemoveRenderer(this);
}

void Renderer::OnDestroy() {
  // made_ grows only when a material accessor or setter runs, so it can be shorter than
  // materials_. With two materials filled in directly and no such call, it is empty and nothing is
  // destroyed.
  for (std::size_t i = 0; i < materials_.size() && i < made_.size(); ++i)
    if (made_[i] != 0 && materials_[i]) Object::Destroy(materials_[i]);
}

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  RenderWorld* world = RenderWorld::Existing();
  if (world == nullptr) return false;
  const int layer = GameObject()->Layer();
  const Platform::Bounds bounds = Bounds();
  for (const Camera* camera : world->cameras)
    if (detail::CameraSees(*camera, layer, bounds)) return true;
  return false;
}

void Renderer::ResolveLayer() const { ResolveLayer(RenderWorld::Current()); }

void Renderer::ResolveLayer(const RenderWorld& world) const {
  // The cached generation starts at all ones, which makes the first call resolve.
  if (layerGeneration_ == world.sortingGeneration) return;
  layerId_ = 0;
  layerValue_ = world.DefaultLayerValue();
  bool found = false;
  for (std::size_t i = 0; i < world.sortingLayers.size() && !found; ++i) {
    if (world.sortingLayers[i].name == sortingLayerName_) {
      layerId_ = world.sortingLayers[i].id;
      // The value is the position in the table, so the third entry sorts as 2; the id plays no
      // part in the order.
      layerValue_ = static_cast<int>(i);
      found = true;
    }
  }
  if (!found) world.ReportUnknownSortingLayer(sortingLayerName_);
  // Stored for an unknown name too, so the search and the report wait for the next generation.
  layerGeneration_ = world.sortingGeneration;
}

std::string Renderer::SortingLayerName() const {
  ResolveLayer();
  // The kept name is left alone when it resolves to id 0, so it can still match a later table.
  return layerId_ == 0 ? std::string("Default") : sortingLayerName_;
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layerGeneration_ = ~std::uint64_t{0};
}

int Renderer::SortingLayerID() const {
  ResolveLayer();
  return layerId_;
}

void Renderer::SetSortingLayerID(int id) {
  std::string name = SortingLayer::IDToName(id);
  SetSortingLayerName(name.empty() ? std::string("Default") : std::move(name));
}

int Renderer::SortingLayerValue() const {
  ResolveLayer();
  return layerValue_;
}

Ref<Platform::Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? Ref<Platform::Material>{} : materials_.front();
}

void Renderer::SetSharedMaterial(Ref<Platform::Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  own_.resize(materials_.size());
  made_.resize(materials_.size());
  materials_[0] = std::move(material);
  // Clearing both flags makes the slot shared again: the next Material() copies it, and OnDestroy
  // leaves the given asset alone.
  own_[0] = made_[0] = 0;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Platform::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), 0);
  made_.assign(materials_.size(), 0);
}

Ref<Platform::Material> Renderer::Material() {
  if (materials_.empty()) return {};
  own_.resize(materials_.size());
  made_.resize(materials_.size());
  // An empty slot stays unowned, so a material that is put there later as shared still gets its
  // copy.
  if (own_[0] == 0 && materials_[0]) {
    Ref<Platform::Material> copy = Material::Create(materials_[0]);
    copy->SetName(materials_[0]->Name() + " (Instance)");
    materials_[0] = copy;
    own_[0] = made_[0] = 1;
  }
  return materials_[0];
}

void Renderer::SetMaterial(Ref<Platform::Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial has made sure slot 0 exists. made_ stays 0, because the caller's material is
  // not this renderer's to destroy.
  own_[0] = 1;
}

std::vector<Ref<Platform::Material>> Renderer::Materials() {
  own_.resize(materials_.size());
  made_.resize(materials_.size());
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (own_[i] != 0 || !materials_[i]) continue;
    Ref<Platform::Material> copy = Material::Create(materials_[i]);
    copy->SetName(materials_[i]->Name() + " (Instance)");
    materials_[i] = copy;
    own_[i] = made_[i] = 1;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<Ref<Platform::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), 1);
  made_.assign(materials_.size(), 0);
}

Ref<Platform::Material> Renderer::MaterialAt(std::size_t index) const {
  return index < materials_.size() ? materials_[index] : Ref<Platform::Material>{};
}

const Matrix4x4& Renderer::LocalToWorldMatrix() const { return Transform()->LocalToWorldMatrix(); }

}  // namespace Platform
