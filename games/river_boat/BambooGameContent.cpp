/*
 * Registers the river boat game's progress record with the account, handing the base class the
 * controller type for BambooData and the content's save path.
 */
#include "games/river_boat/BambooGameContent.h"

#include "games/river_boat/flow/BambooData.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Bamboo {

void BambooGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<Rarerar::Data::ContentDataController<BambooData>>(account,
                                                                               SaveFilePath());
}

}  // namespace Velmoor::App::Bamboo
