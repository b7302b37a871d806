/*
 * Describes the city game's settings, saved data, services and root views to the reflection
 * module, tying each C++ type to a text name and its members to field names.
 * RegisterCitylifeModelTypes is the one function reachable from outside; it hands a single builder
 * to four private steps, one per group of types. No game logic runs here and no state is kept
 * beyond what goes into the builder. The compiler checks the member pointers but not the strings,
 * so renaming a member in C++ leaves its registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeNeighbours.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/CitylifeSkillExercise.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/detail/CitylifeTypeParts.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/flow/CitylifeInformer.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Citylife::detail {

namespace {

// Asset reference kinds come first, then the structs, then the classes that hold the settings. A
// new settings field that refers to another kind of asset needs its own RegisterAssetReference
// call here.
void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  Quarn::Engine::RegisterAssetReference<Platform::Sprite>(m);
  // The blocks' style textures (the building part's fields).
  Quarn::Engine::RegisterAssetReference<Platform::Texture2D>(m);
  using Stories = LocalizedMiniGameStorySettings;
  m.Struct<Stories>("Velmoor.App.Citylife.LocalizedMiniGameStorySettings")
      .DefaultConstructor()
      .Field("Language", &Stories::Language)
      .Field("MainStory", &Stories::MainStory)
      .Field("RandomStories", &Stories::RandomStories);
  // One entry of the mini-game list. It is the same struct that a mini-game controller receives in
  // Start, so a field added here becomes available to each game through its entry.
  m.Struct<MiniGameConfig>("Velmoor.App.Citylife.MiniGameConfig")
      .DefaultConstructor()
      .Field("Sprite", &MiniGameConfig::Sprite)
      .Field("MiniGameInformer", &MiniGameConfig::MiniGameInformer)
      .Field("LocalizedStories", &MiniGameConfig::LocalizedStories);
  // Registered with ScriptableObject as its base, which makes it an asset with its own data and
  // not a component on a scene object.
  m.Class<CitylifeConfig>("Velmoor.App.Citylife.CitylifeConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("MiniGames", &CitylifeConfig::MiniGames)
      .Field("MusicTheme", &CitylifeConfig::MusicTheme);
  // The leading underscore of _buildingName is part of the registered name, since the string
  // repeats the member's spelling exactly. SelectableLevel is named as the base, so just the
  // fields this class adds are listed.
  m.Class<CitylifeSelectableLevel>("Velmoor.App.Citylife.CitylifeSelectableLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("IconReference", &CitylifeSelectableLevel::IconReference)
      .Field("_buildingName", &CitylifeSelectableLevel::_buildingName)
      .Field("Building", &CitylifeSelectableLevel::Building)
      .Field("ContentLink", &CitylifeSelectableLevel::ContentLink);
}

// Covers the two saved records, the game-wide CitylifeStateData and the per-level
// CitylifeLevelData, with the small block struct between them. A new member of either class stays
// unknown to reflection until it gets a Field line here.
void RegisterSaves(Base::Reflection::ModuleBuilder& m) {
  // The three MiniGameShowed flags belong to the whole game and not to one building. The concrete
  // mixer passes its flag to the story helper as a member pointer when it starts.
  m.Class<CitylifeStateData>("Velmoor.App.Citylife.CitylifeStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("IsCityTutorialShowed", &CitylifeStateData::IsCityTutorialShowed)
      .Field("IsBlueprintTutorialShowed", &CitylifeStateData::IsBlueprintTutorialShowed)
      .Field("IsExcavatorMiniGameShowed", &CitylifeStateData::IsExcavatorMiniGameShowed)
      .Field("IsConcreteMiniGameShowed", &CitylifeStateData::IsConcreteMiniGameShowed)
      .Field("IsCraneMiniGameShowed", &CitylifeStateData::IsCraneMiniGameShowed);
  m.Struct<BlockData>("Velmoor.App.Citylife.BlockData")
      .DefaultConstructor()
      .Field("Name", &BlockData::Name)
      .Field("Style", &BlockData::Style);
  // The mixer's completion field takes its name from ConcreteMixerCompletedKey, while its
  // neighbours spell theirs out. Keep using the constant: the key is defined in one place, and
  // typing the member's name here instead could register a different key.
  m.Class<CitylifeLevelData>("Velmoor.App.Citylife.CitylifeLevelData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("WasUsed", &CitylifeLevelData::WasUsed)
      .Field("BlueprintIndex", &CitylifeLevelData::BlueprintIndex)
      .Field("IsExcavatorCompleted", &CitylifeLevelData::IsExcavatorCompleted)
      .Field(ConcreteMixerCompletedKey, &CitylifeLevelData::IsConcreteMixerCompleted)
      .Field("Blocks", &CitylifeLevelData::Blocks)
      .Field("PlacementBlocks", &CitylifeLevelData::PlacementBlocks)
      .Field("CompletedOnce", &CitylifeLevelData::CompletedOnce);
  // Instantiated for this game's own record type, after that record has been registered above. The
  // template argument has to stay the same class.
  Rarerar::Data::RegisterLevelDataTypes<CitylifeLevelData>(m);
}

void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  // The next class names LevelsBundledGameContent<CitylifeSelectableLevel> as its base, so the
  // template argument here and the one in that Base call must be changed together.
  RegisterLevelsBundledGameContent<CitylifeSelectableLevel>(m);
  m.Class<CitylifeGameContent>("Velmoor.App.Citylife.CitylifeGameContent")
      .Base<LevelsBundledGameContent<CitylifeSelectableLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_levelsSaveFileName", &CitylifeGameContent::_levelsSaveFileName);
  // Takes part in two ways: as an AppStateBase by inheritance and as an IContentState by
  // interface. GameStateAttribute marks it as a game state, as GameContentAttribute marks the
  // content class above.
  m.Class<CitylifeGameState>("Velmoor.App.Citylife.CitylifeGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface is registered before the class that implements it. That class names it twice,
  // once as its interface and once as the type given to StartAttribute, and the two must agree.
  m.Interface<ICitylifeNeighbours>("Velmoor.App.Citylife.ICitylifeNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<CitylifeNeighbours>("Velmoor.App.Citylife.CitylifeNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ICitylifeNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<ICitylifeNeighbours>())
      .DefaultConstructor();
  // Adds no fields of its own to the registration; what reflection knows beyond the name and the
  // constructor comes from the phases base.
  m.Class<CitylifeSkillExercise>("Velmoor.App.Citylife.CitylifeSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

void RegisterViews(Base::Reflection::ModuleBuilder& m) {
  // The mini-games' contract, which their views and controllers declare.
  m.Interface<ICitylifeMinigameInformer>("Velmoor.App.Citylife.ICitylifeMinigameInformer");
  // Mirrors the C++ declaration, where the controller contract extends IController while the
  // informer contract stands alone. Neither gets a constructor, because both are abstract.
  m.Interface<ICitylifeMinigameController>("Velmoor.App.Citylife.ICitylifeMinigameController")
      .Interface<IController>();
  // The base named here is MonoInformerBase, although the class is declared on the
  // MonoControllerInformerBase template. The other views are registered in the same way.
  m.Class<CitylifeInformer>("Velmoor.App.Citylife.CitylifeInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor();
  m.Class<CityInformer>("Velmoor.App.Citylife.CityInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("DragCameraCollider", &CityInformer::DragCameraCollider)
      .Field("CityCamera", &CityInformer::CityCamera)
      .Field("ConstructionBoxes", &CityInformer::ConstructionBoxes)
      .Field("PlacementBoxes", &CityInformer::PlacementBoxes)
      .Field("TutorialHand", &CityInformer::TutorialHand)
      .Field("Celebration", &CityInformer::Celebration)
      .Field("StartConstructionMiniGameSound", &CityInformer::StartConstructionMiniGameSound)
      .Field("StartSaleMiniGameSound", &CityInformer::StartSaleMiniGameSound)
      .Field("StoryAudioSource", &CityInformer::StoryAudioSource);
}

}  // namespace

// The module must be passed through the four steps once. A new group of types needs its call added
// here, since the steps are private to this translation unit.
void RegisterCitylifeModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterConfig(module);
  RegisterSaves(module);
  RegisterGame(module);
  RegisterViews(module);
}

}  // namespace Velmoor::App::Citylife::detail
