#pragma once
// A content delivered in content bundles: the names its bundles are built from, whether they are
// downloaded without being asked for, the filters (checkers) that pick its bundles for the
// content's languages and levels, and the catalogue entries needed to open it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brisola::Funvale::AssetBundles {
struct BundleInstanceId;
class AssetBundleStorageDataEntry;
}  // namespace Brisola::Funvale::AssetBundles

namespace Velmoor::App {

class SelectableLevel;

// A filter over bundle ids; an empty one accepts every bundle.
using BundleChecker = std::function<bool(const Brisola::Funvale::AssetBundles::BundleInstanceId&)>;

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
  virtual std::vector<std::string> AdditionalContentBundleNames() const = 0;
  // GetBundleChecker(LoadLevelsWithGame()), built once.
  virtual BundleChecker GetDefaultBundleChecker() = 0;
  virtual BundleChecker GetBundleCheckerForLevel(const SelectableLevel& level) = 0;
  virtual BundleChecker GetBundleChecker(bool loadLevelContents) = 0;
  // The catalogue entries that must be on the device before the content opens, in order.
  virtual std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() = 0;
};

}  // namespace Velmoor::App
