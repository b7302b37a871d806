#pragma once
// ProgressTaskBase: the base of every progress task. Process runs the step: progress 0 and
// Started, then the body (Body), then — when the body ended without setting IsCompleted —
// Failed, and in any case progress 1 and Finished. Tasks are held by std::shared_ptr; a running
// routine keeps its task alive. Main thread only (inside the engine's routine polling).

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/tasks/IProgressTask.h"
#include "platform/engine/Routine.h"

namespace Quarn::Engine::Tasks {

class ProgressTaskBase : public IProgressTask,
                         public ICoroutineTask,
                         public ILogMessenger,
                         public std::enable_shared_from_this<ProgressTaskBase> {
 public:
  explicit ProgressTaskBase(std::string name, float weight = 1.0f)
      : Name(std::move(name)), weight_(weight) {}

  ProgressReportEvent& Started() override { return started_; }
  ProgressReportEvent& Finished() override { return finished_; }
  ProgressReportEvent& Failed() override { return failed_; }
  float Weight() const override { return weight_; }
  bool IsCompleted() const override { return isCompleted_; }
  Base::Event<float>& ProgressChanged() override { return progressChanged_; }
  // Base::InvalidOperationException "Task <name> not started" before Process began.
  float TotalDuration() const override;
  std::optional<std::string> LogName() const override { return Name; }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }
  // A fresh routine on every call.
  Platform::Routine Process() override;

  std::string Name;

 protected:
  // The step's own work.
  virtual Platform::Routine Body() = 0;
  // Set by the body when the step succeeded.
  void SetIsCompleted(bool completed) noexcept { isCompleted_ = completed; }

  void InvokeStarted(ProgressReportEventArgs& args) { started_.Raise(args); }
  void InvokeFinished(ProgressReportEventArgs& args) { finished_.Raise(args); }
  void InvokeFailed(ProgressReportEventArgs& args) { failed_.Raise(args); }
  void InvokeProgressChanged(float progress) { progressChanged_.Raise(progress); }

 private:
  static Platform::Routine Run(ProgressTaskBase* task, std::shared_ptr<ProgressTaskBase> keep);

  ProgressReportEvent started_;
  ProgressReportEvent finished_;
  ProgressReportEvent failed_;
  float weight_;
  bool isCompleted_ = false;
  Base::Event<float> progressChanged_;
  float startTime_ = 0.0f;
  float finishTime_ = 0.0f;
  bool wasStarted_ = false;
};

}  // namespace Quarn::Engine::Tasks
