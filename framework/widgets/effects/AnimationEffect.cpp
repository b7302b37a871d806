/*
 * Ends an effect through a closing clip: OnStopEffect raises _isEnding and starts the clip, and
 * later _taskUpdate calls wait for it to finish before they call Stop.
 */
#include "framework/widgets/effects/AnimationEffect.h"

#include "platform/animation/ClipAnimation.h"

namespace Quarn {

void AnimationEffect::Awake() {
  VisualEffect::Awake();
  _animation = GetComponent<Platform::ClipAnimation>();
}

void AnimationEffect::Emit(const Platform::Vector3& position,
                           const std::optional<Platform::Quaternion>& rotation,
                           const Base::Any& context, const EffectTaskCallback& effectTaskCallback) {
  EmitInstance<AnimationEffect>(true, false, position, rotation, context, effectTaskCallback);
}

void AnimationEffect::OnStart() {
  // An instance started again still carries the flag from its last ending; left set, it would stop
  // at the first update with no clip playing.
  _isEnding = false;
  VisualEffect::OnStart();
}

void AnimationEffect::OnStopEffect() {
  _isEnding = true;
  if (_animation) _animation->Play(_endAnimation);
}

void AnimationEffect::_taskUpdate() {
  if (_isEnding && (!_animation || !_animation->IsPlaying())) Stop(false);
}

}  // namespace Quarn
