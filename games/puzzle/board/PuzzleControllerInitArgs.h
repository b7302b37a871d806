#pragma once
// What the state hands the board for every level.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "games/puzzle/PuzzleGeneralConfig.h"
#include "games/puzzle/PuzzleLevelData.h"
#include "platform/engine/GameObject.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Puzzle {

class IPuzzleNeighbours;
class PuzzleGameContent;
class PuzzleLevel;

struct PuzzleControllerInitArgs {
  using StorageController = Rarerar::Data::LevelDataController<PuzzleLevelData>;

  // The running state is a learning-plan sub-state: every start initialises the level's record,
  // and the first song ends the level by itself.
  bool IsLearningPlanSubState = false;
  std::shared_ptr<IPuzzleNeighbours> Neighbours;
  Platform::Ref<Platform::GameObject> PuzzleScene;
  Platform::Ref<PuzzleLevel> Level;
  PuzzleGeneralConfig Config;
  std::shared_ptr<StorageController> Storage;
  Base::Action<> BackToMainMenu;
  Platform::Ref<PuzzleGameContent> GameContent;
  // Entry 0 is the language of the word, the caption and the hello sound.
  std::vector<std::string> Languages;
  DifficultySetSetting DifficultySet;
};

}  // namespace Velmoor::App::Puzzle
