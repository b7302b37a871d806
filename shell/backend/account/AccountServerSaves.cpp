#include "shell/backend/account/AccountServerSaves.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/content/IAccountServerSave.h"

namespace Velmoor::App {

AccountServerSaves::AccountServerSaves()
    : hashes_(std::make_shared<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<HashMap>>>(
          "Account.ServerSaveHashesV2", [] { return std::make_shared<HashMap>(); })) {}

void AccountServerSaves::RegisterRemoteSave(IAccountServerSave& save) {
  const std::string name = save.ServerSaveName();
  const auto [found, added] = savers_.try_emplace(name, Owner{&save, save.SaveOwnerLifetime()});
  if (added) return;
  if (found->second.lifetime.expired()) {
    found->second = Owner{&save, save.SaveOwnerLifetime()};
    return;
  }
  if (found->second.save != &save)
    Quarn::LogUtil::LogError("[Account] a second server save owner named " + name);
}

void AccountServerSaves::UnregisterRemoteSave(const IAccountServerSave& save) {
  // By address alone: an owner may call it while it is destroyed.
  std::erase_if(savers_, [&save](const auto& entry) { return entry.second.save == &save; });
}

IAccountServerSave* AccountServerSaves::TryGetRemoteSave(const std::string& name) const {
  const auto found = savers_.find(name);
  if (found == savers_.end()) return nullptr;
  if (found->second.lifetime.expired()) {
    savers_.erase(found);
    return nullptr;
  }
  return found->second.save;
}

std::vector<IAccountServerSave*> AccountServerSaves::GetAll() const {
  std::erase_if(savers_, [](const auto& entry) { return entry.second.lifetime.expired(); });
  std::vector<IAccountServerSave*> all;
  for (const auto& [name, owner] : savers_) all.push_back(owner.save);
  return all;
}

void AccountServerSaves::SetServerSaveHash(const IAccountServerSave& save, std::int32_t hash) {
  SetServerSaveHash(save.ServerSaveName(), hash);
}

void AccountServerSaves::SetServerSaveHash(const std::string& saveName, std::int32_t hash) {
  if (!hashes_->Value()) hashes_->SetValue(std::make_shared<HashMap>());
  (*hashes_->Value())[saveName] = hash;
  hashes_->Save();
}

std::int32_t AccountServerSaves::GetServerSaveHash(const IAccountServerSave& save) {
  return GetServerSaveHash(save.ServerSaveName());
}

std::int32_t AccountServerSaves::GetServerSaveHash(const std::string& saveName) {
  const std::shared_ptr<HashMap>& hashes = hashes_->Value();
  if (!hashes) return 0;
  const auto found = hashes->find(saveName);
  return found == hashes->end() ? 0 : found->second;
}

void AccountServerSaves::ResetHashes() { hashes_->SetValue(std::make_shared<HashMap>()); }

}  // namespace Velmoor::App
