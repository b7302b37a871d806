#pragma once
// VisualEffect: the base of pooled visual effects. A template (a scene-object template carrying
// one effect) is emitted at a world position: an instance is taken from the template's pool (or,
// unpooled, cloned), placed, and started as a task on the main task host; the kind ends it with
// Stop, and the host's next pass hands it back to its pool (or destroys an unpooled clone).
//
// Life of an instance: idle in its pool (switched off, under the hidden pool object) → taken and
// placed → Active task (switched on) → stopped (End raised once) → dropped by the host → back in
// the pool. IsPlaying falls at AskStop while State stays Active until the kind has finished.
// Destroying the object while it runs (with its scene, when it has no parent) stops it as
// cancelled. Every emit sets the instance's context, so a reused instance never keeps an earlier
// emit's context. Main thread only.

#include <memory>
#include <optional>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/pools/PooledComponent.h"
#include "framework/core/tasks/IPrecachable.h"
#include "framework/core/tasks/ITask.h"
#include "framework/widgets/effects/IEffectEmitter.h"

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterWidgetsTypes(Base::Reflection::Registry& registry);

class VisualEffect : public Pooling::PooledComponent,
                     public Reo::ComponentTask,
                     public IEffectEmitter,
                     public IPrecachable {
 public:
  // ---- containers ----
  // The parent of spawned effects (of the kinds that reparent); none until
  // CreateContainerForEffects, and then spawned effects have no parent.
  static Platform::Ref<Platform::Transform> ContainerTransform();
  // An unnamed object kept across scene loads, made on first read.
  static Platform::Ref<Platform::Transform> EffectsContainer();
  // Makes a scene object "Effects", kept across scene loads, the ContainerTransform.
  static void CreateContainerForEffects();

  // ---- pools and search ----
  // Destroys the idle instances of every effect template's pool and empties them.
  static void ClearAllPooledEffects();
  // The first effect of the main task host that the predicate accepts.
  static Platform::Ref<VisualEffect> Find(const Base::Func<bool, VisualEffect&>& predicate);

  // ---- the task ----
  Reo::TaskEndEvent& End() override { return end_; }
  const Base::Any& Context() const override { return context_; }
  void SetContext(Base::Any context) override { context_ = std::move(context); }
  Reo::TaskState State() const override { return state_; }
  // True from the start until AskStop.
  bool IsPlaying() const noexcept { return isEffectPlaying_; }
  // IsPlaying false, then the kind finishes in its own way.
  void AskStop();
  // State Active, playing, the object switched on.
  void OnStart() override;
  // When Active: state None and End (this, context, isCancelled). Kinds add their own stopping.
  void Stop(bool isCancelled) override;
  // Disposes the instance: back to its pool, or destroyed when unpooled.
  void OnHostRemoved() override;
  // None once precached; the first call marks it and returns _precache().
  Platform::Routine Precache() override;

  // ---- emitting (on a template) ----
  IEffectEmitter& Emitter();
  // The template this instance was emitted from (by the kinds that record it).
  Platform::Ref<VisualEffect> Template() const noexcept { return template_; }
  bool IsPooled() const noexcept { return _isPooled; }

  // ---- pooling ----
  // A new instance: kept in the pool's care (not destroyed on return), switched off.
  void OnCreated(Pooling::IPool& pool) override;
  // A reused instance: switched off until it starts.
  void OnTaken() override;

  // Copies of effects are made by the pools, not by these: each is a not-implemented error.
  void CopyTo(VisualEffect& target);
  Platform::Ref<VisualEffect> Clone();
  Platform::Ref<VisualEffect> New();

 protected:
  VisualEffect() = default;

  // The kind's way of finishing once asked to stop.
  virtual void OnStopEffect() {}
  // The kind's work for one frame.
  virtual void _taskUpdate() {}
  // None in the base.
  virtual Platform::Routine _precache() { return {}; }
  // The base has no emitter of its own: a not-implemented error.
  virtual IEffectEmitter& CreateEmitter();
  void TaskUpdate() override;
  void OnDestroy() override;

  // An instance of this template: from its pool when pooled (or when `alwaysPooled`), else a
  // new clone; switched off either way.
  template <class T>
  Platform::Ref<T> TakeInstance(bool alwaysPooled = false);
  // Places (given rotation × the template's rotation, given position + the template's
  // position), sets the context and starts the instance on the main host, then tells the
  // callback.
  void Launch(VisualEffect& instance, const Platform::Vector3& position,
              const std::optional<Platform::Quaternion>& rotation, const Base::Any& context,
              const EffectTaskCallback& callback);
  // Parents the instance to the container and records this template on it.
  void Adopt(VisualEffect& instance);
  // The emit of the kinds: TakeInstance, then (with `adopt`) Adopt, then Launch.
  template <class T>
  void EmitInstance(bool adopt, bool alwaysPooled, const Platform::Vector3& position,
                    const std::optional<Platform::Quaternion>& rotation, const Base::Any& context,
                    const EffectTaskCallback& callback);
  // The kinds' precache routine: an instance from the pool shown at the warm-up point for one
  // frame, then back.
  template <class T>
  Platform::Routine PrecacheFromPool();

  bool _isPooled = false;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  template <class T>
  std::shared_ptr<Pooling::Pool<T>> PoolOf();

  Reo::TaskEndEvent end_;
  Base::Any context_;
  Reo::TaskState state_ = Reo::TaskState::None;
  bool isPrecached_ = false;
  bool isEffectPlaying_ = false;
  Platform::Ref<VisualEffect> template_;
  // The template's pool, fetched once.
  std::shared_ptr<Pooling::IPool> _resourcePool;
};

}  // namespace Quarn

#include "framework/widgets/effects/detail/VisualEffectImpl.h"
