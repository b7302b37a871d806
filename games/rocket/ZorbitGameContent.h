#pragma once
// The rocket game's content descriptor: the configuration asset (resolved at the state's start)
// and the two save files, the state record at SaveFilePath and the per-planet records at
// LevelsSaveFilePath. Its planets arrive in the game's bundles; the planets' voices are in the
// localized bundle "<base>-content-loc-<language>" (lower case), the same for basic and full.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/ZorbitStateData.h"
#include "shell/app/gamestates/ILocalizedBundlesContent.h"
#include "shell/content/LevelsBundledGameContent.h"

namespace Velmoor::App::Zorbit {

class ZorbitGameContent final : public LevelsBundledGameContent<ZorbitSelectableLevel>,
                                public ILocalizedBundlesContent {
 public:
  ZorbitGameContent() = default;

  bool BundlePremiumAllowBackgroundLoading() const override { return false; }
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              bool full) const override;

  Quarn::Engine::AssetReference<ZorbitConfig>& Config() noexcept { return _config; }
  // The persistent data folder with _levelsSaveFileName.
  std::string LevelsSaveFilePath() const;

  void RegisterContentData(FunvaleAccount& account) override;
  bool HasSavedData() override;
  void ClearSavedData(FunvaleAccount& account) override;
  // The state-data controller first, the level-data controller second.
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;

  // The account's controllers of this content; none before RegisterContentData.
  std::shared_ptr<ZorbitStateStorage> GetStateStorage(FunvaleAccount& account);
  std::shared_ptr<ZorbitLevelStorage> GetLevelStorage(FunvaleAccount& account);

  // The document's fields.
  Quarn::Engine::AssetReference<ZorbitConfig> _config;
  std::string _levelsSaveFileName;
};

}  // namespace Velmoor::App::Zorbit
