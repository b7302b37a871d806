/*
 * Each LateUpdate copies a bone's pose onto this component's transform. Initialize subscribes to
 * the renderer's rebuild event and finds the bone by its stored name; LateUpdate looks it up again
 * when the cached pointer is null or belongs to another skeleton. The name outlives a rebuild, so
 * the raw pointer is only a cache.
 */
#include "platform/animation/BoneFollower.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Platform {

BoneFollower::BoneFollower() = default;
BoneFollower::~BoneFollower() = default;

void BoneFollower::Awake() { Initialize(); }

void BoneFollower::OnDestroy() { rebuild_.Dispose(); }

void BoneFollower::SetSkeletonRenderer(Ref<Platform::SkeletonRenderer> renderer) {
  renderer_ = std::move(renderer);
  Initialize();
}

void BoneFollower::SetBoneName(std::string name) {
  boneName_ = std::move(name);
  bone_ = nullptr;
}

// On failure the stored name and bone stay as they were.
bool BoneFollower::SetBone(const std::string& name) {
  Platform::SkeletonRenderer* renderer = renderer_.Get();
  Platform::Skeleton* skeleton = renderer != nullptr ? renderer->Skeleton() : nullptr;
  if (skeleton == nullptr) return false;
  Platform::Bone* bone = skeleton->FindBone(name);
  if (bone == nullptr) return false;
  boneName_ = name;
  bone_ = bone;
  boneOwner_ = skeleton;
  return true;
}

void BoneFollower::Initialize() {
  bone_ = nullptr;
  boneOwner_ = nullptr;
  // Dropping the old subscription first cuts the tie to a previous renderer before a new one is
  // made.
  rebuild_.Dispose();
  Platform::SkeletonRenderer* renderer = renderer_.Get();
  valid_ = renderer != nullptr && renderer->IsValid();
  if (renderer == nullptr) return;
  Ref<BoneFollower> self(this);
  rebuild_ = renderer->OnRebuild().Subscribe([self](Platform::SkeletonRenderer&) {
    if (BoneFollower* follower = self.Get()) follower->Initialize();
  });
  if (valid_ && !boneName_.empty()) SetBone(boneName_);
}

void BoneFollower::LateUpdate() {
  Platform::SkeletonRenderer* renderer = renderer_.Get();
  // This frame goes to initialising; the object moves at the next LateUpdate at the earliest.
  if (!valid_ || renderer == nullptr || renderer->Skeleton() == nullptr) {
    Initialize();
    return;
  }
  Platform::Skeleton& skeleton = *renderer->Skeleton();
  if (bone_ == nullptr || boneOwner_ != &skeleton) {
    bone_ = nullptr;
    if (boneName_.empty() || !SetBone(boneName_)) return;
  }
  const Platform::Bone& bone = *bone_;
  Platform::Transform& self = *Transform();
  Ref<Platform::Transform> skeletonTransform = renderer->Transform();
  // A negative x scale already shows in the world angle as a half turn. When the scale is copied
  // too, another 180 degrees cancels that turn and leaves the mirroring to the scale.
  const float rotation =
      bone.WorldRotationX() + (followLocalScale_ && bone.ScaleX() < 0 ? 180.0f : 0.0f);

  // A direct child shares the skeleton's space, so bone coordinates serve as local ones.
  if (self.Parent() == skeletonTransform) {
    const Vector3 local = self.LocalPosition();
    self.SetLocalPosition({followXYPosition_ ? bone.WorldX() : local.x,
                           followXYPosition_ ? bone.WorldY() : local.y,
                           followZPosition_ ? 0.0f : local.z});
    if (followBoneRotation_) self.SetLocalRotation(Quaternion::Euler(0, 0, rotation));
  } else {
    Vector3 target = skeletonTransform->TransformPoint({bone.WorldX(), bone.WorldY(), 0});
    const Vector3 current = self.Position();
    if (!followZPosition_) target.z = current.z;
    if (!followXYPosition_) {
      target.x = current.x;
      target.y = current.y;
    }
    if (followBoneRotation_) {
      float angle = rotation;
      if (Ref<Platform::Transform> parent = self.Parent()) {
        const Matrix4x4& m = parent->LocalToWorldMatrix();
        // With a parent x scale of -1 the determinant is -1, and 30 degrees becomes -30.
        if (m.m00 * m.m11 - m.m01 * m.m10 < 0) angle = -angle;  // a mirrored parent turns back
      }
      const Vector3 euler = skeletonTransform->EulerAngles();
      self.SetPosition(target);
      self.SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z + angle));
    } else {
      self.SetPosition(target);
    }
  }

  Vector3 scale = followLocalScale_ ? Vector3(bone.ScaleX(), bone.ScaleY(), 1) : Vector3(1, 1, 1);
  // Flipping both axes is just a half turn, which the bone's world rotation already holds, so only
  // a single flip mirrors y.
  if (followSkeletonFlip_ && (skeleton.ScaleX() < 0) != (skeleton.ScaleY() < 0)) scale.y = -scale.y;
  self.SetLocalScale(scale);
}

}  // namespace Platform
