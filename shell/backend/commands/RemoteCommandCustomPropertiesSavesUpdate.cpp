#include "shell/backend/commands/RemoteCommandCustomPropertiesSavesUpdate.h"

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/IAccountServerSave.h"

namespace Velmoor::App {

SaveOwnerParameter::SaveOwnerParameter(IAccountServerSave* owner) {
  if (owner == nullptr) return;
  SaveName = owner->ServerSaveName();
  Container = owner->GetSaveContainer();
}

std::optional<Platform::Net::HttpRequest>
RemoteCommandCustomPropertiesSavesUpdate::CreateRequest() {
  std::optional<Platform::Net::HttpRequest> request = PropertiesRequest("POST");
  if (!request) return std::nullopt;
  const Base::Any* owner = TryToGetParameter(AppContentCoreParamName);
  const SaveOwnerParameter* saver =
      owner != nullptr ? owner->TryGet<SaveOwnerParameter>() : nullptr;
  currentSaver_.reset();
  if (saver != nullptr) currentSaver_ = saver->SaveName;
  clearSave_ = TryToGetParameter(ClearSaveParamName) != nullptr;
  saveContainer_.reset();

  AccountServerSaves& saves = Account()->ServerSaves;
  nlohmann::json body = nlohmann::json::object();
  const auto add = [&](const std::string& saveName, std::optional<ServerSaveContainer> container) {
    saveContainer_ = container;
    if (!container || container->GetSaveHash() == saves.GetServerSaveHash(saveName)) return;
    body[std::string(SavePrefix) + saveName] = container->ToCompactJson();
  };
  for (IAccountServerSave* save : saves.GetAll()) {
    const std::string saveName = save->ServerSaveName();
    if (currentSaver_ && saveName != *currentSaver_) continue;
    if (clearSave_) {
      body[std::string(SavePrefix) + saveName] = nullptr;
      continue;
    }
    add(saveName, save->GetSaveContainer());
  }
  if (currentSaver_ && !clearSave_ && saves.TryGetRemoteSave(*currentSaver_) == nullptr)
    add(*currentSaver_, saver->Container);
  request->body = SerializeJson(body);
  return request;
}

void RemoteCommandCustomPropertiesSavesUpdate::ProcessCommand() {
  FunvaleRemoteCommandBase::ProcessCommand();
  if (!currentSaver_) {
    Account()->CustomPropertiesLastServerTime().SetValue(Base::DateTime::UtcNow());
  } else if (saveContainer_) {
    Account()->ServerSaves.SetServerSaveHash(*currentSaver_, saveContainer_->GetSaveHash());
  }
}

}  // namespace Velmoor::App
