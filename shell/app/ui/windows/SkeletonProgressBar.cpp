/*
 * Poses a skeleton every frame from progressFill. Start finds the graphic and listens for its
 * rebuild, Update looks up the animation and bone when they are not cached, and Forget drops both
 * so that the next Update finds them again in the new skeleton.
 */
#include "shell/app/ui/windows/SkeletonProgressBar.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

void SkeletonProgressBar::Start() {
  skeletonGraphic_ = GetComponent<Platform::SkeletonGraphic>();
  if (!skeletonGraphic_) return;
  // The cached animation and bone belong to the skeleton being replaced.
  rebuilt_ = skeletonGraphic_->OnRebuild().Subscribe(
      [self = Platform::Ref<SkeletonProgressBar>(this)](Platform::SkeletonGraphic&) {
        if (self) self->Forget();
      });
}

void SkeletonProgressBar::Forget() {
  fillAnimation_.reset();
  followBone_ = nullptr;
}

void SkeletonProgressBar::Update() {
  if (!skeletonGraphic_) return;
  Platform::Skeleton* skeleton = skeletonGraphic_->Skeleton();
  if (!skeleton) return;
  if (!fillAnimation_) {
    fillAnimation_ = skeleton->Data().FindAnimation(fillAnimationName);
    if (!fillAnimation_) return;
  }
  if (!followBone_ && !FollowBoneName.empty()) followBone_ = skeleton->FindBone(FollowBoneName);
  if (followBone_) {
    followBone_->UpdateWorldTransform();
    if (fxObject) {
      // At 100 the scale is 1; at 50 a bone at x 200 gives local x 100, which TransformPoint then
      // takes to world space.
      const float scale = canvasReferencePixelsPerUnit / 100.0f;
      fxObject->Transform()->SetPosition(Transform()->TransformPoint(
          Platform::Vector3(followBone_->WorldX() * scale, followBone_->WorldY() * scale, 0.0f)));
    }
  }
  // Clamping comes before scaling: on a 2 s animation 0.25 poses 0.5 s, and 1.5 poses the end at 2
  // s.
  const float time = std::clamp(progressFill, 0.0f, 1.0f) * fillAnimation_->Duration();
  fillAnimation_->Apply(*skeleton, time, time, false, nullptr, 1.0f, true);
  skeletonGraphic_->Update(Platform::Time::DeltaTime());
}

}  // namespace Velmoor::App
