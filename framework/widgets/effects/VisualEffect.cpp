/*
 * Runs an effect from emit to end: the template places an instance and hands it to the task host,
 * the host drives its updates, and Stop raises End behind a state check. Asking to stop and having
 * stopped are separate steps: AskStop lowers the playing flag and lets the kind choose when to
 * call Stop, while destruction goes straight to Stop as cancelled. The two container transforms
 * are function-local statics shared across effects, and adopted instances go under the one set by
 * CreateContainerForEffects.
 */
#include "framework/widgets/effects/VisualEffect.h"

#include "base/Errors.h"
#include "framework/core/pools/StaticPool.h"
#include "framework/core/tasks/TaskHelper.h"
#include "framework/core/tasks/TaskHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn {

namespace {

Platform::Ref<Platform::Transform>& Container() {
  static Platform::Ref<Platform::Transform> container;
  return container;
}

Platform::Ref<Platform::Transform>& SharedContainer() {
  static Platform::Ref<Platform::Transform> container;
  return container;
}

}  // namespace

Platform::Ref<Platform::Transform> VisualEffect::ContainerTransform() { return Container(); }

Platform::Ref<Platform::Transform> VisualEffect::EffectsContainer() {
  Platform::Ref<Platform::Transform>& container = SharedContainer();
  if (!container) {
    const Platform::Ref<Platform::GameObject> object = Platform::GameObject::Create("");
    Platform::Object::DontDestroyOnLoad(object);
    container = object->Transform();
  }
  return container;
}

void VisualEffect::CreateContainerForEffects() {
  const Platform::Ref<Platform::GameObject> object = Platform::GameObject::Create("Effects");
  Platform::Object::DontDestroyOnLoad(object);
  Container() = object->Transform();
}

void VisualEffect::ClearAllPooledEffects() {
  Pooling::StaticPool::ClearComponentPool<VisualEffect>(
      [](const Platform::Ref<VisualEffect>&) { return true; });
}

Platform::Ref<VisualEffect> VisualEffect::Find(const Base::Func<bool, VisualEffect&>& predicate) {
  const Reo::TaskRef found = Reo::TaskHost::Main().FindTask([&predicate](Reo::ITask& task) {
    // The host may hold tasks that are not effects; the cast gives null for those and they are
    // passed over.
    auto* effect = dynamic_cast<VisualEffect*>(&task);
    return effect != nullptr && predicate(*effect);
  });
  return Platform::Ref<VisualEffect>(found.As<VisualEffect>());
}

void VisualEffect::AskStop() {
  // Lowered before the hook, so a kind that calls Stop straight from OnStopEffect raises End with
  // IsPlaying already false.
  isEffectPlaying_ = false;
  OnStopEffect();
}

void VisualEffect::OnStart() {
  state_ = Reo::TaskState::Active;
  isEffectPlaying_ = true;
  GameObject()->SetActive(true);
}

void VisualEffect::Stop(bool isCancelled) {
  if (state_ != Reo::TaskState::Active) return;
  // Cleared before End is raised, so a listener that calls Stop again returns at the check above
  // instead of raising End twice.
  state_ = Reo::TaskState::None;
  // A copy, because a listener may call SetContext on this instance while End is still being
  // raised.
  const Base::Any context = context_;
  end_.Raise(*this, context, isCancelled);
}

void VisualEffect::OnHostRemoved() { Dispose(); }

Platform::Routine VisualEffect::Precache() {
  if (isPrecached_) return {};
  // Marked before the routine is made, so a second call gets an empty routine even while the first
  // is still running.
  isPrecached_ = true;
  return _precache();
}

IEffectEmitter& VisualEffect::Emitter() { return CreateEmitter(); }

IEffectEmitter& VisualEffect::CreateEmitter() {
  throw Base::NotImplementedException("A visual effect kind makes its own emitter.");
}

void VisualEffect::CopyTo(VisualEffect& /*target*/) {
  throw Base::NotImplementedException("Visual effects are copied by their pools.");
}

Platform::Ref<VisualEffect> VisualEffect::Clone() {
  throw Base::NotImplementedException("Visual effects are copied by their pools.");
}

Platform::Ref<VisualEffect> VisualEffect::New() {
  throw Base::NotImplementedException("Visual effects are copied by their pools.");
}

void VisualEffect::OnCreated(Pooling::IPool& pool) {
  DestroyOnReturn = false;
  PooledComponent::OnCreated(pool);
  GameObject()->SetActive(false);
}

void VisualEffect::OnTaken() { GameObject()->SetActive(false); }

void VisualEffect::Adopt(VisualEffect& instance) {
  instance.Transform()->SetParent(ContainerTransform());
  instance.template_ = Platform::Ref<VisualEffect>(this);
}

void VisualEffect::Launch(VisualEffect& instance, const Platform::Vector3& position,
                          const std::optional<Platform::Quaternion>& rotation,
                          const Base::Any& context, const EffectTaskCallback& callback) {
  const Platform::Ref<Platform::Transform> own = Transform();
  // The template's own rotation applies first, then the given one. The template's position is a
  // plain offset that is not rotated: an emit at (3, 2, 0) from a template at (0, 1, 0) lands at
  // (3, 3, 0) for any rotation.
  instance.Transform()->SetRotation(rotation.value_or(Platform::Quaternion::Identity()) *
                                    own->Rotation());
  instance.Transform()->SetPosition(position + own->Position());
  // Always set, so that a reused instance does not report an earlier emit's context.
  instance.SetContext(context);
  Reo::TaskHelper::Execute(Platform::Ref<VisualEffect>(&instance));
  if (callback) callback(instance);
}

void VisualEffect::TaskUpdate() {
  if (!Platform::Ref<VisualEffect>(this)) {
    Stop(false);
    return;
  }
  _taskUpdate();
}

void VisualEffect::OnDestroy() {
  PooledComponent::OnDestroy();
  // Does nothing for an instance that is idle or has already stopped, since Stop requires the
  // Active state.
  Stop(true);
}

}  // namespace Quarn
