/*
 * Turns the localiser's header event, the account's server settings and the Firebase configuration
 * into availability flags on the localiser's languages. Initialize only looks up services and
 * subscribes; the handlers do the work and report through SendUpdateEvent. Both remote sources
 * pass through UpdateLanguages, which sends no event itself, so its callers decide when listeners
 * hear of a change. The menu queries call LoadConfigs each time, so _localizationConfig can change
 * or become null between two calls. The choice window is built in nested callbacks: cover the
 * screen, create the form, wire and fill the controller, uncover.
 */
#include "shell/app/language/FunvaleLanguageService.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LocalizationsService.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/Sprite.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/language/LanguageSelectController.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/content/GameContentId.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;

std::optional<std::string> FunvaleLanguageService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("FunvaleLanguageService");
  return name;
}

void FunvaleLanguageService::Initialize() {
  LanguageService::Initialize();
  // Kept apart from subscriptions_ because its handler disposes this one subscription alone after
  // the first event.
  headersLoaded_ = Localizator::HeadersLoaded().Subscribe([this] { LocalizatorOnHeadersLoaded(); });
  // Looked up once and kept: if no account is registered at this point, server settings are not
  // followed and the fallbacks to "English" do nothing.
  _account = IService::GetOrNull<FunvaleAccount>();
  if (const auto firebase = IService::GetOrNull<Rarerar::Firebase::FirebaseService>()) {
    subscriptions_.push_back(
        firebase->OnNewConfigFetched().Subscribe([this] { UpdateFromRemoteConfig(true); }));
    subscriptions_.push_back(
        firebase->OnFirebaseInitialized().Subscribe([this] { UpdateFromRemoteConfig(true); }));
  }
  if (const auto localizations =
          IService::GetOrNull<RareRar::Code::Localizations::LocalizationsService>())
    subscriptions_.push_back(
        localizations->OnLocalizationsReloaded().Subscribe([this] { OnLocalizationsReloaded(); }));
  // The event's arguments are ignored, as UpdateFromServerSettings reads the stored settings
  // again.
  if (_account)
    subscriptions_.push_back(_account->ServerSettingsSetting().OnChanged().Subscribe(
        [this](auto&&...) { UpdateFromServerSettings(true); }));
}

// The callbacks capture a bare this, so each subscription ends before the base class is disposed.
// headersLoaded_ may already have been disposed by its own handler.
void FunvaleLanguageService::OnDispose() {
  chooseWindow_.reset();
  headersLoaded_.Dispose();
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  LanguageService::OnDispose();
}

// Nothing is cached between calls: both fields are assigned anew, and both become null without a
// manager. Without the "config" bundle the configuration is null too, so callers check it after
// each call.
void FunvaleLanguageService::LoadConfigs() {
  const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  _configBundle = manager ? manager->GetLastCachedBundleAndLoadIfNeeded("config", false) : nullptr;
  _localizationConfig = manager && _configBundle
                            ? manager->LoadAsset<LocalizationConfig>(
                                  _configBundle, LocalizationConfig::AssetPath, {}, false)
                            : nullptr;
}

FunvaleLanguageService::LanguageInfo FunvaleLanguageService::GetLanguageInfo(
    std::string_view language) {
  LoadConfigs();
  if (!_localizationConfig) return {};
  for (const LocalizedData& data : _localizationConfig->Localizations)
    if (data.Language == language)
      return {data.Language, Quarn::Engine::AssetProvider::Get(data.Sprite).As<Platform::Sprite>()};
  return {};
}

std::vector<FunvaleLanguageService::LanguageInfo> FunvaleLanguageService::GetSupportedLanguages() {
  LoadConfigs();
  std::vector<LanguageInfo> languages;
  if (!_localizationConfig) return languages;
  for (const LocalizedData& data : _localizationConfig->Localizations)
    languages.push_back(
        {data.Language, Quarn::Engine::AssetProvider::Get(data.Sprite).As<Platform::Sprite>()});
  return languages;
}

std::vector<std::string> FunvaleLanguageService::GetAvailableLanguages() {
  LoadConfigs();
  std::vector<std::string> names;
  if (!_localizationConfig) return names;
  // "Empty" is no real language; LanguageSelectController adds it itself when it lists second
  // languages.
  for (const LocalizedData& data : _localizationConfig->Localizations)
    if (data.Language != "Empty" && Localizator::IsAvailable(data.Language))
      names.push_back(data.Language);
  return names;
}

void FunvaleLanguageService::LocalizatorOnHeadersLoaded() {
  // Once, also when reading the current language loads the headers again from inside the event.
  if (headersHandled_) return;
  // Set before CurrentLanguage() is read below, since a nested event has to find the flag already
  // raised.
  headersHandled_ = true;
  headersLoaded_.Dispose();
  LoadConfigs();
  if (const auto languages = Localizator::Languages()) {
    // Read once before the loop, so each language is compared with the one in use at the start,
    // even after SetGameLanguage has been called.
    const auto current = Localizator::CurrentLanguage();
    for (const auto& language : *languages) {
      // Unavailable until an entry says otherwise, so a language the configuration doesn't list is
      // switched off. The first entry with the name decides, and later duplicates are ignored.
      bool available = false;
      if (_localizationConfig)
        for (const LocalizedData& data : _localizationConfig->Localizations)
          if (data.Language == language->Name()) {
            available = data.Enabled;
            break;
          }
      language->SetIsAvailable(available);
      if (!available && current == language && _account) _account->SetGameLanguage("English");
    }
  }
  SendUpdateEvent();
}

