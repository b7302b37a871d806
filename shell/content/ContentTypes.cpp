#include "shell/content/ContentTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/storage/serialization/SerializationAttributes.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentBase.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/LocalizedMusicVolumes.h"
#include "shell/content/ServerSaveContainer.h"
#include "shell/content/ValuePacket.h"

namespace Velmoor::App {

void RegisterContentTypes(Base::Reflection::ModuleBuilder& m) {
  m.Enum<Quarn::Network::ArrayChange>("Quarn.Network.ArrayChange")
      .Value(Quarn::Network::ArrayChange::Add, "Add")
      .Value(Quarn::Network::ArrayChange::Remove, "Remove")
      .Value(Quarn::Network::ArrayChange::Set, "Set")
      .Value(Quarn::Network::ArrayChange::Clear, "Clear");
  m.Struct<Quarn::Network::SignalPacket>("Quarn.Network.SignalPacket")
      .Attr<Quarn::Serialization::GenerateTeleporterInterfaceAttribute>()
      .DefaultConstructor();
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
      .Field("_mainMenuVisual", &AppContentBase::_mainMenuVisual)
      .Field("_resetProgressIcon", &AppContentBase::_resetProgressIcon);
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
  m.Struct<DifficultySet>("Velmoor.App.DifficultySet")
      .DefaultConstructor()
      .Field("Id", &DifficultySet::Id)
      .Field("DisplayName", &DifficultySet::DisplayName)
      .Field("MaxAgeInMonth", &DifficultySet::MaxAgeInMonth);
  m.Struct<LocalizedVolume>("Velmoor.App.LocalizedVolume")
      .DefaultConstructor()
      .Field("Language", &LocalizedVolume::Language)
      .Field("Volume", &LocalizedVolume::Volume);
  m.Struct<LocalizedMusicVolumes>("Velmoor.App.LocalizedMusicVolumes")
      .DefaultConstructor()
      .Field("_defaultVolume", &LocalizedMusicVolumes::_defaultVolume)
      .Field("_volumes", &LocalizedMusicVolumes::_volumes);
  m.Struct<LocalizedData>("Velmoor.App.LocalizedData")
      .DefaultConstructor()
      .Field("Language", &LocalizedData::Language)
      .Field("Code", &LocalizedData::Code)
      .Field("Enabled", &LocalizedData::Enabled)
      .Field("Sprite", &LocalizedData::Sprite);
  m.Struct<ContentLocalizationConfig>("Velmoor.App.ContentLocalizationConfig")
      .DefaultConstructor()
      .Field("ContentId", &ContentLocalizationConfig::ContentId)
      .Field("SupportedLanguages", &ContentLocalizationConfig::SupportedLanguages);
  m.Class<LocalizationConfig>("Velmoor.App.LocalizationConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Localizations", &LocalizationConfig::Localizations)
      .Field("ContentLocalizationConfigs", &LocalizationConfig::ContentLocalizationConfigs);
  m.Class<FunvaleConfig>("Velmoor.App.FunvaleConfig")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string("Configs/FunvaleConfig"))
      .DefaultConstructor()
      .Field("_appContentsCollector", &FunvaleConfig::_appContentsCollector)
      .Field("_difficultySets", &FunvaleConfig::_difficultySets)
      .Field("_difficultyDifficultySetsConfig", &FunvaleConfig::_difficultyDifficultySetsConfig)
      .Field("_logoDuration", &FunvaleConfig::_logoDuration);
}

}  // namespace Velmoor::App
