/*
 * Ties the pet game's save to an account: registration puts the storage there, and the other
 * methods fetch it again on each call, treating a missing one as no saved data.
 */
#include "games/dino/DinoGameContent.h"

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Dino {

void DinoGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<DinoDataStorage>(account, SaveFilePath());
}

bool DinoGameContent::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return false;
  const auto storage = GetContentData(*account);
  return storage && storage->HasSavedData();
}

void DinoGameContent::ClearSavedData(FunvaleAccount& account) {
  if (const auto storage = GetContentData(account)) storage->Clear();
}

std::shared_ptr<DinoDataStorage> DinoGameContent::GetStorage(FunvaleAccount& account) {
  // The cast gives null both when nothing is registered and when the registered controller is of
  // another type.
  return std::dynamic_pointer_cast<DinoDataStorage>(GetContentData(account));
}

}  // namespace Velmoor::App::Dino
