/*
 * Places its object on a skeleton's bone in LateUpdate, after the frame's Update calls. Initialize
 * checks the renderer, keeps its transform, subscribes to its rebuild event and looks up the bone;
 * a rebuild runs it again. LateUpdate redoes whichever of these steps is missing, then copies
 * position, rotation and scale as the follow flags allow.
 */
#include "games/colouring/scene/BoneFollowerV2.h"

#include <cmath>
#include <utility>

#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

namespace Velmoor::App::Artgame {

namespace {

Platform::Vector3 EulerIn360(const Platform::Vector3& euler) {
  using Platform::Mathf;
  // Brings each angle into 0 to 360, so -30 becomes 330.
  return {Mathf::Repeat(euler.x, 360.0f), Mathf::Repeat(euler.y, 360.0f),
          Mathf::Repeat(euler.z, 360.0f)};
}

// The bone's y axis lies clockwise of its x axis: one of its scales (or of its parents') is
// negative.
bool IsMirrored(const Platform::Bone& bone) {
  using Platform::Mathf;
  const Platform::Vector2 u =
      Quarn::Vector2Util::AngleToVectorX(bone.WorldRotationX() * Mathf::Deg2Rad);
  const Platform::Vector2 v =
      Quarn::Vector2Util::AngleToVectorX(bone.WorldRotationY() * Mathf::Deg2Rad);
  // The negated cross product of the two axes. With x at 0 and y at 90 degrees it is -1, not
  // mirrored; with y at -90 it is 1, mirrored.
  return u.y * v.x - u.x * v.y > 0.0f;
}

}  // namespace

// A follower initialised on a template (never woken, so never destroyed through OnDestroy)
// still stops listening.
BoneFollowerV2::~BoneFollowerV2() { rebuild_.Dispose(); }

void BoneFollowerV2::Awake() {
  // When this is off, the first LateUpdate finds no skeleton transform and initialises then.
  if (initializeOnAwake) Initialize();
}

void BoneFollowerV2::OnDestroy() { rebuild_.Dispose(); }

void BoneFollowerV2::SetSkeletonRenderer(Platform::Ref<Platform::SkeletonRenderer> renderer) {
  skeletonRenderer = std::move(renderer);
  Initialize();
}

void BoneFollowerV2::Initialize() {
  bone_ = nullptr;
  boneOwner_ = nullptr;
  // Only the renderer followed now may re-initialise it.
  rebuild_.Dispose();
  Platform::SkeletonRenderer* renderer = skeletonRenderer.Get();
  valid_ = renderer != nullptr && renderer->IsValid();
  if (!valid_) return;
  skeletonTransform_ = renderer->Transform();
  Platform::Ref<BoneFollowerV2> self(this);
  rebuild_ = renderer->OnRebuild().Subscribe([self](Platform::SkeletonRenderer&) {
    if (BoneFollowerV2* follower = self.Get()) follower->Initialize();
  });
  if (!boneName.empty()) FindBone();
}

bool BoneFollowerV2::FindBone() {
  Platform::Skeleton* skeleton = skeletonRenderer->Skeleton();
  bone_ = skeleton != nullptr ? skeleton->FindBone(boneName) : nullptr;
  // The bone belongs to this skeleton, so LateUpdate compares the owner before using the pointer
  // and looks the bone up again after a change.
  boneOwner_ = bone_ != nullptr ? skeleton : nullptr;
  return bone_ != nullptr;
}

void BoneFollowerV2::LateUpdate() {
  Platform::SkeletonRenderer* renderer = skeletonRenderer.Get();
  Platform::Transform* skeletonTransform = skeletonTransform_.Get();
  // A renderer destroyed or left without a skeleton by a failed rebuild counts as not valid.
  if (!valid_ || skeletonTransform == nullptr || renderer == nullptr ||
      renderer->Skeleton() == nullptr) {
    // Retried on each LateUpdate until the renderer is valid; the object is first placed on the
    // following one.
    Initialize();
    return;
  }
  if (bone_ == nullptr || boneOwner_ != renderer->Skeleton()) {
    bone_ = nullptr;
    if (boneName.empty() || !FindBone()) return;
  }
  const Platform::Bone& bone = *bone_;
  Platform::Transform& self = *Transform();
  Platform::Vector3 mirror(1, 1, 1);

  // Directly under the skeleton, the bone's coordinates already are local ones; any other parent
  // needs the detour through world space.
  if (self.Parent().Get() == skeletonTransform) {
    const float z = followZPosition ? 0.0f : self.LocalPosition().z;
    self.SetLocalPosition({bone.WorldX(), bone.WorldY(), z});
    if (followBoneRotation)
      self.SetLocalRotation(
          Platform::Quaternion::Euler(0, 0, bone.WorldRotationX() - initialRotation));
  } else {
    const Platform::Vector3 p =
        skeletonTransform->TransformPoint({bone.WorldX(), bone.WorldY(), 0});
    const float z = followZPosition ? p.z : self.Position().z;
    self.SetPosition({p.x, p.y, z});
    if (followBoneRotation) {
      const Platform::Vector3 skeletonEuler = EulerIn360(skeletonTransform->EulerAngles());
      float angle = bone.WorldRotationX() - initialRotation;
      if (IsMirrored(bone)) {
        // A half turn combined with an x scale of -1 equals a flipped y axis, which matches the
        // mirrored bone. With a bone rotation of 200 and an initialRotation of 30, 410 wraps to
        // 50.
        angle = std::fmod(bone.WorldRotationX() + initialRotation + 180.0f, 360.0f);
        mirror = {-1, 1, 1};
      }
      self.SetRotation(
          Platform::Quaternion::Euler(skeletonEuler.x, skeletonEuler.y, angle + skeletonEuler.z));
    }
  }

  if (followLocalScale) {
    float sx = bone.ScaleX();
    float sy = bone.ScaleY();
    if (_flipScaleAxis) std::swap(sx, sy);
    const Platform::Skeleton& skeleton = *renderer->Skeleton();
    // Two flips cancel out, so only a single one negates y, and it does so after the swap: scales
    // 2 and 3 swapped and flipped once give 3 and -2.
    if (followSkeletonFlip && skeleton.FlipX() != skeleton.FlipY()) sy = -sy;
    self.SetLocalScale(
        {mirror.x * sx * initialScale, mirror.y * sy * initialScale, mirror.z * initialScale});
  }
}

}  // namespace Velmoor::App::Artgame
