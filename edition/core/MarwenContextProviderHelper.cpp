/*
 * Picks the voice bundles for a language and turns them into keyed packs. The two steps rely on
 * order: the language's own bundle comes first and English last, and the packs are made from the
 * front and back names alone.
 */
#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "framework/storage/localization/Localizator.h"

namespace Velmoor::Marwen::Core {

std::vector<std::string> MarwenContextProviderHelper::GetLocalizationBundleNamesForLanguage(
    const std::vector<std::string>& bundleNames, const std::string& language) {
  std::vector<std::string> names;
  const std::string own = "loc-" + language;
  for (const std::string& name : bundleNames) {
    if (!name.ends_with(own)) continue;
    names.push_back(name);
    // Returning here keeps the second loop from adding English twice. For "french", the names
    // "a-loc-english" and "a-loc-french" come out as "a-loc-french", "a-loc-english".
    if (language == "english") return names;
  }
  for (const std::string& name : bundleNames)
    if (name.ends_with("loc-english")) {
      names.push_back(name);
      break;
    }
  return names;
}

std::string MarwenContextProviderHelper::CurrentLanguageName() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language ? language->Name() : std::string(EnglishLanguageKey);
}

LocalizationPacksPtr MarwenContextProviderHelper::CreateLocalizationPacks(
    IMarwenApplicationSpecificContext& host, const std::vector<std::string>& names) {
  auto packs = std::make_shared<LocalizationPacks>();
  packs->reserve(2);
  if (names.size() > 1)
    packs->emplace_back(CurrentLanguageName(), host.CreateResourcesPack({names.front()}));
  if (!names.empty())
    packs->emplace_back(EnglishLanguageKey, host.CreateResourcesPack({names.back()}));
  return packs;
}

}  // namespace Velmoor::Marwen::Core
