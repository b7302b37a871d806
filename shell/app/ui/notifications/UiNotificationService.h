#pragma once
// Passing messages above every view: toasts shown one at a time from a queue, and the single top
// notification bar (a new one replaces the one on screen). Both live in one window, made at the
// service's start in the front panel and kept while the service lives; disposing the service
// closes it with the toast and bar on screen.

#include <deque>
#include <memory>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/app/ui/notifications/UiNotificationWindow.h"

namespace Velmoor::App {

class IUIController;
class UiOrientationService;

class UiNotificationService final : public Quarn::Service::ServiceBase {
 public:
  explicit UiNotificationService(std::string windowPath) : windowPath_(std::move(windowPath)) {}

  void Initialize() override;

  void ScheduleToastNotification(std::string text, float duration);
  // Disposes the bar on screen, then shows a new one; the returned token hides it.
  std::shared_ptr<IDisposableToken> CreateNotification(const std::string& messageTid, bool isError);

  const std::shared_ptr<UiNotificationWindowController>& Window() const noexcept {
    return _uiNotificationWindowController;
  }
  const std::shared_ptr<ToastNotificationController>& CurrentToast() const noexcept {
    return _currentToastNotification;
  }
  std::size_t QueuedToasts() const noexcept { return _notifications.size(); }

 private:
  void TryShowNext();
  void ApplyVisualParameters();

  std::string windowPath_;
  std::deque<ToastNotificationData> _notifications;
  std::shared_ptr<ToastNotificationController> _currentToastNotification;
  std::shared_ptr<ToastNotificationController> finishedToast_;
  std::shared_ptr<TopNotificationController> _topNotificationController;
  std::shared_ptr<IUIController> _uiController;
  std::shared_ptr<UiOrientationService> _uiOrientationService;
  std::shared_ptr<UiNotificationWindowController> _uiNotificationWindowController;
};

}  // namespace Velmoor::App
