#pragma once
// Measures the loading: logs each finished queue task with its duration ("Task Finished <name>
// <seconds, two decimals>"), and reports a stall ("FreezeDetected") once when no task started and
// no progress was reported for the freeze time-out (real time). The check re-arms only on the next
// start or progress report, so one stall is one report. Disposed by the loading state when its
// queue completes.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/tasks/IProgressTask.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {

class LoadingStageWatcher final : public Quarn::ILogMessenger {
 public:
  explicit LoadingStageWatcher(float maxFreezeTimeout);
  ~LoadingStageWatcher() override;

  void TaskStarted(const Quarn::Engine::Tasks::ProgressReportEventArgs& args);
  void ReportAction();
  void TaskFinished(const Quarn::Engine::Tasks::ProgressReportEventArgs& args);
  // Whole seconds since construction (real time), truncated.
  int GetTotalSeconds() const;
  void Dispose();
  bool IsDisposed() const noexcept { return _disposed; }

  std::optional<std::string> LogName() const override { return "LoadingStageWatcher"; }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }

 private:
  void RestartFreezeCheck();

  float _startTime;
  float _maxFreezeTimeout;
  Quarn::Engine::Tasks::IProgressTask* _lastStartedTask = nullptr;
  std::string _lastStartedTaskName;
  Platform::Tween _freezeCheckTween;
  bool _disposed = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App
