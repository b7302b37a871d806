/*
 * Keeps a single delayed call as the stall timer: a task start or a reported action kills the
 * pending call and schedules a fresh one. TaskFinished only logs and leaves the timer running, so
 * a long gap after a finished task still counts as a stall. The start time is read once, at
 * construction, and LoadingTroubleReporter uses the seconds derived from it for its failed-loading
 * event.
 */
#include "shell/app/loading/LoadingStageWatcher.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::App {

LoadingStageWatcher::LoadingStageWatcher(float maxFreezeTimeout)
    : _startTime(Platform::Time::RealtimeSinceStartup()), _maxFreezeTimeout(maxFreezeTimeout) {}

LoadingStageWatcher::~LoadingStageWatcher() { _freezeCheckTween.Kill(); }

void LoadingStageWatcher::TaskStarted(const Quarn::Engine::Tasks::ProgressReportEventArgs& args) {
  _lastStartedTask = args.Task;
  _lastStartedTaskName = args.FullName;
  RestartFreezeCheck();
}

void LoadingStageWatcher::ReportAction() { RestartFreezeCheck(); }

void LoadingStageWatcher::TaskFinished(
    const Quarn::Engine::Tasks::ProgressReportEventArgs& args) {
  Quarn::LogUtil::Log(*this, Base::Format("Task Finished {0} {1:F2}", args.FullName,
                                          args.Task ? args.Task->TotalDuration() : 0.0f));
}

int LoadingStageWatcher::GetTotalSeconds() const {
  return static_cast<int>(Platform::Time::RealtimeSinceStartup() - _startTime);
}

void LoadingStageWatcher::Dispose() {
  // The flag keeps later starts and reports from arming a new timer; GetTotalSeconds keeps
  // counting after disposal.
  _freezeCheckTween.Kill();
  _disposed = true;
}

void LoadingStageWatcher::RestartFreezeCheck() {
  if (_disposed) return;
  _freezeCheckTween.Kill();
  // lifetime_ dies with the watcher, so the callback tests this weak copy before it reads any
  // member, _disposed included.
  std::weak_ptr<int> alive = lifetime_;
  _freezeCheckTween = Platform::Tweens::DelayedCall(_maxFreezeTimeout, [this, alive] {
    if (alive.expired() || _disposed) return;
    const float elapsed = _lastStartedTask ? _lastStartedTask->TotalDuration() : 0.0f;
    Brisola::Analytics::StandardAnalyticTracker::TrackFreezeTaskDetected(_lastStartedTaskName,
                                                                         elapsed);
    Quarn::LogUtil::Log(*this, "Freeze detected in task " + _lastStartedTaskName);
  });
}

}  // namespace Velmoor::App
