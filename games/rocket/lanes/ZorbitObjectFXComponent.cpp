/*
 * Plays a pick-up effect and reports its end by a fixed timer, not by watching the animation or
 * the particles, so an effect with neither still completes.
 */
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {
// A longer animation does not delay the completion, and a shorter one does not bring it forward.
constexpr float kEffectSeconds = 2.0f;
}

void ZorbitObjectFXComponent::Play(
    Base::Action<Platform::Ref<ZorbitObjectFXComponent>> onComplete) {
  _onComplete = std::move(onComplete);
  if (Animation && Animation->AnimationState())
    Animation->AnimationState()->SetAnimation(0, "animation", false);
  if (ParticleSystem) ParticleSystem->Play(true);
  // Replaying restarts the full wait; a timer left from the previous Play would otherwise report
  // the new completion too early.
  _tween.Kill();
  Platform::Ref<ZorbitObjectFXComponent> self(this);
  _tween = Platform::Tweens::DelayedCall(kEffectSeconds, [self] {
             if (self) self->CompleteAnimation();
           }).SetTarget(GameObject());
}

void ZorbitObjectFXComponent::Stop() {
  _onComplete = nullptr;
  _tween.Kill();
}

void ZorbitObjectFXComponent::CompleteAnimation() {
  // The completion is kept after the call, so every call to this method runs it until Stop or
  // another Play replaces it.
  if (_onComplete) _onComplete(Platform::Ref<ZorbitObjectFXComponent>(this));
}

void ZorbitObjectFXComponent::OnDestroy() { _tween.Kill(); }

}  // namespace Velmoor::App::Zorbit
