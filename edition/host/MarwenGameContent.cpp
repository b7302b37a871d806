/*
 * Registers one MarwenLevelDataController per account as its level data and answers the save
 * questions through that store. RegisterContentData has to run first: without a store HasSavedData
 * is false and ClearSavedData does nothing.
 */
#include "edition/host/MarwenGameContent.h"

#include "edition/core/data/MarwenLevelDataController.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::FV::Marwen {

using Velmoor::Marwen::Core::MarwenLevelDataController;

void MarwenGameContent::RegisterContentData(Velmoor::App::FunvaleAccount& account) {
  RegisterContentLevelDataInternal<MarwenLevelDataController>(account, SaveFilePath());
}

bool MarwenGameContent::HasSavedData() {
  const std::shared_ptr<Velmoor::App::FunvaleAccount> account = Account();
  if (!account) return false;
  const auto store = GetContentLevelData(*account);
  return store && store->HasSavedData();
}

void MarwenGameContent::ClearSavedData(Velmoor::App::FunvaleAccount& account) {
  if (const auto store = GetContentLevelData(account)) store->Clear();
}

std::vector<std::shared_ptr<Velmoor::Rarerar::Data::IServerSerializableData>>
MarwenGameContent::GetServerSerializableData(Velmoor::App::FunvaleAccount& account) {
  // The list has one element even without a store, or with a store that is not server
  // serializable: the cast then yields null, so a caller must test the element before using it.
  return {std::dynamic_pointer_cast<Velmoor::Rarerar::Data::IServerSerializableData>(
      GetContentLevelData(account))};
}

std::shared_ptr<MarwenLevelDataController> MarwenGameContent::GetLevelStorage(
    Velmoor::App::FunvaleAccount& account) {
  return std::dynamic_pointer_cast<MarwenLevelDataController>(GetContentLevelData(account));
}

}  // namespace Velmoor::FV::Marwen
