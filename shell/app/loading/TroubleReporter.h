#pragma once
// The one "no connection" window with a retry button, for whoever reports connection trouble
// (the loading tasks, the menu, the parents' settings, games loading their own data). At most
// one window is open, and at most one is shown per 5 seconds of real time: an error inside the
// interval becomes one deferred showing at its end (5 s − elapsed + 0.05 s later), dropped when
// HideConnectionError comes first. The message carries the user id, or the device id without
// one, so that support can find the user; tapping it asks the parental gate before the help
// page opens. A disposed reporter ignores every call.
//
// LoadingTroubleReporter, the start-up's variant, also reports each shown error to analytics as
// a failed loading ("LoadingError") with the seconds the stage watcher measured.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {

class ConfirmWindowController;
class LoadingStageWatcher;

class TroubleReporter : public Quarn::ILogMessenger {
 public:
  static constexpr const char* Loading_NoConnection_Retry_Tid = "Loading_NoConnection_Retry";
  static constexpr const char* Maintaince_CheckConnectionTitle_Tid =
      "Maintaince_CheckConnectionTitle";
  static constexpr const char* Advertise_CheckConnectionTitle_Tid =
      "Advertise_CheckConnectionTitle";
  static constexpr const char* Maintaince_CheckConnectionMessageWithUser_Tid =
      "Maintaince_CheckConnectionMessageWithUser";
  static constexpr const char* Maintaince_CheckConnectionMessageWithoutUser_Tid =
      "Maintaince_CheckConnectionMessageWithoutUser";
  static constexpr const char* Loading_NoConnection_UserID_Tid = "Loading_NoConnection_UserID";
  static constexpr const char* Advertise_CheckConnectionMessage_Tid =
      "Advertise_CheckConnectionMessage";

  TroubleReporter();
  // A reporter that shows errors at most once per that many seconds (0: none is dropped).
  explicit TroubleReporter(float minShowInterval) : _minShowInterval(minShowInterval) {}
  ~TroubleReporter() override;
  TroubleReporter(const TroubleReporter&) = delete;
  TroubleReporter& operator=(const TroubleReporter&) = delete;

  Base::Event<>& RetryButtonClicked() { return retryButtonClicked_; }
  float MinShowInterval() const noexcept { return _minShowInterval; }

  void ShowConnectionError(int errorCode, const std::string& errorMessage);
  void HideConnectionError();
  virtual void Dispose();
  bool Disposed() const noexcept { return _disposed; }
  const std::shared_ptr<ConfirmWindowController>& ErrorWindowController() const noexcept {
    return _errorWindowController;
  }
  bool HasDeferredShowing() const;

  static std::string GetTitleTid(int errorCode);
  static std::string GetMessageTid(int errorCode, bool userIdAvailable);

  std::optional<std::string> LogName() const override { return "TroubleReporter"; }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 0.5f, 0.0f, 1.0f);
  }

 protected:
  virtual void OnConnectionErrorShown(const std::string& errorMessage);

 private:
  void OnWindowCreated(const std::shared_ptr<ConfirmWindowController>& controller);

  Base::Event<> retryButtonClicked_;
  float _lastShowTime = 0.0f;
  float _minShowInterval = 5.0f;
  Platform::Tween _delayShowError;
  std::shared_ptr<ConfirmWindowController> _errorWindowController;
  bool _disposed = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

class LoadingTroubleReporter final : public TroubleReporter {
 public:
  explicit LoadingTroubleReporter(std::shared_ptr<LoadingStageWatcher> loadingStageWatcher)
      : _loadingStageWatcher(std::move(loadingStageWatcher)) {}

 protected:
  void OnConnectionErrorShown(const std::string& errorMessage) override;

 private:
  std::shared_ptr<LoadingStageWatcher> _loadingStageWatcher;
};

}  // namespace Velmoor::App
