/*
 * Shows toasts one after another in a single notification window, and beside them one top
 * notification that a newer one replaces. Toasts wait in a queue that TryShowNext advances when a
 * toast is added, when the window becomes ready and when the current toast is disposed.
 */
#include "shell/app/ui/notifications/UiNotificationService.h"

#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App {

void UiNotificationService::Initialize() {
  _uiController = IService::Get<IUIController>();
  _uiOrientationService = IService::Get<UiOrientationService>();
  AddDisposable(_uiOrientationService->OrientationChanged().Subscribe(
      [this](UiOrientationService::Orientation) {
        // The orientation can change before the form callback has delivered the window; the
        // callback applies the current values itself.
        if (_uiNotificationWindowController) ApplyVisualParameters();
      }));
  _uiController->BeginCreateForm<UiNotificationWindowInformer>(
      [this](const Platform::Ref<UiNotificationWindowInformer>& informer) {
        _uiNotificationWindowController =
            ControllerFactory::Create<UiNotificationWindowController>(informer);
        ApplyVisualParameters();
        AddDisposable([window = _uiNotificationWindowController] { window->Close(); });
        // Starts any toast that was scheduled while the window was still being made.
        TryShowNext();
      },
      FormShowParams{FormShowMode::Front}, windowPath_);
}

void UiNotificationService::ApplyVisualParameters() {
  _uiNotificationWindowController->SwitchVisualParameters(
      _uiOrientationService->CurrentOrientation() == UiOrientationService::Orientation::Portrait,
      UiOrientationService::IsTablet());
}

void UiNotificationService::ScheduleToastNotification(std::string text, float duration) {
  _notifications.push_back({std::move(text), duration});
  TryShowNext();
}

void UiNotificationService::TryShowNext() {
  if (!_uiNotificationWindowController || _currentToastNotification || _notifications.empty())
    return;
  ToastNotificationData data = std::move(_notifications.front());
  _notifications.pop_front();
  auto toast = _uiNotificationWindowController->CreateToastNotification(std::move(data));
  // Stored before Show, so a toast disposed during Show is still recognised as the current one by
  // the handler below.
  _currentToastNotification = toast;
  // The handler lives in the toast's own event, so it captures a raw pointer; a shared one would
  // make the toast keep itself alive. With A and B queued, A's disposal moves A to finishedToast_
  // and shows B, and B's disposal then releases A from there.
  toast->Disposed().Subscribe([this, raw = toast.get()](Quarn::Disposable::IObservableDisposable&) {
    if (_currentToastNotification.get() != raw) return;
    // Kept until the next toast ends: the raise is still inside the toast's own Dispose.
    finishedToast_ = std::move(_currentToastNotification);
    _currentToastNotification = nullptr;
    TryShowNext();
  });
  toast->Show();
  AddDisposable(toast);
}

std::shared_ptr<IDisposableToken> UiNotificationService::CreateNotification(
    const std::string& messageTid, bool isError) {
  // The caller may have disposed the previous notification through its token already.
  if (_topNotificationController && !_topNotificationController->IsDisposed())
    _topNotificationController->Dispose();
  _topNotificationController =
      _uiNotificationWindowController->CreateTopNotification(messageTid, isError);
  _topNotificationController->Show();
  AddDisposable(_topNotificationController);
  return _topNotificationController;
}

}  // namespace Velmoor::App
