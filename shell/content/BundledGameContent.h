#pragma once
// A game's descriptor whose content comes in bundles whose names start with BundleBaseName: a
// main content bundle, further bundles by name or pattern ("{il}" for the content language),
// and a localised bundle per language ("<base>-content-loc-<language>"). The entries needed to
// open its wagon are those, in that order; a named bundle missing from the catalogue is logged
// and left out, so a game with none listed opens at once. This is also what a game without a
// module of its own is: a plain bundled descriptor.

#include <memory>
#include <string>
#include <vector>

#include "shell/content/GameContentBase.h"
#include "shell/content/IContentWithBundles.h"

namespace Velmoor::App {

class BundledGameContent : public GameContentBase, public IContentWithBundles {
 public:
  BundledGameContent() = default;

  std::string BundleBaseName() const override { return _bundleBaseName; }
  bool LoadLevelsWithGame() const override { return true; }
  std::string ContentBundleName() const override { return _contentBundleName; }
  bool RequiresLocalizationBundle() const override { return _requiresLocalizationBundle; }
  bool IsDownloadEnglishByDefault() const override {
    return GameContentBase::IsDownloadEnglishByDefault();
  }
  bool IsDownloadableByDefault() const override { return _isDownloadableByDefault; }
  bool IsNeededToBeDownloaded() const override { return AppContentBase::IsNeededToBeDownloaded(); }
  std::vector<std::string> AdditionalContentBundleNames() const override {
    return _additionalContentBundleNames;
  }

  // The asset manager's checker for the level's bundle.
  BundleChecker GetBundleCheckerForLevel(const SelectableLevel& level) override;
  BundleChecker GetDefaultBundleChecker() override;
  BundleChecker GetBundleCheckerForLocalized(const BundleNeedCheck& isNeeded,
                                             const ContentLanguageList* languages) override;
  using GameContentBase::GetBundleCheckerForLocalized;
  BundleChecker GetBundleChecker(bool loadLevelContents) override {
    return GameContentBase::GetBundleChecker(loadLevelContents);
  }
  // Rejects what the languages do not need and, unless loadLevelContents, the level content
  // bundles without a header.
  BundleChecker GetBundleChecker(bool loadLevelContents,
                                 const ContentLanguageList* languages) override;
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              FunvaleAccount& account) override;
  Base::Sequence<std::shared_ptr<Entry>> AdditionalContentBundles() override;
  std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() override;

  // The catalogue entries of `names` with "{il}" replaced by `language` (lower case): every
  // entry a pattern matches, in catalogue order, or the entry of a plain name; a name without
  // an entry is skipped. Lazy: the catalogue is read when the sequence is walked.
  static Base::Sequence<std::shared_ptr<Entry>> GetAdditionalContentBundles(
      std::string language, std::vector<std::string> names);

  // The document's fields.
  bool _isDownloadableByDefault = false;
  std::string _bundleBaseName;
  bool _requiresLocalizationBundle = false;
  std::string _contentBundleName;
  std::vector<std::string> _additionalContentBundleNames;

 private:
  std::optional<BundleChecker> _defaultBundleChecker;
};

}  // namespace Velmoor::App
