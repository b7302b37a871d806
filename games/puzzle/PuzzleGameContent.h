#pragma once
// The puzzle's content descriptor: its levels arrive in the level header bundles that come with
// the game; a level's picture, songs and clips come with the level's own bundle, which the level
// strip fetches when the level is chosen. Its level records live in its save file.

#include <string>
#include <vector>

#include "games/puzzle/PuzzleGeneralConfig.h"
#include "games/puzzle/PuzzleLevel.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Puzzle {

class PuzzleGameContent final : public LevelsBundledGameContent<PuzzleLevel> {
 public:
  PuzzleGameContent() = default;

  const PuzzleGeneralConfig& GeneralConfig() const noexcept { return _puzzleGeneralConfig; }
  const TemplateReference& PuzzleGameScene() const noexcept { return _puzzleGameScene; }

  void RegisterContentData(FunvaleAccount& account) override;
  bool LoadLevelsWithGame() const override { return false; }
  float GetLocalizedVolume(const std::vector<std::string>& languages) const {
    return _localizedMusicVolumes.GetLocalizedVolume(languages);
  }

  // The document's fields.
  PuzzleGeneralConfig _puzzleGeneralConfig;
  TemplateReference _puzzleGameScene;
  LocalizedMusicVolumes _localizedMusicVolumes;
};

}  // namespace Velmoor::App::Puzzle
