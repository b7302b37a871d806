#pragma once
// AnimatorParticleEffect: with IsAutoStop it ends when its animator's state on layer 0 has
// played through (no transition running) or, without an animator, when none of its particle
// systems is alive. It keeps its parent and records no template.

#include <vector>

#include "framework/widgets/effects/VisualEffect.h"

namespace Platform {
class Animator;
class ParticleSystem;
}  // namespace Platform

namespace Quarn {

class AnimatorParticleEffect : public VisualEffect {
 public:
  AnimatorParticleEffect() = default;
  bool IsAutoStop = true;
  Platform::Ref<Platform::Animator> Animator() const noexcept { return _animator; }
  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;

 protected:
  void Awake() override;
  void _taskUpdate() override;
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<AnimatorParticleEffect>(); }

 private:
  std::vector<Platform::Ref<Platform::ParticleSystem>> _particleSystems;
  Platform::Ref<Platform::Animator> _animator;
};

}  // namespace Quarn
