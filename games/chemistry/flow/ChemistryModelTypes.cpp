/*
 * Describes the chemistry game's types to the reflection module: their names, bases, fields,
 * methods and attributes. RegisterChemistryModelTypes is the entry point and hands one builder to
 * four groups in turn: levels, saves, views and the game itself. Within the groups, types used as
 * fields or interfaces come before the types that use them. The strings are separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/ChemistryLearningPlanLevelDescriptor.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/ChemistryNeighbours.h"
#include "games/chemistry/ChemistrySkillExercise.h"
#include "games/chemistry/ChemistryStateData.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/flow/ChemistryMakeMachineInformer.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "platform/animation/BoneFollower.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

// Ends with a dot because Named only joins the two parts: "ChemistryLevel" becomes
// "Velmoor.App.Chemistry.ChemistryLevel". The detail namespace of this code is not part of the
// registered names.
constexpr const char* kNS = "Velmoor.App.Chemistry.";

std::string Named(const char* name) { return std::string(kNS) + name; }

// Works from the inside out: the asset references, then the localized settings and burner
// parameters, then the settings that contain them, and last the level that contains the settings.
// A new nested type belongs before the type that holds it.
void RegisterLevels(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  // DisplayName is the text that the controller's GetTableName returns for the current language.
  m.Struct<ChemistryLevelLocalizedSettings>(Named("ChemistryLevelLocalizedSettings"))
      .DefaultConstructor()
      .Field("Language", &ChemistryLevelLocalizedSettings::Language)
      .Field("DisplayName", &ChemistryLevelLocalizedSettings::DisplayName)
      .Field("ElementStorySoundReference",
             &ChemistryLevelLocalizedSettings::ElementStorySoundReference);
  m.Struct<BurnerParameters>(Named("BurnerParameters"))
      .DefaultConstructor()
      .Field("_heatMinDuration", &BurnerParameters::_heatMinDuration)
      .Field("_heatMaxDuration", &BurnerParameters::_heatMaxDuration)
      .Field("_cleanUpDuration", &BurnerParameters::_cleanUpDuration)
      .Field("_cleanUpStartTimeout", &BurnerParameters::_cleanUpStartTimeout);
  using Settings = ChemistryLevelSettings;
  // The controller reads MiniGameReference to create an experiment and ElementEmergenceReference
  // to create the emergence animation. A new member of the settings needs its own Field entry
  // here; declaring it in the struct does not add it to this description.
  m.Struct<Settings>(Named("ChemistryLevelSettings"))
      .DefaultConstructor()
      .Field("ElementInTeleportReference", &Settings::ElementInTeleportReference)
      .Field("CharacterMenuReference", &Settings::CharacterMenuReference)
      .Field("MentorElementName", &Settings::MentorElementName)
      .Field("NameReference", &Settings::NameReference)
      .Field("MiniGameReference", &Settings::MiniGameReference)
      .Field("ElementEmergenceReference", &Settings::ElementEmergenceReference)
      .Field("BatteryEnabled", &Settings::BatteryEnabled)
      .Field("BatteryLampDisabled", &Settings::BatteryLampDisabled)
      .Field("ElementInBatteryReference", &Settings::ElementInBatteryReference)
      .Field("ElementInBurnerReference", &Settings::ElementInBurnerReference)
      .Field("BurnerParameters", &Settings::BurnerParameters)
      .Field("ElementInMakeMachineReference", &Settings::ElementInMakeMachineReference)
      .Field("LocalizedSettings", &Settings::LocalizedSettings)
      .Field("CustomInstruments", &Settings::CustomInstruments);
  // The level's id, by which the controller finds it, is not among these fields; the entries here
  // are only what ChemistryLevel adds to SelectableLevel.
  m.Class<ChemistryLevel>(Named("ChemistryLevel"))
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("ShortTableName", &ChemistryLevel::ShortTableName)
      .Field("TableColor", &ChemistryLevel::TableColor)
      .Field("LevelSettings", &ChemistryLevel::LevelSettings)
      .Field("ContentLink", &ChemistryLevel::ContentLink);
  // Separate from the two references at the top because its target, ChemistryLevel, is described
  // only just above.
  Quarn::Engine::RegisterAssetReference<ChemistryLevel>(m);
}

void RegisterSaves(Base::Reflection::ModuleBuilder& m) {
  // The two fields carry the same names as the two choices that the controller's Init takes:
  // whether to start in the laboratory, and with which element.
  m.Class<ChemistryStateData>(Named("ChemistryStateData"))
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("StartFromLaboratory", &ChemistryStateData::StartFromLaboratory)
      .Field("LaboratoryElementId", &ChemistryStateData::LaboratoryElementId);
  m.Class<ChemistryLevelData>(Named("ChemistryLevelData"))
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("IsNextShowed", &ChemistryLevelData::IsNextShowed);
  // Takes ChemistryLevelData as its template argument, so it follows that type's own description.
  Rarerar::Data::RegisterLevelDataTypes<ChemistryLevelData>(m);
}

// Lists the parts of the views that are reached by name, as when an asset fills a field or binds
// an event to a method. Members that code sets or subscribes to directly, such as ChemistryCamera,
// OnEndShow and SwitchOn, are left out.
void RegisterViews(Base::Reflection::ModuleBuilder& m) {
  // CommandFinish is listed so that an event bound in the asset can call it. CommandShow has two
  // overloads, so its plain address would be ambiguous here; listing it would take a cast to pick
  // one.
  m.Class<ChemistryMiniGameInformer>(Named("ChemistryMiniGameInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_onStartEvents", &ChemistryMiniGameInformer::_onStartEvents)
      .Method("CommandFinish", &ChemistryMiniGameInformer::CommandFinish);
  // CommandSwitchOn is the element's way to reach the machine from a control or an animation
  // event, so its registered name has to match the one used in the asset.
  m.Class<ChemistryMakeMachineInformer>(Named("ChemistryMakeMachineInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("IconBoneFollower", &ChemistryMakeMachineInformer::IconBoneFollower)
      .Method("CommandSwitchOn", &ChemistryMakeMachineInformer::CommandSwitchOn);
  using Root = ChemistryRootInformer;
  // Taking a member's address needs access to it, so these fields must stay reachable from this
  // free function despite their underscore; making one private without a friend declaration would
  // break the build.
  m.Class<Root>(Named("ChemistryRootInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_chemistryCamera", &Root::_chemistryCamera)
      .Field("_closeButton", &Root::_closeButton)
      .Field("_backButton", &Root::_backButton)
      .Field("_labInformer", &Root::_labInformer)
      .Field("_chemistryMiniGameOpenAudioSource", &Root::_chemistryMiniGameOpenAudioSource)
      .Field("_showElementPanel", &Root::_showElementPanel)
      .Field("_showElementPanelName", &Root::_showElementPanelName)
      .Field("_clickButtonAudioSource", &Root::_clickButtonAudioSource)
      .Field("_showElementAudioSource", &Root::_showElementAudioSource)
      .Field("_chemThemeAudioSource", &Root::_chemThemeAudioSource)
      .Method("OnNextElementInLabPressed", &Root::OnNextElementInLabPressed)
      .Method("OnExitGameClicked", &Root::OnExitGameClicked)
      .Method("PlayClickSound", &Root::PlayClickSound);
}

// Covers the content, the state, the service between game and app, and the links to skills and the
// learning plan. It relies on ChemistryLevel, which RegisterLevels describes earlier.
void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  // Comes before ChemistryGameContent, which names LevelsBundledGameContent<ChemistryLevel> as its
  // base.
  RegisterLevelsBundledGameContent<ChemistryLevel>(m);
  m.Class<ChemistryGameContent>(Named("ChemistryGameContent"))
      .Base<LevelsBundledGameContent<ChemistryLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_scenePrefab", &ChemistryGameContent::_scenePrefab)
      .Field("_helpHandPrefab", &ChemistryGameContent::_helpHandPrefab)
      .Field("_chemistryElementsView", &ChemistryGameContent::_chemistryElementsView)
      .Field("_defaultThemeVolumes", &ChemistryGameContent::_defaultThemeVolumes)
      .Field("_whenStoryTalkingThemeVolumes", &ChemistryGameContent::_whenStoryTalkingThemeVolumes)
      .Field("_saveLevelDataFilePath", &ChemistryGameContent::_saveLevelDataFilePath);
  // Has no fields, only its base, the content interface and the attribute that marks it as a game
  // state.
  m.Class<ChemistryGameState>(Named("ChemistryGameState"))
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface is described before the class that implements it. The start attribute below
  // names the interface too, not the class, and the controller likewise reaches the running state
  // through the interface.
  m.Interface<IChemistryNeighbours>(Named("IChemistryNeighbours"))
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<ChemistryNeighbours>(Named("ChemistryNeighbours"))
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IChemistryNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IChemistryNeighbours>())
      .DefaultConstructor();
  // Adds no fields to its base, so the entry only makes the type known by name and constructible.
  m.Class<ChemistrySkillExercise>(Named("ChemistrySkillExercise"))
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  // The empty angle brackets take the base's default template arguments; _level is the one field
  // added to it.
  m.Class<ChemistryLearningPlanLevelDescriptor>(Named("ChemistryLearningPlanLevelDescriptor"))
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_level", &ChemistryLearningPlanLevelDescriptor::_level);
}

}  // namespace

// Stands outside the unnamed namespace so that other sources can call it; the four helpers are
// visible only here. Levels go first because the game's content is built on ChemistryLevel.
void RegisterChemistryModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterLevels(module);
  RegisterSaves(module);
  RegisterViews(module);
  RegisterGame(module);
}

}  // namespace Velmoor::App::Chemistry::detail
