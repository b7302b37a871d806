/*
 * Ties the rocket game to an account's two storages, one for the game state and one for the
 * planets. RegisterContentData creates both under their own save paths; the other account methods
 * look them up again through the base class and cope with either being absent.
 */
#include "games/rocket/ZorbitGameContent.h"

#include "base/Text.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Zorbit {

std::string ZorbitGameContent::LevelsSaveFilePath() const {
  return (Platform::Application::PersistentDataPath() / _levelsSaveFileName).string();
}

// The full flag is ignored. With the base name "rocket", "French" gives
// "rocket-content-loc-french", and an empty language gives "rocket-content-loc-english".
std::string ZorbitGameContent::GetContentBundleNameForLanguage(const std::string& language,
                                                               bool) const {
  return BundleBaseName() + "-content-loc-" +
         Base::Text::ToLowerInvariant(language.empty() ? std::string("English") : language);
}

void ZorbitGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<ZorbitStateStorage>(account, SaveFilePath());
  RegisterContentLevelDataInternal<ZorbitLevelStorage>(account, LevelsSaveFilePath());
}

// Either storage having data is enough; without an account the answer is false.
bool ZorbitGameContent::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return false;
  const auto state = GetContentData(*account);
  const auto levels = GetContentLevelData(*account);
  return (state && state->HasSavedData()) || (levels && levels->HasSavedData());
}

void ZorbitGameContent::ClearSavedData(FunvaleAccount& account) {
  if (const auto state = GetContentData(account)) state->Clear();
  if (const auto levels = GetContentLevelData(account)) levels->Clear();
}

// The list has two entries in every case; one is null where its storage is absent or lacks the
// interface.
std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
ZorbitGameContent::GetServerSerializableData(FunvaleAccount& account) {
  return {
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(GetContentData(account)),
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(
          GetContentLevelData(account))};
}

// Null as well when the registered controller is of another type, so check the result before use.
std::shared_ptr<ZorbitStateStorage> ZorbitGameContent::GetStateStorage(FunvaleAccount& account) {
  return std::dynamic_pointer_cast<ZorbitStateStorage>(GetContentData(account));
}

std::shared_ptr<ZorbitLevelStorage> ZorbitGameContent::GetLevelStorage(FunvaleAccount& account) {
  return std::dynamic_pointer_cast<ZorbitLevelStorage>(GetContentLevelData(account));
}

}  // namespace Velmoor::App::Zorbit
