#pragma once
// What differs between a release and a development build (a configuration asset): the backend's
// base addresses (main and additional lists), offline mode, the connection probe addresses and
// the pass phrase the backend shares.
// The app's --backend option replaces the addresses of the loaded asset for the run
// (UseBackend).

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::Core {

// A list of backend base addresses.
struct RemotePointSettings {
  const std::vector<std::string>& ServiceEndPoints() const noexcept {
    return _remoteServiceEndPoints;
  }
  std::vector<std::string> _remoteServiceEndPoints;
};

class EnvSpecificConfig : public Platform::ScriptableObject {
 public:
  bool OfflineMode() const noexcept { return _offlineMode; }
  const std::vector<std::string>& RemoteServiceEndPoints() const noexcept {
    return _remoteServiceEndPoints;
  }
  const RemotePointSettings& AdditionalRemotePointSettings() const noexcept {
    return _additionalRemotePointSettings;
  }
  // The 16 ASCII characters the backend shares for the device id's cipher
  // (RemoteCommandUtils::Encrypt).
  const std::string& ClientPassPhrase() const noexcept { return _clientPassPhrase; }
  // Probed in order by the connection check.
  const std::vector<std::string>& ConnectionCheckUrls() const noexcept {
    return _connectionCheckUrls;
  }

  // Points both address lists and the probe list at one backend, online.
  void UseBackend(const std::string& baseUrl);

  // The document's fields.
  bool _offlineMode = false;
  std::vector<std::string> _remoteServiceEndPoints;
  RemotePointSettings _additionalRemotePointSettings;
  std::vector<std::string> _connectionCheckUrls;
  std::string _clientPassPhrase;
};

}  // namespace Velmoor::Core
