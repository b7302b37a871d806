#pragma once
// One child's saved progress in one letter, a row of the game's level-data controller. The
// field names are the stored names. A record without PlayedSampleIds has no object solved.

#include <cstdint>
#include <optional>
#include <vector>

#include "games/alphabet/AlphabetMinigameKinds.h"
#include "shell/app/widgets/data/LevelDataBase.h"

namespace Velmoor::App::Alphabet {

struct SelectedMinigame {
  std::int32_t ObjectId = 0;
  AlphabetLevelObjectMinigame Minigame = AlphabetLevelObjectMinigame::Unknown;
};

class AlphabetLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  AlphabetLevelData() = default;

  bool LetterMinigameCompleted = false;
  // Fixed at the level's first start.
  AlphabetLevelStartMinigame SelectedStartMinigame = AlphabetLevelStartMinigame::Unknown;
  // The solved objects' ids, each once, in the order first solved.
  std::optional<std::vector<std::int32_t>> PlayedSampleIds;
  // The mini-game chosen for each object played so far.
  std::optional<std::vector<SelectedMinigame>> ObjectMinigames;
};

}  // namespace Velmoor::App::Alphabet
