#include "shell/app/EnvSpecificConfig.h"

namespace Velmoor::App {

void EnvSpecificConfig::UseBackend(const std::string& baseUrl) {
  _offlineMode = false;
  _remoteServiceEndPoints = {baseUrl};
  _additionalRemotePointSettings._remoteServiceEndPoints = {baseUrl};
  _connectionCheckUrls = {baseUrl};
}

}  // namespace Velmoor::App
