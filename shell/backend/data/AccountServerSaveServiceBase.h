#pragma once
// AccountServerSaveServiceBase<TData>: an app service whose whole data object lives in one JSON
// file in the persistent data folder ("<lower-case save name>_data.json") and is mirrored to the
// server as the save "Save_<ServerSaveName>". Initialize registers the file with the account's
// content registry and the service with its server saves; SaveToServerIfNeeded (after each
// change, and at disposal) flushes and sends the save only when its hash differs from the one
// the server last accepted, so an unchanged save is never sent twice. Saves carry version 1;
// a server copy of another version is ignored. Disposal (or destruction, when the service was
// never disposed) takes the service out of the account's server saves again. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/backend/data/ServerSaveData.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/IAccountServerSave.h"

namespace Velmoor::Rarerar::Data {

template <class TData>
class AccountServerSaveServiceBase : public Quarn::Service::ServiceBase,
                                     public App::IAccountServerSave {
 public:
  static constexpr std::int32_t SaveVersion = 1;

  ~AccountServerSaveServiceBase() override { Unregister(); }

  void Initialize() override {
    _account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>();
    if (!_account) {
      Quarn::LogUtil::LogError(ServerSaveName() + ": no account; the save stays local");
      return;
    }
    const std::type_index key(typeid(*this));
    const std::string file = (Platform::Application::PersistentDataPath() /
                              (Base::Text::ToLowerInvariant(ServerSaveName()) + "_data.json"))
                                 .string();
    _account->template RegisterContentData<ContentDataController<TData>>(key, file);
    _account->ServerSaves.RegisterRemoteSave(*this);
    DataController =
        std::dynamic_pointer_cast<ContentDataController<TData>>(_account->GetContentData(key));
  }

  // The controller's data; none without a controller.
  std::shared_ptr<TData> Data() { return DataController ? DataController->Data() : nullptr; }

  std::string ServerSaveName() const override { return {}; }

  // Version 1 with the controller's text; none while its file does not exist.
  std::optional<App::ServerSaveContainer> GetSaveContainer() override {
    return ServerSaveData::MakeContainer(SaveVersion, {DataController});
  }

  void SaveFromServerSaveContainer(const App::ServerSaveContainer& serverSaveContainer) override {
    if (serverSaveContainer.SaveVersion != SaveVersion) return;
    ServerSaveData::Apply(serverSaveContainer, {DataController}, ServerSaveName());
    Quarn::LogUtil::Log(
        Base::Format("{0} Loaded save data from server. (CustomPropertySaveName:{1} Version:{2})",
                     ServerSaveName(), ServerSaveName(), SaveVersion));
  }

  void SaveToServerIfNeeded() {
    if (!DataController || !_account) return;
    DataController->FlushBuffers();
    const std::optional<App::ServerSaveContainer> container = GetSaveContainer();
    if (!container) return;
    if (container->GetSaveHash() == _account->ServerSaves.GetServerSaveHash(*this)) return;
    Quarn::LogUtil::Log("progress saved");
    // The command records the new hash once the backend accepted the save.
    if (auto remote = Quarn::Service::IService::GetOrNull<App::FunvaleRemoteService>())
      remote->SaveUpdate(*this, {});
  }

  std::shared_ptr<ContentDataController<TData>> DataController;

 protected:
  // Fresh default data in the file at once.
  void Reset() {
    if (!DataController) return;
    DataController->Clear();
    DataController->FlushBuffers();
  }

  // The last upload starts first. A command that still waits for its turn when the service is
  // gone finds no owner and sends nothing for it; the file keeps the save for the next upload.
  void OnDispose() override {
    SaveToServerIfNeeded();
    Unregister();
  }

  std::shared_ptr<App::FunvaleAccount> _account;

 private:
  void Unregister() {
    if (_account) _account->ServerSaves.UnregisterRemoteSave(*this);
  }
};

}  // namespace Velmoor::Rarerar::Data
