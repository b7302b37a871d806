#include "app/BackendClient.h"

#include <memory>

#include "app/AnalyticsClient.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "shell/app/Config.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "shell/backend/remote/RemoteService.h"

namespace App {

namespace {

using Quarn::Service::ServiceContainer;
using namespace Velmoor;

class LocalAccount final : public Rarerar::Account::AccountBase {
 public:
  std::int64_t UserId() const override { return 0; }
};

class AppRemoteService final : public Rarerar::Remote::RemoteService {
 public:
  void ForceUpdateUser(Rarerar::Remote::CommandCallback) override { Missing("ForceUpdateUser"); }
  Platform::Routine ForceUpdateUserAndWait(Rarerar::Remote::CommandCallback) override {
    Missing("ForceUpdateUserAndWait");
    co_return;
  }
  void SendUserProperty(const std::string&, const Base::Any&) override {
    Missing("SendUserProperty");
  }
  void ProcessUserPropertiesUpdate() override { Missing("ProcessUserPropertiesUpdate"); }
  void SendCustomProperty(const std::string&, const Base::Any&) override {
    Missing("SendCustomProperty");
  }

 protected:
  void OnInitialize() override {}

 private:
  void Missing(const char* operation) {
    Quarn::LogUtil::LogError(
        *this, std::string(operation) + " is not available: the app's user commands are not built");
  }
};

}  // namespace

BackendClient::BackendClient(const std::string& backend) {
  Platform::Ref<Velmoor::App::Config> config = Velmoor::App::Config::Instance();
  Platform::Ref<Velmoor::App::EnvSpecificConfig> env = config ? config->EnvConfig() : nullptr;
  if (env && !backend.empty()) env->UseBackend(backend);
  const std::string applicationNewId = config && config->ApplicationConfig()
                                           ? config->ApplicationConfig()->ApplicationNewId()
                                           : std::string();

  auto layer = ServiceContainer::PermanentServices();
  layer->Add<Velmoor::App::EngineEventProxy>(std::make_shared<Velmoor::App::EngineEventProxy>());
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  layer->Add<Rarerar::Account::AuthInfoProvider>(
      std::make_shared<Rarerar::Account::AuthInfoProvider>());
  layer->Add<Rarerar::Account::AccountV3>(
      std::make_shared<Rarerar::Account::AccountV3>(applicationNewId));
  layer->Add<Rarerar::Account::AccountBase>(std::make_shared<LocalAccount>());
  layer->Add<Rarerar::Connection::InternetReachabilityCheckerService>(
      std::make_shared<Rarerar::Connection::InternetReachabilityCheckerService>());
  AnalyticsClient::AddServices();
  auto remote = std::make_shared<AppRemoteService>();
  layer->Add<Rarerar::Remote::RemoteService>(remote);
  layer->Add<Rarerar::Connection::ConnectionCheckService>(
      std::make_shared<Rarerar::Connection::ConnectionCheckService>(
          env ? env->ConnectionCheckUrls() : std::vector<std::string>{}));
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);

  remote->ProcessAccessTokenAsync();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
  remote->ProcessUploadToServerUserDataAsync();
}

BackendClient::~BackendClient() { ServiceContainer::Dispose(ServiceContainer::PermanentLayerId); }

}  // namespace App
