#pragma once
// Probes the internet: a loop on the main thread sends "HEAD" (5 s time-out) to each address in
// order until one answers 200. A pass that ends well waits 30 s, one that did not 10 s (real
// time). AvailableChanged(false) is raised at the first failed probe after a success (or at
// start), AvailableChanged(true) at the first success after failures; HasInternet stays true
// until three probes in a row have failed. Dispose stops the loop after its current step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/engine/Routine.h"

namespace Velmoor::Rarerar::Connection {

class ConnectionChecker : public Base::IDisposable,
                          public Quarn::ILogMessenger,
                          public std::enable_shared_from_this<ConnectionChecker> {
 public:
  static constexpr int ProbeTimeoutMs = 5000;
  static constexpr float OnlineWaitSeconds = 30.0f;
  static constexpr float OfflineWaitSeconds = 10.0f;

  Base::Event<bool>& AvailableChanged() { return availableChanged_; }
  bool HasInternet() const noexcept { return errorCounter_ < 3; }
  int ErrorCounter() const noexcept { return errorCounter_; }

  // Keeps the list and starts the loop (on the main-thread dispatcher).
  void Init(std::vector<std::string> urls);
  // One probe; `done` gets whether the address answered 200.
  void CheckConnection(const std::string& url, std::function<void(bool)> done);
  void Dispose() override { stopped_ = true; }

  std::optional<std::string> LogName() const override;

 private:
  Platform::Routine Loop();

  Base::Event<bool> availableChanged_;
  int errorCounter_ = 0;
  std::vector<std::string> urls_;
  bool stopped_ = false;
};

// The debug panel's switch for the internet presence reported in the editor; the running app does
// not consult it.
struct ConnectionCheckerDebugFlags {
  enum class ConnectionOverride : std::int32_t { None = 0, NoInternet = 1, HaveInternet = 2 };
  static inline ConnectionOverride InternetMode = ConnectionOverride::None;
};

}  // namespace Velmoor::Rarerar::Connection
