/*
 * Plays animations on the skeleton that the base renderer builds: OnSkeletonBuilt makes a state
 * and starts the stored animation in it, Update moves that state on and poses the skeleton, and
 * ClearState drops it. The name and loop flag are stored outside the state, so they can be set
 * before it exists and are used again at the next build.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/animation/detail/SkeletonSetup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Platform {

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::ClearState() {
  SkeletonRenderer::ClearState();
  state_.reset();
}

void SkeletonAnimation::OnSkeletonBuilt() {
  auto state =
      std::make_shared<Platform::AnimationState>(SkeletonDataAsset()->GetAnimationStateData());
  auto skeleton = SharedSkeleton();
  state_ = state;
  detail::StartAnimation(*state, *skeleton, animationName_, loop_, this);
}

std::string SkeletonAnimation::AnimationName() const {
  if (!state_) return animationName_;
  auto current = state_->GetCurrent(0);
  return current ? current->Animation()->Name() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
  if (!state_ || !Skeleton()) {
    animationName_ = std::string(name);
    return;
  }
  // The stored name alone does not decide: track 0 may have moved on, or Loop may have changed
  // since, and either starts the animation again.
  if (animationName_ == name) {
    auto current = state_->GetCurrent(0);
    if (current && current->Loop() == loop_ && current->Animation()->Name() == name) return;
  }
  animationName_ = std::string(name);
  if (name.empty()) {
    std::shared_ptr<Platform::AnimationState> state = state_;
    state->ClearTrack(0);
    return;
  }
  auto animation = Skeleton()->Data().FindAnimation(name);
  if (!animation) {
    Debug::LogError("Animation not found: " + std::string(name), this);
    return;
  }
  std::shared_ptr<Platform::AnimationState> state = state_;
  state->SetAnimation(0, animation, loop_);
}

void SkeletonAnimation::Update(float deltaTime) {
  // Handlers run inside Update and Apply may rebuild or destroy this component.
  std::shared_ptr<Platform::AnimationState> state = state_;
  std::shared_ptr<Platform::Skeleton> skeleton = SharedSkeleton();
  if (!state || !skeleton) return;
  Ref<SkeletonAnimation> self(this);
  state->Update(deltaTime * timeScale_);
  // A handler may have destroyed this component or replaced its state; the old state must then not
  // pose anything.
  if (!self || state != state_) return;
  state->Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Update() { Update(Time::DeltaTime()); }

}  // namespace Platform
