#pragma once
// The backend client for one run of the app: its permanent services, in the order of the app's
// permanent service list as far as those services exist (event proxy, storage, credentials,
// e-mail account, the app account, reachability, the app's remote service, connection check),
// then, until the loading pipeline runs them, the backend steps of loading: the start-up
// exchange with its loops, the first download of custom properties and saves, the upload loop
// and the weekly upload of the saves (each going on when the backend cannot be reached). A
// backend address (--backend) replaces the configured ones and the probe addresses for the run.
// Made after the engine and the resources; disposing the services ends with it.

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
