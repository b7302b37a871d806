#pragma once
// Whether the cloud speech service can be reached: a reachability check of the V1 recognize
// address every 10 s counts the failures, and the recognizer's outcomes reset the count, since
// an answer proves the service answered. A network error is no such proof: it leaves the count
// (and the window) as they are. While unavailable the English game asks no spoken questions; a
// retry after a network error opens the check-connection window. Without a microphone nothing
// can be heard: the service is unavailable for good, checks nothing and opens no window (the
// hub's start says once that there is no microphone). A service of the English game's layer.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {
class ConfirmWindowController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class IRecognitionManager;
class ConnectionCheck;

class RecognitionAvailabilityService final
    : public Quarn::Service::ServiceBase,
      public std::enable_shared_from_this<RecognitionAvailabilityService> {
 public:
  static constexpr float CheckPeriodSeconds = 10;
  static constexpr const char* Advertise_CheckConnectionMessage_Tid =
      "Advertise_CheckConnectionMessage";

  // `recognitionAddress`: the V1 recognize address for the account's country; `hasMicrophone`,
  // asked once at Initialize (none: there is one).
  explicit RecognitionAvailabilityService(Base::Func<std::string> recognitionAddress,
                                          Base::Func<bool> hasMicrophone = {})
      : recognitionAddress_(std::move(recognitionAddress)),
        hasMicrophone_(std::move(hasMicrophone)) {}

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "RecognitionAvailability"; }

  Base::Event<>& OkButtonPressed() { return okButtonPressed_; }
  Base::Event<>& AvailableChanged() { return availableChanged_; }
  bool Available() const noexcept { return microphone_ && errorCounter_.load() == 0; }
  bool HasMicrophone() const noexcept { return microphone_; }
  int ErrorCounter() const noexcept { return errorCounter_.load(); }
  bool IsWindowOpen() const noexcept { return window_ != nullptr || windowRequested_; }

  void ShowNoInternetWindow();
  void HideNoInternetWindow();

 protected:
  void OnDispose() override;

 private:
  void SetCounter(int value);
  void Increment();
  void HandleCheck(bool reachable);

  Base::Func<std::string> recognitionAddress_;
  Base::Func<bool> hasMicrophone_;
  bool microphone_ = true;
  std::shared_ptr<IRecognitionManager> manager_;
  std::shared_ptr<ConnectionCheck> check_;
  std::shared_ptr<ConfirmWindowController> window_;
  bool windowRequested_ = false;
  std::atomic<int> errorCounter_{0};
  Base::Event<> okButtonPressed_;
  Base::Event<> availableChanged_;
  Base::Subscription retry_, error_, result_;
};

}  // namespace Velmoor::App::Wordvale
