#pragma once
// The colouring game's content descriptor: its levels are the gallery's rooms
// (ArtgameSelectableLevel, in content order), which arrive in the game's bundles and whose own
// bundles are fetched when a room is opened, never with the game. Rooms are localized in
// groups: a game-wide localized bundle and one per group of rooms, named from templates with
// "{language}". The child's save is one file holding the whole ArtgameStateData.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Artgame {

class ArtgameGameContent final : public LevelsBundledGameContent<ArtgameSelectableLevel> {
 public:
  // The localized bundle of the rooms from StartLevel on (up to the next entry's).
  struct BundleName {
    std::int32_t StartLevel() const noexcept { return _startLevel; }
    const std::string& TemplateBundleName() const noexcept {
      return _localizationTemplateBundleName;
    }

    // The document's fields.
    std::int32_t _startLevel = 0;
    std::string _localizationTemplateBundleName;
  };

  ArtgameGameContent() = default;

  Quarn::Engine::AssetReference<ArtgameConfig>& Config() noexcept { return _config; }
  const std::string& TemplateBundleName() const noexcept { return _localizationTemplateBundleName; }
  bool LoadLevelsWithGame() const override { return false; }

  // The game-wide localized bundle: the template in lower case, "{language}" replaced by the
  // language in lower case.
  std::string GetBundleNameForLanguage(const std::string& language) const;
  // The localized bundle of the group holding that room: the last entry of _levelBundleNames
  // starting at or below the id; none when the id lies below every entry.
  std::optional<std::string> GetBundleNameForLanguage(const std::string& language,
                                                      std::int32_t roomId) const;
  // With level contents loaded, the content's languages alone decide. Otherwise, before the
  // child's first room, the first room's content comes with the game; level content bundles
  // without a header never do; of the other localized bundles only the first room's group's.
  BundleChecker GetBundleChecker(bool loadLevelContents) override;
  using LevelsBundledGameContent::GetBundleChecker;
  float GetLocalizedVolume(const std::vector<std::string>& languages) const {
    return _localizedMusicVolumes.GetLocalizedVolume(languages);
  }
  // Some room record of the saved state not marked seen.
  bool HasNewLevels(FunvaleAccount& account) override;

  // The save: an ArtgameStorage at SaveFilePath.
  void RegisterContentData(FunvaleAccount& account) override;
  bool HasSavedData() override;
  void ClearSavedData(FunvaleAccount& account) override;
  // The account's data controller; nothing when it has none.
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;
  // The account's data controller of this content; none before RegisterContentData.
  std::shared_ptr<ArtgameStorage> GetStorage(FunvaleAccount& account);

  // The document's fields.
  Quarn::Engine::AssetReference<ArtgameConfig> _config;
  std::string _localizationTemplateBundleName;
  // In ascending StartLevel.
  std::vector<BundleName> _levelBundleNames;
  LocalizedMusicVolumes _localizedMusicVolumes;
};

}  // namespace Velmoor::App::Artgame
