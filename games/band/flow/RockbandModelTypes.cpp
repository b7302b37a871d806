/*
 * Describes the band game's assets, settings, save record and game-level types to the reflection
 * builder, so that code working by name can create them and reach their fields.
 * RegisterRockbandModelTypes is the entry point and runs four file-local helpers, one per group.
 * Each registration ties a type name and its field names, given as strings, to C++ types and
 * member pointers. The compiler checks the member pointers but not the strings, so a misspelt
 * string still builds. Nothing is stored here; the result is what the calls add to the builder
 * passed in.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/band/RockbandGameContent.h"
#include "games/band/RockbandGameState.h"
#include "games/band/RockbandLearningPlanLevelDescriptor.h"
#include "games/band/RockbandLocalizedAudioConfig.h"
#include "games/band/RockbandNeighbours.h"
#include "games/band/RockbandSkillExercise.h"
#include "games/band/detail/RockbandTypeParts.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockBandLevel.h"
#include "games/band/flow/RockbandStateData.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::Rockband::detail {

namespace {

// Registers what a level asset is made of, from a single step of a melody up to the level itself.
// Sounds and game objects get just a reference registration here, while RockBandLevel gets both
// its class description and, at the end, a reference registration.
void RegisterLevels(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<Quarn::Sound::Sound>(m);
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  // The plus sign is the .NET notation for a nested type. The registered name therefore places
  // SequenceItem inside RockBandLevel, although the C++ type is named here without that scope. The
  // two names are independent, and moving the C++ type does not require changing the string.
  m.Struct<SequenceItem>("Velmoor.App.Rockband.RockBandLevel+SequenceItem")
      .DefaultConstructor()
      .Field("_index", &SequenceItem::_index)
      .Field("_sound", &SequenceItem::_sound);
  // Registered as a plain value with no base, unlike Sequence and RockBandLevel below, which are
  // ScriptableObject assets and are held through Platform::Ref.
  m.Struct<MusicianInfo>("Velmoor.App.Rockband.RockBandLevel+MusicianInfo")
      .DefaultConstructor()
      .Field("_musician", &MusicianInfo::_musician)
      .Field("_position", &MusicianInfo::_position)
      .Field("_projectorPosition", &MusicianInfo::_projectorPosition)
      .Field("_projectorScale", &MusicianInfo::_projectorScale);
  // A melody is an asset of its own with one registered field. Anything else added to Sequence
  // stays unknown to reflection until it gets a Field line here.
  m.Class<Sequence>("Velmoor.App.Rockband.RockBandLevel+Sequence")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_playSequence", &Sequence::_playSequence);
  // The save refers to a level by its asset name and to a melody by its position in the level's
  // list. Renaming a level asset or reordering its melodies thus changes what existing records
  // mean: if the melodies at 0 and 1 swap places, a stored 0 marks the other one as solved.
  m.Class<RockBandLevel>("Velmoor.App.Rockband.RockBandLevel")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_analyticID", &RockBandLevel::_analyticID)
      .Field("_playCount", &RockBandLevel::_playCount)
      .Field("_sequences", &RockBandLevel::_sequences)
      .Field("_musicians", &RockBandLevel::_musicians)
      .Field("_helpDelay", &RockBandLevel::_helpDelay);
  Quarn::Engine::RegisterAssetReference<RockBandLevel>(m);
}

// Registers the game's settings: difficulty sets, locations and the root configuration that
// gathers them.
void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  using Set = RockBandDifficultySet;
  // This type is nested in C++ as well, so here the plus sign in the name and the C++ scope agree.
  m.Struct<Set::LevelSetting>("Velmoor.App.Rockband.RockBandDifficultySet+LevelSetting")
      .DefaultConstructor()
      .Field("_showedInstrumentCount", &Set::LevelSetting::_showedInstrumentCount);
  m.Class<Set>("Velmoor.App.Rockband.RockBandDifficultySet")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_levelSettings", &Set::_levelSettings)
      .Field("_isProjectorEnabled", &Set::_isProjectorEnabled);
  // SceneName has no leading underscore while its neighbours do. Field strings follow the members'
  // spelling exactly, so do not even them out. The map matches its markers to locations by this
  // name.
  m.Struct<SceneSetting>("Velmoor.App.Rockband.RockBandConfig+SceneSetting")
      .DefaultConstructor()
      .Field("SceneName", &SceneSetting::SceneName)
      .Field("_scenePrefab", &SceneSetting::_scenePrefab)
      .Field("_rockbandLevels", &SceneSetting::_rockbandLevels);
  m.Struct<DifficultySetSetting>("Velmoor.App.Rockband.RockBandConfig+DifficultySetSetting")
      .DefaultConstructor()
      .Field("_setName", &DifficultySetSetting::_setName)
      .Field("_difficultySet", &DifficultySetSetting::_difficultySet);
  // The order of the entries in _sceneSettings carries meaning: the map takes the entry after a
  // finished location as the next one to open. With entries A, B, C, finishing A leads to B, and
  // finishing C leads nowhere.
  m.Class<RockBandConfig>("Velmoor.App.Rockband.RockBandConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_view", &RockBandConfig::_view)
      .Field("_levelSelectView", &RockBandConfig::_levelSelectView)
      .Field("_handTipPrefab", &RockBandConfig::_handTipPrefab)
      .Field("_rockbandGameInformer", &RockBandConfig::_rockbandGameInformer)
      .Field("_curtainsOpeningState", &RockBandConfig::_curtainsOpeningState)
      .Field("_concertPreparationState", &RockBandConfig::_concertPreparationState)
      .Field("_concertState", &RockBandConfig::_concertState)
      .Field("_tipMusicianState", &RockBandConfig::_tipMusicianState)
      .Field("_sceneSettings", &RockBandConfig::_sceneSettings)
      .Field("_difficultySetSettings", &RockBandConfig::_difficultySetSettings);
  Quarn::Engine::RegisterAssetReference<RockBandConfig>(m);
  m.Class<RockbandLocalizedAudioConfig>("Velmoor.App.Rockband.RockbandLocalizedAudioConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Language", &RockbandLocalizedAudioConfig::Language)
      .Field("RememberMusicianSound", &RockbandLocalizedAudioConfig::RememberMusicianSound)
      .Field("PressInCorrectOrderSound", &RockbandLocalizedAudioConfig::PressInCorrectOrderSound)
      .Field("TapOnMusicianSound", &RockbandLocalizedAudioConfig::TapOnMusicianSound);
}

// Registers the saved record. The strings are the stored keys, so a C++ member may be renamed
// freely, but a changed string no longer matches the key in records already written.
void RegisterSave(Base::Reflection::ModuleBuilder& m) {
  // Registered as a class rather than a struct, in line with the record holding its entries by
  // shared pointer. GuessedMelodies stores zero-based positions.
  m.Class<LevelData>("Velmoor.App.Rockband.RockbandStateData+LevelData")
      .DefaultConstructor()
      .Field("LevelName", &LevelData::LevelName)
      .Field("GuessedMelodies", &LevelData::GuessedMelodies);
  m.Class<RockbandStateData>("Velmoor.App.Rockband.RockbandStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("Level", &RockbandStateData::Level)
      .Field("Experience", &RockbandStateData::Experience)
      .Field("IsRememberMusicianTipped", &RockbandStateData::IsRememberMusicianTipped)
      .Field("LevelDatas", &RockbandStateData::LevelDatas);
}

// Registers the types that join the game to the surrounding app: content, state, neighbour
// service, skill exercise and learning-plan level.
void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  m.Class<RockbandGameContent>("Velmoor.App.Rockband.RockbandGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_config", &RockbandGameContent::_config)
      .Field("_localizationTemplateBundleName",
             &RockbandGameContent::_localizationTemplateBundleName)
      .Field("_levelBundles", &RockbandGameContent::_levelBundles);
  // No fields are registered for the state, so reflection can create it and see its base,
  // interface and attribute, but none of its members.
  m.Class<RockbandGameState>("Velmoor.App.Rockband.RockbandGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface is registered as well as its implementation, because the implementation's start
  // attribute names the interface type.
  m.Interface<IRockbandNeighbours>("Velmoor.App.Rockband.IRockbandNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<RockbandNeighbours>("Velmoor.App.Rockband.RockbandNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IRockbandNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IRockbandNeighbours>())
      .DefaultConstructor();
  m.Class<RockbandSkillExercise>("Velmoor.App.Rockband.RockbandSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  // The empty angle brackets select the base template's default arguments. The two fields say
  // which level and which melody a learning plan asks for.
  m.Class<RockbandLearningPlanLevelDescriptor>(
       "Velmoor.App.Rockband.RockbandLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_level", &RockbandLearningPlanLevelDescriptor::_level)
      .Field("_melodyIndex", &RockbandLearningPlanLevelDescriptor::_melodyIndex);
}

}  // namespace

// The one function here with external linkage. A new model type belongs in the helper of its
// group; a new helper has no effect until it is called here.
void RegisterRockbandModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterLevels(module);
  RegisterConfig(module);
  RegisterSave(module);
  RegisterGame(module);
}

}  // namespace Velmoor::App::Rockband::detail
