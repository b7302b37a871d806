/*
 * Binds the game's level record type to a level data controller, registered with the account under
 * the save file path.
 */
#include "games/alphabet/AlphabetGameContent.h"

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Alphabet {

void AlphabetGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentLevelDataInternal<Rarerar::Data::LevelDataController<AlphabetLevelData>>(
      account, SaveFilePath());
}

}  // namespace Velmoor::App::Alphabet
