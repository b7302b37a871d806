#include "games/numbers/NumbersGameContent.h"

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Numbers {

void NumbersGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentLevelDataInternal<Rarerar::Data::LevelDataController<NumbersLevelData>>(
      account, SaveFilePath());
}

// Skeleton: the model helper completes the two below.
std::vector<Platform::Ref<NumbersLevelBase>> NumbersGameContent::GetLevelsWithSuffix(
    const std::string&) const {
  return {};
}

void NumbersGameContent::CompleteAllLevels() {}

}  // namespace Velmoor::App::Numbers
