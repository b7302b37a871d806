#include "platform/animation/SkeletonGraphic.h"

#include "platform/animation/detail/SkeletonSetup.h"
#include "platform/engine/Time.h"

namespace Platform {

SkeletonGraphic::SkeletonGraphic() = default;
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Clear() {
  skeleton_.reset();
  state_.reset();
  drawItems_.clear();
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  Clear();
  auto skeleton =
      detail::MakeSkeleton(dataAsset_, initialSkinName_, initialFlipX_, initialFlipY_, this);
  if (!skeleton) return;
  auto state = std::make_shared<Platform::AnimationState>(dataAsset_->GetAnimationStateData());
  skeleton_ = skeleton;
  state_ = state;
  detail::StartAnimation(*state, *skeleton, startingAnimation_, startingLoop_, this);
  drawItems_ = skeleton->DrawItems();
  onRebuild_.Raise(*this);
}

void SkeletonGraphic::Update(float deltaTime) {
  if (freeze_) return;
  // Handlers run inside Update and Apply may rebuild or destroy this component.
  std::shared_ptr<Platform::AnimationState> state = state_;
  std::shared_ptr<Platform::Skeleton> skeleton = skeleton_;
  if (!state || !skeleton) return;
  Ref<SkeletonGraphic> self(this);
  state->Update(deltaTime * timeScale_);
  if (!self || state != state_) return;
  state->Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::Update() { Update(Time::DeltaTime()); }

void SkeletonGraphic::LateUpdate() {
  if (skeleton_)
    drawItems_ = skeleton_->DrawItems();
  else
    drawItems_.clear();
}

}  // namespace Platform
