#pragma once
// Keeps its object on a named bone of a skeleton, in LateUpdate (after the animation posed the
// skeleton this frame).
//
// Directly under the skeleton's object it takes the bone's skeleton-space position as its local
// one (z 0 with FollowZPosition) and turns by the bone's rotation less InitialRotation.
// Elsewhere it goes to the bone's world point and turns by the skeleton's rotation plus the
// bone's; a mirrored bone (its y axis clockwise of its x axis) adds InitialRotation and 180
// degrees instead, and its x scale is mirrored. With FollowLocalScale the bone's scale, times
// InitialScale, becomes the local scale (the only time the scale is written); with
// FollowSkeletonFlip a skeleton flipped on exactly one axis negates its y.
//
// A bone name the skeleton lacks leaves the object where it is, and is looked up again every
// frame; a rebuilt skeleton makes it look the bone up again.

#include <string>

#include "base/Event.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Artgame {

class BoneFollowerV2 final : public Platform::MonoBehaviour {
 public:
  BoneFollowerV2() = default;
  ~BoneFollowerV2() override;

  Platform::Ref<Platform::SkeletonRenderer> SkeletonRenderer() const noexcept {
    return skeletonRenderer;
  }
  // Stores it and initialises.
  void SetSkeletonRenderer(Platform::Ref<Platform::SkeletonRenderer> renderer);
  const std::string& BoneName() const noexcept { return boneName; }
  // Takes effect when no bone is held (none found yet, or after Initialize).
  void SetBoneName(std::string name) { boneName = std::move(name); }

  bool FollowZPosition() const noexcept { return followZPosition; }
  void SetFollowZPosition(bool on) noexcept { followZPosition = on; }
  bool FollowBoneRotation() const noexcept { return followBoneRotation; }
  void SetFollowBoneRotation(bool on) noexcept { followBoneRotation = on; }
  bool FollowSkeletonFlip() const noexcept { return followSkeletonFlip; }
  void SetFollowSkeletonFlip(bool on) noexcept { followSkeletonFlip = on; }
  bool FollowLocalScale() const noexcept { return followLocalScale; }
  void SetFollowLocalScale(bool on) noexcept { followLocalScale = on; }
  bool InitializeOnAwake() const noexcept { return initializeOnAwake; }
  void SetInitializeOnAwake(bool on) noexcept { initializeOnAwake = on; }
  // Degrees.
  float InitialRotation() const noexcept { return initialRotation; }
  void SetInitialRotation(float degrees) noexcept { initialRotation = degrees; }
  float InitialScale() const noexcept { return initialScale; }
  void SetInitialScale(float scale) noexcept { initialScale = scale; }
  bool FlipScaleAxis() const noexcept { return _flipScaleAxis; }
  void SetFlipScaleAxis(bool on) noexcept { _flipScaleAxis = on; }

  // The skeleton renderer has a skeleton (as of the last Initialize).
  bool Valid() const noexcept { return valid_; }
  // Null until found.
  const Platform::Bone* Bone() const noexcept { return bone_; }

  // Forgets the bone; with a valid renderer listens to its rebuilds and finds the bone again.
  void Initialize();
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  // Whether the renderer's skeleton has `boneName`; held from then on when it does.
  bool FindBone();

  Platform::Ref<Platform::SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  bool followZPosition = true;
  bool followBoneRotation = true;
  bool followSkeletonFlip = true;
  bool followLocalScale = false;
  bool initializeOnAwake = true;
  float initialRotation = 0.0f;
  float initialScale = 1.0f;
  bool _flipScaleAxis = false;

  bool valid_ = false;
  Platform::Bone* bone_ = nullptr;
  // The skeleton `bone_` lives in: a bone of a skeleton since replaced is never read.
  const Platform::Skeleton* boneOwner_ = nullptr;
  Platform::Ref<Platform::Transform> skeletonTransform_;
  Base::Subscription rebuild_;
};

}  // namespace Velmoor::App::Artgame
