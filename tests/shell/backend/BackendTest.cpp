#include "tests/shell/backend/BackendTest.h"

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/assets/Resources.h"
#include "shell/ShellTypes.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"

namespace Velmoor::Rarerar::Testing {

using Quarn::Service::ServiceContainer;

std::string TokenReply(const std::string& suffix, const std::string& email) {
  return nlohmann::json{{"refresh_token", "refresh-" + suffix},
                        {"access_token", "access-" + suffix},
                        {"id_token", "id-" + suffix},
                        {"expires_in", 3600},
                        {"email_challenge_session", ""},
                        {"user_name", ""},
                        {"email", email}}
      .dump();
}

void BackendTest::SetUp() {
  EngineTest::SetUp();
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
}

void BackendTest::TearDown() {
  if (configured_) ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  EngineTest::TearDown();
}

void WriteConfiguration(const std::filesystem::path& resources,
                        const std::vector<std::string>& endPoints,
                        const std::vector<std::string>& probes, bool offline) {
  std::filesystem::create_directories(resources / "Configs");
  std::ofstream(resources / "Configs" / "Config.asset.json")
      << nlohmann::json{{"type", "Velmoor.App.Config"},
                        {"fields",
                         {{"_envConfig", {{"asset", "Configs/Env"}}},
                          {"_applicationConfig", {{"asset", "Configs/ApplicationConfig"}}}}}};
  std::ofstream(resources / "Configs" / "Env.asset.json")
      << nlohmann::json{{"type", "Velmoor.App.EnvSpecificConfig"},
                        {"fields",
                         {{"_offlineMode", offline},
                          {"_remoteServiceEndPoints", endPoints},
                          {"_connectionCheckUrls", probes}}}};
  std::ofstream(resources / "Configs" / "ApplicationConfig.asset.json")
      << nlohmann::json{{"type", "Velmoor.Rarerar.Account.ApplicationConfig"},
                        {"fields", {{"ApplicationId", "funvale"}, {"ApplicationNewId", "fv-new"}}}};
  Platform::Resources::SetRoot(resources);
}

ClientServices ClientServices::Make() {
  ClientServices s;
  auto layer = ServiceContainer::PermanentServices();
  layer->Add<App::EngineEventProxy>(std::make_shared<App::EngineEventProxy>());
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  s.authInfo = layer->Add<Account::AuthInfoProvider>(std::make_shared<Account::AuthInfoProvider>());
  s.accountV3 = layer->Add<Account::AccountV3>(std::make_shared<Account::AccountV3>("fv-new"));
  s.account = std::make_shared<FakeAccount>();
  layer->Add<Account::AccountBase>(s.account);
  layer->Add<Connection::InternetReachabilityCheckerService>(
      std::make_shared<Connection::InternetReachabilityCheckerService>());
  s.analytics = std::make_shared<RecordingAnalytics>();
  layer->Add<Remote::IBackendAnalytics>(s.analytics);
  s.onboarding = std::make_shared<RecordingOnboarding>();
  layer->Add<Remote::IOnboardingStatus>(s.onboarding);
  s.remote = std::make_shared<TestRemoteService>();
  layer->Add<Remote::RemoteService>(s.remote);
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  return s;
}

void ClientServices::StartLoops() const {
  remote->ProcessAccessTokenAsync();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
}

void BackendTest::Configure(std::vector<std::string> endPoints, std::vector<std::string> probes,
                            bool offline) {
  if (endPoints.empty()) endPoints = {Api()};
  WriteConfiguration(TempFolder() / "Resources", endPoints, probes, offline);
  ClientServices services = ClientServices::Make();
  remote = services.remote;
  authInfo = services.authInfo;
  accountV3 = services.accountV3;
  account = services.account;
  analytics = services.analytics;
  onboarding = services.onboarding;
  configured_ = true;
}

void BackendTest::StartLoops() {
  ClientServices{remote, authInfo, accountV3, account, analytics, onboarding}.StartLoops();
}

bool BackendTest::StepUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    Step();
    std::this_thread::yield();
  }
  return true;
}

void BackendTest::GiveTokens(const std::string& access, const std::string& id) {
  authInfo->SetAccessTokens(Account::AccessTokensCollection{access, id, 3600});
}

std::vector<Platform::Testing::RecordedRequest> BackendTest::RequestsTo(
    const std::string& path) const {
  std::vector<Platform::Testing::RecordedRequest> found;
  for (auto& request : server.Requests())
    if (request.path == path) found.push_back(request);
  return found;
}

}  // namespace Velmoor::Rarerar::Testing
