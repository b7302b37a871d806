#pragma once
// A content delivered in content bundles: the names its bundles are built from, whether they are
// downloaded without being asked for, the filters (checkers) that pick its bundles for the
// content's languages and levels, and the catalogue entries needed to open it.
//
// Two checkers answer GetBundleChecker: with one argument the content's own (by language only
// for a game without levels, leaving out per-level content bundles for a game with levels); with
// a language list the level-filtering one for those languages.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Sequence.h"

namespace Brisola::Funvale::AssetBundles {
struct BundleInstanceId;
class AssetBundleStorageDataEntry;
}  // namespace Brisola::Funvale::AssetBundles

namespace Velmoor::App {

class FunvaleAccount;
class SelectableLevel;

// A filter over bundle ids; an empty one accepts every bundle.
using BundleChecker = std::function<bool(const Brisola::Funvale::AssetBundles::BundleInstanceId&)>;
// Language names as the account gives them (a slot may be empty).
using ContentLanguageList = std::vector<std::optional<std::string>>;
// Whether a bundle is needed: (id, English included by default, languages or none).
using BundleNeedCheck = std::function<bool(const Brisola::Funvale::AssetBundles::BundleInstanceId&,
                                           bool, const ContentLanguageList*)>;

class IContentWithBundles {
 public:
  using Entry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;

  virtual ~IContentWithBundles() = default;

  // The start of every bundle name of the content.
  virtual std::string BundleBaseName() const = 0;
  virtual bool LoadLevelsWithGame() const = 0;
  // The content's main content bundle (may be empty).
  virtual std::string ContentBundleName() const = 0;
  virtual bool RequiresLocalizationBundle() const = 0;
  virtual bool IsDownloadEnglishByDefault() const = 0;
  // Its bundles are downloaded without being asked for.
  virtual bool IsDownloadableByDefault() const = 0;
  // Marked at run time as needed on the device (false while unset).
  virtual bool IsNeededToBeDownloaded() const { return false; }
  // Plain names or patterns, "{il}" standing for the content language.
  virtual std::vector<std::string> AdditionalContentBundleNames() const = 0;
  virtual BundleChecker GetBundleCheckerForLevel(const SelectableLevel& level) = 0;
  // GetBundleChecker(LoadLevelsWithGame()), built once.
  virtual BundleChecker GetDefaultBundleChecker() = 0;
  // The language checker with `isNeeded` (none: the bundle id's own locale test) for
  // `languages` (none: the content languages).
  virtual BundleChecker GetBundleCheckerForLocalized(const BundleNeedCheck& isNeeded,
                                                     const ContentLanguageList* languages) = 0;
  virtual BundleChecker GetBundleChecker(bool loadLevelContents) = 0;
  virtual BundleChecker GetBundleChecker(bool loadLevelContents,
                                         const ContentLanguageList* languages) = 0;
  // The content's localised bundle for the language, English's when the content lacks it.
  virtual std::string GetContentBundleNameForLanguage(const std::string& language,
                                                      FunvaleAccount& account) = 0;
  // The catalogue entries of AdditionalContentBundleNames for the content language (lazy).
  virtual Base::Sequence<std::shared_ptr<Entry>> AdditionalContentBundles() = 0;
  // The catalogue entries that must be on the device before the content opens, in order.
  virtual std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() = 0;
};

}  // namespace Velmoor::App
