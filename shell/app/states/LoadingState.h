#pragma once
// The first app state: the start logo, then the progress screen (which can host the first-run
// questionnaire), and meanwhile one ordered queue "Loading" of 26 named, weighted tasks that
// bring the app up (language, analytics, logo, wagon loader, background waits, the backend's
// settings and user data, custom properties, saves, account data, the data layer, localisation,
// push request, version check, install link campaign, deep link, push actions, sound, bundle
// manifest and bundles, the questionnaire's last page). Every action task weighs 0.1 and runs one
// frame after it starts; the whole queue weighs 57.7 and the bar shows 85 % of its progress. When
// the queue completed, the logo is gone, the account is loaded and the questionnaire (if shown)
// is finished, the screen is covered and MenuState follows.
//
// Only IsFirstRunOrAfterUpdate outlives the state: it stays set for the rest of the process.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Any.h"
#include "platform/engine/Routine.h"
#include "shell/app/states/AppStateBase.h"

namespace Quarn::Engine::Tasks {
class ProgressQueue;
}

namespace Velmoor::App {

class FunvaleAccount;
class IOnboardingFlow;
class FunvaleRemoteService;
class ILogoPresenter;
class LoadingStageWatcher;
class LoadingTroubleReporter;
class NeedUpdateWindowController;
class ProgressBarViewController;
class UiOrientationService;
struct NetworkTaskContext;

class LoadingState : public AppStateBase {
 public:
  static constexpr float StallSeconds = 10.0f;
  static constexpr float ProgressBarShare = 0.85f;

  LoadingState();
  ~LoadingState() override;

  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }

  static inline bool IsFirstRunOrAfterUpdate = false;

  bool NotFirstStart() const;
  bool CanStartInOffline() const;
  bool OnboardingMode() const;
  bool OnboardingComplete() const;
  bool IsStartFinished() const;
  bool StartApplicationFinished() const noexcept { return _startApplicationFinished; }
  bool IsBadConnectionOrOffline() const noexcept { return _isBadConnectionOrOffline; }
  void SetIsBadConnectionOrOffline(bool value) noexcept { _isBadConnectionOrOffline = value; }

  // What tests and the debug tools look at.
  const std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue>& Queue() const noexcept {
    return _queue;
  }
  const std::shared_ptr<ProgressBarViewController>& ProgressBar() const noexcept {
    return _pbController;
  }
  const std::shared_ptr<LoadingTroubleReporter>& TroubleReporter() const noexcept {
    return _loadingTroubleReporter;
  }
  const std::shared_ptr<NeedUpdateWindowController>& NeedUpdateWindow() const noexcept {
    return _needUpdateController;
  }
  const std::shared_ptr<ILogoPresenter>& LogoPresenter() const noexcept { return _logoPresenter; }

  void ChangeProgress(float progress);
  void ShowLogo();
  void HandleLogoExited();
  void ShowProgressBar();
  void LoadingQueueFinished();
  void InitDataServiceLayer();
  void ShowNeedUpdateForm();
  void ReceivedPushNotifications();
  void ReceivedDeepLink();
  void BeginActivateNextState();
  void StartNextState();

 protected:
  void OnStart() override;
  void OnStop() override {}

 private:
  void AddTasks();
  void SetMusicFromAccount();
  void RecoverGameLanguage();
  void StartBackground(Platform::Routine routine);
  Platform::Routine CheckApplicationVersion();
  Platform::Routine WaitForLastOnBoardingPage();
  Platform::Routine WaitingForInitialization();
  Platform::Routine WaitingForOnBoardingStatus();
  Platform::Routine WaitingForUserInitializedAndShowUserId();
  Platform::Routine WaitingForUserInitializedAndShowPushRequest();
  void StoreOnboardingAnswers();

  std::shared_ptr<LoadingStageWatcher> _loadingStageWatcher;
  std::shared_ptr<LoadingTroubleReporter> _loadingTroubleReporter;
  std::shared_ptr<NetworkTaskContext> _loadingContext;
  std::shared_ptr<ILogoPresenter> _logoPresenter;
  std::shared_ptr<ProgressBarViewController> _pbController;
  std::shared_ptr<NeedUpdateWindowController> _needUpdateController;
  std::shared_ptr<FunvaleRemoteService> _remoteService;
  std::shared_ptr<UiOrientationService> _uiOrientationService;
  std::shared_ptr<IOnboardingFlow> _onBoardingService;
  std::shared_ptr<FunvaleAccount> _account;
  std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue> _queue;
  bool _startApplicationFinished = false;
  bool _isBadConnectionOrOffline = false;
  bool _activating = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App
