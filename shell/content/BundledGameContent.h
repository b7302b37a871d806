#pragma once
// A game's descriptor whose content comes in bundles: those whose names start with its base
// name. The bundles it needs to be entered are the catalogue's entries of its base name; a game
// with none in the catalogue is entered at once (and opens when a module runs it). This is also
// what a game without a module of its own is: a plain bundled descriptor.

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
  bool LoadLevelsWithGame() const override { return _loadLevelsWithGame; }
  std::string ContentBundleName() const override { return _bundleBaseName + "-content"; }
  bool RequiresLocalizationBundle() const override { return false; }
  bool IsDownloadEnglishByDefault() const override { return _isDownloadEnglishByDefault; }
  bool IsDownloadableByDefault() const override { return _isDownloadableByDefault; }
  std::vector<std::string> AdditionalContentBundleNames() const override { return {}; }
  BundleChecker GetDefaultBundleChecker() override { return {}; }
  BundleChecker GetBundleCheckerForLevel(const SelectableLevel&) override { return {}; }
  BundleChecker GetBundleChecker(bool) override { return {}; }
  std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() override;

  // The document's fields.
  std::string _bundleBaseName;
  bool _loadLevelsWithGame = false;
  bool _isDownloadableByDefault = false;
};

}  // namespace Velmoor::App
