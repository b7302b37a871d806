/*
 * Tests a bundle's name by fixed parts and suffixes to decide whether a set of languages needs it.
 * The locale decision stops at the first rule that matches and turns to the content's own levels
 * last, through the content-specific language test. Nothing here modifies the object; without a
 * language list, the answer also depends on the localizator's current language.
 */
#include "shell/content/bundles/BundleInstanceId.h"

#include <functional>

#include "base/Text.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/IContentWithLevels.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

bool NameEndsWith(std::string_view text, std::string_view end) {
  // The size check must come first: the subtraction is unsigned and would wrap for a shorter text,
  // making substr throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Lower(std::string_view text) { return Base::Text::ToLowerInvariant(text); }

}  // namespace

std::size_t BundleInstanceId::HashCode() const noexcept {
  const std::size_t name = BundleName.empty() ? 0 : std::hash<std::string>()(BundleName);
  return (name * 397) ^ Hash.HashCode();
}

bool BundleInstanceId::ContainsLevelHeader() const {
  // "alphabet-content" gives false, "main-menu-content-header" enters the branch and gives true,
  // and "config" alone gives false.
  if (ContainsOnlyContentWithoutHeader() || Has("main-menu") || Has("rockband-content") ||
      Has("config"))
    return Has("content") && Has("header");
  return true;
}

bool BundleInstanceId::ContainsContentSpecificLanguages(const LanguageList* languages) const {
  if (languages == nullptr) return false;
  for (const std::optional<std::string>& language : *languages) {
    if (!language || *language == "Empty") continue;
    const std::string lower = Lower(*language);
    if (NameEndsWith(BundleName, "-loc-" + lower)) return true;
    // "Spanish" yields the suffix "-loc-spanish", which "-loc-spanishmexico" doesn't end with, so
    // the regional form needs its own test.
    if (lower == "spanish" && NameEndsWith(BundleName, "-loc-spanishmexico")) return true;
    if (lower == "portuguese" && NameEndsWith(BundleName, "-loc-portuguesebrazilian")) return true;
  }
  return false;
}

bool BundleInstanceId::IsNeededForCurrentLocale(const Velmoor::App::AppContentBase* content,
                                                bool englishIsNeeded,
                                                const LanguageList* languages) const {
  if (!Has("-loc-")) return true;
  if (englishIsNeeded && NameEndsWith(BundleName, "-loc-english")) return true;
  // An empty list still counts as a list, so the current language is consulted only for a null
  // pointer.
  if (languages != nullptr) {
    for (const std::optional<std::string>& language : *languages) {
      if (!language || language->empty()) continue;
      if (NameEndsWith(BundleName, "-loc-" + Lower(*language))) return true;
    }
  } else if (auto current = Quarn::Engine::Localization::Localizator::CurrentLanguage()) {
    if (NameEndsWith(BundleName, "-loc-" + Lower(current->Name()))) return true;
  }
  // A null content is allowed: the cast then yields null and the answer is false.
  auto* withLevels = dynamic_cast<const Velmoor::App::IContentWithLevels*>(content);
  return withLevels != nullptr && withLevels->ContainsLevelsInBundle(*this) &&
         ContainsContentSpecificLanguages(languages);
}

}  // namespace Brisola::Funvale::AssetBundles
