/*
 * Describes the rocket game's configuration, level, save, content, state and service types to the
 * reflection module. RegisterZorbitModelTypes runs five file-local helpers on one ModuleBuilder,
 * going from the assets to the saves and then the game itself. Each helper chains the registered
 * name, the base, and the attributes, interfaces and fields that belong to the type. The quoted
 * names stand apart from the C++ members: renaming a member in C++ leaves its registered name as
 * it was, and a member without a Field line is not registered here.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitGameContent.h"
#include "games/rocket/ZorbitGameState.h"
#include "games/rocket/ZorbitNeighbours.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/ZorbitSkillExercise.h"
#include "games/rocket/ZorbitStateData.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/render/Material.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Zorbit::detail {

namespace {

// The part assets and the flight's object patterns. The chains take the address of each member, so
// even the ones with a leading underscore must be accessible from this function.
void RegisterParts(Base::Reflection::ModuleBuilder& m) {
  m.Class<ZorbitRocketItemConfig>("Velmoor.App.Zorbit.ZorbitRocketItemConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_isOpenedOnStart", &ZorbitRocketItemConfig::_isOpenedOnStart)
      .Field("_prefab", &ZorbitRocketItemConfig::_prefab);
  m.Class<ZorbitRocketBlueprintConfig>("Velmoor.App.Zorbit.ZorbitRocketBlueprintConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_rocketLenght", &ZorbitRocketBlueprintConfig::_rocketLenght);
  using Pattern = ZorbitFlightObjectsPatternConfig;
  // A nested type is registered under its outer type's name, a plus sign and its own name, while
  // namespaces are parted by dots. Level::Mission below follows the same form.
  m.Struct<Pattern::Line>("Velmoor.App.Zorbit.ZorbitFlightObjectsPatternConfig+Line")
      .DefaultConstructor()
      .Field("NextLineDistance", &Pattern::Line::NextLineDistance)
      .Field("Objects", &Pattern::Line::Objects);
  m.Class<Pattern>("Velmoor.App.Zorbit.ZorbitFlightObjectsPatternConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Priority", &Pattern::Priority)
      .Field("ActivateDistance", &Pattern::ActivateDistance)
      .Field("Chance", &Pattern::Chance)
      .Field("NextPatternDistance", &Pattern::NextPatternDistance)
      .Field("Lines", &Pattern::Lines);
}

// A planet and its missions. The chain for the planet lists just the members this class adds; what
// SelectableLevel holds is left to the base named in Base.
void RegisterLevels(Base::Reflection::ModuleBuilder& m) {
  using Level = ZorbitSelectableLevel;
  // Registered as a Struct, like the pattern's Line, where the assets are registered as a Class
  // with Platform::ScriptableObject or SelectableLevel as their base.
  m.Struct<Level::Mission>("Velmoor.App.Zorbit.ZorbitSelectableLevel+Mission")
      .DefaultConstructor()
      .Field("FactsCount", &Level::Mission::FactsCount)
      .Field("FragmentsCount", &Level::Mission::FragmentsCount)
      .Field("Reward", &Level::Mission::Reward)
      .Field("ObjectsPatterns", &Level::Mission::ObjectsPatterns);
  m.Class<Level>("Velmoor.App.Zorbit.ZorbitSelectableLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("_planetNameAudio", &Level::_planetNameAudio)
      .Field("_landingAudio", &Level::_landingAudio)
      .Field("_blueprint", &Level::_blueprint)
      .Field("_facts", &Level::_facts)
      .Field("_missions", &Level::_missions)
      .Field("_planet", &Level::_planet)
      .Field("_planetLanding", &Level::_planetLanding)
      .Field("_object", &Level::_object)
      .Field("_skinName", &Level::_skinName);
}

// The configuration's templates, part lists, skyboxes, sounds and music. Some members have a
// leading underscore and some, such as hangarView and mapView, have none; each string copies its
// member letter for letter, so a new field should be copied the same way and not adapted to its
// neighbours.
void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  m.Class<ZorbitConfig>("Velmoor.App.Zorbit.ZorbitConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_zorbitFlightView", &ZorbitConfig::_zorbitFlightView)
      .Field("hangarView", &ZorbitConfig::hangarView)
      .Field("landingView", &ZorbitConfig::landingView)
      .Field("spaceLaunchingViewInformer", &ZorbitConfig::spaceLaunchingViewInformer)
      .Field("mapView", &ZorbitConfig::mapView)
      .Field("_mapInformerPrefab", &ZorbitConfig::_mapInformerPrefab)
      .Field("_mapPrefab", &ZorbitConfig::_mapPrefab)
      .Field("_hangarInformerPrefab", &ZorbitConfig::_hangarInformerPrefab)
      .Field("_launchingInformerPrefab", &ZorbitConfig::_launchingInformerPrefab)
      .Field("_flightInformerPrefab", &ZorbitConfig::_flightInformerPrefab)
      .Field("_landingInformerPrefab", &ZorbitConfig::_landingInformerPrefab)
      .Field("_levels", &ZorbitConfig::_levels)
      .Field("_commandCenters", &ZorbitConfig::_commandCenters)
      .Field("_fuelTanks", &ZorbitConfig::_fuelTanks)
      .Field("_engines", &ZorbitConfig::_engines)
      .Field("_skyboxMap", &ZorbitConfig::_skyboxMap)
      .Field("_skyboxFlight", &ZorbitConfig::_skyboxFlight)
      .Field("_skyboxLaunching", &ZorbitConfig::_skyboxLaunching)
      .Field("_skyboxLanding", &ZorbitConfig::_skyboxLanding)
      .Field("_levelAvailableSound", &ZorbitConfig::_levelAvailableSound)
      .Field("_levelLockedSound", &ZorbitConfig::_levelLockedSound)
      .Field("_mapMusic", &ZorbitConfig::_mapMusic)
      .Field("_hungarMusic", &ZorbitConfig::_hungarMusic)
      .Field("_launchingMusic", &ZorbitConfig::_launchingMusic)
      .Field("_flightMusic", &ZorbitConfig::_flightMusic)
      .Field("_landingMusic", &ZorbitConfig::_landingMusic);
  // The configuration is the one type in this file that gets this call as well as its Class chain;
  // the call follows the chain, so the class is already described.
  Quarn::Engine::RegisterAssetReference<ZorbitConfig>(m);
}

// The types of the saved progress: one for the whole game and one whose CompletedCount belongs to
// a level.
void RegisterSaves(Base::Reflection::ModuleBuilder& m) {
  m.Class<ZorbitStateData>("Velmoor.App.Zorbit.ZorbitStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("NewParts", &ZorbitStateData::NewParts)
      .Field("Session", &ZorbitStateData::Session)
      .Field("IsTutorialCompleted", &ZorbitStateData::IsTutorialCompleted);
  m.Class<ZorbitLevelData>("Velmoor.App.Zorbit.ZorbitLevelData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("CompletedCount", &ZorbitLevelData::CompletedCount);
  // Instantiated for ZorbitLevelData and called after that class has its own chain. Another level
  // save type would need both steps, the chain and this call.
  Rarerar::Data::RegisterLevelDataTypes<ZorbitLevelData>(m);
}

// The content, the state, the app-side service and the skill exercise. These chains carry
// attributes and interfaces besides the base.
void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  // Instantiated with the same level type as the LevelsBundledGameContent base that the next chain
  // names; the two template arguments have to change together.
  RegisterLevelsBundledGameContent<ZorbitSelectableLevel>(m);
  m.Class<ZorbitGameContent>("Velmoor.App.Zorbit.ZorbitGameContent")
      .Base<LevelsBundledGameContent<ZorbitSelectableLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_config", &ZorbitGameContent::_config)
      .Field("_levelsSaveFileName", &ZorbitGameContent::_levelsSaveFileName);
  // Without a Field line, the state has no registered member of its own: just its base, the
  // IContentState interface and the attribute.
  m.Class<ZorbitGameState>("Velmoor.App.Zorbit.ZorbitGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // An interface has no constructor to register. The service below names it twice, as an interface
  // it implements and as the type given to StartAttribute, so replacing the interface means
  // changing both places.
  m.Interface<IZorbitNeighbours>("Velmoor.App.Zorbit.IZorbitNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<ZorbitNeighbours>("Velmoor.App.Zorbit.ZorbitNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IZorbitNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IZorbitNeighbours>())
      .DefaultConstructor();
  m.Class<ZorbitSkillExercise>("Velmoor.App.Zorbit.ZorbitSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

}  // namespace

// The entry point for callers outside: the helpers sit in an unnamed namespace and cannot be
// reached from another source file. A new helper has no effect until it is called here.
void RegisterZorbitModelTypes(Base::Reflection::ModuleBuilder& module) {
  // The game's chains come last, after the level type that their content templates are
  // instantiated with has been registered.
  RegisterParts(module);
  RegisterLevels(module);
  RegisterConfig(module);
  RegisterSaves(module);
  RegisterGame(module);
}

}  // namespace Velmoor::App::Zorbit::detail
