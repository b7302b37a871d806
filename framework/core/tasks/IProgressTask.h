#pragma once
// Progress tasks: named, weighted steps of a long start-up job, each run as a routine that
// reports its own progress from 0 to 1. ProgressReportEventArgs travels with Started, Finished
// and Failed; queues prefix its FullName with their own names as they pass it on.

#include <string>

#include "base/Event.h"
#include "platform/engine/Routine.h"

namespace Quarn::Engine::Tasks {

class IProgressTask;

class ProgressReportEventArgs {
 public:
  ProgressReportEventArgs(IProgressTask* task, std::string name)
      : Task(task), FullName(std::move(name)) {}

  IProgressTask* Task;
  // The task's name after the names of the queues it passed through ("Loading.Settings").
  std::string FullName;
};

using ProgressReportEvent = Base::Event<ProgressReportEventArgs&>;

class IProgressTask {
 public:
  virtual ~IProgressTask() = default;

  virtual ProgressReportEvent& Started() = 0;
  virtual ProgressReportEvent& Finished() = 0;
  virtual float Weight() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual Base::Event<float>& ProgressChanged() = 0;
  // Seconds from start to finish (to now while it runs).
  virtual float TotalDuration() const = 0;
  // Raised when the task ended without completing, before Finished.
  virtual ProgressReportEvent& Failed() = 0;
};

class ICoroutineTask {
 public:
  virtual ~ICoroutineTask() = default;
  // A new routine that runs the task.
  virtual Platform::Routine Process() = 0;
};

}  // namespace Quarn::Engine::Tasks
