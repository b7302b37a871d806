#pragma once
// The base of everything that draws in the world: sprites, meshes, lines, trails, particles.
//
// Materials: SharedMaterial(s) are the assets the renderer draws with, shared with whoever else
// uses them. Material(s) give the renderer its own copies: the first call copies each shared
// material (named "<name> (Instance)") and puts the copy in its place; later calls return the
// same copies. A material given through SetMaterial(s) counts as the renderer's own and is not
// copied again. Copies a renderer made are destroyed with it.
//
// Sorting: a sorting layer (kept by name, so that a layer defined later still applies; an unknown
// name sorts as "Default") and an order in layer. IsVisible asks, now, whether any enabled camera
// sees the renderer (its culling mask holds the object's layer and the bounds meet its view).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderList.h"

namespace Platform {

class Camera;
class Material;
class RenderList;

namespace detail {
class RenderWorld;
}

class Renderer : public Behaviour {
 public:
  // World-space box around what it draws.
  virtual Platform::Bounds Bounds() const = 0;
  bool IsVisible() const;

  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string name);
  int SortingLayerID() const;
  // An unknown id selects "Default".
  void SetSortingLayerID(int id);
  int SortingOrder() const noexcept { return sortingOrder_; }
  void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

  Ref<Platform::Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Platform::Material> material);
  const std::vector<Ref<Platform::Material>>& SharedMaterials() const noexcept {
    return materials_;
  }
  void SetSharedMaterials(std::vector<Ref<Platform::Material>> materials);
  Ref<Platform::Material> Material();
  void SetMaterial(Ref<Platform::Material> material);
  std::vector<Ref<Platform::Material>> Materials();
  void SetMaterials(std::vector<Ref<Platform::Material>> materials);

  void SetPropertyBlock(const MaterialPropertyBlock& properties) { properties_ = properties; }
  // Copies the renderer's block into `properties` (an empty block when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = properties_; }
  bool HasPropertyBlock() const noexcept { return !properties_.IsEmpty(); }

  const Matrix4x4& LocalToWorldMatrix() const;

  // The order renderers were created in (the draw order's last tie-break).
  std::uint64_t CreationOrder() const noexcept { return creationOrder_; }

 protected:
  Renderer();
  ~Renderer() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Adds this renderer's items for `camera` to `list`, starting each from `prototype` (its
  // sorting facts, group, matrix and property block filled in).
  virtual void Draw(RenderList& list, const Platform::Camera& camera,
                    const RenderItem& prototype) const = 0;
  // The material for slot `index` (none when the slot is empty or missing).
  Ref<Platform::Material> MaterialAt(std::size_t index) const;
  // The place of its sorting layer (cached until the layers change).
  int SortingLayerValue() const;

 private:
  friend class RenderList;
  friend class detail::RenderWorld;
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  void ResolveLayer() const;
  void ResolveLayer(const detail::RenderWorld& world) const;

  // Serialized.
  std::vector<Ref<Platform::Material>> materials_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;

  MaterialPropertyBlock properties_;
  std::vector<std::uint8_t> own_;   // per slot: 1 a copy it made or was given, 0 shared
  std::vector<std::uint8_t> made_;  // per slot: 1 a copy it made (destroyed with it)
  std::uint64_t creationOrder_ = 0;
  int worldIndex_ = -1;
  mutable std::uint64_t layerGeneration_ = ~std::uint64_t{0};
  mutable int layerId_ = 0;
  mutable int layerValue_ = 0;
};

}  // namespace Platform
