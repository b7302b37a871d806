#pragma once
// A pick-up effect: plays its skeletal "animation" and its particles, and reports its end after
// 2 s of unscaled time. The scene pools effects by name.

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Platform

namespace Velmoor::App::Zorbit {

class ZorbitObjectFXComponent : public Platform::MonoBehaviour {
 public:
  ZorbitObjectFXComponent() = default;

  // Either may be absent.
  Platform::Ref<Platform::SkeletonAnimation> Animation;
  Platform::Ref<Platform::ParticleSystem> ParticleSystem;

  void Play(Base::Action<Platform::Ref<ZorbitObjectFXComponent>> onComplete);
  // Forgets the completion and kills the timer; the effect stays where it is.
  void Stop();
  // The timer's end: the stored completion with this effect.
  void CompleteAnimation();

 protected:
  void OnDestroy() override;

 private:
  Base::Action<Platform::Ref<ZorbitObjectFXComponent>> _onComplete;
  Platform::Tween _tween;
};

}  // namespace Velmoor::App::Zorbit
