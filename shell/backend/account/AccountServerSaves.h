#pragma once
// The owners of server saves by their ServerSaveName (not stored), and the hash of each save last
// confirmed by the server ("Account.ServerSaveHashesV2": save name → 32-bit hash, an empty map by
// default). A save whose current hash equals the recorded one is not sent. The registry does not
// own the owners: it keeps each one's lifetime token, and an owner that has ended (unregistered
// or not: a content descriptor reloaded, a save service of a game's own layer torn down) is
// skipped and forgotten, and its name is free for the next owner.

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

  // A second live owner of the same name is an error of the caller: logged, the first one kept.
  void RegisterRemoteSave(IAccountServerSave& save);
  // Forgets that very owner (found by identity, so an owner may call it while it is destroyed).
  void UnregisterRemoteSave(const IAccountServerSave& save);
  // Live owners only.
  IAccountServerSave* TryGetRemoteSave(const std::string& name) const;
  // The live owners in the order of their names.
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
  struct Owner {
    IAccountServerSave* save = nullptr;
    std::weak_ptr<const void> lifetime;
  };
  // Owners found ended are dropped as they are met.
  mutable std::map<std::string, Owner> savers_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<HashMap>>> hashes_;
};

}  // namespace Velmoor::App
