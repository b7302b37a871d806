/*
 * Declares the content descriptors and the app configuration to the reflection module, so that
 * documents can name these types and set their fields. One function does this in a single pass
 * over the builder: a type is named first, then its base, attributes, constructor and fields are
 * chained on. Among the types declared here, a base class comes before the classes derived from
 * it, and a record before the class that holds it. A member pointer ties each registered field
 * name to its C++ member, and the two names need not be equal.
 */
#include "shell/content/ContentTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/storage/serialization/SerializationAttributes.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/AppURLContent.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/CrossPromoContent.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentBase.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/LocalizedMusicVolumes.h"
#include "shell/content/ServerSaveContainer.h"
#include "shell/content/SlideVisualInfo.h"
#include "shell/content/ValuePacket.h"

namespace Velmoor::App {

// The strings are the names documents use. A C++ member can be renamed as long as its string
// stays, while a changed string no longer matches documents written with the old one. This is a
// free function that takes member pointers, so the fields it lists must be accessible from outside
// their classes.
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
  // Covers the reference type of CrossPromoContent's _customViewPath, ahead of the class that has
  // this field.
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  m.Struct<BookmarkItem>("Velmoor.App.BookmarkItem")
      .DefaultConstructor()
      .Field("Text", &BookmarkItem::Text)
      .Field("Icon", &BookmarkItem::Icon);
  m.Struct<TiledItem>("Velmoor.App.TiledItem")
      .DefaultConstructor()
      .Field("Icon", &TiledItem::Icon)
      .Field("BigIcon", &TiledItem::BigIcon)
      .Field("BackgroundColor", &TiledItem::BackgroundColor)
      .Field("BookmarkItems", &TiledItem::BookmarkItems)
      .Field("New", &TiledItem::New)
      .Field("ComingSoon", &TiledItem::ComingSoon);
  // Abstract and without a constructor: a document has to name a derived type, which brings these
  // fields along through its base.
  m.Class<AppContentBase>("Velmoor.App.AppContentBase")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("_id", &AppContentBase::_id)
      .Field("_analyticName", &AppContentBase::_analyticName)
      .Field("_mainMenuVisual", &AppContentBase::_mainMenuVisual)
      .Field("_tiledItem", &AppContentBase::_tiledItem)
      .Field("_resetProgressIcon", &AppContentBase::_resetProgressIcon);
  // Abstract too, so a game needs a derived type such as BundledGameContent.
  // FunvaleConfig::GetContentBySaveName returns the first game with a given server save name, so a
  // second game sharing that name would not be found there.
  m.Class<GameContentBase>("Velmoor.App.GameContentBase")
      .Base<AppContentBase>()
      .Abstract()
      .Field("_learningPlanIcon", &GameContentBase::_learningPlanIcon)
      .Field("_saveVersion", &GameContentBase::_saveVersion)
      .Field("_serverSaveName", &GameContentBase::_serverSaveName)
      .Field("_saveFileName", &GameContentBase::_saveFileName)
      .Field("_isDownloadEnglishByDefault", &GameContentBase::_isDownloadEnglishByDefault);
  // GameContentBase is the only base declared; the IContentWithBundles side is not registered. The
  // cached default checker is left out too, as it is built at run time and not authored. Entries
  // of _additionalContentBundleNames may hold "{il}": with German as the content language,
  // "farm-voice-{il}" is looked up as "farm-voice-german".
  m.Class<BundledGameContent>("Velmoor.App.BundledGameContent")
      .Base<GameContentBase>()
      .DefaultConstructor()
      .Field("_isDownloadableByDefault", &BundledGameContent::_isDownloadableByDefault)
      .Field("_bundleBaseName", &BundledGameContent::_bundleBaseName)
      .Field("_requiresLocalizationBundle", &BundledGameContent::_requiresLocalizationBundle)
      .Field("_contentBundleName", &BundledGameContent::_contentBundleName)
      .Field("_additionalContentBundleNames", &BundledGameContent::_additionalContentBundleNames);
  // Each game with levels declares its instantiation (RegisterLevelsBundledGameContent).
  m.GenericClass<LevelsBundledGameContent>("Velmoor.App.LevelsBundledGameContent`1", {"T"});
  // AppURLContent holds this record by value, so its strings belong to that descriptor's own data
  // and not to a separate asset.
  m.Struct<ExternalAppInfo>("Velmoor.App.ExternalAppInfo")
      .DefaultConstructor()
      .Field("BundleId", &ExternalAppInfo::BundleId)
      .Field("CustomUrlScheme", &ExternalAppInfo::CustomUrlScheme)
      .Field("AppStoreUrl", &ExternalAppInfo::AppStoreUrl)
      .Field("GooglePlayUrl", &ExternalAppInfo::GooglePlayUrl);
  m.Class<AppURLContent>("Velmoor.App.AppURLContent")
      .Base<AppContentBase>()
      .DefaultConstructor()
      .Field("_externalAppInfo", &AppURLContent::_externalAppInfo);
  // _appId has two uses: GetContent finds the descriptor by it, and IsAppInstalled passes it on as
  // the URL scheme. A new value must therefore suit both.
  m.Class<CrossPromoContent>("Velmoor.App.CrossPromoContent")
      .Base<AppContentBase>()
      .DefaultConstructor()
      .Field("_appId", &CrossPromoContent::_appId)
      .Field("_customViewPath", &CrossPromoContent::_customViewPath);
  // The constructor is protected, so no default constructor can be registered and the type is
  // marked abstract.
  m.Class<CrossroadContent>("Velmoor.App.CrossroadContent").Base<AppContentBase>().Abstract();
  // The order of _items matters: FunvaleConfig::AppContents keeps it, and the lookups there stop
  // at the first match.
  m.Class<AppContentCollector>("Velmoor.App.AppContentCollector")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_items", &AppContentCollector::_items);
  // The plus sign marks a nested type and keeps this record apart from the free DifficultySet
  // registered below. Its StartingAge counts years.
  m.Struct<DifficultySetsConfig::DifficultySet>("Velmoor.App.DifficultySetsConfig+DifficultySet")
      .DefaultConstructor()
      .Field("Name", &DifficultySetsConfig::DifficultySet::Name)
      .Field("StartingAge", &DifficultySetsConfig::DifficultySet::StartingAge);
  m.Class<DifficultySetsConfig>("Velmoor.App.DifficultySetsConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Sets", &DifficultySetsConfig::Sets);
  // Ages are in months here, unlike the years of the nested record above: a limit of five years is
  // written as 60.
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
  // FunvaleConfig::OverrideOnLoadParams returns a default-constructed value when there is no
  // environment configuration, so the defaults have to mean "no override".
  m.Struct<OverrideOnLoadParams>("Velmoor.App.OverrideOnLoadParams")
      .DefaultConstructor()
      .Field("OverrideBambooLevelEnabled", &OverrideOnLoadParams::OverrideBambooLevelEnabled)
      .Field("CurrentBambooLevel", &OverrideOnLoadParams::CurrentBambooLevel)
      .Field("MaxBambooLevel", &OverrideOnLoadParams::MaxBambooLevel);
  // The last two field names differ from their members: they start with a capital and have no
  // underscore. Matching them to the others would change the names that documents must use.
  m.Class<FunvaleSpecificConfig>("Velmoor.App.FunvaleSpecificConfig")
      .Base<EnvSpecificConfig>()
      .DefaultConstructor()
      .Field("_afterAfterLogoDuration", &FunvaleSpecificConfig::_afterAfterLogoDuration)
      .Field("_skipToContent", &FunvaleSpecificConfig::_skipToContent)
      .Field("_overrideOnLoadParams", &FunvaleSpecificConfig::_overrideOnLoadParams)
      .Field("_isDebug", &FunvaleSpecificConfig::_isDebug)
      .Field("ForceFirstStartWhenOfflineInEditor",
             &FunvaleSpecificConfig::_forceFirstStartWhenOfflineInEditor)
      .Field("OmitBundleLoad", &FunvaleSpecificConfig::_omitBundleLoad);
  m.Struct<SlideVisualInfo>("Velmoor.App.SlideVisualInfo")
      .DefaultConstructor()
      .Field("_sprite", &SlideVisualInfo::_sprite)
      .Field("_localizedStringKey", &SlideVisualInfo::_localizedStringKey);
  m.Struct<DifficultySetSetting>("Velmoor.App.DifficultySetSetting")
      .DefaultConstructor()
      .Field("_setName", &DifficultySetSetting::_setName)
      .Field("_difficultySuffix", &DifficultySetSetting::_difficultySuffix);
  m.Struct<UISettings>("Velmoor.App.UISettings")
      .DefaultConstructor()
      .Field("ZoomSteps", &UISettings::ZoomSteps);
  // _difficultySets and _difficultyDifficultySetsConfig are different data: the first is a list of
  // age bands in months stored in this document, the second refers to a separate asset with
  // starting ages in years. Both scenes are registered as plain path strings.
  m.Class<FunvaleConfig>("Velmoor.App.FunvaleConfig")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string("Configs/FunvaleConfig"))
      .DefaultConstructor()
      .Field("_appContentsCollector", &FunvaleConfig::_appContentsCollector)
      .Field("_difficultySets", &FunvaleConfig::_difficultySets)
      .Field("_difficultyDifficultySetsConfig", &FunvaleConfig::_difficultyDifficultySetsConfig)
      .Field("_uiSettings", &FunvaleConfig::_uiSettings)
      .Field("_menuScene", &FunvaleConfig::_menuScene)
      .Field("_mainScene", &FunvaleConfig::_mainScene)
      .Field("_onBoardingConfig", &FunvaleConfig::_onBoardingConfig);
}

}  // namespace Velmoor::App
