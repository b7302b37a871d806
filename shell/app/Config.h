#pragma once
// The shell's build configuration, the configuration asset "Configs/Config" loaded once from the
// resources (Instance; none when the build has none). It points at the environment in force
// (EnvConfig, one of EnvConfigs' Release and Develpment) and the application's settings, and
// keeps the persistent switch "RemoteEndPointIndex" (preferences, an int32, 0 when absent)
// between the environment's main and additional backend addresses; a switch changes nothing in
// the running app (AppContext::SwitchServer quits right after).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/backend/account/ApplicationConfig.h"

namespace Velmoor::App {

struct EnvConfigSettings {
  Platform::Ref<EnvSpecificConfig> Release;
  Platform::Ref<EnvSpecificConfig> Develpment;
};

class Config final : public Quarn::Engine::ScriptableObjectSingleton<Config> {
 public:
  static constexpr std::string_view RemoteEndPointIndex_PrefsKey = "RemoteEndPointIndex";
  static constexpr std::string_view FileName = "Configs/Config";

  Config() = default;

  std::int32_t AssetBundleVersion() const noexcept { return _assetBundleVersion; }
  const Platform::Ref<Platform::ScriptableObject>& SpecificConfig() const noexcept {
    return _specificConfig;
  }
  const Platform::Ref<EnvSpecificConfig>& EnvConfig() const noexcept { return _envConfig; }
  void SetEnvConfig(Platform::Ref<EnvSpecificConfig> config) { _envConfig = std::move(config); }
  // Develpment when true, Release when false.
  void SetEnvConfig(bool isDebugEnvConfig);
  const EnvConfigSettings& EnvConfigs() const noexcept { return _envConfigSettings; }
  const Platform::Ref<Platform::ScriptableObject>& LocalizationConfig() const noexcept {
    return _localizationConfig;
  }
  const Platform::Ref<Rarerar::Account::ApplicationConfig>& ApplicationConfig() const noexcept {
    return _applicationConfig;
  }

  // Set at run time, not stored.
  bool EnableDebugButtonsInRuntime = false;

  float InternetConnectionWaitTimout() const;
  bool EnableDebugButtons() const;
  std::string ProductDisplayName() const;
  std::vector<std::string> AdditionalEmbeddedBundles() const;
  RemotePointSettings AdditionalRemoteServiceEndPoint() const;
  static constexpr App::BundleAssetsSourceInEditor BundleAssetsSourceInEditor() noexcept {
    return App::BundleAssetsSourceInEditor::RemoteBundles;
  }
  static constexpr bool EmulateBundleLoadingInEditor() noexcept { return false; }
  // The environment in force is the release one.
  bool IsLiveConfig() const;

  // The stored switch is set and the environment's additional list is not empty.
  static bool IsTestServer();
  // The additional list when IsTestServer, else the main list; empty without a configuration.
  static std::vector<std::string> GetRemoteServiceEndPoint();
  // Flips the stored switch and saves the preferences at once.
  static void SwitchServer();
  // The loaded configuration's EnableDebugButtons; false without one.
  static bool DebugButtonsEnabled();

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  std::int32_t _assetBundleVersion = 1;
  Platform::Ref<Platform::ScriptableObject> _specificConfig;
  Platform::Ref<EnvSpecificConfig> _envConfig;
  EnvConfigSettings _envConfigSettings;
  Platform::Ref<Platform::ScriptableObject> _localizationConfig;
  Platform::Ref<Rarerar::Account::ApplicationConfig> _applicationConfig;
};

// A debug flag of the loading pipeline: every start counts as the first after an update.
struct BundlesDebugFlags {
  static inline bool IsFirstRunAfterUpdate = false;
};

}  // namespace Velmoor::App
