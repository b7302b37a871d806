#pragma once
// The app's language service: which interface languages are offered, their flags for the
// language menus, and the language choice window. The localisation configuration of the
// "config" bundle decides first (once the localiser has its language headers); the server
// settings' EnabledLanguages and the remote configuration's "EnableLanguage_" keys then switch
// languages on or off, the last report winning. A language the build itself enables (a main
// language) cannot be switched off. When the language in use stops being offered, the game
// language becomes "English". OnLanguagesUpdate follows each change of the offer (one per
// localisation reload). Permanent; main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/storage/localization/LanguageService.h"
#include "platform/engine/Object.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App {

class FunvaleAccount;
class ILanguageSelectController;
class LocalizationConfig;

class FunvaleLanguageService : public Brisola::Lib::Localization::LanguageService {
 public:
  static constexpr const char* ChooseLanguageViewPath = "UI/Views/LanguageSelectViewNew";

  FunvaleLanguageService() = default;

  std::optional<std::string> LogName() const override;
  void Initialize() override;

  // The bundle configuration's entry of that name; an empty name and no flag without one.
  LanguageInfo GetLanguageInfo(std::string_view language) override;
  // Every entry of the bundle configuration, in its order, enabled or not.
  std::vector<LanguageInfo> GetSupportedLanguages() override;
  // The entries other than "Empty" the localiser offers, in the configuration's order.
  std::vector<std::string> GetAvailableLanguages();
  // Covers the screen, opens the language list and calls `chooseAction` with a language other
  // than the current one; the window changes nothing itself.
  void ShowChooseLanguageWindow(Base::Action<std::string> chooseAction) override;

  // Applies remote switches (name → offered), in order.
  void UpdateLanguages(const std::map<std::string, bool>& languages);
  void UpdateFromServerSettings(bool sendEvent);
  void UpdateFromRemoteConfig(bool sendEvent);

 protected:
  void OnDispose() override;

 private:
  void LoadConfigs();
  void LocalizatorOnHeadersLoaded();
  void OnLocalizationsReloaded();
  bool IsMainLanguage(const std::string& name) const;
  void FallBackToEnglishIfCurrent(const std::string& name);

  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry> _configBundle;
  Platform::Ref<LocalizationConfig> _localizationConfig;
  std::shared_ptr<FunvaleAccount> _account;
  std::vector<Base::Subscription> subscriptions_;
  Base::Subscription headersLoaded_;
  bool headersHandled_ = false;
  // The choice window's controller: its view's clicks reach it, so it stays until the next
  // window opens (a closed window is gone by then).
  std::shared_ptr<ILanguageSelectController> chooseWindow_;
};

}  // namespace Velmoor::App
