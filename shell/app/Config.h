#pragma once
// The shell's build configuration, the configuration asset "Configs/Config" loaded once from the
// resources (Instance; none when the build has none). It points at the environment in force
// (EnvConfig) and the application's ids, and keeps the persistent switch "RemoteEndPointIndex"
// (preferences, an int32, 0 when absent) between the environment's main and additional backend
// addresses.

#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "platform/engine/Object.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/backend/account/ApplicationConfig.h"

namespace Velmoor::Core {

class Config : public Quarn::Engine::ScriptableObjectSingleton<Config> {
 public:
  static constexpr std::string_view RemoteEndPointIndex_PrefsKey = "RemoteEndPointIndex";

  Platform::Ref<EnvSpecificConfig> EnvConfig() const { return _envConfig; }
  void SetEnvConfig(Platform::Ref<EnvSpecificConfig> config) { _envConfig = std::move(config); }
  Platform::Ref<Rarerar::Account::ApplicationConfig> ApplicationConfig() const {
    return _applicationConfig;
  }

  // The stored switch is set and the environment's additional list is not empty.
  static bool IsTestServer();
  // The additional list when IsTestServer, else the main list; empty without a configuration.
  static std::vector<std::string> GetRemoteServiceEndPoint();
  // Flips the stored switch and saves the preferences at once; the next start uses it.
  static void SwitchServer();

  // The document's fields.
  Platform::Ref<EnvSpecificConfig> _envConfig;
  Platform::Ref<Rarerar::Account::ApplicationConfig> _applicationConfig;
};

}  // namespace Velmoor::Core
