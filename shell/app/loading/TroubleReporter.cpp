/*
 * Turns connection errors into one retry window. ShowConnectionError either returns, defers itself
 * with a tween, or asks the UI for the window, which arrives later through OnWindowCreated; from
 * then on _errorWindowController blocks further showings until retry or HideConnectionError clears
 * it. Delayed callbacks that use the reporter check a weak copy of lifetime_ first, because the
 * tween or the window can outlive it.
 */
#include "shell/app/loading/TroubleReporter.h"

#include <vector>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/loading/LoadingStageWatcher.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Velmoor::App {

using Brisola::Analytics::StandardAnalyticTracker;

TroubleReporter::TroubleReporter() = default;

TroubleReporter::~TroubleReporter() { _delayShowError.Kill(); }

bool TroubleReporter::HasDeferredShowing() const { return _delayShowError.IsActive(); }

std::string TroubleReporter::GetTitleTid(int errorCode) {
  // Codes above 0 take the maintenance texts, 0 and below the plain no-connection texts: 503 gives
  // Maintaince_CheckConnectionTitle, 0 gives Advertise_CheckConnectionTitle. GetMessageTid splits
  // at the same point, since its test is errorCode < 1.
  return errorCode > 0 ? Maintaince_CheckConnectionTitle_Tid : Advertise_CheckConnectionTitle_Tid;
}

std::string TroubleReporter::GetMessageTid(int errorCode, bool userIdAvailable) {
  if (errorCode < 1)
    return userIdAvailable ? Loading_NoConnection_UserID_Tid : Advertise_CheckConnectionMessage_Tid;
  return userIdAvailable ? Maintaince_CheckConnectionMessageWithUser_Tid
                         : Maintaince_CheckConnectionMessageWithoutUser_Tid;
}

void TroubleReporter::ShowConnectionError(int errorCode, const std::string& errorMessage) {
  if (_disposed || _errorWindowController) return;
  const float now = Platform::Time::RealtimeSinceStartup();
  const float elapsed = now - _lastShowTime;
  if (elapsed < _minShowInterval) {
    // The showing already pending keeps its own code and message; further errors inside the
    // interval are dropped.
    if (_delayShowError.IsActive()) return;
    _delayShowError.Kill();
    std::weak_ptr<int> alive = lifetime_;
    // With a 5 s interval and the last window 2 s ago, the call comes after 5 - 2 + 0.05 = 3.05 s.
    // The extra 0.05 s puts it past the interval, so the repeated call does not defer itself
    // again.
    _delayShowError = Platform::Tweens::DelayedCall(
        _minShowInterval - elapsed + 0.05f, [this, alive, errorCode, errorMessage] {
          if (alive.expired()) return;
          // Emptied before the repeated call, so that HasDeferredShowing no longer reports this
          // showing as pending.
          _delayShowError = {};
          ShowConnectionError(errorCode, errorMessage);
        });
    return;
  }
  Quarn::LogUtil::LogWarning(*this,
                             Base::Format("Show connection error {0} {1}", errorCode, errorMessage));

  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
  const auto auth = Quarn::Service::IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  const std::int64_t userId = account ? account->UserId() : 0;
  // A user id of 0 means there is none: the device id takes its place, or an empty text when the
  // auth provider is missing too.
  const MessageParams parameters = {
      {"UserId", userId != 0 ? std::to_string(userId) : (auth ? auth->DeviceId() : std::string())}};
  const std::string messageTid = GetMessageTid(errorCode, true);
  // The hook runs before the UI is looked up, so LoadingTroubleReporter reports the failed loading
  // even when no window can be shown.
  OnConnectionErrorShown(errorMessage);
  const std::string titleTid = GetTitleTid(errorCode);

  const auto ui = AppContext::UI();
  if (!ui) {
    Quarn::LogUtil::LogError(*this, "no UI controller: the connection error is not shown");
    return;
  }
  std::weak_ptr<int> alive = lifetime_;
  ui->BeginShowModal(
      titleTid, messageTid, nullptr,
      [this, alive](std::shared_ptr<ConfirmWindowController> controller) {
        if (!alive.expired()) OnWindowCreated(controller);
      },
      std::nullopt, WindowIconType::Dissapointed, &parameters);
  // Set only after a window was requested: the return without a UI leaves the old time, and the
  // next error is not held back by it.
  _lastShowTime = Platform::Time::RealtimeSinceStartup();
}

void TroubleReporter::OnWindowCreated(const std::shared_ptr<ConfirmWindowController>& controller) {
  StandardAnalyticTracker::TrackErrorPopShowed("NoInternetConnection");
  _errorWindowController = controller;
  controller->CommandShowButton(ConfirmWindowButton::Confirm);
  controller->CommandSetButtonText(ConfirmWindowButton::Confirm, Loading_NoConnection_Retry_Tid);
  std::weak_ptr<int> alive = lifetime_;
  controller->Confirmed().Subscribe([this, alive](ConfirmWindowController& window) {
    if (alive.expired()) return;
    // Raised while the controller is still stored, so a listener that calls HideConnectionError
    // finds the window and closes it.
    retryButtonClicked_.Raise();
    // The window may have been hidden by a listener already.
    window.CommandClose();
    _errorWindowController = nullptr;
    StandardAnalyticTracker::TrackConnectionRetryClick();
  });
  controller->MessageClicked().Subscribe([](ConfirmWindowController&) {
    ExternalLinks::OpenAfterGate(ExternalLinks::HelpPageUrl, CallParentsReference::NetworkError);
  });
}

void TroubleReporter::HideConnectionError() {
  if (_disposed) return;
  // The member is emptied by the move before CommandClose runs, so code reached from the close
  // already sees no open window.
  if (auto window = std::move(_errorWindowController)) window->CommandClose();
  _errorWindowController = nullptr;
  _delayShowError.Kill();
  _delayShowError = {};
}

void TroubleReporter::Dispose() {
  // Must come before the flag is set, because HideConnectionError returns at once on a disposed
  // reporter and would leave the window and the tween alive.
  HideConnectionError();
  _disposed = true;
}

void TroubleReporter::OnConnectionErrorShown(const std::string&) {}

void LoadingTroubleReporter::OnConnectionErrorShown(const std::string& errorMessage) {
  // Without a watcher the loading is reported with 0 seconds.
  StandardAnalyticTracker::TrackLoadingEnd(
      false, _loadingStageWatcher ? _loadingStageWatcher->GetTotalSeconds() : 0, errorMessage);
}

}  // namespace Velmoor::App
