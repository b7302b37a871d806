#pragma once
// ParticleEffect: an effect of the particle systems on its object and below. Emission starts
// after _startDelay; by mode it then: UntilStop, emits (for _emissionTime when positive) and
// ends once at least 0.1 s and _duration have passed and no particle is left; EmitTime, emits
// likewise and ends after _duration; EmitOnce, emits one burst and ends after _duration.
// AskStop switches emission off; the mode then ends the effect. Its stop also switches its
// object off at once.

#include <vector>

#include "framework/widgets/effects/VisualEffect.h"

namespace Platform {
class ParticleSystem;
}

namespace Quarn {

class ParticleEffect : public VisualEffect {
 public:
  enum class EmitMode { UntilStop = 0, EmitTime = 1, EmitOnce = 2 };
  static constexpr float MinimumParticlesTimeCheck = 0.1f;

  ParticleEffect() = default;

  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;
  void OnStart() override;
  void Stop(bool isCancelled) override;
  float ElapsedTime() const noexcept { return _elapsedTime; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void _taskUpdate() override;
  void OnStopEffect() override;
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<ParticleEffect>(); }

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void _setEmit(bool emit);
  bool AnyParticleLeft() const;

  EmitMode _emitMode = EmitMode::UntilStop;
  float _emissionTime = 0.0f;
  float _duration = 0.1f;
  float _startDelay = 0.0f;
  std::vector<Platform::Ref<Platform::ParticleSystem>> _particleSystems;
  bool _isEmitting = false;
  float _elapsedTime = 0.0f;
  bool _isParticlesEnabled = false;
};

}  // namespace Quarn
