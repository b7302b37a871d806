#pragma once
// The app's languages and the languages each game supports (the configuration asset
// "Assets/AssetBundle/Config/LocalizationConfig.asset" of the bundle "config").

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

struct LocalizedData {
  std::string Language = "English";
  std::string Code;
  bool Enabled = false;
  Quarn::Engine::AssetReference<> Sprite;  // the language's flag (a sprite)
};

struct ContentLocalizationConfig {
  GameContentId ContentId = GameContentId::Train;
  std::vector<std::string> SupportedLanguages;
};

class LocalizationConfig : public Platform::ScriptableObject {
 public:
  static constexpr const char* AssetPath = "Assets/AssetBundle/Config/LocalizationConfig.asset";

  // The Enabled flag of the first localisation of that language; false when none has it.
  bool IsLanguageEnabled(const std::string& language) const;
  // The codes of the enabled localisations other than "Empty", in list order.
  std::vector<std::string> GetIOSBuildLocalizations() const;

  // The document's fields.
  std::vector<LocalizedData> Localizations;
  std::vector<ContentLocalizationConfig> ContentLocalizationConfigs;
};

}  // namespace Velmoor::App
