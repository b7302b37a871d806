/*
 * Describes the game's model types to the module builder in three groups: the configuration, the
 * level chain's assets, and the game itself with its content, state, save record, skill exercise
 * and app-side service. Each entry ties a type name and its field names to C++ members. For the
 * configuration and the save record these strings are the names used in stored data, so a member
 * can be renamed freely in C++, but changing its string loses touch with data already stored.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/river_boat/BambooGameContent.h"
#include "games/river_boat/BambooGameState.h"
#include "games/river_boat/BambooNeighbours.h"
#include "games/river_boat/IBambooNeighbours.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/flow/BambooData.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/flow/BambooSkillExercise.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::Bamboo::detail {

namespace {

void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<BambooConfig>(m);
  // BambooLevel's BambooLevelResourcesReference field, declared in RegisterLevels, is of this
  // reference type.
  Quarn::Engine::RegisterAssetReference<BambooLevelResources>(m);
  // A default-constructed instance starts from the in-class values, such as an opacity of 0.6 and
  // a help delay of 20 seconds, and a field left unset keeps them.
  m.Struct<BambooHelpSettings>("Velmoor.App.Bamboo.BambooHelpSettings")
      .DefaultConstructor()
      .Field("SilhoutteMaterial", &BambooHelpSettings::SilhoutteMaterial)
      .Field("MaxAlpha", &BambooHelpSettings::MaxAlpha)
      .Field("FlyDuration", &BambooHelpSettings::FlyDuration)
      .Field("FadeDuration", &BambooHelpSettings::FadeDuration)
      .Field("HelpButtonDelay", &BambooHelpSettings::HelpButtonDelay);
  m.Class<BambooConfig>("Velmoor.App.Bamboo.BambooConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("RewardSettings", &BambooConfig::RewardSettings)
      .Field("HelpSettings", &BambooConfig::HelpSettings)
      .Field("DissaperanceInitArgs", &BambooConfig::DissaperanceInitArgs)
      .Field("BambooGame", &BambooConfig::BambooGame)
      .Field("BambooScene", &BambooConfig::BambooScene);
}

void RegisterLevels(Base::Reflection::ModuleBuilder& m) {
  m.Class<BambooLevelResources>("Velmoor.App.Bamboo.BambooLevelResources")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("RewardSpawnInfo", &BambooLevelResources::RewardSpawnInfo)
      .Field("PlayerSpawnInfo", &BambooLevelResources::PlayerSpawnInfo)
      .Field("SceneSpawnInfo", &BambooLevelResources::SceneSpawnInfo);
  // Only the stored path is a field; ResourcePath is worked out from it on each call.
  m.Struct<BambooLevelResourcesRef>("Velmoor.App.Bamboo.BambooLevelResourcesRef")
      .DefaultConstructor()
      .Field("AssetPath", &BambooLevelResourcesRef::AssetPath);
  m.Class<BambooLevel>("Velmoor.App.Bamboo.BambooLevel")
      .Base<Level>()
      .DefaultConstructor()
      .Field("BambooLevelResourcesReference", &BambooLevel::BambooLevelResourcesReference);
  using Base = Difficulty<BambooLevel>;
  // From the alias on, Base in this function means the difficulty template and hides the Base
  // namespace. The entry is abstract and has no constructor: it carries the ID, display name and
  // level list that BambooDifficulty inherits. Its name spells the generic type with its single
  // argument.
  m.Class<Base>("Velmoor.App.Difficulty`1[Velmoor.App.Bamboo.BambooLevel]")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("_id", &Base::_id)
      .Field("_displayName", &Base::_displayName)
      .Field("_levels", &Base::_levels);
  m.Class<BambooDifficulty>("Velmoor.App.Bamboo.BambooDifficulty")
      .Base<Base>()
      .DefaultConstructor()
      .Field("InitialRewardSpawnInfo", &BambooDifficulty::InitialRewardSpawnInfo);
}

void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  m.Class<BambooGameContent>("Velmoor.App.Bamboo.BambooGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("Config", &BambooGameContent::Config);
  // The C++ class derives through a content-state template, while reflection links it to
  // AppStateBase directly. It declares no fields, so the running world and its controllers are not
  // exposed.
  m.Class<BambooGameState>("Velmoor.App.Bamboo.BambooGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The order of the fields is the order of the keys in the saved record.
  m.Class<BambooData>("Velmoor.App.Bamboo.BambooData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("CurrentLevelId", &BambooData::CurrentLevelId)
      .Field("MaxLevelId", &BambooData::MaxLevelId)
      .Field("IsCompleted", &BambooData::IsCompleted);
  // Linked to the non-template base rather than to the template the class derives from. It adds no
  // data of its own, hence no fields.
  m.Class<BambooSkillExercise>("Velmoor.App.Bamboo.BambooSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  m.Interface<IBambooNeighbours>("Velmoor.App.Bamboo.IBambooNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the state finds it.
  m.Class<BambooNeighbours>("Velmoor.App.Bamboo.BambooNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IBambooNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IBambooNeighbours>())
      .DefaultConstructor();
}

}  // namespace

void RegisterBambooModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterConfig(module);
  RegisterLevels(module);
  RegisterGame(module);
}

}  // namespace Velmoor::App::Bamboo::detail
