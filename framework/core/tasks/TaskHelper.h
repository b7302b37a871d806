#pragma once
// TaskHelper: starting tasks on a host (none means TaskHost::Main()), exclusive execution by
// context or target, builder helpers, copies, the conditional canceller, and the curve functions
// that timed tasks use (single precision, π = 3.1415927). Main thread only.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/tasks/Task.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/math/Vector3.h"

namespace Reo {

class ConditionalTaskCancellerTask;

struct TaskHelper {
  static constexpr float Pi = 3.1415927f;

  // The argument becomes the task's context when it is not none; then the host starts it.
  // Returns the task.
  template <class H>
  static H Execute(const H& task, TaskHost* host = nullptr, const Base::Any& argument = {}) {
    ITask* started = TaskRef(task).Get();
    if (started != nullptr && argument.HasValue()) started->SetContext(argument);
    HostOr(host).StartTask(task);
    return task;
  }
  // With an argument, the running tasks with that very context are stopped as cancelled first;
  // then the context is set to the argument (also when it is none) and the task starts.
  template <class H>
  static H ExecuteExclusiveForArgument(const H& task, const Base::Any& argument,
                                       TaskHost* host = nullptr) {
    TaskHost& target = HostOr(host);
    if (argument.HasValue()) target.StopAllTasksWithArgument(argument, true);
    if (ITask* started = TaskRef(task).Get()) started->SetContext(argument);
    target.StartTask(task);
    return task;
  }
  // ExecuteExclusiveForArgument with the task's own target as the argument.
  template <class H>
  static H ExecuteExclusive(const H& task, TaskHost* host = nullptr) {
    return ExecuteExclusiveForArgument(task, task->TaskTarget(), host);
  }
  // The first listed task of exactly the same kind with the same target is stopped as
  // cancelled (whatever its state); then the task starts with the argument as its context.
  template <class H>
  static H ExecuteTypeExclusive(const H& task, const Base::Any& argument,
                                TaskHost* host = nullptr) {
    TaskHost& target = HostOr(host);
    const TaskRef started(task);
    StopFirstOfKindWithTarget(target, started);
    if (started) started->SetContext(argument);
    target.StartTask(started);
    return task;
  }

  template <class H>
  static H With(const H& task, Platform::Ref<Platform::Transform> transform) {
    task->SetTransform(std::move(transform));
    return task;
  }
  template <class H>
  static H WithArgument(const H& task, Base::Any argument) {
    task->SetContext(std::move(argument));
    return task;
  }
  template <class H>
  static H WithCallback(const H& task, TaskEndEvent::Handler callback) {
    task->End().Subscribe(std::move(callback));
    return task;
  }

  // An engine clone of the task (no CopyTo, not pooled).
  template <class T>
  static Platform::Ref<T> New(const Platform::Ref<T>& task) {
    return Quarn::Engine::EngineUtil::Clone(task);
  }
  // The task's GetPooledClone as a T (none stays none).
  template <class T>
  static Platform::Ref<T> CopyPooled(const Platform::Ref<T>& task, bool returnToPoolAfterStop) {
    if (!task) return nullptr;
    TaskRef copy = task->GetPooledClone(returnToPoolAfterStop);
    if (!copy) return nullptr;
    return Platform::Ref<T>(copy.template As<T>());
  }

  // Starts a pooled canceller on the main host that stops the task as cancelled once the
  // condition (canceller, context) holds; onEnd, when given, is subscribed to the canceller's
  // End. The task itself is not started here. Returns the task.
  static TaskRef CancelIf(
      const TaskRef& task,
      Base::Func<bool, ConditionalTaskCancellerTask&, const Base::Any&> condition,
      const Base::Any& context = {}, TaskEndEvent::Handler onEnd = {});

  // ---- curves ----
  // min + the nearest integer to (max − min) × current (halves to even).
  static std::int32_t GetLinearValue(std::int32_t min, std::int32_t max, float current);
  static float GetLinearValue(float min, float max, float current);
  // (r, 0, amp − r when r > 0, else r − amp) for r uniform in [−amp, amp].
  static Platform::Vector3 GetRandomAplitude(float amp);
  static float GetFrequency(float time, float count) { return count / time; }
  // value / overall clamped to [0, 1].
  static float GetNormalizedValue(float value, float overall);
  // −1 at a segment's start, +1 at its end.
  static float GetJumpAmpInSegmentTime(float count, float time, float overallTime);
  // A zig-zag between negative and positive `count` times whose amplitude falls linearly from a
  // to 0 over overallTime.
  static float Linear(float a, float count, float time, float overallTime);
  static float Fluct(float a, float att, float time, float f);
  // ln 100 / time: the damping with which the Fluct envelope has fallen to 1% at that time.
  static float GetFluctAttenuation(float time) { return 4.6051702f / time; }
  static float FluctSignedMagnitudeNormalized(float time, float f);

 private:
  static TaskHost& HostOr(TaskHost* host) { return host != nullptr ? *host : TaskHost::Main(); }
  static void StopFirstOfKindWithTarget(TaskHost& host, const TaskRef& task);
};

}  // namespace Reo
