#pragma once
// The app's localisation settings (the configuration asset
// "Assets/AssetBundle/Config/LocalizationConfig.asset" of the bundle "config"): the languages each
// content supports.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

struct ContentLocalizationConfig {
  GameContentId ContentId = GameContentId::Unknown;
  std::vector<std::string> SupportedLanguages;
};

class LocalizationConfig final : public Platform::ScriptableObject {
 public:
  static constexpr const char* AssetPath = "Assets/AssetBundle/Config/LocalizationConfig.asset";

  // The document's fields.
  std::vector<ContentLocalizationConfig> ContentLocalizationConfigs;
};

}  // namespace Velmoor::App
