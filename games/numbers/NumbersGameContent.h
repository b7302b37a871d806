#pragma once
// The numbers game's content descriptor: its levels (NumbersLevelBase kinds) arrive in the game's
// bundles; a level's own bundles are fetched when the level is opened, never with the game. Its
// level records live in its save file.

#include <string>
#include <vector>

#include "games/numbers/NumbersGeneralConfig.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Numbers {

class NumbersGameContent final : public LevelsBundledGameContent<NumbersLevelBase> {
 public:
  NumbersGameContent() = default;

  const NumbersGeneralConfig& GeneralConfig() const noexcept { return GeneralConfig_; }

  void RegisterContentData(FunvaleAccount& account) override;
  bool LoadLevelsWithGame() const override { return false; }
  float GetLocalizedVolume(const std::vector<std::string>& languages) const {
    return _localizedMusicVolumes.GetLocalizedVolume(languages);
  }
  // Levels() in order: with an empty suffix those whose name, without its last six characters
  // ("_level"), does not end in a digit; otherwise those whose name ends with the suffix.
  std::vector<Platform::Ref<NumbersLevelBase>> GetLevelsWithSuffix(const std::string& suffix) const;
  // Developer operation: every level completed in the current account's records (not flushed).
  static void CompleteAllLevels();

  // The document's fields ("GeneralConfig", "NumbersGameScene", "_localizedMusicVolumes").
  NumbersGeneralConfig GeneralConfig_;
  // The NumbersRootInformer template.
  TemplateReference NumbersGameScene;
  LocalizedMusicVolumes _localizedMusicVolumes;
};

}  // namespace Velmoor::App::Numbers
