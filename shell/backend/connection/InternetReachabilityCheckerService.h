#pragma once
// Follows the system's network reachability (none, carrier data, local network) once per frame
// through the engine event proxy and announces each change; the remote commands refuse to start
// while there is none.

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Application.h"

namespace Velmoor::Rarerar::Connection {

class InternetReachabilityCheckerService : public Quarn::Service::ServiceBase {
 public:
  Platform::NetworkReachability InternetReachability() const;
  // The member's name: "NotReachable", "ReachableViaCarrierDataNetwork", …
  static const char* ReachabilityName(Platform::NetworkReachability reachability);
  Base::Event<Platform::NetworkReachability>& InternetReachabilityChanged() { return changed_; }

  // Remembers the current reachability and watches it every frame (until disposed).
  void Initialize() override;

 private:
  void HandleUpdated();

  Platform::NetworkReachability lastInternetReachability_ =
      Platform::NetworkReachability::NotReachable;
  Base::Event<Platform::NetworkReachability> changed_;
};

}  // namespace Velmoor::Rarerar::Connection
