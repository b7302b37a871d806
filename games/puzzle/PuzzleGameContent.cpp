/*
 * Registers the puzzle's level records with the account, through a controller typed on
 * PuzzleLevelData and given the content's save file path.
 */
#include "games/puzzle/PuzzleGameContent.h"

#include "games/puzzle/PuzzleLevelData.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Puzzle {

void PuzzleGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentLevelDataInternal<Rarerar::Data::LevelDataController<PuzzleLevelData>>(
      account, SaveFilePath());
}

}  // namespace Velmoor::App::Puzzle