// Asks the configuration held by Config, not the bundle's _localizationConfig, so a new bundle
// can't change which languages are protected. Without that configuration no language counts as
// main, and remote switches then apply to any name.
bool FunvaleLanguageService::IsMainLanguage(const std::string& name) const {
  const auto config = Config::Instance();
  if (!config) return false;
  const auto build = config->LocalizationConfig().As<LocalizationConfig>();
  return build && build->IsLanguageEnabled(name);
}

void FunvaleLanguageService::FallBackToEnglishIfCurrent(const std::string& name) {
  const auto current = Localizator::CurrentLanguage();
  if (current && current->Name() == name && _account) _account->SetGameLanguage("English");
}

// Languages missing from the map keep their flag. For example, with German a main language,
// {French: false, German: true} makes French unavailable, moves a player who uses French to
// "English", and skips German. While the localiser has no language list, the switches are dropped,
// not queued.
void FunvaleLanguageService::UpdateLanguages(const std::map<std::string, bool>& languages) {
  if (!Localizator::Languages()) return;
  LoadConfigs();
  for (const auto& [name, enabled] : languages) {
    // A main language is skipped whichever way the switch points, so its flag stays as the bundle
    // configuration set it; only an attempt to disable it is logged.
    if (IsMainLanguage(name)) {
      if (!enabled) LogUtil::LogError(*this, "Can not disable MAIN language with name:" + name);
      continue;
    }
    const auto language = Localizator::GetLanguage(name);
    if (!language) {
      LogUtil::LogError(*this, "Can not disable language with name:" + name);
      continue;
    }
    language->SetIsAvailable(enabled);
    LogUtil::LogPrefix(
        std::string(Localizator::LogPrefix),
        "Language " + LogUtil::Bold(name) + " is " +
            (enabled ? LogUtil::BoldColored("enabled", Platform::Color(0, 1, 0, 1))
                     : LogUtil::BoldColored("disabled", Platform::Color(1, 0, 0, 1))) +
            " by ServerSettings config!");
    if (!enabled) FallBackToEnglishIfCurrent(name);
  }
}

// An empty EnabledLanguages map counts as no report: nothing changes and no event is sent, even
// with sendEvent set.
void FunvaleLanguageService::UpdateFromServerSettings(bool sendEvent) {
  if (!_account) return;
  const auto settings = _account->StoredServerSettings();
  if (!settings || !settings->LocalizationSettings ||
      settings->LocalizationSettings->EnabledLanguages.empty())
    return;
  LoadConfigs();
  UpdateLanguages(settings->LocalizationSettings->EnabledLanguages);
  if (sendEvent) SendUpdateEvent();
}

// Unlike the server settings path, this sends the event when asked even if no Firebase service is
// registered.
void FunvaleLanguageService::UpdateFromRemoteConfig(bool sendEvent) {
  if (const auto firebase = IService::GetOrNull<Rarerar::Firebase::FirebaseService>())
    UpdateLanguages(firebase->GetLocalizationsConfig());
  if (sendEvent) SendUpdateEvent();
}

// Both sources are applied silently so that listeners get a single event. The order matters: if
// the server enables French and the remote configuration disables it, French ends up off.
void FunvaleLanguageService::OnLocalizationsReloaded() {
  UpdateFromServerSettings(false);
  UpdateFromRemoteConfig(false);
  SendUpdateEvent();
}

void FunvaleLanguageService::ShowChooseLanguageWindow(Base::Action<std::string> chooseAction) {
  const auto ui = AppContext::UI();
  if (!ui) return;
  ui->FadeInAll(
      [this, chooseAction = std::move(chooseAction)] {
        // Looked up again because this runs after the fade, when the UI found earlier may be gone.
        const auto root = AppContext::UI();
        if (!root) return;
        root->BeginCreateForm<LanguageSelectViewInformer>(
            [this, chooseAction](Platform::Ref<LanguageSelectViewInformer> informer) {
              if (!informer) return;
              auto controller = ControllerFactory::Create<LanguageSelectController>(informer);
              if (!controller) return;
              chooseWindow_ = controller;
              // The handlers below are stored in the controller's own events, so a strong pointer
              // in them would make the controller keep itself alive.
              std::weak_ptr<LanguageSelectController> weak = controller;
              controller->BackButtonClicked().Subscribe([weak] {
                if (const auto held = weak.lock()) held->Close();
              });
              // The window closes before the choice is reported. With English current, tapping
              // English only closes it, while tapping French also calls chooseAction with
              // "French". A name the localiser doesn't know is not reported.
              controller->LanguageSelected().Subscribe(
                  [weak, chooseAction](const std::string& name) {
                    if (const auto held = weak.lock()) held->Close();
                    const auto language = Localizator::GetLanguage(name);
                    const auto current = Localizator::CurrentLanguage();
                    if (language && language != current && chooseAction)
                      chooseAction(language->Name());
                  });
              const auto current = Localizator::CurrentLanguage();
              // Called after both handlers are attached, because it fills the list and activates
              // the view.
              controller->Initialize(GameContentId::Unknown, current ? current->Name() : "",
                                     GetAvailableLanguages(), false);
              if (const auto shown = AppContext::UI()) shown->FadeOutAll({}, false);
            },
            FormShowParams{}, std::string(ChooseLanguageViewPath));
      },
      false);
}

}  // namespace Velmoor::App
