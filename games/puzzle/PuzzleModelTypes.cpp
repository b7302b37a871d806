/*
 * Describes the puzzle's model types to the reflection registry: configuration, levels, saves,
 * game content and state, then the service and learning-plan types. Each helper adds one group to
 * the same module builder, and RegisterPuzzleModelTypes runs them in order. The strings are the
 * names reflection knows; they are written out by hand, so renaming a C++ member does not rename
 * its registered field. A new field or enum value stays unknown to reflection until it gets its
 * own line here.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/puzzle/PuzzleGameContent.h"
#include "games/puzzle/PuzzleGameState.h"
#include "games/puzzle/PuzzleLearningPlanLevelDescriptor.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/PuzzleLevelData.h"
#include "games/puzzle/PuzzleNeighbours.h"
#include "games/puzzle/PuzzleSkillExercise.h"
#include "games/puzzle/detail/PuzzleTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Puzzle::detail {

namespace {

void RegisterModelConfigs(Base::Reflection::ModuleBuilder& m) {
  // Clips are referenced by the level types registered later, the material by _backGreyMaterial
  // below.
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  Quarn::Engine::RegisterAssetReference<Platform::Material>(m);
  // The spelling "Standart" is part of the registered name, so correcting it changes what a lookup
  // by name must ask for.
  m.Enum<BackgroundStyle>("Velmoor.App.Puzzle.BackgroundStyle")
      .Value(BackgroundStyle::Standart, "Standart")
      .Value(BackgroundStyle::Picture, "Picture")
      .Value(BackgroundStyle::PictureWithLines, "PictureWithLines")
      .Value(BackgroundStyle::No, "No");
  // An instance made through reflection starts with the struct's own defaults, a 3 by 3 puzzle
  // with slot outlines, and keeps them for fields that are not set.
  m.Struct<DifficultySetSetting>("Velmoor.App.Puzzle.DifficultySetSetting")
      .DefaultConstructor()
      .Field("_setName", &DifficultySetSetting::_setName)
      .Field("_squareGridSize", &DifficultySetSetting::_squareGridSize)
      .Field("_puzzleGridSizeX", &DifficultySetSetting::_puzzleGridSizeX)
      .Field("_puzzleGridSizeY", &DifficultySetSetting::_puzzleGridSizeY)
      .Field("_backgroundStyle", &DifficultySetSetting::_backgroundStyle);
  m.Struct<PuzzleGeneralConfig>("Velmoor.App.Puzzle.PuzzleGeneralConfig")
      .DefaultConstructor()
      .Field("_viewInformer", &PuzzleGeneralConfig::_viewInformer)
      .Field("_arrowWithHandPrefab", &PuzzleGeneralConfig::_arrowWithHandPrefab)
      .Field("_piecePrefab", &PuzzleGeneralConfig::_piecePrefab)
      .Field("_pieceContainerPrefab", &PuzzleGeneralConfig::_pieceContainerPrefab)
      .Field("_backGreyMaterial", &PuzzleGeneralConfig::_backGreyMaterial)
      .Field("_difficultySetSettings", &PuzzleGeneralConfig::_difficultySetSettings);
}

void RegisterModelLevels(Base::Reflection::ModuleBuilder& m) {
  // The syllable times go with DisplayName: "ap|ple" has two syllables and so needs three
  // PuzzleCaptionOffsets, one start and two ends.
  m.Struct<PuzzleLevelLocalizedSettings>("Velmoor.App.Puzzle.PuzzleLevelLocalizedSettings")
      .DefaultConstructor()
      .Field("Language", &PuzzleLevelLocalizedSettings::Language)
      .Field("DisplayName", &PuzzleLevelLocalizedSettings::DisplayName)
      .Field("PuzzleHelloSoundReference", &PuzzleLevelLocalizedSettings::PuzzleHelloSoundReference)
      .Field("PuzzleCaptionSoundReference",
             &PuzzleLevelLocalizedSettings::PuzzleCaptionSoundReference)
      .Field("PuzzleCaptionOffsets", &PuzzleLevelLocalizedSettings::PuzzleCaptionOffsets);
  m.Class<PuzzleLevel>("Velmoor.App.Puzzle.PuzzleLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("Filename", &PuzzleLevel::Filename)
      .Field("Menuname", &PuzzleLevel::Menuname)
      .Field("PuzzleCaptionDelay", &PuzzleLevel::PuzzleCaptionDelay)
      .Field("PuzzlePrefabReference", &PuzzleLevel::PuzzlePrefabReference)
      .Field("PuzzleSoundReferences", &PuzzleLevel::PuzzleSoundReferences)
      .Field("LocalizedSettings", &PuzzleLevel::LocalizedSettings);
  // This reference type is what the learning-plan descriptor's _level field holds.
  Quarn::Engine::RegisterAssetReference<PuzzleLevel>(m);
}

void RegisterModelSaves(Base::Reflection::ModuleBuilder& m) {
  // The numbers are not consecutive: Started is 1 and the finished states are 16 to 18. Saved rows
  // hold these values, so renumbering the enumerators would change the meaning of existing
  // progress.
  m.Enum<PuzzleCheckpointIndex>("Velmoor.App.Puzzle.PuzzleCheckpointIndex")
      .Value(PuzzleCheckpointIndex::None, "None")
      .Value(PuzzleCheckpointIndex::Started, "Started")
      .Value(PuzzleCheckpointIndex::Finished, "Finished")
      .Value(PuzzleCheckpointIndex::FinishedAndCaptionPlayed, "FinishedAndCaptionPlayed")
      .Value(PuzzleCheckpointIndex::FinishedAndTapped, "FinishedAndTapped");
  // The value is a choice, not a side length: 1 stands for 4 by 4, which SideLength turns into 4,
  // giving 16 cells.
  m.Enum<PuzzleDimension>("Velmoor.App.Puzzle.PuzzleDimension")
      .Value(PuzzleDimension::Puzzle3X3, "Puzzle3X3")
      .Value(PuzzleDimension::Puzzle4X4, "Puzzle4X4");
  // These strings are the stored field names, so changing one would part the field from progress
  // already saved. PuzzleDimension, PieceSpawnPositions and PieceAssembleStatus belong together,
  // because the dimension sets how many pieces the two lists describe: 9 for 3 by 3, 16 for 4 by
  // 4.
  m.Class<PuzzleLevelData>("Velmoor.App.Puzzle.PuzzleLevelData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("BorderRandomSeed", &PuzzleLevelData::BorderRandomSeed)
      .Field("CheckpointIndex", &PuzzleLevelData::CheckpointIndex)
      .Field("PuzzleDimension", &PuzzleLevelData::PuzzleDimension)
      .Field("PieceSpawnPositions", &PuzzleLevelData::PieceSpawnPositions)
      .Field("PieceAssembleStatus", &PuzzleLevelData::PieceAssembleStatus);
  Rarerar::Data::RegisterLevelDataTypes<PuzzleLevelData>(m);
}

void RegisterModelGame(Base::Reflection::ModuleBuilder& m) {
  // The content's base is a template, so its PuzzleLevel instance is handled here before the class
  // below names it as its base.
  RegisterLevelsBundledGameContent<PuzzleLevel>(m);
  m.Class<PuzzleGameContent>("Velmoor.App.Puzzle.PuzzleGameContent")
      .Base<LevelsBundledGameContent<PuzzleLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_puzzleGeneralConfig", &PuzzleGameContent::_puzzleGeneralConfig)
      .Field("_puzzleGameScene", &PuzzleGameContent::_puzzleGameScene)
      .Field("_localizedMusicVolumes", &PuzzleGameContent::_localizedMusicVolumes);
  // The registered base is AppStateBase, not the saveable and downloadable template the class
  // derives from in C++. No fields are registered, so the state's levels, view and controller stay
  // out of reflection.
  m.Class<PuzzleGameState>("Velmoor.App.Puzzle.PuzzleGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
}

void RegisterModelNeighbours(Base::Reflection::ModuleBuilder& m) {
  // The interface is registered apart from its implementation because the game asks the container
  // for IPuzzleNeighbours and does not name the concrete class.
  m.Interface<IPuzzleNeighbours>("Velmoor.App.Puzzle.IPuzzleNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<PuzzleNeighbours>("Velmoor.App.Puzzle.PuzzleNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IPuzzleNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IPuzzleNeighbours>())
      .DefaultConstructor();
  m.Class<PuzzleSkillExercise>("Velmoor.App.Puzzle.PuzzleSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  // As with the state, the registered base is the general descriptor base rather than the
  // bundle-loading template in between. Only _level is exposed; the level found while loading is
  // run-time state and is looked up anew by each descriptor.
  m.Class<PuzzleLearningPlanLevelDescriptor>("Velmoor.App.Puzzle.PuzzleLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_level", &PuzzleLearningPlanLevelDescriptor::_level);
}

}  // namespace

// The order follows the types' use of each other: PuzzleLevel is registered before the game
// content built on it and before the descriptor that refers to it.
void RegisterPuzzleModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterModelConfigs(module);
  RegisterModelLevels(module);
  RegisterModelSaves(module);
  RegisterModelGame(module);
  RegisterModelNeighbours(module);
}

}  // namespace Velmoor::App::Puzzle::detail
