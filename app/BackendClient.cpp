#include "app/BackendClient.h"

#include "app/AnalyticsClient.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/app/Config.h"
#include "shell/app/entry/PermanentServicesCreator.h"

namespace App {

using Quarn::Service::ServiceContainer;

BackendClient::BackendClient(const std::string& backend) {
  Platform::Ref<Velmoor::App::Config> config = Velmoor::App::Config::Instance();
  Platform::Ref<Velmoor::App::EnvSpecificConfig> env = config ? config->EnvConfig() : nullptr;
  if (env && !backend.empty()) env->UseBackend(backend);
  Velmoor::App::PermanentServicesCreator::ModuleServices = [] { AnalyticsClient::AddServices(); };
}

BackendClient::~BackendClient() {
  Velmoor::App::PermanentServicesCreator::ModuleServices = {};
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
}

}  // namespace App
