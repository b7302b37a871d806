#include "shell/backend/commands/RemoteCommandCustomPropertiesSavesUpdate.h"

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/IAccountServerSave.h"

namespace Velmoor::App {

std::optional<Platform::Net::HttpRequest>
RemoteCommandCustomPropertiesSavesUpdate::CreateRequest() {
  std::optional<Platform::Net::HttpRequest> request = PropertiesRequest("POST");
  if (!request) return std::nullopt;
  const Base::Any* owner = TryToGetParameter(AppContentCoreParamName);
  const SaveOwnerParameter* saver =
      owner != nullptr ? owner->TryGet<SaveOwnerParameter>() : nullptr;
  currentSaver_ = saver != nullptr ? saver->Owner : nullptr;
  clearSave_ = TryToGetParameter(ClearSaveParamName) != nullptr;
  saveContainer_.reset();

  AccountServerSaves& saves = Account()->ServerSaves;
  nlohmann::json body = nlohmann::json::object();
  for (IAccountServerSave* save : saves.GetAll()) {
    if (currentSaver_ != nullptr && save != currentSaver_) continue;
    const std::string name = std::string(SavePrefix) + save->ServerSaveName();
    if (clearSave_) {
      body[name] = nullptr;
      continue;
    }
    std::optional<ServerSaveContainer> container = save->GetSaveContainer();
    saveContainer_ = container;
    if (!container || container->GetSaveHash() == saves.GetServerSaveHash(*save)) continue;
    body[name] = container->ToCompactJson();
  }
  request->body = SerializeJson(body);
  return request;
}

void RemoteCommandCustomPropertiesSavesUpdate::ProcessCommand() {
  FunvaleRemoteCommandBase::ProcessCommand();
  if (currentSaver_ == nullptr) {
    Account()->CustomPropertiesLastServerTime().SetValue(Base::DateTime::UtcNow());
  } else if (saveContainer_) {
    Account()->ServerSaves.SetServerSaveHash(*currentSaver_, saveContainer_->GetSaveHash());
  }
}

}  // namespace Velmoor::App
