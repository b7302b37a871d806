/*
 * Reads settings from the environment in force and gives a fixed fallback when there is none. The
 * member getters use this object's _envConfig, while the static ones look up the loaded
 * configuration on each call and combine it with the stored preference. No result is cached, so
 * callers see a flipped switch the next time they ask.
 */
#include "shell/app/Config.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Velmoor::App {

namespace {
Platform::Ref<EnvSpecificConfig> CurrentEnv() {
  Platform::Ref<Config> config = Config::Instance();
  return config ? config->EnvConfig() : Platform::Ref<EnvSpecificConfig>();
}
}  // namespace

void Config::SetEnvConfig(bool isDebugEnvConfig) {
  _envConfig = isDebugEnvConfig ? _envConfigSettings.Develpment : _envConfigSettings.Release;
}

float Config::InternetConnectionWaitTimout() const {
  return _envConfig ? _envConfig->InternetConnectionWaitTimout() : 15.0f;
}

bool Config::EnableDebugButtons() const {
  // The run-time flag can only add the buttons: when it is false, the environment still decides.
  return (_envConfig && _envConfig->EnableDebugButtons()) || EnableDebugButtonsInRuntime;
}

std::string Config::ProductDisplayName() const {
  return _envConfig ? _envConfig->ProductDisplayName() : std::string();
}

std::vector<std::string> Config::AdditionalEmbeddedBundles() const {
  return _envConfig ? _envConfig->AdditionalEmbeddedBundles() : std::vector<std::string>();
}

RemotePointSettings Config::AdditionalRemoteServiceEndPoint() const {
  return _envConfig ? _envConfig->AdditionalRemotePointSettings() : RemotePointSettings{};
}

// The null test keeps an unset environment from equalling an unset Release.
bool Config::IsLiveConfig() const { return _envConfig && _envConfig == _envConfigSettings.Release; }

bool Config::IsTestServer() {
  Platform::Ref<EnvSpecificConfig> env = CurrentEnv();
  return Platform::PlayerPrefs::GetInt(std::string(RemoteEndPointIndex_PrefsKey), 0) != 0 && env &&
         !env->AdditionalRemotePointSettings().ServiceEndPoints().empty();
}

std::vector<std::string> Config::GetRemoteServiceEndPoint() {
  Platform::Ref<EnvSpecificConfig> env = CurrentEnv();
  if (!env) return {};
  // With the switch at 1 but an empty additional list, the main list is still returned.
  return IsTestServer() ? env->AdditionalRemotePointSettings().ServiceEndPoints()
                        : env->RemoteServiceEndPoints();
}

void Config::SwitchServer() {
  const std::string key(RemoteEndPointIndex_PrefsKey);
  // Any non-zero value counts as switched, so 0 becomes 1 and both 1 and 5 go back to 0.
  Platform::PlayerPrefs::SetInt(key, Platform::PlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0);
  Platform::PlayerPrefs::Save();
}

bool Config::DebugButtonsEnabled() {
  Platform::Ref<Config> config = Instance();
  return config && config->EnableDebugButtons();
}

}  // namespace Velmoor::App
