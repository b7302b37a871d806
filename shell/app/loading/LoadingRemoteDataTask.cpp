/*
 * Wraps a network task's body with what such tasks share: error hand-over, the trouble window and
 * the slow-connection notice. Body builds a run context whose callbacks lead back to this task,
 * awaits the derived class's routine and stores the resulting error in the shared network context.
 * Callbacks may fire after the task is gone, so they test a weak lifetime token before touching
 * it.
 */
#include "shell/app/loading/LoadingRemoteDataTask.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/ui/notifications/UiNotificationService.h"

namespace Velmoor::App {

LoadingRemoteDataTask::LoadingRemoteDataTask(std::string name,
                                             std::shared_ptr<LoadingRemoteDataTaskContext> context,
                                             float weight)
    : ProgressTaskBase(std::move(name), weight), context_(std::move(context)) {
  if (!context_) throw Base::ArgumentNullException("loadingRemoteDataTaskContext");
}

// Leaves the context empty for derived classes whose body captures this. They must call SetContext
// before the task runs, as Body uses the context and its NetworkTaskContext without a null check.
LoadingRemoteDataTask::LoadingRemoteDataTask(std::string name, float weight)
    : ProgressTaskBase(std::move(name), weight) {}

LoadingRemoteDataTask::~LoadingRemoteDataTask() { _badConnectionTimer.Kill(); }

void LoadingRemoteDataTask::ShowConnectionError(int errorCode) {
  // Without a context or reporter the error is not shown. Otherwise the text joins name and code,
  // such as "LoadBundlesTask:0".
  if (context_ && context_->NetworkTaskContext &&
      context_->NetworkTaskContext->LoadingTroubleReporter)
    context_->NetworkTaskContext->LoadingTroubleReporter->ShowConnectionError(
        errorCode, Base::Format("{0}:{1}", Name, errorCode));
}

void LoadingRemoteDataTask::HideConnectionError() {
  if (context_ && context_->NetworkTaskContext &&
      context_->NetworkTaskContext->LoadingTroubleReporter)
    context_->NetworkTaskContext->LoadingTroubleReporter->HideConnectionError();
}

void LoadingRemoteDataTask::StartBadConnectionTimer() {
  if (_badConnectionMessageIsShowed) return;
  Quarn::LogUtil::Log(*this, "RemoteData task " + Name + " starting bad connection timer");
  _badConnectionTimerStart = Platform::Time::Time();
  _badConnectionTimer.Kill();
  // The token expires with lifetime_, a member of the task, so an expired one means that this must
  // not be used.
  std::weak_ptr<int> alive = lifetime_;
  _badConnectionTimer = Platform::Tweens::DelayedCall(BadConnectionSeconds, [this, alive] {
    if (alive.expired()) return;
    // The flag is static, so from here on StartBadConnectionTimer returns at once for other tasks
    // too. It is set even if no notification service exists.
    _badConnectionMessageIsShowed = true;
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("RemoteData task {0} is taking more than {1} seconds! Start:{2} now:{3}",
                            Name, BadConnectionSeconds, _badConnectionTimerStart,
                            Platform::Time::Time()));
    if (auto notifications = Quarn::Service::IService::GetOrNull<UiNotificationService>())
      notifications->CreateNotification(TroubleReporter::Advertise_CheckConnectionMessage_Tid,
                                        true);
  });
}

void LoadingRemoteDataTask::StopBadConnectionTimer() {
  Quarn::LogUtil::Log(*this, "RemoteData task " + Name + " stopping bad connection timer");
  _badConnectionTimer.Kill();
  _badConnectionTimer = {};
}

Platform::Routine LoadingRemoteDataTask::Body() {
  auto run = std::make_shared<Rarerar::Remote::LoadingRemoteDataContext>();
  std::weak_ptr<int> alive = lifetime_;
  run->Progress = [this, alive](float progress) {
    if (!alive.expired()) ChangeProgress(progress);
  };
  run->Completed = [] {};
  run->ConnectionError = [this, alive](int code) {
    if (!alive.expired()) ShowConnectionError(code);
  };
  run->HideConnectionError = [this, alive] {
    if (!alive.expired()) HideConnectionError();
  };
  // Copied so that the run context can still ask the test after the task is gone. Without a test,
  // going on after an error is not allowed.
  const auto allow = context_->AllowStartOffline;
  run->AllowContinueAfterError = [allow] { return allow ? allow() : false; };
  run->CommandErrorResult = context_->NetworkTaskContext->CommandErrorResult;

  if (IsCheckingBadConnectionTimeOuts()) StartBadConnectionTimer();
  if (context_->Body) {
    // Made outside the await (g++ 12 destroys a temporary inside co_await twice).
    Platform::Routine body = context_->Body(run);
    co_await std::move(body);
  }
  // A body that ends after 4 s cancels the pending notice here.
  if (IsCheckingBadConnectionTimeOuts()) StopBadConnectionTimer();
  // Stored before completion is signalled, so that a task started by that signal finds it. A run
  // that ended without an error also clears the earlier one, while an error recorded later stays
  // in this run's context.
  context_->NetworkTaskContext->CommandErrorResult = run->CommandErrorResult;
  SetIsCompleted(true);
}

}  // namespace Velmoor::App
