/*
 * Declares the alphabet module's model types to the reflection builder: mini-game kinds and
 * weights, levels, configurations, saved records, content, state, the app-side service, the skill
 * exercise and the learning-plan descriptor. Types declared directly here are bound to a full
 * dotted name, and their data fields to strings paired with member pointers. The helper functions
 * share nothing but the builder they are handed, and RegisterAlphabetModelTypes runs them in turn.
 * The strings are separate from the C++ identifiers: renaming a member leaves its string as it
 * was, while editing a string changes the name the type or field is known by.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetGameState.h"
#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/AlphabetLearningPlanLevelDescriptor.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/AlphabetMinigameKinds.h"
#include "games/alphabet/AlphabetNeighbours.h"
#include "games/alphabet/AlphabetSkillExercise.h"
#include "games/alphabet/WeightItem.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Alphabet::detail {

namespace {

void RegisterModelKinds(Base::Reflection::ModuleBuilder& m) {
  // The number comes from the enumerator and the name from the string, so Crane is declared as 1
  // under "Crane". Saved records hold these numbers, so an enumerator has to keep its value, and a
  // new one needs its own Value entry here to have a name.
  m.Enum<AlphabetLevelStartMinigame>("Velmoor.App.Alphabet.AlphabetLevelStartMinigame")
      .Value(AlphabetLevelStartMinigame::Unknown, "Unknown")
      .Value(AlphabetLevelStartMinigame::Crane, "Crane")
      .Value(AlphabetLevelStartMinigame::DrawLetter, "DrawLetter");
  m.Enum<AlphabetLevelObjectMinigame>("Velmoor.App.Alphabet.AlphabetLevelObjectMinigame")
      .Value(AlphabetLevelObjectMinigame::Unknown, "Unknown")
      .Value(AlphabetLevelObjectMinigame::GuessFirstLetter, "GuessFirstLetter")
      .Value(AlphabetLevelObjectMinigame::GuessSyllable, "GuessSyllable");
  // AlphabetStartGame and AlphabetObjectGame are aliases of two WeightItem instances, which are
  // distinct C++ types, so each gets its own declaration although the fields look the same. Only
  // the data is declared; the draw, GetRandomStartMinigame, is not.
  m.Struct<AlphabetStartGame>("Velmoor.App.Alphabet.AlphabetStartGame")
      .DefaultConstructor()
      .Field("Minigame", &AlphabetStartGame::Minigame)
      .Field("Weight", &AlphabetStartGame::Weight);
  m.Struct<AlphabetObjectGame>("Velmoor.App.Alphabet.AlphabetObjectGame")
      .DefaultConstructor()
      .Field("Minigame", &AlphabetObjectGame::Minigame)
      .Field("Weight", &AlphabetObjectGame::Weight);
}

void RegisterModelLevel(Base::Reflection::ModuleBuilder& m) {
  // The values start at 0, and settings left that way pass AlphabetLevel::Validate: 0 > 0 and 0 <
  // 0 + 0 are both false.
  m.Struct<AlphabetLevelSettings>("Velmoor.App.Alphabet.AlphabetLevelSettings")
      .DefaultConstructor()
      .Field("LetterShowTime", &AlphabetLevelSettings::LetterShowTime)
      .Field("LetterAnimationTime", &AlphabetLevelSettings::LetterAnimationTime)
      .Field("LetterAnimationDuration", &AlphabetLevelSettings::LetterAnimationDuration)
      .Field("LetterMoveToCornerTime", &AlphabetLevelSettings::LetterMoveToCornerTime)
      .Field("CustomLeafScale", &AlphabetLevelSettings::CustomLeafScale);
  // SyllablesGame is declared as stored, without the fallback: with Caption "cat" and an empty
  // SyllablesGame, this field reads as empty while SyllablesText() gives "cat".
  m.Struct<AlphabetLevelObject>("Velmoor.App.Alphabet.AlphabetLevelObject")
      .DefaultConstructor()
      .Field("ID", &AlphabetLevelObject::ID)
      .Field("Caption", &AlphabetLevelObject::Caption)
      .Field("SyllablesGame", &AlphabetLevelObject::SyllablesGame)
      .Field("AnalyticName", &AlphabetLevelObject::AnalyticName)
      .Field("CaptionSoundReference", &AlphabetLevelObject::CaptionSoundReference)
      .Field("ObjectStartPosition", &AlphabetLevelObject::ObjectStartPosition)
      .Field("ObjectPrefabReference", &AlphabetLevelObject::ObjectPrefabReference);
  // Only what AlphabetLevel adds to SelectableLevel is listed. Taking the address of
  // _drawingReference needs access to the member, so it cannot become private without giving this
  // function access. A default-constructed level starts with Language "English" and
  // DistanceBetweenLastObjects 3.
  m.Class<AlphabetLevel>("Velmoor.App.Alphabet.AlphabetLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("LevelHelloMessageReference", &AlphabetLevel::LevelHelloMessageReference)
      .Field("LevelLetterMessageReference", &AlphabetLevel::LevelLetterMessageReference)
      .Field("LevelFinalMessageReference", &AlphabetLevel::LevelFinalMessageReference)
      .Field("LevelSettings", &AlphabetLevel::LevelSettings)
      .Field("Objects", &AlphabetLevel::Objects)
      .Field("DistanceBetweenLastObjects", &AlphabetLevel::DistanceBetweenLastObjects)
      .Field("Language", &AlphabetLevel::Language)
      .Field("GuessLetterMinigameSounds", &AlphabetLevel::GuessLetterMinigameSounds)
      .Field("_drawingReference", &AlphabetLevel::_drawingReference);
}

void RegisterModelConfigs(Base::Reflection::ModuleBuilder& m) {
  using Config = AlphabetCommonBundleConfig;
  m.Struct<AlphabetCommonBundleLocalizedConfig>(
       "Velmoor.App.Alphabet.AlphabetCommonBundleLocalizedConfig")
      .DefaultConstructor()
      .Field("Language", &AlphabetCommonBundleLocalizedConfig::Language)
      .Field("LetterSet", &AlphabetCommonBundleLocalizedConfig::LetterSet)
      .Field("CraneMinigameBuildLetterSounds",
             &AlphabetCommonBundleLocalizedConfig::CraneMinigameBuildLetterSounds);
  // The ScriptableObject base makes this an asset of its own, which
  // AlphabetNeighbours::LoadCommonBundleConfig loads by CommonBundleConfigPath.
  m.Class<Config>("Velmoor.App.Alphabet.AlphabetCommonBundleConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("CameraPrefab", &Config::CameraPrefab)
      .Field("ViewInformer", &Config::ViewInformer)
      .Field("LetterShowPrefab", &Config::LetterShowPrefab)
      .Field("ObjectRopePrefab", &Config::ObjectRopePrefab)
      .Field("BackgroundPrefab", &Config::BackgroundPrefab)
      .Field("CraneMinigamePrefab", &Config::CraneMinigamePrefab)
      .Field("GuessLetterMinigamePrefab", &Config::GuessLetterMinigamePrefab)
      .Field("GuessSyllableMinigamePrefab", &Config::GuessSyllableMinigamePrefab)
      .Field("ScrollObjectsSound", &Config::ScrollObjectsSound)
      .Field("ObjectZoomSound", &Config::ObjectZoomSound)
      .Field("ObjectClickSound", &Config::ObjectClickSound)
      .Field("ObjectSilhouetteMaterial", &Config::ObjectSilhouetteMaterial)
      .Field("LocalizedConfigs", &Config::LocalizedConfigs)
      .Field("SyllableFailSound", &Config::SyllableFailSound)
      .Field("SyllableSounds", &Config::SyllableSounds)
      .Field("_helpHand", &Config::_helpHand);
  // A plain value without a base class, which is how AlphabetDrawingController can copy it whole.
  // The declared names keep the members' leading underscores.
  m.Struct<AlphabetGeneralConfig>("Velmoor.App.Alphabet.AlphabetGeneralConfig")
      .DefaultConstructor()
      .Field("_lineMaterial", &AlphabetGeneralConfig::_lineMaterial)
      .Field("_meshPointStep", &AlphabetGeneralConfig::_meshPointStep)
      .Field("_maxLinesCountPerLayer", &AlphabetGeneralConfig::_maxLinesCountPerLayer)
      .Field("_startMinigameWeights", &AlphabetGeneralConfig::_startMinigameWeights)
      .Field("_objectMinigameWeights", &AlphabetGeneralConfig::_objectMinigameWeights);
}

void RegisterModelSaves(Base::Reflection::ModuleBuilder& m) {
  m.Struct<SelectedMinigame>("Velmoor.App.Alphabet.SelectedMinigame")
      .DefaultConstructor()
      .Field("ObjectId", &SelectedMinigame::ObjectId)
      .Field("Minigame", &SelectedMinigame::Minigame);
  // These strings are the names in saved progress, so changing one would leave existing records
  // without a match. PlayedSampleIds holds AlphabetLevelObject::ID values, not list indices:
  // reordering a level's objects keeps the progress, but giving an object a new ID loses it. Both
  // lists are optional, so an absent list is a different state from an empty one.
  m.Class<AlphabetLevelData>("Velmoor.App.Alphabet.AlphabetLevelData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("LetterMinigameCompleted", &AlphabetLevelData::LetterMinigameCompleted)
      .Field("SelectedStartMinigame", &AlphabetLevelData::SelectedStartMinigame)
      .Field("PlayedSampleIds", &AlphabetLevelData::PlayedSampleIds)
      .Field("ObjectMinigames", &AlphabetLevelData::ObjectMinigames);
  // The type argument is the record type that AlphabetSkillExercise expects in its cast to
  // LevelDataController<AlphabetLevelData>; with a controller of another record type that cast
  // gives null and the progress reads as 0.
  Rarerar::Data::RegisterLevelDataTypes<AlphabetLevelData>(m);
}

void RegisterModelGame(Base::Reflection::ModuleBuilder& m) {
  // AlphabetLevel is also the argument of the content's base template below; the level type is
  // named in both places and has to stay the same in both.
  RegisterLevelsBundledGameContent<AlphabetLevel>(m);
  m.Class<AlphabetGameContent>("Velmoor.App.Alphabet.AlphabetGameContent")
      .Base<LevelsBundledGameContent<AlphabetLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_alphabetGeneralConfig", &AlphabetGameContent::_alphabetGeneralConfig)
      .Field("_localizedMusicVolumes", &AlphabetGameContent::_localizedMusicVolumes);
  // The state declares no fields, so nothing in it is open to data; what is declared is its base,
  // the IContentState interface and the GameStateAttribute mark.
  m.Class<AlphabetGameState>("Velmoor.App.Alphabet.AlphabetGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
}

void RegisterModelNeighbours(Base::Reflection::ModuleBuilder& m) {
  // An abstract interface cannot be constructed, so no default constructor is declared for it. The
  // implementation below names it twice, as its Interface and as the StartAttribute argument,
  // which is the type the service is registered under at start-up.
  m.Interface<IAlphabetNeighbours>("Velmoor.App.Alphabet.IAlphabetNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<AlphabetNeighbours>("Velmoor.App.Alphabet.AlphabetNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IAlphabetNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IAlphabetNeighbours>())
      .DefaultConstructor();
  // AlphabetSkillExercise compares Language exactly with an upper-cased name, so a row authored as
  // "English" would not match "ENGLISH" and the total would fall back to DefaultLetterCount.
  m.Struct<AlphabetLetterNumber>("Velmoor.App.Alphabet.AlphabetLetterNumber")
      .DefaultConstructor()
      .Field("Language", &AlphabetLetterNumber::Language)
      .Field("Count", &AlphabetLetterNumber::Count);
  // The reflected base is LevelPhasesSkillExerciseBase, while the C++ class derives from the
  // template LevelPhasesSkillExercise<AlphabetGameContent>; the template step is left out of the
  // chain declared here.
  m.Class<AlphabetSkillExercise>("Velmoor.App.Alphabet.AlphabetSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor()
      .Field("_languageLetterCount", &AlphabetSkillExercise::_languageLetterCount);
  using Descriptor = AlphabetLearningPlanLevelDescriptor;
  // The plus sign marks a nested type in .NET-style reflection names, where C++ writes a double
  // colon; it is part of the string and has to match wherever the type is looked up by name.
  m.Struct<Descriptor::LanguageSetting>(
       "Velmoor.App.Alphabet.AlphabetLearningPlanLevelDescriptor+LanguageSetting")
      .DefaultConstructor()
      .Field("_language", &Descriptor::LanguageSetting::_language)
      .Field("_letterName", &Descriptor::LanguageSetting::_letterName)
      .Field("_object", &Descriptor::LanguageSetting::_object);
  m.Class<Descriptor>("Velmoor.App.Alphabet.AlphabetLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_letterIndex", &Descriptor::_letterIndex)
      .Field("_isObject", &Descriptor::_isObject)
      .Field("_languageSettings", &Descriptor::_languageSettings);
}

}  // namespace

// The helpers above have internal linkage, so this is the way in from outside. A new helper has no
// effect until it is called here.
void RegisterAlphabetModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterModelKinds(module);
  RegisterModelLevel(module);
  RegisterModelConfigs(module);
  RegisterModelSaves(module);
  RegisterModelGame(module);
  RegisterModelNeighbours(module);
}

}  // namespace Velmoor::App::Alphabet::detail
