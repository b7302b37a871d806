/*
 * Moves a game's progress between the local save-data objects and the server's copy, and ties the
 * game to its bundles. Saving and restoring both take their objects from the virtual
 * GetServerSerializableData, so a subclass that overrides it changes both directions at once. The
 * objects must keep the same order in both, since the container holds one text per object. Without
 * an account, nothing is saved or restored.
 */
#include "shell/content/GameContentBase.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/data/ServerSaveData.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Rarerar::Data::IServerSerializableData;
using Rarerar::Data::ServerSaveData;

std::string GameContentBase::SaveFilePath() const {
  // The suffix test notices a changed _saveFileName without a separate flag: with "a.json" cached,
  // a new name "b.json" no longer matches the end and the path is rebuilt.
  if (_cachedSaveFilePath.empty() || !_cachedSaveFilePath.ends_with(_saveFileName))
    _cachedSaveFilePath = (Platform::Application::PersistentDataPath() / _saveFileName).string();
  return _cachedSaveFilePath;
}

BundleChecker GameContentBase::GetBundleChecker(bool) {
  return GetBundleCheckerForLocalized(IsDownloadEnglishByDefault(), GetContentLanguages(), {});
}

BundleChecker GameContentBase::GetBundleCheckerForLocalized(BundleNeedCheck isNeeded) {
  return GetBundleCheckerForLocalized(IsDownloadEnglishByDefault(), GetContentLanguages(),
                                      std::move(isNeeded));
}

void GameContentBase::LoadBundles() {
  auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  // The class itself implements neither interface, so the casts ask the concrete descriptor. The
  // levels step must follow the manager's load, or it would refresh before the new levels arrived;
  // it runs even without a manager.
  if (auto* bundled = dynamic_cast<IContentWithBundles*>(this); bundled && manager)
    manager->LoadBundles(*bundled);
  if (auto* levels = dynamic_cast<IContentWithLevels*>(this)) levels->AppendLevelsFromBundles();
}

std::vector<std::shared_ptr<IServerSerializableData>> GameContentBase::GetServerSerializableData(
    FunvaleAccount& account) {
  return {std::dynamic_pointer_cast<IServerSerializableData>(GetContentData(account))};
}

std::optional<ServerSaveContainer> GameContentBase::GetSaveContainer() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return std::nullopt;
  return ServerSaveData::MakeContainer(_saveVersion, GetServerSerializableData(*account));
}

void GameContentBase::SaveFromServerSaveContainer(const ServerSaveContainer& container) {
  // Versions must be equal: with _saveVersion 3, containers of version 2 and 4 both leave the
  // local save untouched.
  if (container.SaveVersion != _saveVersion) return;
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return;
  ServerSaveData::Apply(container, GetServerSerializableData(*account), _serverSaveName);
  LogUtil::Log(
      Base::Format("{0} Loaded save data from server. (CustomPropertySaveName:{1} Version:{2})",
                   Name(), _serverSaveName, _saveVersion));
}

void GameContentBase::ClearServerData(std::function<void(bool cleared)> onComplete) {
  auto remote = Quarn::Service::IService::GetOrNull<FunvaleRemoteService>();
  if (!remote) {
    // Without the remote service the callback runs before this method returns; otherwise it runs
    // when the command reports back.
    if (onComplete) onComplete(false);
    return;
  }
  remote->SaveClear(this,
                    [onComplete = std::move(onComplete)](Rarerar::Remote::IRemoteCommand& command) {
                      if (onComplete) onComplete(!command.IsError());
                    });
}

}  // namespace Velmoor::App
