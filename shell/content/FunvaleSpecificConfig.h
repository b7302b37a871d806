#pragma once
// The edition's environment configuration: an EnvSpecificConfig (the app configuration's
// environment in force) with what this app adds: the pause after the start logo, a content to
// open right after loading, test overrides applied at start and the test-build switch.

#include <cstdint>

#include "platform/engine/Object.h"
#include "shell/app/EnvSpecificConfig.h"

namespace Velmoor::App {

class AppContentBase;

// Test overrides applied at start: with the flag set, the river boat game writes the two levels
// into its save at every start.
struct OverrideOnLoadParams {
  bool OverrideBambooLevelEnabled = false;
  std::int32_t CurrentBambooLevel = 0;
  std::int32_t MaxBambooLevel = 0;
};

class FunvaleSpecificConfig : public EnvSpecificConfig {
 public:
  static constexpr float DefaultLogoDuration = 1.5f;  // seconds

  FunvaleSpecificConfig() = default;

  float AfterLogoDuration() const noexcept { return _afterAfterLogoDuration; }
  const Platform::Ref<AppContentBase>& SkipToContent() const noexcept { return _skipToContent; }
  const App::OverrideOnLoadParams& OverrideOnLoadParams() const noexcept {
    return _overrideOnLoadParams;
  }
  bool IsDebug() const noexcept { return _isDebug; }
  bool ForceFirstStartWhenOfflineInEditor() const noexcept {
    return _forceFirstStartWhenOfflineInEditor;
  }
  bool OmitBundleLoad() const noexcept { return _omitBundleLoad; }

  // The document's fields.
  float _afterAfterLogoDuration = DefaultLogoDuration;
  Platform::Ref<AppContentBase> _skipToContent;
  App::OverrideOnLoadParams _overrideOnLoadParams;
  bool _isDebug = true;
  bool _forceFirstStartWhenOfflineInEditor = true;
  bool _omitBundleLoad = false;
};

}  // namespace Velmoor::App
