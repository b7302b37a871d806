#include "shell/content/ContentTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentBase.h"
#include "shell/content/ServerSaveContainer.h"

namespace Velmoor::App {

void RegisterContentTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<ServerSaveContainer>("Velmoor.App.ServerSaveContainer")
      .DefaultConstructor()
      .Field("SaveVersion", &ServerSaveContainer::SaveVersion)
      .Field("StringData", &ServerSaveContainer::StringData);
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  m.Class<AppContentBase>("Velmoor.App.AppContentBase")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("_id", &AppContentBase::_id)
      .Field("_analyticName", &AppContentBase::_analyticName)
      .Field("_mainMenuVisual", &AppContentBase::_mainMenuVisual);
  m.Class<GameContentBase>("Velmoor.App.GameContentBase")
      .Base<AppContentBase>()
      .Abstract()
      .Field("_saveVersion", &GameContentBase::_saveVersion)
      .Field("_serverSaveName", &GameContentBase::_serverSaveName)
      .Field("_saveFileName", &GameContentBase::_saveFileName)
      .Field("_isDownloadEnglishByDefault", &GameContentBase::_isDownloadEnglishByDefault);
  m.Class<BundledGameContent>("Velmoor.App.BundledGameContent")
      .Base<GameContentBase>()
      .DefaultConstructor()
      .Field("_bundleBaseName", &BundledGameContent::_bundleBaseName)
      .Field("_loadLevelsWithGame", &BundledGameContent::_loadLevelsWithGame)
      .Field("_isDownloadableByDefault", &BundledGameContent::_isDownloadableByDefault);
  m.Class<AppContentCollector>("Velmoor.App.AppContentCollector")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_items", &AppContentCollector::_items);
  m.Struct<DifficultySetsConfig::DifficultySet>("Velmoor.App.DifficultySetsConfig+DifficultySet")
      .DefaultConstructor()
      .Field("Name", &DifficultySetsConfig::DifficultySet::Name)
      .Field("StartingAge", &DifficultySetsConfig::DifficultySet::StartingAge);
  m.Class<DifficultySetsConfig>("Velmoor.App.DifficultySetsConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Sets", &DifficultySetsConfig::Sets);
  m.Class<FunvaleConfig>("Velmoor.App.FunvaleConfig")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string("Configs/FunvaleConfig"))
      .DefaultConstructor()
      .Field("_appContentsCollector", &FunvaleConfig::_appContentsCollector)
      .Field("_difficultyDifficultySetsConfig", &FunvaleConfig::_difficultyDifficultySetsConfig);
}

}  // namespace Velmoor::App
