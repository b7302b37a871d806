/*
 * Relays the state of one ConnectionChecker to the app, keeping the last reported value for
 * callers that ask instead of subscribing.
 */
#include "shell/backend/connection/ConnectionCheckService.h"

namespace Velmoor::Rarerar::Connection {

void ConnectionCheckService::Initialize() {
  checker_ = std::make_shared<ConnectionChecker>();
  isAvailable_ = checker_->HasInternet();
  // Subscribed before Init starts the probe loop, so that its first change is not missed.
  AddDisposable(checker_->AvailableChanged().Subscribe([this](bool available) {
    isAvailable_ = available;
    availableChanged_.Raise(available);
  }));
  checker_->Init(urls_);
  AddDisposable(checker_);
}

void ConnectionCheckService::CheckConnection(const std::function<void()>& onSuccess,
                                             const std::function<void()>& onNotConnected) {
  auto service = Get<ConnectionCheckService>();
  if (service->IsAvailable()) {
    if (onSuccess) onSuccess();
  } else if (onNotConnected) {
    onNotConnected();
  }
}

}  // namespace Velmoor::Rarerar::Connection
