/*
 * Adds the English game's types to a reflection module under fixed "Velmoor.App.Wordvale" names,
 * so that they can be found by name, field or attribute. The content side comes first: the
 * mini-game enum, the value structs and the scriptable descriptions that lead up to
 * GeneralDescription. The game side follows with the saved record, the content and state classes,
 * the location controller factory and the debug flags. Both sides write to the same ModuleBuilder.
 * The registered strings are separate from the C++ names, so renaming a member in C++ does not
 * rename its field here.
 */
#include "base/reflection/Builder.h"
#include "english/avatar/AvatarDescription.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/state/ServiceLayerKeeper.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleDebugFlags.h"
#include "english/state/WordvaleGameContent.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLocationControllerFactory.h"
#include "english/state/WordvaleStateData.h"
#include "framework/core/debug/DebugFlagAttribute.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "platform/assets/Sprite.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

// GeneralDescription comes last, after the structs and descriptions registered here that lead up
// to it. A field added to one of these C++ types stays unknown to reflection until a Field line
// names it.
void RegisterDescriptions(Base::Reflection::ModuleBuilder& m) {
  // The reference type is a template over its target, so registering it for sprites does not cover
  // clips or objects; each target type needs a call of its own.
  Quarn::Engine::RegisterAssetReference<Platform::Sprite>(m);
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  // The values are listed by hand, so a new MiniGameType needs an entry here as well or it has no
  // registered name. The name is whatever ToString returns for the value, so changing that text
  // changes the registered name with it.
  auto type = m.Enum<MiniGameType>("Velmoor.App.Wordvale.MiniGameType");
  for (const MiniGameType value :
       {MiniGameType::Customization, MiniGameType::Unknown, MiniGameType::Market,
        MiniGameType::Bathroom, MiniGameType::Drawing, MiniGameType::Laundry,
        MiniGameType::Emotions, MiniGameType::Labyrinth, MiniGameType::Cartoons,
        MiniGameType::Songs, MiniGameType::VideoCall})
    type.Value(value, ToString(value));
  m.Struct<RecognitionPeriodSettings>("Velmoor.App.Wordvale.RecognitionPeriodSettings")
      .DefaultConstructor()
      .Field("MaxRecognitionsPerPeriod", &RecognitionPeriodSettings::MaxRecognitionsPerPeriod)
      .Field("PeriodDurationSeconds", &RecognitionPeriodSettings::PeriodDurationSeconds);
  m.Struct<SpeechRecognitionServiceUrl>("Velmoor.App.Wordvale.SpeechRecognitionServiceUrl")
      .DefaultConstructor()
      .Field("Countries", &SpeechRecognitionServiceUrl::Countries)
      .Field("Url", &SpeechRecognitionServiceUrl::Url);
  // OldModels is the list the V1 client picks from and Models the V2 client's; the game state's
  // ModelV1() and ModelV2() are indexes into them, so reordering a list in the content changes
  // which model an index selects. The RecognitionPeriodSettings field has the same name as the
  // struct registered above, but here the string names the field. The names ending in TimoutMs
  // follow the members' spelling, and a lookup by name has to use it too.
  m.Struct<RecognitionSettings>("Velmoor.App.Wordvale.RecognitionSettings")
      .DefaultConstructor()
      .Field("Credentials", &RecognitionSettings::Credentials)
      .Field("Models", &RecognitionSettings::Models)
      .Field("OldModels", &RecognitionSettings::OldModels)
      .Field("RecognitionPeriodSettings", &RecognitionSettings::RecognitionPeriodSettings)
      .Field("VoiceDetectingTimoutMs", &RecognitionSettings::VoiceDetectingTimoutMs)
      .Field("RecordingAfterDetectingTimoutMs",
             &RecognitionSettings::RecordingAfterDetectingTimoutMs)
      .Field("RecognitionResultUploadUrl", &RecognitionSettings::RecognitionResultUploadUrl)
      .Field("SpeechToTextUrls", &RecognitionSettings::SpeechToTextUrls);
  m.Struct<WordsSoundsLike>("Velmoor.App.Wordvale.WordsSoundsLike")
      .DefaultConstructor()
      .Field("Language", &WordsSoundsLike::Language)
      .Field("Words", &WordsSoundsLike::Words);
  // A scriptable object, unlike the plain structs above, so its reflected chain leads to the
  // engine's asset base. ColorTid here and TidColor in ColorSound are two different names, each
  // following its own member.
  m.Class<WordDescription>("Velmoor.App.Wordvale.WordDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("EnglishName", &WordDescription::EnglishName)
      .Field("AvatarLevel", &WordDescription::AvatarLevel)
      .Field("DisableInLanguages", &WordDescription::DisableInLanguages)
      .Field("Sprite", &WordDescription::Sprite)
      .Field("Sound", &WordDescription::Sound)
      .Field("NameTextIds", &WordDescription::NameTextIds)
      .Field("ColorTid", &WordDescription::ColorTid)
      .Field("NativeWordsSoundLike", &WordDescription::NativeWordsSoundLike);
  // Abstract and registered without a constructor: it only supplies Word and ForceEnabled to the
  // types that name it as their base, and cannot be created itself.
  m.Class<LevelItemWithWord>("Velmoor.App.Wordvale.LevelItemWithWord")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("Word", &LevelItemWithWord::Word)
      .Field("ForceEnabled", &LevelItemWithWord::ForceEnabled);
  m.Class<MiniGameDescription>("Velmoor.App.Wordvale.MiniGameDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("MiniGameName", &MiniGameDescription::MiniGameName)
      .Field("miniGameType", &MiniGameDescription::miniGameType);
  // A description asset that is pointed at through an asset reference needs this call in addition
  // to its class registration, just as the three engine types at the top do.
  Quarn::Engine::RegisterAssetReference<MiniGameDescription>(m);
  using Header = MiniGameHeaderDescription;
  // This is the type a location controller is constructed with. It repeats MiniGameName and
  // miniGameType instead of inheriting them, since its base is ScriptableObject and not
  // MiniGameDescription; a change to those fields in one class does not reach the other.
  m.Class<Header>("Velmoor.App.Wordvale.MiniGameHeaderDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("MiniGameName", &Header::MiniGameName)
      .Field("miniGameType", &Header::miniGameType)
      .Field("MinimalAvatarLevel", &Header::MinimalAvatarLevel)
      .Field("ComingSoon", &Header::ComingSoon)
      .Field("Index", &Header::Index)
      .Field("DisableForLanguages", &Header::DisableForLanguages)
      .Field("StartSound", &Header::StartSound)
      .Field("Icon", &Header::Icon)
      .Field("IconVerticalOffset", &Header::IconVerticalOffset)
      .Field("Preview", &Header::Preview)
      .Field("StartGameConversations", &Header::StartGameConversations)
      .Field("MiniGameDescription", &Header::MiniGameDescription)
      .Field("BundleNames", &Header::BundleNames);
  m.Struct<WelcomeDescriptionConversation>("Velmoor.App.Wordvale.WelcomeDescriptionConversation")
      .DefaultConstructor()
      .Field("MinimalLevel", &WelcomeDescriptionConversation::MinimalLevel)
      .Field("Conversation", &WelcomeDescriptionConversation::Conversation);
  using Welcome = WelcomeDescription;
  // FirstStartConversation and FirstStartConversations are two separate fields that differ by one
  // letter, so take care to keep each string with its own member.
  m.Class<Welcome>("Velmoor.App.Wordvale.WelcomeDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("WelcomeConversations", &Welcome::WelcomeConversations)
      .Field("FirstStartConversation", &Welcome::FirstStartConversation)
      .Field("FirstStartConversations", &Welcome::FirstStartConversations)
      .Field("AfterStartConversations", &Welcome::AfterStartConversations)
      .Field("AfterGameConversations", &Welcome::AfterGameConversations)
      .Field("LockedGameConversation", &Welcome::LockedGameConversation)
      .Field("ComingSoonGameConversation", &Welcome::ComingSoonGameConversation)
      .Field("TestWordConversation", &Welcome::TestWordConversation)
      .Field("WelcomeQuestionTimeoutSec", &Welcome::WelcomeQuestionTimeoutSec);
  m.Struct<ColorSound>("Velmoor.App.Wordvale.ColorSound")
      .DefaultConstructor()
      .Field("ColorName", &ColorSound::ColorName)
      .Field("TidColor", &ColorSound::TidColor);
  using General = GeneralDescription;
  // The type behind WordvaleGameState::GeneralDescription(). The list includes
  // _recognitionSettings, so that member has to stay accessible from this function, and its
  // leading underscore is part of the registered name.
  m.Class<General>("Velmoor.App.Wordvale.GeneralDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("AvatarDescription", &General::AvatarDescription)
      .Field("WelcomeDescription", &General::WelcomeDescription)
      .Field("MiniGames", &General::MiniGames)
      .Field("UfoGameObject", &General::UfoGameObject)
      .Field("AwardView", &General::AwardView)
      .Field("NewItemFx", &General::NewItemFx)
      .Field("MusicDrawingTheme", &General::MusicDrawingTheme)
      .Field("TidCantHearYou", &General::TidCantHearYou)
      .Field("TidTrySpeakLoudly", &General::TidTrySpeakLoudly)
      .Field("TidTryAgain", &General::TidTryAgain)
      .Field("TidRight", &General::TidRight)
      .Field("TidInEnglish", &General::TidInEnglish)
      .Field("TidRepeatPlease", &General::TidRepeatPlease)
      .Field("TidWhatColorIsIt", &General::TidWhatColorIsIt)
      .Field("TidWhatIsIt", &General::TidWhatIsIt)
      .Field("TidBadResult", &General::TidBadResult)
      .Field("TidGoodResult", &General::TidGoodResult)
      .Field("TidBestResult", &General::TidBestResult)
      .Field("ColorSounds", &General::ColorSounds)
      .Field("MaxAvatarLevelForNativeIntro", &General::MaxAvatarLevelForNativeIntro)
      .Field("MainMenuHintDelaySeconds", &General::MainMenuHintDelaySeconds)
      .Field("MainMenuHintRepeatDelaySeconds", &General::MainMenuHintRepeatDelaySeconds)
      .Field("Words", &General::Words)
      .Field("_recognitionSettings", &General::_recognitionSettings);
}

// Attributes mark the roles here: GameContentAttribute on the content class, GameStateAttribute on
// the state and StartAttribute on the factory. Dropping one still compiles, but leaves the class
// registered without that mark.
void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  // A record made through the default constructor already holds an empty UserProperties set, not
  // null.
  m.Class<WordvaleStateData>("Velmoor.App.Wordvale.WordvaleStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("UserProperties", &WordvaleStateData::UserProperties);
  m.Class<WordvaleGameContent>("Velmoor.App.Wordvale.WordvaleGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_localizationTemplateBundleName",
             &WordvaleGameContent::_localizationTemplateBundleName);
  // The reflected base is AppStateBase, not the template the class directly derives from, so a
  // walk up the reflected bases does not show that template.
  m.Class<WordvaleGameState>("Velmoor.App.Wordvale.WordvaleGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  m.Class<ServiceLayerKeeper>("Velmoor.App.Wordvale.ServiceLayerKeeper")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // Registered before the factory class, whose StartAttribute takes this interface's type while
  // its chain runs. The factory is then found under the interface, so users need not name the
  // concrete class.
  m.Interface<ILocationControllerFactory>("Velmoor.App.Wordvale.ILocationControllerFactory")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the location states find it.
  m.Class<WordvaleLocationControllerFactory>(
       "Velmoor.App.Wordvale.WordvaleLocationControllerFactory")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ILocationControllerFactory>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<ILocationControllerFactory>())
      .DefaultConstructor();
  using Quarn::DebugFlags::DebugFlagAttribute;
  // The description is the only part that differs between the flags; the other two arguments are
  // shared by all of them.
  const auto flag = [](const char* description) {
    return DebugFlagAttribute(std::string(description), 0, std::string("Content"));
  };
  // Each Attr call applies to what the chain added last: the first describes the class, and each
  // later one the static field just before it. Moving a StaticField without its Attr would hand
  // the description to another flag. The fields are registered by address, so a value set through
  // reflection is the one the game code reads.
  m.Class<WordvaleDebugFlags>("Velmoor.App.Wordvale.WordvaleDebugFlags")
      .Attr<DebugFlagAttribute>(flag("Flags of the English game"))
      .StaticField("OverrideAccessToComingSoon", &WordvaleDebugFlags::OverrideAccessToComingSoon)
      .Attr<DebugFlagAttribute>(
          flag("Заменить текущее значение разрешения на доступ к распечаткам"))
      .StaticField("ShowCheckVolumeMessage", &WordvaleDebugFlags::ShowCheckVolumeMessage)
      .Attr<DebugFlagAttribute>(flag("Показывать окно о динамиках"))
      .StaticField("DetailedLogs", &WordvaleDebugFlags::DetailedLogs)
      .Attr<DebugFlagAttribute>(flag("Детальное логирование"));
}

}  // namespace

// Neither half checks whether its types are already present, so this is meant to be called once
// for a module.
void RegisterWordvaleModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterDescriptions(module);
  RegisterGame(module);
}

}  // namespace Velmoor::App::Wordvale::detail
