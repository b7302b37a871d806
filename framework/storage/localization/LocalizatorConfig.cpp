/*
 * Answers the configuration's questions that need a lookup: the items of the two asset lists, the
 * override language and the rank of a language name. The languages come from Localizator and the
 * device's locale from the platform; nothing found is kept here.
 */
#include "framework/storage/localization/LocalizatorConfig.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/storage/localization/ILocalizatorTextsProvider.h"
#include "framework/storage/localization/ILocalizatorTextsVerifier.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/device/DeviceLocale.h"
#include "platform/engine/Application.h"

namespace Quarn::Engine::Localization {
namespace {

template <class T>
std::vector<Platform::Ref<T>> ItemsOf(const ChildAssetProperty<T>& property) {
  // A property without a list gives an empty vector, so callers can iterate without a check.
  auto items = property.Items();
  return items ? std::move(*items) : std::vector<Platform::Ref<T>>{};
}

}  // namespace

std::vector<Platform::Ref<ILocalizatorTextsProvider>> LocalizatorConfig::LocalizatorTextsProviders()
    const {
  return ItemsOf(localizatorTextsProviders_);
}

void LocalizatorConfig::SetLocalizatorTextsProviders(
    std::vector<Platform::Ref<Platform::ScriptableObject>> providers) {
  localizatorTextsProviders_.SetItems(std::move(providers));
}

std::vector<Platform::Ref<ILocalizatorTextsVerifier>> LocalizatorConfig::LocalizatorTextsVerifiers()
    const {
  return ItemsOf(localizatorTextsVerifiers_);
}

std::shared_ptr<LanguageInfo> LocalizatorConfig::LanguageInfoOverride() {
  return Localizator::GetLanguage(LanguageOverride);
}

int LocalizatorConfig::GetLanguageValue(std::string_view languageName) {
  // Tested before the lookup, so this entry needs no known language.
  if (Base::Text::ToUpperInvariant(languageName) == "EMPTY") return 200;
  const std::shared_ptr<LanguageInfo> language = Localizator::GetLanguage(languageName);
  if (!language) return 0;
  const std::string locale = Platform::Device::DeviceLocale::LocaleIdentifier();
  const std::string code = Platform::Device::DeviceLocale::LanguageCode();
  // From the closest match to the loosest; the first that fits decides. With a locale of "pt-BR"
  // and a code of "pt", the tag "pt-BR" gives 100, "pt" 50 and "pt-PT" 40.
  if (language->Tag() == locale) return 100;
  if (language->Tag() == code) return 50;
  if (language->Tag().starts_with(code)) return 40;
  if (language->Name() == Base::ToString(Platform::Application::GetSystemLanguage())) return 25;
  return 0;
}

}  // namespace Quarn::Engine::Localization
