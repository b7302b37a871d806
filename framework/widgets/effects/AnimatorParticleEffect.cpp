/*
 * Polls the animator, or the particle systems when there is no animator, for the end of the
 * effect; Awake gathers both, and _taskUpdate asks them.
 */
#include "framework/widgets/effects/AnimatorParticleEffect.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace Quarn {

void AnimatorParticleEffect::Awake() {
  VisualEffect::Awake();
  _particleSystems = GetComponentsInChildren<Platform::ParticleSystem>(true);
  _animator = GetComponentInChildren<Platform::Animator>(true);
}

void AnimatorParticleEffect::Emit(const Platform::Vector3& position,
                                  const std::optional<Platform::Quaternion>& rotation,
                                  const Base::Any& context,
                                  const EffectTaskCallback& effectTaskCallback) {
  EmitInstance<AnimatorParticleEffect>(false, false, position, rotation, context,
                                       effectTaskCallback);
}

void AnimatorParticleEffect::_taskUpdate() {
  if (!IsAutoStop) return;
  if (_animator) {
    // Normalized time counts completed passes in its whole part, so 1.25 is a quarter into the
    // second pass. During a transition layer 0 still reports the state being left, whose time does
    // not tell that the effect is over.
    if (_animator->GetCurrentAnimatorStateInfo(0).NormalizedTime() > 1.0f &&
        !_animator->IsInTransition(0))
      Stop(false);
    // With an animator present, living particles do not delay the end.
    return;
  }
  // The list already holds the systems of the descendants, so each is asked about itself alone.
  for (const Platform::Ref<Platform::ParticleSystem>& system : _particleSystems)
    if (system && system->IsAlive(false)) return;
  Stop(false);
}

}  // namespace Quarn
