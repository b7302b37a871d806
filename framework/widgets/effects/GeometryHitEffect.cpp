/*
 * Throws physics pieces from a template, in one batch or through a fountain task that repeats
 * ThrowBatch over time. ThrowBatch takes pooled instances, places them, switches them on, sets
 * them moving and starts each as a task of its own. The piece's _taskUpdate then carries it
 * through falling and sinking to its end. Settings for a batch are read from the template, while
 * the timer and state belong to each piece.
 */
#include "framework/widgets/effects/GeometryHitEffect.h"

#include <cmath>

#include "framework/core/tasks/Task.h"
#include "framework/core/tasks/TaskHelper.h"
#include "framework/engine/EngineUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/3d/Rigidbody.h"

namespace Quarn {

using Platform::Quaternion;
using Platform::Vector3;

namespace {
// Each component is -1 or 0; the all-zero draw is no rotation at all and becomes the identity,
// and a rotation is kept of unit length.
Quaternion RandomPieceRotation() {
  Quaternion q;
  q.x = static_cast<float>(Platform::Random::Range(-1, 1));
  q.y = static_cast<float>(Platform::Random::Range(-1, 1));
  q.z = static_cast<float>(Platform::Random::Range(-1, 1));
  q.w = static_cast<float>(Platform::Random::Range(-1, 1));
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The components are whole numbers, so the length is either exactly 0 or at least 1, and the
  // exact comparison is enough to prevent a division by zero. A draw of (-1, 0, 0, -1) has length
  // 1.414 and becomes about (-0.707, 0, 0, -0.707), a quarter turn about x.
  if (length == 0.0f) return Quaternion::Identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}
}  // namespace

void GeometryHitEffect::Awake() {
  VisualEffect::Awake();
  InitialScale = Transform()->LocalScale();
  RigidBody = Engine::EngineUtil::GetOrAddComponent<Platform::Rigidbody>(GameObject());
}

void GeometryHitEffect::OnEnable() {
  VisualEffect::OnEnable();
  // A reused piece still has the timer and state of its last flight; without this reset it could
  // end or sink at its first update.
  _sleepTimeElapsed = 0.0f;
  _state = _State::Falling;
}

void GeometryHitEffect::Emit(const Vector3& position, const std::optional<Quaternion>& rotation,
                             const Base::Any& context,
                             const EffectTaskCallback& effectTaskCallback) {
  if (Duration == 0.0f) {
    ThrowBatch(position);
    return;
  }
  // Written as a negation so that NaN is refused too. With a delta of 0 or less, the loop in
  // _updateStep would never use up its accumulated time.
  if (!(EmissionDelta > 0.0f)) {
    Platform::Debug::LogError(
        "GeometryHitEffect \"" + Name() +
            "\": a fountain (Duration not 0) needs a positive EmissionDelta; not emitted.",
        this);
    return;
  }
  const Platform::Ref<FountainGeometryEffectTask> task =
      Reo::Task::New<FountainGeometryEffectTask>(true);
  task->Position = position;
  task->Rotation = rotation.value_or(Quaternion::Identity());
  task->Effect = Platform::Ref<GeometryHitEffect>(this);
  task->SetDuration(Duration);
  Reo::TaskHelper::Execute(task, nullptr, context);
  if (effectTaskCallback) effectTaskCallback(*task);
}

void GeometryHitEffect::ThrowBatch(const Vector3& position) {
  // The integer Range leaves out its upper bound: 2 and 5 give 2, 3 or 4 pieces. Equal bounds give
  // exactly that count, and a count of 0 throws nothing.
  const int count = SpawnMin == SpawnMax ? SpawnMin : Platform::Random::Range(SpawnMin, SpawnMax);
  for (int i = 0; i < count; ++i) {
    const Platform::Ref<GeometryHitEffect> piece = TakeInstance<GeometryHitEffect>(true);
    if (!piece) continue;
    Vector3 offset;
    RandomUtil::RandomEllipsoid(Ellipsoid, offset);
    piece->Transform()->SetPosition(position + offset + Vector3(0.0f, 1.0f, 0.0f));
    piece->Transform()->SetRotation(RandomPieceRotation());
    // One factor serves all three axes, which keeps the proportions: a coefficient of 0.2 gives
    // pieces of 0.8 to 1.2 times InitialScale.
    const float k = Platform::Random::Range(-ScaleRandomCoef, ScaleRandomCoef);
    piece->Transform()->SetLocalScale(InitialScale * (1.0f + k));
    // Activation must come before RigidBody is used: Awake fills that field, and on an object
    // created inactive it runs only at the first activation.
    piece->GameObject()->SetActive(true);
    // A piece that sank in its last use was left kinematic. This has to be undone before the
    // velocities are set, since a kinematic body is not driven by them.
    piece->RigidBody->SetIsKinematic(false);
    Vector3 velocity;
    RandomUtil::RandomRange(Velocity, VelocityRandom, velocity);
    piece->RigidBody->SetVelocity(velocity);
    Vector3 spin;
    RandomUtil::RandomRange(AngularVelocity, AngularVelocityRandom, spin);
    piece->RigidBody->SetAngularVelocity(spin);
    piece->SetContext({});
    Reo::TaskHelper::Execute(piece);
  }
}

void GeometryHitEffect::_taskUpdate() {
  _sleepTimeElapsed += Platform::Time::DeltaTime();
  // The timer is not restarted when the piece starts to sink, so DestroyTime covers both phases:
  // with SleepTime 2 and DestroyTime 5, sinking lasts 3 seconds at most.
  if (_sleepTimeElapsed >= DestroyTime) {
    Stop(false);
    return;
  }
  if (_state == _State::Falling) {
    if (_sleepTimeElapsed > SleepTime) {
      _state = _State::Disappearing;
      // Once kinematic, the body is no longer moved by gravity or collisions, which would
      // otherwise disturb the positions set while sinking.
      RigidBody->SetIsKinematic(true);
    }
  } else {
    const Vector3 p = Transform()->Position();
    Transform()->SetPosition({p.x, p.y - DisappearVelocity, p.z});
  }
  if (Transform()->Position().y < -0.5f) Stop(false);
}

void GeometryHitEffect::FountainGeometryEffectTask::_updateStep() {
  if (!Effect) return;
  // Read again at each step, so EmissionDelta must stay positive for as long as the fountain runs,
  // not just when it is emitted.
  const float delta = Effect->EmissionDelta;
  // A long frame is caught up with several batches: with a delta of 0.1 and 0.25 accumulated, two
  // go out and 0.05 carries over. Frame time is added after the loop, so it counts from the next
  // step on, and a first step starting from 0 throws nothing.
  while (_elapsedEmmision > delta) {
    _elapsedEmmision -= delta;
    Effect->ThrowBatch(Position);
  }
  _elapsedEmmision += Platform::Time::DeltaTime();
}

}  // namespace Quarn
