#pragma once
// Task: the base of the frame-driven tasks. A task is a configuration asset, so it can be authored
// with its parameters and cloned for every run; tasks of one kind are recycled through a pool per
// kind (New<T>, GetPooledClone). Life: taken or cloned → configured → started on a host (None →
// Active) → updated once per frame → stopped (Active → None, _onStop, End) → removed by the host
// (OnHostRemoved) → back to its pool when it was taken with return-after-stop. Task kinds must
// be registered with the reflection core (with a default constructor and the fields their clones
// copy). Main thread only.

#include <memory>
#include <typeindex>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Disposable.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/pools/Pool.h"
#include "platform/assets/ScriptableObject.h"

namespace Reo {

class Task;
using TaskPool = Quarn::Pooling::Pool<Task>;

class Task : public Platform::ScriptableObject,
             public ITask,
             public IClonable<ITask, TaskRef>,
             public Quarn::Pooling::IPoolable,
             public virtual Base::IDisposable {
 public:
  // ---- ITask ----
  TaskEndEvent& End() override { return end_; }
  const Base::Any& Context() const override { return context_; }
  void SetContext(Base::Any context) override { context_ = std::move(context); }
  TaskState State() const override { return state_; }
  // Calls _onStart.
  void OnStart() override { _onStart(); }
  // Ends a running task: _onStop, state None, End; nothing when it is not running. The task
  // stays in its host's list until the host's next pass over it.
  void Stop(bool isCancelled) override;
  void Cancel() { Stop(true); }
  void Update() override = 0;
  // Disposes the task when it was taken with return-after-stop.
  void OnHostRemoved() override;

  // ---- IClonable: the configuration copy (empty in the base) and an engine clone ----
  void CopyTo(ITask& target) override;
  TaskRef New() override;

  // ---- pooling ----
  void OnCreated(Quarn::Pooling::IPool& pool) override;
  void OnTaken() override { arrayIndex_ = -1; }
  // Destroys the task instance through the engine.
  void Destroy() override;
  // Clears return-after-stop, the state, the slot, the context and the End subscribers, then
  // goes back to its pool (a task that never met a pool keeps no pool to go to).
  void Dispose() override;

  // An engine clone on which this task's CopyTo then runs; not pooled.
  Platform::Ref<Task> Clone();
  // A task of this task's kind from the kind's pool, given this task's configuration (CopyTo).
  TaskRef GetPooledClone(bool returnAfterStop);
  // A task of kind T from T's pool; only _reset runs, so parameters of its previous use stay.
  template <class T>
  static Platform::Ref<T> New(bool returnToPoolAfterStop);
  // Stops the held task when it runs and clears the field; a field holding none is left alone.
  template <class H>
  static void StopAndNullTaskField(H& field, bool isCancelled) {
    if (!field) return;
    if (field->State() == TaskState::Active) field->Stop(isCancelled);
    field = nullptr;
  }
  // For composites: starts the child (its _onStart) when it exists.
  static void _startChildTask(const Platform::Ref<Task>& task) {
    if (task) task->_onStart();
  }

  int ArrayIndex() const noexcept { return arrayIndex_; }
  void SetArrayIndex(int index) noexcept { arrayIndex_ = index; }
  bool ReturnAfterStop() const noexcept { return returnAfterStop_; }

 protected:
  Task() = default;

  // Every override sets the state Active too (through this one).
  virtual void _onStart() { state_ = TaskState::Active; }
  virtual void _onStop(bool /*isCancelled*/) {}
  // When a task is taken by New<T>.
  virtual void _reset() {}
  void SetState(TaskState state) noexcept { state_ = state; }

 private:
  using Factory = Base::Func<Platform::Ref<Task>, TaskPool&>;
  // The kind's pool, made on first use (room for 4, none made in advance, no callbacks).
  static std::shared_ptr<TaskPool> PoolOf(std::type_index kind, const Factory& factory);

  TaskEndEvent end_;
  Base::Any context_;
  TaskState state_ = TaskState::None;
  int arrayIndex_ = -1;
  bool returnAfterStop_ = false;
  std::weak_ptr<TaskPool> pool_;
};

template <class T>
Platform::Ref<T> Task::New(bool returnToPoolAfterStop) {
  static_assert(std::is_base_of_v<Task, T> && !std::is_abstract_v<T>, "a concrete task kind");
  std::shared_ptr<TaskPool> pool = PoolOf(typeid(T), [](TaskPool&) -> Platform::Ref<Task> {
    return Platform::ScriptableObject::CreateInstance<T>();
  });
  Platform::Ref<Task> task = pool->Get();
  if (!task) return nullptr;
  task->_reset();
  task->returnAfterStop_ = returnToPoolAfterStop;
  return task.As<T>();
}

}  // namespace Reo
