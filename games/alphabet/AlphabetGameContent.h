#pragma once
// The alphabet game's content descriptor: its letters (AlphabetLevel, each tagged with its
// language) come in per-letter bundles fetched one by one through the level strip, never with
// the game's own bundles. Its level records live in its save file.

#include <string>
#include <vector>

#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Alphabet {

class AlphabetGameContent final : public LevelsBundledGameContent<AlphabetLevel> {
 public:
  AlphabetGameContent() = default;

  const AlphabetGeneralConfig& GeneralConfig() const noexcept { return _alphabetGeneralConfig; }

  void RegisterContentData(FunvaleAccount& account) override;
  bool LoadLevelsWithGame() const override { return false; }
  float GetLocalizedVolume(const std::vector<std::string>& languages) const {
    return _localizedMusicVolumes.GetLocalizedVolume(languages);
  }

  // The document's fields.
  AlphabetGeneralConfig _alphabetGeneralConfig;
  LocalizedMusicVolumes _localizedMusicVolumes;
};

}  // namespace Velmoor::App::Alphabet
