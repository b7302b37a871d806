#pragma once
// The backend client for one run of the app: its permanent services, in the order of the app's
// permanent service list as far as those services exist (event proxy, storage, credentials,
// e-mail account, account, reachability, remote service, connection check), then the token,
// queue, delayed and upload loops. A backend address (--backend) replaces the configured ones
// and the probe addresses for the run. Until the app's own account and remote service are
// built, stand-ins take their place: an account the server has not numbered yet (user id 0) and
// a remote service whose app operations log that they are not available. Made after the engine
// and the resources; disposing the services ends with it.

#include <string>

namespace App {

class BackendClient {
 public:
  explicit BackendClient(const std::string& backend);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;
};

}  // namespace App
