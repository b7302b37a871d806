#pragma once
// The base of every loading task that needs the backend. A run makes a fresh per-run context
// (its error starts as the one the previous network task left), starts the bad-connection timer,
// runs the body to its end, stops the timer, hands the run's error on to the next network task
// and completes: a network task never stops the queue; whether the app may go on without its
// data is decided inside the body (the allow-start-offline test).
//
// The bad-connection timer: when a task runs for more than 10 s of real time, the notification
// "Advertise_CheckConnectionMessage" is shown, once per process (a restart of the timer kills the
// pending one, so one timer at most is pending).

#include <functional>
#include <memory>
#include <string>

#include "framework/core/tasks/ProgressTaskBase.h"
#include "platform/tween/Tween.h"
#include "shell/app/loading/NetworkTaskContext.h"
#include "shell/backend/remote/LoadingRemoteDataContext.h"

namespace Velmoor::App {

class LoadingRemoteDataTask : public Quarn::Engine::Tasks::ProgressTaskBase {
 public:
  using RunContext = std::shared_ptr<Rarerar::Remote::LoadingRemoteDataContext>;
  static constexpr float BadConnectionSeconds = 10.0f;

  struct LoadingRemoteDataTaskContext {
    std::function<Platform::Routine(RunContext)> Body;
    std::shared_ptr<App::NetworkTaskContext> NetworkTaskContext;
    std::function<bool()> AllowStartOffline;
  };

  // Base::ArgumentNullException naming "loadingRemoteDataTaskContext" for none.
  LoadingRemoteDataTask(std::string name, std::shared_ptr<LoadingRemoteDataTaskContext> context,
                        float weight);
  ~LoadingRemoteDataTask() override;

  const std::shared_ptr<LoadingRemoteDataTaskContext>& Context() const noexcept {
    return context_;
  }
  void ChangeProgress(float progress) { InvokeProgressChanged(progress); }
  // "<task name>:<code>" to the shared reporter.
  void ShowConnectionError(int errorCode);
  void HideConnectionError();
  void StartBadConnectionTimer();
  void StopBadConnectionTimer();
  virtual bool IsCheckingBadConnectionTimeOuts() const { return true; }

  static bool BadConnectionMessageIsShowed() noexcept { return _badConnectionMessageIsShowed; }
  // A new process's value, for tests that stand for a restart.
  static void ResetBadConnectionMessage() noexcept { _badConnectionMessageIsShowed = false; }

 protected:
  LoadingRemoteDataTask(std::string name, float weight);
  Platform::Routine Body() override;
  void SetContext(std::shared_ptr<LoadingRemoteDataTaskContext> context) {
    context_ = std::move(context);
  }

 private:
  static inline bool _badConnectionMessageIsShowed = false;
  std::shared_ptr<LoadingRemoteDataTaskContext> context_;
  Platform::Tween _badConnectionTimer;
  float _badConnectionTimerStart = 0.0f;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App
