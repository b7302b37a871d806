#pragma once
// GeometryHitEffect: a "hit" that throws physics pieces. The template is one piece; emitting
// throws batches of pooled clones of it (SpawnMin up to, not including, SpawnMax pieces each),
// at once for a Duration of 0, else from a fountain task that throws a batch every
// EmissionDelta seconds for Duration seconds. A piece flies with a random velocity and spin,
// falls asleep after SleepTime (then sinks by DisappearVelocity per frame) and ends below a
// height of -0.5 or after DestroyTime. A fountain needs a positive EmissionDelta: one without is
// refused with a logged error.

#include <limits>

#include "framework/core/tasks/DurationTask.h"
#include "framework/widgets/effects/VisualEffect.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Rigidbody;
}

namespace Quarn {

class GeometryHitEffect : public VisualEffect {
 public:
  enum class _State { Falling = 0, Disappearing = 1 };

  class FountainGeometryEffectTask : public Reo::DurationTask {
   public:
    FountainGeometryEffectTask() = default;
    Platform::Vector3 Position;
    Platform::Quaternion Rotation = Platform::Quaternion::Identity();
    Platform::Ref<GeometryHitEffect> Effect;

   protected:
    // While the accumulated time exceeds EmissionDelta, a batch; then the frame time is added.
    void _updateStep() override;
    void _reset() override { _elapsedEmmision = 0.0f; }

   private:
    float _elapsedEmmision = 0.0f;
  };

  GeometryHitEffect() = default;

  int SpawnMin = 1;
  int SpawnMax = 1;
  Platform::Vector3 Velocity;
  Platform::Vector3 VelocityRandom;
  Platform::Vector3 AngularVelocity;
  Platform::Vector3 AngularVelocityRandom;
  Platform::Vector3 Ellipsoid;
  float ScaleRandomCoef = 0.0f;
  float SleepTime = 0.0f;
  float DisappearVelocity = 0.0f;
  float DestroyTime = std::numeric_limits<float>::max();
  float Duration = 0.0f;
  float EmissionDelta = 0.0f;

  Platform::Vector3 InitialScale;
  Platform::Ref<Platform::Rigidbody> RigidBody;

  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;
  // One batch of pieces at the position (on a template).
  void ThrowBatch(const Platform::Vector3& position);
  _State CurrentState() const noexcept { return _state; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void _taskUpdate() override;
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<GeometryHitEffect>(); }

 private:
  float _sleepTimeElapsed = 0.0f;
  _State _state = _State::Falling;
};

}  // namespace Quarn
