#pragma once
// TaskHost: the list of running tasks, each updated once per frame by the host's driver
// component (a scene object "TaskHost" kept across scene loads). Main is the app's host.
//
// Update pass: the list is walked by index (its length re-read each step); a running task gets
// its Update, a stopped one is removed and gets OnHostRemoved. So a task started during the pass
// is updated in the same pass, and a task stopped during the pass is removed in this pass when it
// lies after the current position, otherwise in the next one. During a pass a removed task leaves
// an empty slot (none) in Tasks() until the pass ends. A task whose Update throws is logged,
// stopped as cancelled and removed at once; the other tasks go on. A task started again after it
// stopped but before the host removed it (a container task is back in its pool at its stop and
// may be taken again in the same frame) restarts in its slot as a running one does, so that it
// is listed once and updated once a pass.
//
// At most 999 tasks start on a host in one host frame (from the end of one pass to the end of the
// next); starting more defers the surplus, with one warning per frame, instead of dropping it:
// deferred tasks start at the end of the next pass, in order, within that frame's limit. Main
// thread only.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/tasks/ITask.h"
#include "platform/engine/MonoBehaviour.h"

namespace Reo {

class TaskHost;

// The driver: calls its host's Update every frame.
class TaskHostComponent final : public Platform::MonoBehaviour {
 public:
  TaskHostComponent() = default;
  std::shared_ptr<Reo::TaskHost> TaskHost;

 protected:
  void Update() override;
};

class TaskHost : public std::enable_shared_from_this<TaskHost> {
 public:
  static constexpr std::int32_t MaxStartsPerFrame = 999;

  // A new host with its own driver object.
  static std::shared_ptr<TaskHost> Create();
  // The main host, made on first use (and made again when its driver object is gone, as after
  // the engine was replaced).
  static TaskHost& Main();

  std::vector<TaskRef>& Tasks() noexcept { return tasks_; }
  const std::vector<TaskRef>& Tasks() const noexcept { return tasks_; }
  Platform::Ref<Reo::TaskHostComponent> TaskHostComponent() const { return component_; }

  // A stopped task is listed (within the per-frame limit) and started; a running one, or a
  // stopped one still listed, is not listed again, but its OnStart runs again, restarting it in
  // place. None does nothing.
  void StartTask(const TaskRef& task);
  void Update();
  // Stops every running task as cancelled, gives every task OnHostRemoved and empties the list
  // (deferred starts are dropped). Errors are logged and the clearing goes on.
  void Clear();

  // The first task in list order that the callback accepts, whatever its state; none when none.
  TaskRef FindTask(const Base::Func<bool, ITask&>& callback) const;
  template <class C>
  TaskRef FindTask(const C& context, const Base::Func<bool, ITask&, const C&>& callback) const;
  // The first task of kind T that the callback accepts.
  template <class T, class C>
  TaskRef FindTypedTask(const C& context, const Base::Func<bool, T&, const C&>& callback) const;
  // The first task whose context is that very object, whatever its state.
  TaskRef GetTaskWithArgument(const Base::Any& argument) const;
  // The first running task of kind T whose context is that very object.
  template <class T>
  TaskRef GetTaskWithArgument(const Base::Any& argument) const;
  // Stops every running task whose context is that very object (of kind T only, in the typed
  // form).
  void StopAllTasksWithArgument(const Base::Any& argument, bool isCancelled);
  template <class T>
  void StopAllTasksWithArgument(const Base::Any& argument, bool isCancelled);
  // Stops every running task of kind T that the predicate accepts.
  template <class T, class C>
  void StopAllTasks(const Base::Func<bool, T&, const C&>& predicate, const C& context,
                    bool isCancelled);

  // Starts waiting for a later frame (beyond the per-frame limit).
  std::size_t DeferredCount() const noexcept { return deferred_.size(); }

 private:
  TaskHost() = default;
  void StartDeferred();
  // The slot holding the task (looked for at `hint` first), or the list's length.
  std::size_t SlotOf(const ITask* task, std::size_t hint) const;
  void EndFailedTask(std::size_t index, ITask* task, const std::exception_ptr& error);
  void List(const TaskRef& task);
  // Empties the slot.
  void Unlist(std::size_t slot);
  bool IsListed(const ITask* task) const;

  std::vector<TaskRef> tasks_;
  std::int32_t currentFrame_ = 0;
  std::int32_t lastAddedFrame_ = 0;
  std::int32_t addedCounter_ = 0;
  Platform::Ref<Reo::TaskHostComponent> component_;
  std::vector<TaskRef> deferred_;
  std::int32_t deferralLoggedFrame_ = -1;
};

// ---- implementation -------------------------------------------------------------------------

template <class C>
TaskRef TaskHost::FindTask(const C& context,
                           const Base::Func<bool, ITask&, const C&>& callback) const {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    if (task && callback(*task, context)) return task;
  }
  return nullptr;
}

template <class T, class C>
TaskRef TaskHost::FindTypedTask(const C& context,
                                const Base::Func<bool, T&, const C&>& callback) const {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    if (T* typed = task.template As<T>(); typed != nullptr && callback(*typed, context)) {
      return task;
    }
  }
  return nullptr;
}

template <class T>
TaskRef TaskHost::GetTaskWithArgument(const Base::Any& argument) const {
  for (const TaskRef& task : tasks_) {
    T* typed = task.template As<T>();
    if (typed != nullptr && typed->State() == TaskState::Active &&
        SameContext(typed->Context(), argument)) {
      return task;
    }
  }
  return nullptr;
}

template <class T>
void TaskHost::StopAllTasksWithArgument(const Base::Any& argument, bool isCancelled) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    T* typed = task.template As<T>();
    if (typed != nullptr && typed->State() == TaskState::Active &&
        SameContext(typed->Context(), argument)) {
      typed->Stop(isCancelled);
    }
  }
}

template <class T, class C>
void TaskHost::StopAllTasks(const Base::Func<bool, T&, const C&>& predicate, const C& context,
                            bool isCancelled) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    T* typed = task.template As<T>();
    if (typed != nullptr && typed->State() == TaskState::Active && predicate(*typed, context)) {
      typed->Stop(isCancelled);
    }
  }
}

}  // namespace Reo
