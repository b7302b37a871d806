/*
 * Describes the numbers game's data, content, state and service types to the reflection module.
 * RegisterNumbersModelTypes runs five helpers over one builder: configurations, levels, saves, the
 * game itself, then its service, skill exercise and learning-plan level. Each registration ties a
 * dotted type name, and often field-name strings, to C++ types and members. The strings are a
 * contract of their own: renaming a C++ member does not change them, while editing a string
 * changes the name the field is known by.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameState.h"
#include "games/numbers/NumbersGeneralConfig.h"
#include "games/numbers/NumbersLearningPlanLevelDescriptor.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "games/numbers/NumbersNeighbours.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersSkillExercise.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Numbers::detail {

namespace {

// Records used inside another type are registered ahead of it: the tuning before the difficulty
// set that holds it, and the set before the config that lists the sets.
void RegisterModelConfigs(Base::Reflection::ModuleBuilder& m) {
  // An asset reference is a template, so each target type gets its own registration: audio clips,
  // and the two config assets that NumbersGeneralConfig points to.
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  Quarn::Engine::RegisterAssetReference<NumbersContentBundleConfig>(m);
  Quarn::Engine::RegisterAssetReference<NumbersLevelSelectionConfig>(m);
  // Spellings such as CountourLinePrefab are part of the registered name. Correcting the string
  // alone would stop it matching data written with the present spelling.
  m.Struct<NumbersGeneralConfig>("Velmoor.App.Numbers.NumbersGeneralConfig")
      .DefaultConstructor()
      .Field("NumbersContentBundleConfigRef", &NumbersGeneralConfig::NumbersContentBundleConfigRef)
      .Field("LevelSelectionConfig", &NumbersGeneralConfig::LevelSelectionConfig)
      .Field("View", &NumbersGeneralConfig::View)
      .Field("ControlPointPrefab", &NumbersGeneralConfig::ControlPointPrefab)
      .Field("HandPrefab", &NumbersGeneralConfig::HandPrefab)
      .Field("MoveHandPrefab", &NumbersGeneralConfig::MoveHandPrefab)
      .Field("CountourLinePrefab", &NumbersGeneralConfig::CountourLinePrefab)
      .Field("HighlightLinePrefab", &NumbersGeneralConfig::HighlightLinePrefab)
      .Field("DrawingParticlesPrefab", &NumbersGeneralConfig::DrawingParticlesPrefab);
  m.Struct<NumbersContentLocalizedSounds>("Velmoor.App.Numbers.NumbersContentLocalizedSounds")
      .DefaultConstructor()
      .Field("Language", &NumbersContentLocalizedSounds::Language)
      .Field("NumberSounds", &NumbersContentLocalizedSounds::NumberSounds);
  // Has the same two field names as the struct above, but is a separate C++ type with its own
  // registered name, so a change to one does not carry over to the other.
  m.Struct<NumbersLocalizedSounds>("Velmoor.App.Numbers.NumbersLocalizedSounds")
      .DefaultConstructor()
      .Field("Language", &NumbersLocalizedSounds::Language)
      .Field("NumberSounds", &NumbersLocalizedSounds::NumberSounds);
  using Sounds = NumbersContentBundleConfig;
  // The asset type behind NumbersContentBundleConfigRef. It derives from ScriptableObject and is
  // registered as a class with that base, whereas the records above are plain structs. The alias
  // only shortens the member pointers; the registered name is the full one.
  m.Class<Sounds>("Velmoor.App.Numbers.NumbersContentBundleConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("NumberSounds", &Sounds::NumberSounds)
      .Field("HedghogSounds", &Sounds::HedghogSounds)
      .Field("ControlPointCompletedSound", &Sounds::ControlPointCompletedSound)
      .Field("DrawingSound", &Sounds::DrawingSound)
      .Field("PapersShowingSounds", &Sounds::PapersShowingSounds)
      .Field("AllControlPointsCompletedSound", &Sounds::AllControlPointsCompletedSound)
      .Field("ObjectCompletedSound", &Sounds::ObjectCompletedSound)
      .Field("ZoomInSound", &Sounds::ZoomInSound)
      .Field("ZoomOutSound", &Sounds::ZoomOutSound)
      .Field("SelectNumbersCorrectButtonClicked", &Sounds::SelectNumbersCorrectButtonClicked)
      .Field("SelectNumbersIncorrectButtonClicked", &Sounds::SelectNumbersIncorrectButtonClicked)
      .Field("SelectNumbersWinSoundRef", &Sounds::SelectNumbersWinSoundRef)
      .Field("SelectNumbersLoseSoundRef", &Sounds::SelectNumbersLoseSoundRef);
  using Tuning = NumbersGameConfig;
  // The segment lengths are limits on squared distances. With LineSegmentLenght at its default of
  // 3, points 1.7 units apart give 2.89 and stay under it, while points 2 units apart give 4 and
  // exceed it, so doubling the real distance means four times the value.
  m.Struct<Tuning>("Velmoor.App.Numbers.NumbersGameConfig")
      .DefaultConstructor()
      .Field("LineSegmentLenght", &Tuning::LineSegmentLenght)
      .Field("MinContourSegmentLength", &Tuning::MinContourSegmentLength)
      .Field("MaxContourSegmentLenght", &Tuning::MaxContourSegmentLenght)
      .Field("SqrtEpsilon", &Tuning::SqrtEpsilon)
      .Field("FadeDuration", &Tuning::FadeDuration)
      .Field("LineArrangeDuration", &Tuning::LineArrangeDuration)
      .Field("ScaleDuration", &Tuning::ScaleDuration)
      .Field("ControlMiddlePointCount", &Tuning::ControlMiddlePointCount)
      .Field("AccuracyFillPercentage", &Tuning::AccuracyFillPercentage)
      .Field("MistakeSqrDistanceCriteria", &Tuning::MistakeSqrDistanceCriteria)
      .Field("ControlPointFadeDuration", &Tuning::ControlPointFadeDuration)
      .Field("ActiveAreaSize", &Tuning::ActiveAreaSize);
  // GameConfig is nested by value: each set carries a full tuning of its own, and changing one set
  // leaves the others as they are.
  m.Struct<DifficultySetSetting>("Velmoor.App.Numbers.DifficultySetSetting")
      .DefaultConstructor()
      .Field("DifficultySuffix", &DifficultySetSetting::DifficultySuffix)
      .Field("GameConfig", &DifficultySetSetting::GameConfig)
      .Field("ShowHandTipForSelectNumber", &DifficultySetSetting::ShowHandTipForSelectNumber);
  m.Class<NumbersLevelSelectionConfig>("Velmoor.App.Numbers.NumbersLevelSelectionConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("DifficultySetSettings", &NumbersLevelSelectionConfig::DifficultySetSettings);
}

// Registers the level assets and the records inside them: the abstract base first, then its two
// concrete kinds, whose fields come on top of the three of the base.
void RegisterModelLevels(Base::Reflection::ModuleBuilder& m) {
  m.Struct<NumbersLevelSettings>("Velmoor.App.Numbers.NumbersLevelSettings")
      .DefaultConstructor()
      .Field("DrawingColor", &NumbersLevelSettings::DrawingColor)
      .Field("CountourColor", &NumbersLevelSettings::CountourColor)
      .Field("DrawCountourColor", &NumbersLevelSettings::DrawCountourColor);
  // Changing an ID in an asset cuts the sticker off from the progress saved under the old one.
  m.Struct<NumbersLevelObject>("Velmoor.App.Numbers.NumbersLevelObject")
      .DefaultConstructor()
      .Field("ID", &NumbersLevelObject::ID)
      .Field("Caption", &NumbersLevelObject::Caption)
      .Field("AnalyticName", &NumbersLevelObject::AnalyticName)
      .Field("StickerGameObjectReference", &NumbersLevelObject::StickerGameObjectReference);
  // Marked abstract and given no constructor entry, in line with the protected C++ constructor:
  // the objects that get created are of the derived kinds, and code holding this base must not
  // assume a tracing level.
  m.Class<NumbersLevelBase>("Velmoor.App.Numbers.NumbersLevelBase")
      .Base<SelectableLevel>()
      .Abstract()
      .Field("BackgroundReference", &NumbersLevelBase::BackgroundReference)
      .Field("ShowHelpHandTimeout", &NumbersLevelBase::ShowHelpHandTimeout)
      .Field("AutoExitTimout", &NumbersLevelBase::AutoExitTimout);
  // LevelSettings and Objects use the two structs registered above. A default-made level counts
  // from 1 in steps of 1 and has its four Show flags on, with no stickers until Objects is filled.
  m.Class<NumbersLevel>("Velmoor.App.Numbers.NumbersLevel")
      .Base<NumbersLevelBase>()
      .DefaultConstructor()
      .Field("LevelSettings", &NumbersLevel::LevelSettings)
      .Field("Objects", &NumbersLevel::Objects)
      .Field("StartingNumber", &NumbersLevel::StartingNumber)
      .Field("StartingNumberIncrement", &NumbersLevel::StartingNumberIncrement)
      .Field("ShowLines", &NumbersLevel::ShowLines)
      .Field("ShowMovingTipLine", &NumbersLevel::ShowMovingTipLine)
      .Field("ShowMarkerArrowTip", &NumbersLevel::ShowMarkerArrowTip)
      .Field("ShowHandTip", &NumbersLevel::ShowHandTip);
  // The enumerators have fixed values, 0 and 1, and are registered under their names too. A new
  // controller kind needs an entry here besides its enumerator, and the existing values should
  // keep their numbers.
  m.Enum<CustomController>("Velmoor.App.Numbers.CustomController")
      .Value(CustomController::NumbersSelectVariantController, "NumbersSelectVariantController")
      .Value(CustomController::NumbersSelectNumberController, "NumbersSelectNumberController");
  m.Class<NumbersCustomLevel>("Velmoor.App.Numbers.NumbersCustomLevel")
      .Base<NumbersLevelBase>()
      .DefaultConstructor()
      .Field("Controller", &NumbersCustomLevel::Controller);
}

void RegisterModelSaves(Base::Reflection::ModuleBuilder& m) {
  // These are the names under which progress is stored, so a rename would lose touch with existing
  // saves. A default-made record has StartNumber -1 and NotImportedFromOldVersion true, which is
  // also what Item appends for an id it has not met.
  m.Struct<NumbersLevelStickerData>("Velmoor.App.Numbers.NumbersLevelStickerData")
      .DefaultConstructor()
      .Field("StickerId", &NumbersLevelStickerData::StickerId)
      .Field("Completed", &NumbersLevelStickerData::Completed)
      .Field("MarkedControlPoints", &NumbersLevelStickerData::MarkedControlPoints)
      .Field("CompletedCount", &NumbersLevelStickerData::CompletedCount)
      .Field("StartNumber", &NumbersLevelStickerData::StartNumber)
      .Field("NotImportedFromOldVersion", &NumbersLevelStickerData::NotImportedFromOldVersion);
  m.Class<NumbersLevelData>("Velmoor.App.Numbers.NumbersLevelData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor()
      .Field("StickerDataList", &NumbersLevelData::StickerDataList);
  // The level-data support is a template over the row type, so it is instantiated for
  // NumbersLevelData, after that class has been described.
  Rarerar::Data::RegisterLevelDataTypes<NumbersLevelData>(m);
}

void RegisterModelGame(Base::Reflection::ModuleBuilder& m) {
  // NumbersGameContent names LevelsBundledGameContent<NumbersLevelBase> as its base, so the
  // registration for this level type comes first.
  RegisterLevelsBundledGameContent<NumbersLevelBase>(m);
  // The C++ member is GeneralConfig_ with a trailing underscore, but its registered name is
  // GeneralConfig; the two must not be mixed up when either is edited.
  m.Class<NumbersGameContent>("Velmoor.App.Numbers.NumbersGameContent")
      .Base<LevelsBundledGameContent<NumbersLevelBase>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("GeneralConfig", &NumbersGameContent::GeneralConfig_)
      .Field("NumbersGameScene", &NumbersGameContent::NumbersGameScene)
      .Field("_localizedMusicVolumes", &NumbersGameContent::_localizedMusicVolumes);
  // The state is registered without fields of its own: reflection can create it and see its
  // interface and attribute, while its running data is not listed.
  m.Class<NumbersGameState>("Velmoor.App.Numbers.NumbersGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  m.Class<NumbersRootInformer>("Velmoor.App.Numbers.NumbersRootInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("NumbersCamera", &NumbersRootInformer::NumbersCamera)
      .Field("StickersPanelPrefab", &NumbersRootInformer::StickersPanelPrefab)
      .Field("BackgroundPanelPrefab", &NumbersRootInformer::BackgroundPanelPrefab)
      .Field("MouseCatcher", &NumbersRootInformer::MouseCatcher)
      .Field("NumbersAudioSource", &NumbersRootInformer::NumbersAudioSource)
      .Field("DrawingAudioSource", &NumbersRootInformer::DrawingAudioSource);
  // The navigation view's fields ("_navigationPanel", "FadeoutImage") come with its base.
  m.Class<NumbersViewInformer>("Velmoor.App.Numbers.NumbersViewInformer")
      .Base<NavigationViewInformer>()
      .DefaultConstructor()
      .Field("_backButton", &NumbersViewInformer::_backButton);
}

void RegisterModelNeighbours(Base::Reflection::ModuleBuilder& m) {
  // Users look the service up by this interface, as the learning-plan descriptor does, so the
  // start attribute below names the interface type and not the implementing class.
  m.Interface<INumbersNeighbours>("Velmoor.App.Numbers.INumbersNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<NumbersNeighbours>("Velmoor.App.Numbers.NumbersNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<INumbersNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<INumbersNeighbours>())
      .DefaultConstructor();
  m.Class<NumbersSkillExercise>("Velmoor.App.Numbers.NumbersSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  // Only _id is registered, as the found level and the bundle query are worked out again at run
  // time. The base given here is the general descriptor base, not the content-specific template
  // that the C++ class derives from directly.
  m.Class<NumbersLearningPlanLevelDescriptor>(
       "Velmoor.App.Numbers.NumbersLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_id", &NumbersLearningPlanLevelDescriptor::_id);
}

}  // namespace

void RegisterNumbersModelTypes(Base::Reflection::ModuleBuilder& module) {
  // The order follows use: the content registered in the fourth step holds the general config from
  // the first and is built on the level base from the second. A new type belongs in the step
  // before its first user.
  RegisterModelConfigs(module);
  RegisterModelLevels(module);
  RegisterModelSaves(module);
  RegisterModelGame(module);
  RegisterModelNeighbours(module);
}

}  // namespace Velmoor::App::Numbers::detail
