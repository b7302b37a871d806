#pragma once
// The backend client's services for tests and benchmarks: the permanent services it stands on,
// with recording fakes for the account, analytics and onboarding and a remote service whose app
// operations are counted, and the configuration documents that point it at a server.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Testing {

// Calls `step` until `done` holds; false when `seconds` of wall time passed first. Between steps
// it yields, or sleeps `pause` (for a server in another process).
bool StepUntilWallClock(const std::function<void()>& step, const std::function<bool()>& done,
                        int seconds = 15,
                        std::chrono::milliseconds pause = std::chrono::milliseconds(0));
// Starts `routine` on the main-thread dispatcher and steps with `stepUntil` until it ended.
bool RunToEnd(Platform::Routine routine,
              const std::function<bool(const std::function<bool()>&)>& stepUntil);
// An engine of one app run: its preferences and files in `folder` / "persistent", with the app's
// platform extensions.
std::unique_ptr<Platform::Engine> MakeRunEngine(const std::filesystem::path& folder);

// The app's account with a user id set by the test.
class FakeAccount final : public App::FunvaleAccount {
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
  void SetOwnUserProperty(const std::string& name,
                          const std::optional<std::string>& value) override {
    events.push_back("property " + name + "=" + value.value_or("<none>"));
  }
  void TrackLanguageChange(const std::string& language) override {
    events.push_back("language_change " + language);
  }
  void TrackDifficultyUpdate(int startingAge) override {
    events.push_back("difficulty " + std::to_string(startingAge));
  }
  void TrackInterfaceLanguageUpdate() override { events.push_back("interface_language"); }
  void TrackInstallDetailsAndIsp() override { events.push_back("install_details"); }
  void TrackAbTestsDetails(const std::string& propertyName, const std::string& setName) override {
    events.push_back("abtest_details " + propertyName + " " + setName);
  }
  void TrackPing(float) override { events.push_back("ping"); }
  void TrackLoadingStep(const std::string& name,
                        const std::map<std::string, std::string>& properties) override {
    std::string line = "loading_step " + name;
    for (const auto& [key, value] : properties) line += " " + key + "=" + value;
    events.push_back(line);
  }
  void TrackShowAccountLoginInMainMenuAbTest(const std::string& value) override {
    events.push_back("show_account_login " + value);
  }
  void ResetAnalytics() override { events.push_back("reset"); }
  int sessionCounter = 0;
  std::vector<std::string> events;
};

class RecordingOnboarding final : public Quarn::Service::ServiceBase,
                                  public Remote::IOnboardingStatus {
 public:
  void UpdateStatusAfterUserLoad(bool force) override { calls.push_back(force); }
  std::string OnboardingTypeName() override { return "Installation"; }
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
                        const std::vector<std::string>& probes, bool offline,
                        const std::string& testGateway = {});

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
