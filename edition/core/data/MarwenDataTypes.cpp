/*
 * Describes the edition's data types to the reflection module builder: the authored descriptions,
 * the level progress and the playback and analytics classes. RegisterMarwenDataTypes is the entry
 * point and runs one helper for each of these groups. Each registration binds a dotted type name
 * to a C++ type and, where fields are given, a field name to a member pointer. The strings are
 * separate from the C++ identifiers, so renaming a member does not change the name reflection
 * knows it by.
 */
#include "base/reflection/Builder.h"
#include "edition/core/data/AssetBundlesPack.h"
#include "edition/core/data/FrameworkAssetBundlesPack.h"
#include "edition/core/data/MarwenAnalytic.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/detail/MarwenTypeParts.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "platform/audio/AudioClip.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::FV::Marwen::detail {

namespace {

using namespace Velmoor::Marwen::Core;

void RegisterDescriptions(Base::Reflection::ModuleBuilder& m) {
  // A new curriculum needs a Value line here as well as its enumerator, or reflection has no name
  // for it.
  m.Enum<MarwenSection>("Velmoor.Marwen.Core.MarwenSection")
      .Value(MarwenSection::Math, "Math")
      .Value(MarwenSection::English, "English");
  // A plain record without a base, registered ahead of MarwenCommonDescription, which holds one by
  // value in its AccuracyCommonDescription field.
  m.Struct<MarwenAccuracyCommonDescription>("Velmoor.Marwen.Core.MarwenAccuracyCommonDescription")
      .DefaultConstructor()
      .Field("IncreaseRangeOnMistake", &MarwenAccuracyCommonDescription::IncreaseRangeOnMistake)
      .Field("DecreaseRangeOnSuccess", &MarwenAccuracyCommonDescription::DecreaseRangeOnSuccess);
  // Also held by value, in MarwenDescription::Common, so it is a Struct and not a ScriptableObject
  // class like the descriptions that are referred to.
  m.Struct<MarwenCommonDescription>("Velmoor.Marwen.Core.MarwenCommonDescription")
      .DefaultConstructor()
      .Field("MarwenCamera", &MarwenCommonDescription::MarwenCamera)
      .Field("SelectSectionWindow", &MarwenCommonDescription::SelectSectionWindow)
      .Field("SelectLevelWindow", &MarwenCommonDescription::SelectLevelWindow)
      .Field("LevelWindow", &MarwenCommonDescription::LevelWindow)
      .Field("SoundPrefab", &MarwenCommonDescription::SoundPrefab)
      .Field("MusicPrefab", &MarwenCommonDescription::MusicPrefab)
      .Field("MusicSound", &MarwenCommonDescription::MusicSound)
      .Field("LevelMusicSound", &MarwenCommonDescription::LevelMusicSound)
      .Field("RightAnswers", &MarwenCommonDescription::RightAnswers)
      .Field("WrongAnswers", &MarwenCommonDescription::WrongAnswers)
      .Field("AccuracyCommonDescription", &MarwenCommonDescription::AccuracyCommonDescription)
      .Field("Numbers", &MarwenCommonDescription::Numbers);
  // These four fields are the ones that all activities share, whatever their subclass; a field
  // added to the base class has to be added here too.
  m.Class<MarwenActivityDescription>("Velmoor.Marwen.Core.MarwenActivityDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &MarwenActivityDescription::Id)
      .Field("IntroConversation", &MarwenActivityDescription::IntroConversation)
      .Field("MaxMistakes", &MarwenActivityDescription::MaxMistakes)
      .Field("Bundles", &MarwenActivityDescription::Bundles);
  m.Class<MarwenLevelDescription>("Velmoor.Marwen.Core.MarwenLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &MarwenLevelDescription::Id)
      .Field("LabelText", &MarwenLevelDescription::LabelText)
      .Field("IsComingSoon", &MarwenLevelDescription::IsComingSoon)
      .Field("Activities", &MarwenLevelDescription::Activities);
  // Only stored fields are listed. BundleName() and LocalizationBundleNames() are worked out from
  // Bundle and LocalizationBundles on each call, so they have no entry of their own.
  m.Class<MarwenSectionDescription>("Velmoor.Marwen.Core.MarwenSectionDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &MarwenSectionDescription::Id)
      .Field("Name", &MarwenSectionDescription::Name)
      .Field("NameTid", &MarwenSectionDescription::NameTid)
      .Field("IsComingSoon", &MarwenSectionDescription::IsComingSoon)
      .Field("SelectLevelView", &MarwenSectionDescription::SelectLevelView)
      .Field("LevelResultView", &MarwenSectionDescription::LevelResultView)
      .Field("Bundle", &MarwenSectionDescription::Bundle)
      .Field("Icon", &MarwenSectionDescription::Icon)
      .Field("Levels", &MarwenSectionDescription::Levels)
      .Field("LocalizationBundles", &MarwenSectionDescription::LocalizationBundles);
  m.Class<MarwenDescription>("Velmoor.Marwen.Core.MarwenDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Common", &MarwenDescription::Common)
      .Field("Sections", &MarwenDescription::Sections);
  // MarwenConfig refers to the root description through an AssetReference and not directly, so
  // that reference type is registered too, before the class whose field uses it.
  Quarn::Engine::RegisterAssetReference<MarwenDescription>(m);
  // The field MarwenDescription shares its name with the class it refers to; the qualified
  // &MarwenConfig::MarwenDescription picks the member. Section comes from the enum registered
  // first in this function.
  m.Class<MarwenConfig>("Velmoor.Marwen.Core.MarwenConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Section", &MarwenConfig::Section)
      .Field("MarwenDescription", &MarwenConfig::MarwenDescription)
      .Field("WaitWindow", &MarwenConfig::WaitWindow)
      .Field("CommonBundles", &MarwenConfig::CommonBundles)
      .Field("LocalizationBundles", &MarwenConfig::LocalizationBundles);
  Quarn::Engine::RegisterAssetReference<MarwenConfig>(m);
}

void RegisterProgress(Base::Reflection::ModuleBuilder& m) {
  m.Class<MarwenLevelData>("Velmoor.Marwen.Core.MarwenLevelData")
      .Base<Velmoor::Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("LevelId", &MarwenLevelData::LevelId)
      .Field("ActivitiesCompleted", &MarwenLevelData::ActivitiesCompleted);
  // The second template argument is the type of the level key: a string, like
  // MarwenLevelDescription::Id, which is the progress key.
  Velmoor::Rarerar::Data::RegisterLevelListDataTypes<MarwenLevelData, std::string>(m);
  // Registered with a constructor only, so reflection can create the controller but sees no fields
  // of it.
  m.Class<MarwenLevelDataController>("Velmoor.Marwen.Core.MarwenLevelDataController")
      .DefaultConstructor();
}

// No constructor or field is registered for the types here, so reflection learns just their names
// and the bases or interfaces given. Objects such as the conversation player need constructor
// arguments and are built by code.
void RegisterPlayers(Base::Reflection::ModuleBuilder& m) {
  m.Interface<IResourcePack>("Velmoor.Marwen.Core.IResourcePack");
  // Two classes are called AssetBundlesPack, so both are written with their full namespace.
  // Unqualified, the name would find the one in Velmoor::FV::Marwen, which encloses this code, and
  // hide the Core one brought in by the using directive.
  m.Class<Velmoor::FV::Marwen::AssetBundlesPack>("Velmoor.FV.Marwen.AssetBundlesPack")
      .Interface<IResourcePack>();
  m.Class<Velmoor::Marwen::Core::AssetBundlesPack>("Velmoor.Marwen.Core.AssetBundlesPack")
      .Interface<IResourcePack>();
  m.Class<MarwenSoundPlayer>("Velmoor.Marwen.Core.MarwenSoundPlayer");
  // The "+" in the name marks a nested type, where a dot separates namespaces.
  m.Class<MarwenSoundPlayer::SoundPlaybackController>(
      "Velmoor.Marwen.Core.MarwenSoundPlayer+SoundPlaybackController");
  m.Class<MarwenConversationPlayer>("Velmoor.Marwen.Core.MarwenConversationPlayer");
  m.Class<MarwenAnalytic>("Velmoor.Marwen.Core.MarwenAnalytic").Base<Quarn::Service::ServiceBase>();
}

}  // namespace

// The helpers have internal linkage, so other code reaches them only through this function; a new
// helper has to be called here to take effect.
void RegisterMarwenDataTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterDescriptions(module);
  RegisterProgress(module);
  RegisterPlayers(module);
}

}  // namespace Velmoor::FV::Marwen::detail
