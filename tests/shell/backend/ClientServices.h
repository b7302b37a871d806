#pragma once
// The backend client's services for tests and benchmarks: the permanent services it stands on,
// with recording fakes for the account, analytics and onboarding and a remote service whose app
// operations are counted, and the configuration documents that point it at a server.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Testing {

class FakeAccount final : public Account::AccountBase {
 public:
  std::int64_t UserId() const override { return userId; }
  std::int64_t userId = 42;
};

class RecordingAnalytics final : public Quarn::Service::ServiceBase,
                                 public Remote::IBackendAnalytics {
 public:
  int SessionCounter() override { return sessionCounter; }
  void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email) override {
    events.push_back("auto_logged " + source + " " + email);
  }
  void TrackConnectionError(const std::string& command, const std::string& code,
                            const std::string& message) override {
    events.push_back("connection_error " + command + " " + code + " " + message);
  }
  void TrackConnectionTimeout(const std::string& command) override {
    events.push_back("connection_timeout " + command);
  }
  int sessionCounter = 0;
  std::vector<std::string> events;
};

class RecordingOnboarding final : public Quarn::Service::ServiceBase,
                                  public Remote::IOnboardingStatus {
 public:
  void UpdateStatusAfterUserLoad(bool force) override { calls.push_back(force); }
  std::vector<bool> calls;
};

class TestRemoteService final : public Remote::RemoteService {
 public:
  TestRemoteService() = default;
  void ForceUpdateUser(Remote::CommandCallback) override { ++forcedUserUpdates; }
  Platform::Routine ForceUpdateUserAndWait(Remote::CommandCallback) override { co_return; }
  void SendUserProperty(const std::string&, const Base::Any&) override {}
  void ProcessUserPropertiesUpdate() override { ++userPropertiesUpdates; }
  void SendCustomProperty(const std::string&, const Base::Any&) override {}
  int forcedUserUpdates = 0;
  int userPropertiesUpdates = 0;

 protected:
  void OnInitialize() override {}
};

// A canned token reply of the backend.
std::string TokenReply(const std::string& suffix = "1", const std::string& email = "");

// The configuration documents (Configs/Config, Configs/Env, Configs/ApplicationConfig) in
// `resources`, made the resource root.
void WriteConfiguration(const std::filesystem::path& resources,
                        const std::vector<std::string>& endPoints,
                        const std::vector<std::string>& probes, bool offline);

// The client's services in the "Permanent" layer, initialised.
struct ClientServices {
  std::shared_ptr<TestRemoteService> remote;
  std::shared_ptr<Account::AuthInfoProvider> authInfo;
  std::shared_ptr<Account::AccountV3> accountV3;
  std::shared_ptr<FakeAccount> account;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<RecordingOnboarding> onboarding;

  static ClientServices Make();
  void StartLoops() const;
};

}  // namespace Velmoor::Rarerar::Testing
