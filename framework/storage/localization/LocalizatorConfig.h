#pragma once
// The localiser's configuration asset, loaded once from the built-in resources
// ("LocalizatorConfig"): the text providers in the order their tables are read, and verifiers for
// tools. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "framework/engine/assets/ChildAssetProperty.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {

class ILocalizatorTextsProvider;
class ILocalizatorTextsVerifier;
class LanguageInfo;

class LocalizatorConfig final : public ScriptableObjectSingleton<LocalizatorConfig> {
 public:
  static constexpr std::string_view FileName = "LocalizatorConfig";
  static constexpr std::string_view MenuName = "Quarn/Localizator Config";

  LocalizatorConfig() = default;

  // Nothing in the app consults these two.
  bool IsDisabled() const noexcept { return isDisabled_; }
  bool IsLogging() const noexcept { return isLogging_; }
  void SetIsLogging(bool logging) noexcept { isLogging_ = logging; }

  // In configured order; empty when none are configured.
  std::vector<Platform::Ref<ILocalizatorTextsProvider>> LocalizatorTextsProviders() const;
  void SetLocalizatorTextsProviders(
      std::vector<Platform::Ref<Platform::ScriptableObject>> providers);
  std::vector<Platform::Ref<ILocalizatorTextsVerifier>> LocalizatorTextsVerifiers() const;

  // A language name; LanguageInfoOverride gives the known language of that exact name.
  static inline std::string LanguageOverride;
  static std::shared_ptr<LanguageInfo> LanguageInfoOverride();

  // Orders language menus: 200 for "EMPTY" (any case), 100 for a language tagged with the
  // device's full locale, 50 with its language code, 40 for a tag starting with that code, 25
  // for the system language's name, 0 otherwise and for unknown names.
  static int GetLanguageValue(std::string_view languageName);

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  bool isDisabled_ = false;
  bool isLogging_ = false;
  ChildAssetProperty<ILocalizatorTextsProvider> localizatorTextsProviders_;
  ChildAssetProperty<ILocalizatorTextsVerifier> localizatorTextsVerifiers_;
};

}  // namespace Quarn::Engine::Localization
