#include "app/BackendClient.h"

#include "app/AnalyticsClient.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/SystemInfo.h"
#include "shell/app/Config.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/account/DeviceIdHelper.h"

namespace App {

using Quarn::Service::ServiceContainer;

BackendClient::BackendClient(const std::string& backend) {
  Platform::Ref<Velmoor::App::Config> config = Velmoor::App::Config::Instance();
  Platform::Ref<Velmoor::App::EnvSpecificConfig> env = config ? config->EnvConfig() : nullptr;
  if (env && !backend.empty()) env->UseBackend(backend);
  // The engine's identifier is the app's own id, made from the data folder's id: every data
  // folder is an install of its own to the backend.
  Platform::SystemInfo::SetDeviceUniqueIdentifier(
      Velmoor::Rarerar::Account::DeviceIdHelper::DeviceUniqueIdentifier());
  Velmoor::App::PermanentServicesCreator::ModuleServices = [] { AnalyticsClient::AddServices(); };
}

BackendClient::~BackendClient() {
  Velmoor::App::PermanentServicesCreator::ModuleServices = {};
  // A run of one scene (--scene) never makes the permanent layer.
  if (ServiceContainer::HasLayer(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
}

}  // namespace App
