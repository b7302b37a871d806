/*
 * Counts signs of a lost connection and shows or hides the check-connection window. Failed checks
 * and started retries add to errorCounter_; a successful check, a final result or an error other
 * than a network one sets it back to zero, and Available holds only at zero. The window has a
 * narrower rule: a retry opens it and a recognizer outcome closes it, while the periodic check
 * touches the counter alone.
 */
#include "english/speech/RecognitionAvailabilityService.h"

#include <vector>

#include "english/speech/IRecognitionManager.h"
#include "english/speech/NetworkUtil.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/services/FunvaleCallParentsService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App::Wordvale {

void RecognitionAvailabilityService::Initialize() {
  // With no function given a microphone is assumed. The answer is kept, so one plugged in later is
  // not noticed.
  microphone_ = !hasMicrophone_ || hasMicrophone_();
  if (!microphone_) {
    Quarn::LogUtil::Log(*this, "No microphone: the game asks nothing aloud");
    return;
  }
  manager_ = IService::Get<IRecognitionManager>(Layer());
  const std::weak_ptr<RecognitionAvailabilityService> weak = weak_from_this();
  retry_ = manager_->RetryOnNetworkErrorStarted().Subscribe([weak] {
    const auto self = weak.lock();
    // While a window is requested or held, further retries neither count nor ask for a second one.
    if (!self || self->IsWindowOpen()) return;
    self->Increment();
    Quarn::LogUtil::Log(*self, "HandleRetryOnNetworkErrorStarted");
    self->ShowNoInternetWindow();
  });
  error_ = manager_->Error().Subscribe([weak](const std::shared_ptr<RecognitionError>& error) {
    const auto self = weak.lock();
    // A network error proves nothing about the service.
    if (!self || (error && error->ErrorType() == RecognitionErrorType::Network)) return;
    self->SetCounter(0);
    self->HideNoInternetWindow();
  });
  result_ =
      manager_->FinalResultReceived().Subscribe([weak](const std::shared_ptr<RecognitionError>&) {
        const auto self = weak.lock();
        if (!self) return;
        self->SetCounter(0);
        Quarn::LogUtil::Log(*self, "HandleFinalResultReceived");
        self->HideNoInternetWindow();
      });
  // Read once here: the running check keeps this address even if the function would later return
  // another.
  const std::string address = recognitionAddress_ ? recognitionAddress_() : std::string();
  check_ = NetworkUtil::CheckConnectionAsync(address, CheckPeriodSeconds, [weak](bool reachable) {
    if (const auto self = weak.lock()) self->HandleCheck(reachable);
  });
  Quarn::LogUtil::Log(*this, "Started Url='" + address + "'");
}

void RecognitionAvailabilityService::OnDispose() {
  retry_.Dispose();
  error_.Dispose();
  result_.Dispose();
  if (check_) check_->Cancel();
  check_.reset();
}

// The event follows each write, even from 0 to 0, so it does not prove that Available changed;
// listeners have to read the value.
void RecognitionAvailabilityService::SetCounter(int value) {
  errorCounter_.exchange(value);
  availableChanged_.Raise();
}

void RecognitionAvailabilityService::Increment() {
  errorCounter_.fetch_add(1);
  availableChanged_.Raise();
}

// Failures add up but one success clears them: fail, fail, success gives 1, 2, 0.
void RecognitionAvailabilityService::HandleCheck(bool reachable) {
  if (reachable) {
    SetCounter(0);
  } else {
    Increment();
  }
}

void RecognitionAvailabilityService::ShowNoInternetWindow() {
  // Without a microphone the connection is not what keeps the game quiet.
  if (!microphone_ || IsWindowOpen()) return;
  const auto ui = IService::GetOrNull<IUIController>();
  if (!ui) return;
  // The window arrives through a callback. Until then this flag makes IsWindowOpen true, so that a
  // second request in between is turned away.
  windowRequested_ = true;
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Ok};
  const std::weak_ptr<RecognitionAvailabilityService> weak = weak_from_this();
  ui->BeginShowModal(
      "", Advertise_CheckConnectionMessage_Tid, &buttons,
      [weak](std::shared_ptr<ConfirmWindowController> window) {
        const auto self = weak.lock();
        if (!self || !window) return;
        self->windowRequested_ = false;
        self->window_ = window;
        window->CommandHideButtons();
        window->CommandShowButton(ConfirmWindowButton::Ok);
        // Fetched once and shared with the Closed handler, so that the start below and the stop on
        // closing go to the same service. The handler is attached before the start.
        const auto callParents = IService::GetOrNull<FunvaleCallParentsService>();
        window->Closed().Subscribe([callParents](IWindowController&) {
          if (callParents) callParents->CallParentStop();
        });
        window->Confirmed().Subscribe([weak](ConfirmWindowController& confirmed) {
          if (const auto owner = weak.lock()) owner->okButtonPressed_.Raise();
          confirmed.Close();
        });
        if (callParents) callParents->CallParentStart(CallParentsReference::NetworkError);
      },
      std::nullopt, WindowIconType::Wifi, nullptr);
}

void RecognitionAvailabilityService::HideNoInternetWindow() {
  windowRequested_ = false;
  if (!window_) return;
  // The member is emptied before Close runs, so handlers of the closing already see IsWindowOpen
  // as false and cannot close the same window again through it.
  const auto window = std::move(window_);
  window_.reset();
  window->Close();
}

}  // namespace Velmoor::App::Wordvale
