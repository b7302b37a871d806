#include "app/BackendClient.h"

#include <memory>

#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "shell/app/Config.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "shell/backend/remote/FunvaleRemoteService.h"

namespace App {

namespace {

using Quarn::Service::ServiceContainer;
using namespace Velmoor;

// The backend steps of the loading pipeline, in its order, going on past failures.
Platform::Routine StartUp(std::shared_ptr<Velmoor::App::FunvaleRemoteService> remote) {
  auto context = std::make_shared<Rarerar::Remote::LoadingRemoteDataContext>();
  context->AllowContinueAfterError = [] { return true; };
  co_await remote->DoStartup(context);
  co_await remote->LoadCustomProperties(context);
  remote->ProcessUploadToServerUserDataAsync();
  co_await remote->ApplySaves(context);
}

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
  layer->Add<Velmoor::App::FunvaleAccount>(std::make_shared<Velmoor::App::FunvaleAccount>());
  layer->Add<Rarerar::Connection::InternetReachabilityCheckerService>(
      std::make_shared<Rarerar::Connection::InternetReachabilityCheckerService>());
  auto remote = std::make_shared<Velmoor::App::FunvaleRemoteService>();
  layer->Add<Velmoor::App::FunvaleRemoteService>(remote);
  layer->Add<Rarerar::Connection::ConnectionCheckService>(
      std::make_shared<Rarerar::Connection::ConnectionCheckService>(
          env ? env->ConnectionCheckUrls() : std::vector<std::string>{}));
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);

  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(StartUp(remote));
}

BackendClient::~BackendClient() { ServiceContainer::Dispose(ServiceContainer::PermanentLayerId); }

}  // namespace App
