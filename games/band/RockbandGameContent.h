#pragma once
// The band game's content descriptor: the configuration asset (locations, levels, templates),
// the per-language voice bundle's name pattern ("$" stands for the lower-case language) and the
// bundles that hold the locations. No level content comes with the game; the first location is
// playable without the location bundles. The child's save is one RockbandStateData record.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockbandStateData.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Rockband {

class RockbandGameContent final : public BundledGameContent {
 public:
  RockbandGameContent() = default;

  Quarn::Engine::AssetReference<RockBandConfig>& Config() noexcept { return _config; }
  const std::string& LocalizationTemplateBundleName() const noexcept {
    return _localizationTemplateBundleName;
  }
  const std::vector<std::string>& LevelBundles() const noexcept { return _levelBundles; }
  // The voice bundle of that language: the pattern with "$" replaced by the language.
  std::string LocalizationBundleName(const std::string& lowerCaseLanguage) const;
  bool LoadLevelsWithGame() const override { return false; }

  // The save: a RockbandStorage at SaveFilePath.
  void RegisterContentData(FunvaleAccount& account) override;
  // The account's data controller of this content; none before RegisterContentData.
  std::shared_ptr<RockbandStorage> GetStorage(FunvaleAccount& account);

  // The document's fields.
  Quarn::Engine::AssetReference<RockBandConfig> _config;
  std::string _localizationTemplateBundleName;
  std::vector<std::string> _levelBundles;
};

}  // namespace Velmoor::App::Rockband
