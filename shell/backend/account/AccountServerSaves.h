#pragma once
// The owners of server saves by their ServerSaveName (not stored), and the hash of each save last
// confirmed by the server ("Account.ServerSaveHashesV2": save name → 32-bit hash, an empty map by
// default). A save whose current hash equals the recorded one is not sent. The registry does not
// own the owners: one that ends before the account (a save service of a game's own layer)
// unregisters first, so that no later pass reaches it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/StoredSetting.h"

namespace Velmoor::App {

class IAccountServerSave;

class AccountServerSaves {
 public:
  using HashMap = std::map<std::string, std::int32_t>;

  AccountServerSaves();

  // A second owner of the same name is an error of the caller: logged, the first one kept.
  void RegisterRemoteSave(IAccountServerSave& save);
  // Forgets that very owner (found by identity, so an owner may call it while it is destroyed).
  void UnregisterRemoteSave(const IAccountServerSave& save);
  IAccountServerSave* TryGetRemoteSave(const std::string& name) const;
  // In the order of their names.
  std::vector<IAccountServerSave*> GetAll() const;
  void SetServerSaveHash(const IAccountServerSave& save, std::int32_t hash);
  // By the save's name, for a save whose owner may have ended since.
  void SetServerSaveHash(const std::string& saveName, std::int32_t hash);
  // 0 when none is recorded.
  std::int32_t GetServerSaveHash(const IAccountServerSave& save);
  std::int32_t GetServerSaveHash(const std::string& saveName);
  void ResetHashes();
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<HashMap>>& ServerSaveHashes() {
    return *hashes_;
  }

 private:
  std::map<std::string, IAccountServerSave*> savers_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<HashMap>>> hashes_;
};

}  // namespace Velmoor::App
