/*
 * Connects the city game's two save files to an account and hands out their controllers.
 * RegisterContentData ties each file to its storage type; the other methods then fetch the
 * controllers from the account and cope with either one being absent.
 */
#include "games/city/CitylifeGameContent.h"

#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Citylife {

std::string CitylifeGameContent::LevelsSaveFilePath() const {
  return (Platform::Application::PersistentDataPath() / _levelsSaveFileName).string();
}

void CitylifeGameContent::RegisterContentData(FunvaleAccount& account) {
  // The storage types named here are the ones GetStateStorage and GetLevelStorage cast to; a
  // different type would make those casts return null.
  RegisterContentDataInternal<CitylifeStateStorage>(account, SaveFilePath());
  RegisterContentLevelDataInternal<CitylifeLevelStorage>(account, LevelsSaveFilePath());
}

bool CitylifeGameContent::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  // Without an account there is nowhere to look, which counts as no saves.
  if (!account) return false;
  const auto state = GetContentData(*account);
  const auto levels = GetContentLevelData(*account);
  return (state && state->HasSavedData()) || (levels && levels->HasSavedData());
}

void CitylifeGameContent::ClearSavedData(FunvaleAccount& account) {
  // Each record is cleared on its own, so a missing state controller does not keep the placements
  // from being cleared.
  if (const auto state = GetContentData(account)) state->Clear();
  if (const auto levels = GetContentLevelData(account)) levels->Clear();
}

std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
CitylifeGameContent::GetServerSerializableData(FunvaleAccount& account) {
  // Casting a null pointer gives null, so the list keeps its two positions even when a controller
  // is missing.
  return {
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(GetContentData(account)),
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(
          GetContentLevelData(account))};
}

std::shared_ptr<CitylifeStateStorage> CitylifeGameContent::GetStateStorage(
    FunvaleAccount& account) {
  return std::dynamic_pointer_cast<CitylifeStateStorage>(GetContentData(account));
}

std::shared_ptr<CitylifeLevelStorage> CitylifeGameContent::GetLevelStorage(
    FunvaleAccount& account) {
  return std::dynamic_pointer_cast<CitylifeLevelStorage>(GetContentLevelData(account));
}

}  // namespace Velmoor::App::Citylife
