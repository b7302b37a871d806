/*
 * Decides which bundles a game needs, in two forms: checkers that accept or reject a bundle, and
 * the list of catalogue entries to have before its wagon opens. The checkers built here are
 * finished by GetBundleCheckerForLocalized, which adds the English setting and the languages. The
 * entry list joins the main bundle, a walk over the additional bundles and the localised names.
 * The AssetsManager instance is fetched anew wherever it is needed, and may be absent.
 */
#include "shell/content/BundledGameContent.h"

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/FileNamesUtil.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::BundleInstanceId;
using EntryPtr = std::shared_ptr<IContentWithBundles::Entry>;

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

BundleChecker BundledGameContent::GetBundleCheckerForLevel(const SelectableLevel& level) {
  if (auto manager = AssetsManager::Instance())
    return manager->GetBundleCheckerForLevel(*this, level.Bundle);
  // Without a manager the level's bundle cannot be looked up, so the game's own checker stands in,
  // with level content included.
  return GetBundleChecker(true);
}

BundleChecker BundledGameContent::GetDefaultBundleChecker() {
  // Built on the first call and then kept: a later change in what LoadLevelsWithGame returns no
  // longer reaches it.
  if (!_defaultBundleChecker) _defaultBundleChecker = GetBundleChecker(LoadLevelsWithGame());
  return *_defaultBundleChecker;
}

BundleChecker BundledGameContent::GetBundleCheckerForLocalized(
    const BundleNeedCheck& isNeeded, const ContentLanguageList* languages) {
  return GetBundleCheckerForLocalized(IsDownloadEnglishByDefault(),
                                      languages ? *languages : GetContentLanguages(), isNeeded);
}

BundleChecker BundledGameContent::GetBundleChecker(bool loadLevelContents,
                                                   const ContentLanguageList* languages) {
  // The lambda holds a plain this pointer, so it may run only while this descriptor exists.
  BundleNeedCheck isNeeded = [this, loadLevelContents](const BundleInstanceId& id, bool english,
                                                       const ContentLanguageList* list) {
    if (!id.IsNeededForCurrentLocale(this, english, list)) return false;
    if (loadLevelContents) return true;
    // Reached only when level contents are not wanted: content with a level but no header is
    // rejected, while the same with a header, or content without a level, passes.
    return !(id.ContainsContent() && id.ContainsLevel() && !id.ContainsLevelHeader());
  };
  return GetBundleCheckerForLocalized(isNeeded, languages);
}

std::string BundledGameContent::GetContentBundleNameForLanguage(const std::string& language,
                                                                FunvaleAccount& account) {
  // With base "farm", an available "French" gives "farm-content-loc-french"; if the account does
  // not have it, the name becomes "farm-content-loc-english".
  const std::string bundleLanguage =
      account.HasAvailableLanguage(ID(), language) ? language : std::string("english");
  return BundleBaseName() + "-content-loc-" + Base::Text::ToLowerInvariant(bundleLanguage);
}

Base::Sequence<EntryPtr> BundledGameContent::AdditionalContentBundles() {
  // The language is read at this call but the catalogue only during the walk, so a sequence kept
  // across a language change still yields the old language's bundles.
  return GetAdditionalContentBundles(
      Base::Text::ToLowerInvariant(GetContentLanguage().value_or("")),
      AdditionalContentBundleNames());
}

Base::Sequence<EntryPtr> BundledGameContent::GetAdditionalContentBundles(
    std::string language, std::vector<std::string> names) {
  return Base::Sequence<EntryPtr>([language = std::move(language),
                                   names = std::move(names)]() -> Base::Generator<EntryPtr> {
    const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
    if (!manager) co_return;
    // Each name is copied because the placeholder is replaced in place, and the captured list must
    // stay unchanged for another walk.
    for (std::string name : names) {
      ReplaceAll(name, "{il}", language);
      if (Quarn::IO::FileNamesUtil::ContainsPatternExpression(name)) {
        const AssetsManager::List found =
            manager->FindBundleEntries([&name](const EntryPtr& entry) {
              return Quarn::IO::FileNamesUtil::MatchesSimpleExpression(name, entry->BundleName());
            });
        for (const EntryPtr& entry : found) co_yield entry;
      } else if (!name.empty()) {
        if (EntryPtr entry = manager->GetEntry(name)) co_yield entry;
      }
    }
  });
}

std::vector<EntryPtr> BundledGameContent::GetBundleEntriesToEnterWagon() {
  std::vector<EntryPtr> entries;
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!manager) return entries;
  const auto addNamed = [&](const std::string& bundleName) {
    if (EntryPtr entry = manager->GetEntry(bundleName)) {
      entries.push_back(std::move(entry));
      return;
    }
    Quarn::LogUtil::LogError("Can not find bundle entry with name " + bundleName +
                             " for content:" + Name());
  };
  if (const std::string main = ContentBundleName(); !main.empty()) addNamed(main);
  for (const EntryPtr& entry : AdditionalContentBundles()) entries.push_back(entry);
  if (RequiresLocalizationBundle()) {
    const std::string language = GetContentLanguage().value_or("");
    const std::shared_ptr<FunvaleAccount> account = Account();
    // Availability is a question to the account, so without one the English name is used whatever
    // language is wanted.
    const auto nameFor = [&](const std::string& wanted) {
      return account ? GetContentBundleNameForLanguage(wanted, *account)
                     : BundleBaseName() + "-content-loc-english";
    };
    addNamed(nameFor(language));
    // When the content language is English, the line above has already asked for the English
    // bundle.
    if (IsDownloadEnglishByDefault() && !Base::Text::EqualsOrdinalIgnoreCase(language, "English"))
      addNamed(nameFor("english"));
  }
  return entries;
}

}  // namespace Velmoor::App
