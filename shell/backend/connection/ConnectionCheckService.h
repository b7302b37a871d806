#pragma once
// Whether the app can reach the internet, from a ConnectionChecker probing the addresses it was
// made with. IsAvailable follows the checker's AvailableChanged (true at start).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/backend/connection/ConnectionChecker.h"

namespace Velmoor::Rarerar::Connection {

class ConnectionCheckService : public Quarn::Service::ServiceBase {
 public:
  explicit ConnectionCheckService(std::vector<std::string> urls) : urls_(std::move(urls)) {}

  // Makes the checker, follows it and starts it; it goes with the service.
  void Initialize() override;

  bool IsAvailable() const noexcept { return isAvailable_; }
  // Raised after IsAvailable took the checker's new value.
  Base::Event<bool>& AvailableChanged() { return availableChanged_; }
  const std::vector<std::string>& Urls() const noexcept { return urls_; }
  std::shared_ptr<ConnectionChecker> Checker() const { return checker_; }

  // onSuccess while the permanent service reports a connection, else onNotConnected; either
  // may be empty.
  static void CheckConnection(const std::function<void()>& onSuccess,
                              const std::function<void()>& onNotConnected);

 private:
  std::vector<std::string> urls_;
  std::shared_ptr<ConnectionChecker> checker_;
  bool isAvailable_ = true;
  Base::Event<bool> availableChanged_;
};

}  // namespace Velmoor::Rarerar::Connection
