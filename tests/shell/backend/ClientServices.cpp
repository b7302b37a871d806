/*
 * Sets up what backend client tests run on. WriteConfiguration puts three linked JSON documents on
 * disk and makes their folder the resource root. ClientServices::Make registers real services and
 * recording fakes in the permanent layer, initialises the layer and hands back typed pointers to
 * the same objects. StartLoops then sets the remote service's background work going.
 * StepUntilWallClock and RunToEnd drive that work from the test by stepping until a condition
 * holds.
 */
#include "tests/shell/backend/ClientServices.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/assets/Resources.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"

namespace Velmoor::Rarerar::Testing {

using Quarn::Service::ServiceContainer;

// The three tokens share the suffix, so a test can tell which reply a token came from: suffix "2"
// gives "refresh-2", "access-2" and "id-2".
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

void WriteConfiguration(const std::filesystem::path& resources,
                        const std::vector<std::string>& endPoints,
                        const std::vector<std::string>& probes, bool offline,
                        const std::string& testGateway) {
  std::filesystem::create_directories(resources / "Configs");
  // Each stream is a temporary that ends with its statement, so the file is flushed and closed
  // before the next step. The asset references leave out the ending: "Configs/Env" means
  // Env.asset.json.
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
                          {"_connectionCheckUrls", probes},
                          {"_testGatewayUrl", testGateway},
                          {"_clientPassPhrase", "0123456789abcdef"}}}};
  std::ofstream(resources / "Configs" / "ApplicationConfig.asset.json")
      << nlohmann::json{{"type", "Velmoor.Rarerar.Account.ApplicationConfig"},
                        {"fields", {{"ApplicationId", "funvale"}, {"ApplicationNewId", "fv-new"}}}};
  // Comes last, when the three documents are complete on disk.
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
  // Registered under the base type, so code that asks for App::FunvaleAccount gets the fake, while
  // the struct keeps the concrete type whose userId a test can change.
  layer->Add<App::FunvaleAccount>(s.account);
  layer->Add<Connection::InternetReachabilityCheckerService>(
      std::make_shared<Connection::InternetReachabilityCheckerService>());
  s.analytics = std::make_shared<RecordingAnalytics>();
  layer->Add<Remote::IBackendAnalytics>(s.analytics);
  s.onboarding = std::make_shared<RecordingOnboarding>();
  layer->Add<Remote::IOnboardingStatus>(s.onboarding);
  s.remote = std::make_shared<TestRemoteService>();
  layer->Add<Remote::RemoteService>(s.remote);
  // Runs after the last Add, so a service that looks up another one while initialising finds it
  // registered, whatever the order above.
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  return s;
}

bool StepUntilWallClock(const std::function<void()>& step, const std::function<bool()>& done,
                        int seconds, std::chrono::milliseconds pause) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The condition is tested before the first step, so one that already holds returns true without
  // stepping. The limit is looked at only between steps, so a long step can overrun it.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    step();
    if (pause.count() > 0) {
      std::this_thread::sleep_for(pause);
    } else {
      std::this_thread::yield();
    }
  }
  return true;
}

bool RunToEnd(Platform::Routine routine,
              const std::function<bool(const std::function<bool()>&)>& stepUntil) {
  // The flag is shared with the coroutine: if stepUntil gives up and this function returns, a
  // routine that ends later still writes to live memory.
  auto ended = std::make_shared<bool>(false);
  // The lambda captures nothing and takes its data as parameters, because parameters are kept in
  // the coroutine frame, while captures would die with the lambda object when RunToEnd returns.
  auto wrapper = [](Platform::Routine inner, std::shared_ptr<bool> flag) -> Platform::Routine {
    co_await std::move(inner);
    *flag = true;
  };
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(
      wrapper(std::move(routine), ended));
  return stepUntil([&] { return *ended; });
}

std::unique_ptr<Platform::Engine> MakeRunEngine(const std::filesystem::path& folder) {
  Platform::EngineOptions options;
  options.persistentDataPath = folder / "persistent";
  // The leading "::" picks the global App namespace; a plain App would be looked up in the
  // enclosing namespaces first.
  options.extensions = ::App::PlatformExtensions();
  return std::make_unique<Platform::Engine>(options);
}

// Separate from Make, so a test can set tokens and addresses first, or leave the loops off and
// count requests undisturbed.
void ClientServices::StartLoops() const {
  remote->ProcessAccessTokenAsync();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
}

}  // namespace Velmoor::Rarerar::Testing
