/*
 * Wraps a task's body in start and finish times, progress and events. Run stamps the times that
 * TotalDuration reads.
 */
#include "framework/core/tasks/ProgressTaskBase.h"

#include "base/Errors.h"
#include "platform/engine/Time.h"

namespace Quarn::Engine::Tasks {

float ProgressTaskBase::TotalDuration() const {
  if (!wasStarted_) throw Base::InvalidOperationException("Task " + Name + " not started");
  const float end = finishTime_ > 0.0f ? finishTime_ : Platform::Time::Time();
  return end - startTime_;
}

// For a task that no shared_ptr owns, lock gives null instead of throwing, and the caller must
// keep the task alive.
Platform::Routine ProgressTaskBase::Process() { return Run(this, weak_from_this().lock()); }

// The unused parameter is stored in the coroutine frame, so it holds the task until the routine is
// gone.
Platform::Routine ProgressTaskBase::Run(ProgressTaskBase* task,
                                        std::shared_ptr<ProgressTaskBase> /*keep*/) {
  task->wasStarted_ = true;
  task->startTime_ = Platform::Time::Time();
  task->InvokeProgressChanged(0.0f);
  {
    ProgressReportEventArgs args(task, task->Name);
    task->InvokeStarted(args);
  }
  co_await task->Body();
  if (!task->isCompleted_) {
    // Reported on its own, so that a failed step is not taken for a finished one.
    ProgressReportEventArgs args(task, task->Name);
    task->InvokeFailed(args);
  }
  task->InvokeProgressChanged(1.0f);
  task->finishTime_ = Platform::Time::Time();
  // Fresh arguments, because queues have already prefixed the name in the earlier ones.
  ProgressReportEventArgs args(task, task->Name);
  task->InvokeFinished(args);
}

}  // namespace Quarn::Engine::Tasks
