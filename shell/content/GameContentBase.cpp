#include "shell/content/GameContentBase.h"

#include <exception>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/remote/FunvaleRemoteService.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Rarerar::Data::IServerSerializableData;

std::string GameContentBase::SaveFilePath() const {
  return (Platform::Application::PersistentDataPath() / _saveFileName).string();
}

std::vector<std::shared_ptr<IServerSerializableData>> GameContentBase::GetServerSerializableData(
    FunvaleAccount& account) {
  return {std::dynamic_pointer_cast<IServerSerializableData>(GetContentData(account))};
}

std::optional<ServerSaveContainer> GameContentBase::GetSaveContainer() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return std::nullopt;
  const std::vector<std::shared_ptr<IServerSerializableData>> data = GetServerSerializableData(*account);
  if (data.empty()) return std::nullopt;
  ServerSaveContainer container;
  container.SaveVersion = _saveVersion;
  container.StringData.emplace(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (!data[i]) return std::nullopt;
    data[i]->Serialize((*container.StringData)[i]);
  }
  if (!container.StringData->back()) return std::nullopt;
  return container;
}

void GameContentBase::SaveFromServerSaveContainer(const ServerSaveContainer& container) {
  if (container.SaveVersion != _saveVersion) return;
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return;
  const std::vector<std::shared_ptr<IServerSerializableData>> data = GetServerSerializableData(*account);
  const std::size_t length = container.StringData ? container.StringData->size() : 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    try {
      if (!data[i]) throw std::runtime_error("no save-data controller");
      if (i >= length || !(*container.StringData)[i])
        throw std::runtime_error(Base::Format("no text for element {0}", i));
      data[i]->Deserialize(*(*container.StringData)[i]);
      LogUtil::Log(Base::Format("Saved from server {0}. StringData length:{1}", _serverSaveName,
                                length));
    } catch (const std::exception& e) {
      LogUtil::LogError(_serverSaveName + ": " + LogUtil::ToFullErrorMessage(e));
    }
  }
  LogUtil::Log(Base::Format("{0} Loaded save data from server. (CustomPropertySaveName:{1} Version:{2})",
                            Name(), _serverSaveName, _saveVersion));
}

void GameContentBase::ClearServerData() {
  if (auto remote = Quarn::Service::IService::GetOrNull<FunvaleRemoteService>())
    remote->SaveClear(this, {});
}

}  // namespace Velmoor::App
