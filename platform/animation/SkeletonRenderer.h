#pragma once
// A skeleton shown in the world at its object's transform (skeleton space is the object's local
// space). This base shows the pose it is given; SkeletonAnimation plays tracks on it and
// SkeletonAnimator follows an Animator. Drawing is the render module's: in LateUpdate the
// component takes DrawItems() from the skeleton's current world transforms.
//
// Awake runs Initialize(false), so a component loaded from a document is ready at once; one made
// by code gets its SkeletonDataAsset set and then Initialize(true).

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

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

 protected:
  void Awake() override;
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
  std::vector<SkeletonDrawItem> drawItems_;
  Base::Event<SkeletonRenderer&> onRebuild_;
};

}  // namespace Platform
