#pragma once
// A skeleton shown in the UI, on a RectTransform object (skeleton units are the rect's local
// units); it plays tracks like SkeletonAnimation. Awake runs Initialize(false).
//
// It is a graphic of its canvas: one quad per drawn attachment, in draw order, tinted by its
// colour (and the canvas renderer's and canvas groups' alpha), masked by the Masks and
// RectMask2D above it like any maskable graphic. The first run of attachments on one atlas page
// is its mesh, with that page's picture as its texture; later runs follow as sub-meshes with
// their own pages' pictures, so the draw order holds across pages. The mesh is rebuilt after a
// LateUpdate in which the pose changed. Unlike other graphics it takes no raycasts unless told
// (a mascot does not swallow taps on what is under it).

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

namespace detail {
struct SkeletonQuad;
}

class SkeletonGraphic final : public MaskableGraphic {
 public:
  SkeletonGraphic();
  ~SkeletonGraphic() override;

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
  // Played on track 0 by Initialize.
  const std::string& StartingAnimation() const noexcept { return startingAnimation_; }
  void SetStartingAnimation(std::string name) noexcept { startingAnimation_ = std::move(name); }
  bool StartingLoop() const noexcept { return startingLoop_; }
  void SetStartingLoop(bool loop) noexcept { startingLoop_ = loop; }
  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float scale) noexcept { timeScale_ = scale; }
  // A frozen graphic does not advance its tracks.
  bool Freeze() const noexcept { return freeze_; }
  void SetFreeze(bool freeze) noexcept { freeze_ = freeze; }

  bool IsValid() const noexcept { return skeleton_ != nullptr; }
  // Null while not valid.
  Platform::Skeleton* Skeleton() const noexcept { return skeleton_.get(); }
  Platform::AnimationState* AnimationState() const noexcept { return state_.get(); }

  // (Re)builds the skeleton and its state from the settings and starts the starting animation.
  // Without `overwrite` a valid graphic is left as it is.
  void Initialize(bool overwrite);
  void Clear();
  Base::Event<SkeletonGraphic&>& OnRebuild() noexcept { return onRebuild_; }

  // Advances and applies the tracks now (unless frozen).
  void Update(float deltaTime);
  void LateUpdate() override;
  const std::vector<SkeletonDrawItem>& DrawItems() const noexcept { return drawItems_; }

  // The atlas page picture of the first drawn attachment (the base's without one).
  Ref<Platform::Texture> MainTexture() const override;
  // The first run of attachments on one page.
  void OnPopulateMesh(VertexHelper& vh) override;

 protected:
  void Awake() override;
  void Update() override;
  void UpdateGeometry() override;

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);

  // Takes the draw list of the current pose; marks the mesh (and the texture, when the first page
  // changed) for a rebuild when it differs from the last one.
  void TakeDrawItems();
  int FirstPage() const;
  void AddQuads(VertexHelper& vh, std::size_t begin, std::size_t end) const;

  Ref<Platform::SkeletonDataAsset> dataAsset_;
  std::string initialSkinName_;
  bool initialFlipX_ = false;
  bool initialFlipY_ = false;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  float timeScale_ = 1.0f;
  bool freeze_ = false;
  std::shared_ptr<Platform::Skeleton> skeleton_;
  std::shared_ptr<Platform::AnimationState> state_;
  std::vector<SkeletonDrawItem> drawItems_;
  std::vector<detail::SkeletonQuad> quads_;  // of drawItems_
  Base::Event<SkeletonGraphic&> onRebuild_;
};

}  // namespace Platform
