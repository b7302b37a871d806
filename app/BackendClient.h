#pragma once
// The backend set-up of one run: a backend address (--backend) replaces the configured ones, the
// probe addresses and the test gateway for the run (with the files and pictures on their hosts,
// EnvSpecificConfig::BackendAddress), and the modules above the shell (analytics, push, onboarding)
// join the permanent services the entry point makes. Made after the engine and the resources,
// before the first scene; disposing the services ends with it.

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
