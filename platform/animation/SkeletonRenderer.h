#pragma once
// A skeleton shown in the world at its object's transform (skeleton space is the object's local
// space). This base shows the pose it is given; SkeletonAnimation plays tracks on it and
// SkeletonAnimator follows an Animator. Drawing is the render module's: in LateUpdate the
// component takes DrawItems() from the skeleton's current world transforms.
//
// Awake runs Initialize(false), so a component loaded from a document is ready at once; one made
// by code gets its SkeletonDataAsset set and then Initialize(true).
//
// A skeleton whose data asset has atlas materials is drawn as a mesh: the component keeps a
// MeshFilter and MeshRenderer on its object (added when missing) and, at every build and in
// LateUpdate, writes one quad per drawn attachment into its own mesh, one sub-mesh per run of
// attachments on the same atlas page, with that page's material. A material override draws a
// replacement in place of one atlas material (an unsolved picture drawn as a silhouette) until
// it is removed; the replacement belongs to the caller.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Material;
class Mesh;

class SkeletonRenderer : public MonoBehaviour {
 public:
  SkeletonRenderer();
  ~SkeletonRenderer() override;

  Ref<Platform::SkeletonDataAsset> SkeletonDataAsset() const noexcept { return dataAsset_; }
  // Takes effect at the next Initialize(true).
  void SetSkeletonDataAsset(Ref<Platform::SkeletonDataAsset> asset) noexcept {
    dataAsset_ = std::move(asset);
  }
  const std::string& InitialSkinName() const noexcept { return initialSkinName_; }
  void SetInitialSkinName(std::string name) noexcept { initialSkinName_ = std::move(name); }
  bool InitialFlipX() const noexcept { return initialFlipX_; }
  void SetInitialFlipX(bool flip) noexcept { initialFlipX_ = flip; }
  bool InitialFlipY() const noexcept { return initialFlipY_; }
  void SetInitialFlipY(bool flip) noexcept { initialFlipY_ = flip; }

  // A skeleton was made from the data asset.
  bool IsValid() const noexcept { return skeleton_ != nullptr; }
  // Null while not valid.
  Platform::Skeleton* Skeleton() const noexcept { return skeleton_.get(); }

  // (Re)builds the skeleton from the settings: with the initial skin and flips, in the setup
  // pose. Without `overwrite` a valid component is left as it is.
  virtual void Initialize(bool overwrite);
  // Raised after every (re)build.
  Base::Event<SkeletonRenderer&>& OnRebuild() noexcept { return onRebuild_; }

  // Takes the draw list from the current pose (the engine calls it after the frame's updates).
  void LateUpdate() override;
  const std::vector<SkeletonDrawItem>& DrawItems() const noexcept { return drawItems_; }

  // Draws `replacement` wherever the atlas material `original` would be drawn; none removes it.
  void SetMaterialOverride(const Ref<Material>& original, Ref<Material> replacement);
  void RemoveMaterialOverride(const Ref<Material>& original);
  // The replacement of `original`, or none.
  Ref<Material> MaterialOverride(const Ref<Material>& original) const;
  const std::unordered_map<Ref<Material>, Ref<Material>>& CustomMaterialOverride() const noexcept {
    return materialOverride_;
  }
  // The mesh it draws (none for a skeleton without atlas materials).
  const Ref<Platform::Mesh>& Mesh() const noexcept { return mesh_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // After the skeleton is built, before OnRebuild is raised.
  virtual void OnSkeletonBuilt() {}
  virtual void ClearState();
  // Held by the caller across calls that run handlers (they may rebuild the skeleton).
  std::shared_ptr<Platform::Skeleton> SharedSkeleton() const noexcept { return skeleton_; }

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);

  Ref<Platform::SkeletonDataAsset> dataAsset_;
  std::string initialSkinName_;
  bool initialFlipX_ = false;
  bool initialFlipY_ = false;
  std::shared_ptr<Platform::Skeleton> skeleton_;
  // Writes the draw items into the mesh and the materials into the mesh renderer.
  void UpdateMesh();

  std::vector<SkeletonDrawItem> drawItems_;
  Base::Event<SkeletonRenderer&> onRebuild_;
  std::unordered_map<Ref<Material>, Ref<Material>> materialOverride_;
  Ref<Platform::Mesh> mesh_;
};

}  // namespace Platform
