#pragma once
// A progress bar drawn by a UI skeleton (the SkeletonGraphic on its object): every frame the
// fill animation is posed at progressFill of its duration (from the setup pose, full weight, no
// events) and, when FollowBoneName names a bone, fxObject is put on that bone. The graphic is
// then advanced by the frame's time. Skeleton units are the graphic's local units at the canvas'
// reference of 100 pixels per unit; another canvasReferencePixelsPerUnit scales the bone's
// position by it / 100. A missing animation poses nothing and moves nothing (looked up again
// each frame); a missing bone moves nothing.

#include <memory>
#include <string>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animation;
class Bone;
class SkeletonGraphic;
}  // namespace Platform

namespace Velmoor::App {

class SkeletonProgressBar final : public Platform::MonoBehaviour {
 public:
  SkeletonProgressBar() = default;

  std::string fillAnimationName;
  // 0..1, set by the owner.
  float progressFill = 0.0f;
  Platform::Ref<Platform::GameObject> fxObject;
  std::string FollowBoneName;
  float canvasReferencePixelsPerUnit = 100.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Forget();

  Platform::Ref<Platform::SkeletonGraphic> skeletonGraphic_;
  std::shared_ptr<const Platform::Animation> fillAnimation_;
  Platform::Bone* followBone_ = nullptr;
  Base::Subscription rebuilt_;
};

}  // namespace Velmoor::App
