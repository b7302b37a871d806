#include "shell/app/Config.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Velmoor::Core {

namespace {
Platform::Ref<EnvSpecificConfig> CurrentEnv() {
  Platform::Ref<Config> config = Config::Instance();
  return config ? config->EnvConfig() : Platform::Ref<EnvSpecificConfig>();
}
}  // namespace

bool Config::IsTestServer() {
  Platform::Ref<EnvSpecificConfig> env = CurrentEnv();
  return Platform::PlayerPrefs::GetInt(std::string(RemoteEndPointIndex_PrefsKey), 0) != 0 && env &&
         !env->AdditionalRemotePointSettings().ServiceEndPoints().empty();
}

std::vector<std::string> Config::GetRemoteServiceEndPoint() {
  Platform::Ref<EnvSpecificConfig> env = CurrentEnv();
  if (!env) return {};
  return IsTestServer() ? env->AdditionalRemotePointSettings().ServiceEndPoints()
                        : env->RemoteServiceEndPoints();
}

void Config::SwitchServer() {
  const std::string key(RemoteEndPointIndex_PrefsKey);
  Platform::PlayerPrefs::SetInt(key, Platform::PlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0);
  Platform::PlayerPrefs::Save();
}

}  // namespace Velmoor::Core
