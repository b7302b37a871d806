#pragma once
// The task model: a task does its work a little every frame on a task host until it stops;
// stopping raises its End event once with (the task, its context, isCancelled). The interfaces
// here, TaskRef (how hosts and composites hold "any task") and the identity rule for contexts.
//
// Contexts are objects attached by whoever starts a task, matched by identity: none matches
// none, objects held by std::shared_ptr (or pointers) match when they are the same object, and
// engine handles (Platform::Ref values) when they name the same engine object and have the same
// handle type. Plain values (numbers, texts, records) have no identity and match nothing.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class Transform;
}

namespace Reo {

enum class TaskState : int { None = 0, Active = 1 };

class ITask;

// (the task, its context, isCancelled)
using TaskEndEvent = Base::Event<ITask&, const Base::Any&, bool>;

class ITask {
 public:
  virtual ~ITask() = default;

  // Subscribers run in subscription order.
  virtual TaskEndEvent& End() = 0;
  virtual const Base::Any& Context() const = 0;
  virtual void SetContext(Base::Any context) = 0;
  virtual TaskState State() const = 0;
  virtual void Update() = 0;
  virtual void OnStart() = 0;
  virtual void OnHostRemoved() = 0;
  virtual void Stop(bool isCancelled) = 0;

 private:
  friend class TaskHost;
  // How many slots of host lists hold the task: the hosts' own bookkeeping, so that a task
  // restarted before its host removed it is not listed twice. A copy starts unlisted.
  struct HostSlots {
    int count = 0;
    HostSlots() = default;
    HostSlots(const HostSlots&) noexcept {}
    HostSlots& operator=(const HostSlots&) noexcept { return *this; }
  };
  HostSlots hostSlots_;
};

// For scene components that are also tasks: the engine's per-frame Update and the task's Update
// share a signature, so such a component implements the task's update as TaskUpdate and keeps
// the engine hook apart.
class ComponentTask : public ITask {
 public:
  void Update() final { TaskUpdate(); }

 protected:
  virtual void TaskUpdate() = 0;
};

// Whether two contexts are the same object (see the header comment).
bool SameContext(const Base::Any& a, const Base::Any& b);

// A handle to any task: an engine-object task (a configuration-asset task, a visual effect) by
// its engine handle, which tests false once the object was destroyed; any other task by shared
// ownership, which keeps it alive while it is held (as a host holds its running tasks).
// Compares by identity.
class TaskRef {
 public:
  TaskRef() = default;
  TaskRef(std::nullptr_t) {}  // NOLINT: none
  template <class T>
  requires(std::is_base_of_v<ITask, T>&& std::is_base_of_v<Platform::Object, T>)
      TaskRef(const Platform::Ref<T>& task)  // NOLINT: any task handle is a TaskRef
      : task_(task.Get()), object_(task) {}
  template <class T>
  requires(std::is_base_of_v<ITask, T> && !std::is_base_of_v<Platform::Object, T>)
      TaskRef(std::shared_ptr<T> task)  // NOLINT
      : task_(task.get()), owner_(std::move(task)) {}

  // The handle of a task known by reference: its engine handle, or shared ownership through
  // enable_shared_from_this (Base::InvalidOperationException for a task held neither way).
  static TaskRef Of(ITask& task);

  // The task, or nullptr when empty or destroyed.
  ITask* Get() const noexcept {
    if (task_ == nullptr) return nullptr;
    if (owner_) return task_;
    return object_ ? task_ : nullptr;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  // Base::NullReferenceException when empty or destroyed.
  ITask* operator->() const {
    ITask* task = Get();
    if (task == nullptr) throw Base::NullReferenceException("The task does not exist.");
    return task;
  }
  ITask& operator*() const { return *operator->(); }
  // The task seen as a T, or nullptr.
  template <class T>
  T* As() const noexcept {
    return dynamic_cast<T*>(Get());
  }

  // Identity (a destroyed task still equals its other handles).
  friend bool operator==(const TaskRef& a, const TaskRef& b) noexcept { return a.task_ == b.task_; }
  friend bool operator==(const TaskRef& a, std::nullptr_t) noexcept { return !a; }

 private:
  ITask* task_ = nullptr;
  Platform::Ref<Platform::Object> object_;
  std::shared_ptr<ITask> owner_;
};

// A task that works on one object; used for exclusive execution.
class ITargetableTask {
 public:
  virtual ~ITargetableTask() = default;
  virtual Base::Any TaskTarget() const = 0;
};

// A task that moves a scene transform.
class ITransformTask {
 public:
  virtual ~ITransformTask() = default;
  virtual Platform::Ref<Platform::Transform> Transform() const = 0;
  virtual void SetTransform(Platform::Ref<Platform::Transform> transform) = 0;
};

// A task made of child tasks.
class IContainerTask {
 public:
  virtual ~IContainerTask() = default;
  virtual int TaskCount() const = 0;
  virtual TaskRef GetTask(int index) const = 0;
};

// Progress of a timed task.
class INormalizedTime {
 public:
  virtual ~INormalizedTime() = default;
  virtual float NormalizedTime() const = 0;
};

// A task whose opening part can be skipped.
class IOmitStartTask {
 public:
  virtual ~IOmitStartTask() = default;
  virtual bool OmitStart() const = 0;
  virtual void SetOmitStart(bool value) = 0;
};

// Copies of configuration: CopyTo copies this object's configuration into another instance of
// its kind; New makes a new copy. H is how a copy is held.
template <class T, class H = std::shared_ptr<T>>
class IClonable {
 public:
  virtual ~IClonable() = default;
  virtual void CopyTo(T& target) = 0;
  virtual H New() = 0;
};

}  // namespace Reo
