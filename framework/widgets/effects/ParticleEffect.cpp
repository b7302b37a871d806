/*
 * Runs particle systems as a timed effect in two phases, a start delay and then emission.
 * _isEmitting records that the delay is over, while _isParticlesEnabled remembers the last switch
 * sent to the systems, so that _setEmit can drop repeated requests. _taskUpdate moves between the
 * phases and ends the effect by its mode.
 */
#include "framework/widgets/effects/ParticleEffect.h"

#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace Quarn {

void ParticleEffect::Awake() {
  VisualEffect::Awake();
  _particleSystems = GetComponentsInChildren<Platform::ParticleSystem>(true);
}

void ParticleEffect::Emit(const Platform::Vector3& position,
                          const std::optional<Platform::Quaternion>& rotation,
                          const Base::Any& context, const EffectTaskCallback& effectTaskCallback) {
  EmitInstance<ParticleEffect>(true, false, position, rotation, context, effectTaskCallback);
}

void ParticleEffect::OnStart() {
  _elapsedTime = 0.0f;
  _isEmitting = false;
  _isParticlesEnabled = false;
  VisualEffect::OnStart();
}

void ParticleEffect::OnEnable() {
  VisualEffect::OnEnable();
  if (_startDelay <= 0.0f) {
    _elapsedTime = 0.0f;
    _isEmitting = true;
  }
  _setEmit(_startDelay <= 0.0f);
}

void ParticleEffect::_setEmit(bool emit) {
  if (_isParticlesEnabled == emit) return;
  _isParticlesEnabled = emit;
  Engine::EngineUtil::SetEmitForParticleSystems(_particleSystems, emit);
}

// Looks at living particles, not at emission, so those still in flight after the switch-off keep
// an UntilStop effect running.
bool ParticleEffect::AnyParticleLeft() const {
  for (const Platform::Ref<Platform::ParticleSystem>& system : _particleSystems)
    if (system && system->ParticleCount() > 0) return true;
  return false;
}

void ParticleEffect::_taskUpdate() {
  _elapsedTime += Platform::Time::DeltaTime();
  if (!_isEmitting) {
    if (_elapsedTime < _startDelay) return;
    // The clock restarts here, so _duration and _emissionTime count from the end of the delay: a
    // delay of 0.5 and a duration of 2 end an EmitTime effect after about 2.5 seconds.
    _elapsedTime = 0.0f;
    _isEmitting = true;
    if (_emitMode == EmitMode::EmitOnce) {
      Engine::EngineUtil::CallEmit(_particleSystems);
    } else {
      _setEmit(true);
    }
    return;
  }
  if (_emitMode == EmitMode::EmitOnce) {
    if (_elapsedTime >= _duration) Stop(false);
    return;
  }
  // An _emissionTime of 0 or less sets no limit. EmitOnce has already returned above and is not
  // affected by it.
  if (_isParticlesEnabled && _emissionTime > 0.0f && _elapsedTime >= _emissionTime) _setEmit(false);
  if (_emitMode == EmitMode::EmitTime) {
    if (_elapsedTime >= _duration) Stop(false);
    return;
  }
  // The minimum time gives the systems a chance to spawn: with a _duration of 0, an empty count in
  // the first frames would otherwise end the effect before anything showed.
  if (_elapsedTime > MinimumParticlesTimeCheck && _elapsedTime >= _duration && !AnyParticleLeft())
    Stop(false);
}

void ParticleEffect::OnStopEffect() {
  if (_isEmitting) _setEmit(false);
}

void ParticleEffect::Stop(bool isCancelled) {
  // Read before the base call, which may change the state. A Stop on an effect that is not active
  // thus leaves its object's active flag alone here.
  const bool wasActive = State() == Reo::TaskState::Active;
  VisualEffect::Stop(isCancelled);
  if (wasActive && Platform::Ref<ParticleEffect>(this)) GameObject()->SetActive(false);
}

}  // namespace Quarn
