#pragma once
// A world skeleton that plays animations on tracks (AnimationState). Each frame, in the Update
// phase, it advances its state by the frame time times TimeScale, applies it and updates the
// world transforms; the state's Start/Complete/Event notifications fire then.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonRenderer.h"

namespace Platform {

class SkeletonAnimation final : public SkeletonRenderer {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  // Null while not valid.
  Platform::AnimationState* AnimationState() const noexcept { return state_.get(); }

  // While valid: the animation on track 0 ("" for none); before that the starting animation.
  std::string AnimationName() const;
  // While valid: plays it on track 0 with Loop (unless that already plays with the same loop
  // flag); "" clears track 0; an unknown name is logged. Before that: the starting animation.
  void SetAnimationName(std::string_view name);
  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop) noexcept { loop_ = loop; }
  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float scale) noexcept { timeScale_ = scale; }

  // Advances and applies the tracks now.
  void Update(float deltaTime);

 protected:
  void Update() override;
  void OnSkeletonBuilt() override;
  void ClearState() override;

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);

  std::string animationName_;
  bool loop_ = false;
  float timeScale_ = 1.0f;
  std::shared_ptr<Platform::AnimationState> state_;
};

}  // namespace Platform
