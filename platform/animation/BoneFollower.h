#pragma once
// Keeps its object on a bone of a world skeleton, in LateUpdate (after the skeleton was posed):
// its position on the bone's world position through the skeleton's transform, optionally its z
// rotation along the bone and its local scale from the bone's scale; with FollowSkeletonFlip the
// y scale mirrors when the skeleton is flipped on exactly one axis. A bone name the skeleton
// lacks leaves the object where it is, and is looked up again every frame.

#include <string>

#include "base/Event.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class BoneFollower final : public MonoBehaviour {
 public:
  BoneFollower();
  ~BoneFollower() override;

  Ref<Platform::SkeletonRenderer> SkeletonRenderer() const noexcept { return renderer_; }
  // Stores it and initialises.
  void SetSkeletonRenderer(Ref<Platform::SkeletonRenderer> renderer);
  const std::string& BoneName() const noexcept { return boneName_; }
  void SetBoneName(std::string name);
  // Whether the skeleton has it; the follower follows it from now on when it does.
  bool SetBone(const std::string& name);
  // Null until found.
  Platform::Bone* Bone() const noexcept { return bone_; }

  bool FollowXYPosition() const noexcept { return followXYPosition_; }
  void SetFollowXYPosition(bool on) noexcept { followXYPosition_ = on; }
  bool FollowZPosition() const noexcept { return followZPosition_; }
  void SetFollowZPosition(bool on) noexcept { followZPosition_ = on; }
  bool FollowBoneRotation() const noexcept { return followBoneRotation_; }
  void SetFollowBoneRotation(bool on) noexcept { followBoneRotation_ = on; }
  bool FollowSkeletonFlip() const noexcept { return followSkeletonFlip_; }
  void SetFollowSkeletonFlip(bool on) noexcept { followSkeletonFlip_ = on; }
  bool FollowLocalScale() const noexcept { return followLocalScale_; }
  void SetFollowLocalScale(bool on) noexcept { followLocalScale_ = on; }

  // Forgets the bone and finds it again (also after the skeleton is rebuilt).
  void Initialize();
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);

  Ref<Platform::SkeletonRenderer> renderer_;
  std::string boneName_;
  bool followXYPosition_ = true;
  bool followZPosition_ = true;
  bool followBoneRotation_ = true;
  bool followSkeletonFlip_ = true;
  bool followLocalScale_ = false;
  Platform::Bone* bone_ = nullptr;
  Platform::Skeleton* boneOwner_ = nullptr;  // the skeleton `bone_` belongs to
  bool valid_ = false;
  Base::Subscription rebuild_;
};

}  // namespace Platform
