/*
 * Describes the game's level records, accounts, configuration, save data, services, flow states
 * and screen to the reflection layer, so that they can be created and their members reached by
 * text name. RegisterSafariModelTypes is the entry point and passes one module builder through a
 * helper for each area. An entry pairs text with a C++ type or member pointer, and the compiler
 * checks only the C++ half: a renamed member breaks the build here, a mistyped text does not.
 * Members added to a class stay unknown to its entry until they are listed.
 */
#include "base/reflection/Builder.h"
#include "framework/core/states/IState.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "games/safari/AccountManager.h"
#include "games/safari/ISafariNeighbours.h"
#include "games/safari/SafariNeighbours.h"
#include "games/safari/SafariSkillExercise.h"
#include "games/safari/TrekwoodContent.h"
#include "games/safari/TrekwoodGameState.h"
#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/flow/SafariAnalytics.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariGameScreen.h"
#include "games/safari/flow/SafariSave.h"
#include "games/safari/flow/SafariState.h"
#include "games/safari/world/LocationData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::Safari::detail {

namespace {

// Goes from the inside out: LevelOption before Level, the carriage, item and tag records before
// CarriageTaskSet, and SafariLevelsSet last, as it holds both lists. A record added to one of
// these lists' elements needs its own entry as well as the field that holds it.
void RegisterLevels(Base::Reflection::ModuleBuilder& m) {
  // levelID has to repeat the ID text of a level in the same set, which SafariLevelsSet::Validate
  // checks. rewardPrefab may be none. The helper methods ToString and GetShallowCopy have no
  // entry, so only the data is exposed.
  m.Struct<LevelOption>("Velmoor.App.Safari.LevelOption")
      .DefaultConstructor()
      .Field("levelID", &LevelOption::levelID)
      .Field("rewardPrefab", &LevelOption::rewardPrefab);
  // The order inside nextLevelOptions carries meaning, because the position is the completion
  // grade: with three options, a completion of grade 2 takes the third. Whatever fills this field
  // must not sort or compact the list.
  m.Struct<Level>("Velmoor.App.Safari.Level")
      .DefaultConstructor()
      .Field("ID", &Level::ID)
      .Field("displayName", &Level::displayName)
      .Field("description", &Level::description)
      .Field("nextLevelOptions", &Level::nextLevelOptions);
  // A struct around a single reference, so a path to the asset has one more step than the list
  // suggests: Carriages, then the element, then CarriageAsset. The reference is an AssetReference,
  // unlike LevelOption's rewardPrefab, which is a direct Ref to the object.
  m.Struct<CarriageInfo>("Velmoor.App.Safari.CarriageInfo")
      .DefaultConstructor()
      .Field("CarriageAsset", &CarriageInfo::CarriageAsset);
  m.Struct<ItemInfo>("Velmoor.App.Safari.ItemInfo")
      .DefaultConstructor()
      .Field("Position", &ItemInfo::Position)
      .Field("Tags", &ItemInfo::Tags)
      .Field("PrefabAsset", &ItemInfo::PrefabAsset);
  // The text name differs from the C++ name here: a search for "TaskTagsGroup" finds the struct,
  // but the registered type is "TagsGroup". Keep the text when renaming the struct, or lookups by
  // the old name stop matching.
  m.Struct<TaskTagsGroup>("Velmoor.App.Safari.TagsGroup")
      .DefaultConstructor()
      .Field("AllowedTags", &TaskTagsGroup::AllowedTags)
      .Field("RequiredAmount", &TaskTagsGroup::RequiredAmount);
  // LevelID ties the task to its level by exact text. FindCarriageTaskSet compares strings, not
  // numbers, so a task stored under "02_9" is not found for level "2_9", although LevelIdLess
  // treats the two as equal. With two tasks for one level, the first in the list is used.
  m.Struct<CarriageTaskSet>("Velmoor.App.Safari.CarriageTaskSet")
      .DefaultConstructor()
      .Field("LevelID", &CarriageTaskSet::LevelID)
      .Field("Carriages", &CarriageTaskSet::Carriages)
      .Field("Items", &CarriageTaskSet::Items)
      .Field("Tags", &CarriageTaskSet::Tags)
      .Field("BubbleAsset", &CarriageTaskSet::BubbleAsset);
  // Wraps one list whose name is also the name of the field holding the wrapper in
  // SafariLevelsSet. The full path to the tasks is therefore
  // CarriageTaskLevels.CarriageTaskLevels, and removing one step changes the shape of the data.
  m.Struct<CarriageLevelTaskSet>("Velmoor.App.Safari.CarriageLevelTaskSet")
      .DefaultConstructor()
      .Field("CarriageTaskLevels", &CarriageLevelTaskSet::CarriageTaskLevels);
  m.Class<SafariLevelsSet>("Velmoor.App.Safari.SafariLevelsSet")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("displayName", &SafariLevelsSet::displayName)
      .Field("id", &SafariLevelsSet::id)
      .Field("levels", &SafariLevelsSet::levels)
      .Field("CarriageTaskLevels", &SafariLevelsSet::CarriageTaskLevels);
}

// The two account classes have different bases: SafariUserAccount extends BaseChildAccount and
// holds progress through the levels, UserAccount extends BaseAccount and holds the list of
// children and the settings. Only the members declared for each class are listed in its entry;
// those of the bases are not repeated.
void RegisterAccounts(Base::Reflection::ModuleBuilder& m) {
  m.Class<SafariUserAccount>("Velmoor.App.Safari.SafariUserAccount")
      .Base<BaseChildAccount>()
      .DefaultConstructor()
      .Field("currentLevelID", &SafariUserAccount::currentLevelID)
      .Field("currentSetID", &SafariUserAccount::currentSetID)
      .Field("completedLevels", &SafariUserAccount::completedLevels)
      .Field("receivedCandies", &SafariUserAccount::receivedCandies)
      .Field("candiesCount", &SafariUserAccount::candiesCount)
      .Field("candyRewardLevel", &SafariUserAccount::candyRewardLevel);
  m.Struct<NewApp>("Velmoor.App.Safari.NewApp")
      .DefaultConstructor()
      .Field("enabled", &NewApp::enabled)
      .Field("filePath", &NewApp::filePath)
      .Field("appstoreURL", &NewApp::appstoreURL)
      .Field("googlePlayURL", &NewApp::googlePlayURL);
  // Registered as "Settings", without the prefix of the C++ name.
  m.Struct<SafariSettings>("Velmoor.App.Safari.Settings")
      .DefaultConstructor()
      .Field("musicEnabled", &SafariSettings::musicEnabled)
      .Field("soundEnabled", &SafariSettings::soundEnabled);
  // Texts such as "registred" and "pageScopedFBid" repeat the members' spelling letter for letter.
  // They are keys, so a respelled member should keep its old text here as long as anything still
  // looks it up by that text.
  m.Class<UserAccount>("Velmoor.App.Safari.UserAccount")
      .Base<BaseAccount>()
      .DefaultConstructor()
      .Field("currentChildID", &UserAccount::currentChildID)
      .Field("children", &UserAccount::children)
      .Field("newAppInfo", &UserAccount::newAppInfo)
      .Field("serverToken", &UserAccount::serverToken)
      .Field("tokenExpirationDate", &UserAccount::tokenExpirationDate)
      .Field("registred", &UserAccount::registred)
      .Field("pageScopedFBid", &UserAccount::pageScopedFBid)
      .Field("facebookID", &UserAccount::facebookID)
      .Field("settings", &UserAccount::settings);
  m.Class<AccountManager>("Velmoor.App.Safari.AccountManager")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  // A reference to the config is a type of its own, apart from SafariConfig, and so is registered
  // separately. This call lists none of the config's fields; they come with the class entry
  // further down.
  Quarn::Engine::RegisterAssetReference<SafariConfig>(m);
  m.Struct<CandyReward>("Velmoor.App.Safari.CandyReward")
      .DefaultConstructor()
      .Field("ID", &CandyReward::ID)
      .Field("candiesRequired", &CandyReward::candiesRequired);
  using Names = AnalyticsConfig;
  // Names is only a local alias that keeps the lines short; the registered type is
  // AnalyticsConfig. Apart from the enableAnalyticsLogs switch, the fields are the event names, so
  // a new event needs both a member in the struct and a line here.
  m.Struct<Names>("Velmoor.App.Safari.AnalyticsConfig")
      .DefaultConstructor()
      .Field("enableAnalyticsLogs", &Names::enableAnalyticsLogs)
      .Field("eventName_DragObject", &Names::eventName_DragObject)
      .Field("eventName_LevelCompleted", &Names::eventName_LevelCompleted)
      .Field("eventName_TaskCompleted", &Names::eventName_TaskCompleted)
      .Field("eventName_Restart", &Names::eventName_Restart)
      .Field("eventName_CorrectCargo", &Names::eventName_CorrectCargo)
      .Field("eventName_IncorrectCargo", &Names::eventName_IncorrectCargo)
      .Field("eventName_ButtonPress", &Names::eventName_ButtonPress)
      .Field("eventName_ObjectClick", &Names::eventName_ObjectClick)
      .Field("eventName_LangChanged", &Names::eventName_LangChanged)
      .Field("eventName_MusicChanged", &Names::eventName_MusicChanged)
      .Field("eventName_SoundChanged", &Names::eventName_SoundChanged)
      .Field("eventName_FullReset", &Names::eventName_FullReset)
      .Field("eventName_ChangeSet", &Names::eventName_ChangeSet)
      .Field("eventName_StartChangeSet", &Names::eventName_StartChangeSet);
  // The leading underscore of the two drag hints is part of their text names, so a lookup has to
  // include it.
  m.Class<SafariConfig>("Velmoor.App.Safari.SafariConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("userAccountPath", &SafariConfig::userAccountPath)
      .Field("enableLogging", &SafariConfig::enableLogging)
      .Field("errosToNextLevel", &SafariConfig::errosToNextLevel)
      .Field("levelsSets", &SafariConfig::levelsSets)
      .Field("defaultUserAccount", &SafariConfig::defaultUserAccount)
      .Field("defaultChildAccount", &SafariConfig::defaultChildAccount)
      .Field("rewards", &SafariConfig::rewards)
      .Field("analyticsConfig", &SafariConfig::analyticsConfig)
      .Field("_moveDragHint", &SafariConfig::_moveDragHint)
      .Field("_screenDragHint", &SafariConfig::_screenDragHint);
}

void RegisterSave(Base::Reflection::ModuleBuilder& m) {
  // The type name carries "Model.Game", which the other entries lack, so a name built on the
  // pattern of its neighbours does not find this one. Its fields start with capitals, unlike the
  // similar ones in SafariUserAccount: "CandiesCount" here, "candiesCount" there. Code that copies
  // between the two by name has to map the spelling.
  m.Class<SafariStateData>("Velmoor.App.Model.Game.Safari.SafariStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("StateGUID", &SafariStateData::StateGUID)
      .Field("DifficultySetIndex", &SafariStateData::DifficultySetIndex)
      .Field("CompletedLevels", &SafariStateData::CompletedLevels)
      .Field("ReceivedCandies", &SafariStateData::ReceivedCandies)
      .Field("CandiesCount", &SafariStateData::CandiesCount)
      .Field("CandyRewardLevel", &SafariStateData::CandyRewardLevel)
      .Field("Level", &SafariStateData::Level)
      .Field("LocationData", &SafariStateData::LocationData);
}

void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  m.Class<TrekwoodContent>("Velmoor.App.Safari.TrekwoodContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_config", &TrekwoodContent::_config)
      .Field("_scene", &TrekwoodContent::_scene);
  // Offers creation, the IContentState interface and the state attribute, but no fields: nothing
  // on it can be set by name through this entry.
  m.Class<TrekwoodGameState>("Velmoor.App.Safari.TrekwoodGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface is registered ahead of the class that implements it. The start attribute below
  // is given the interface's type, not the class's, so a replacement service has to implement the
  // same interface.
  m.Interface<ISafariNeighbours>("Velmoor.App.Safari.ISafariNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the state finds it.
  m.Class<SafariNeighbours>("Velmoor.App.Safari.SafariNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ISafariNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<ISafariNeighbours>())
      .DefaultConstructor();
  m.Class<SafariSkillExercise>("Velmoor.App.Safari.SafariSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
  m.Class<SafariGameManager>("Velmoor.App.Safari.SafariGameManager")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<SafariAnalytics>("Velmoor.App.Safari.SafariAnalytics")
      .Base<BetterBehaviour>()
      .DefaultConstructor();
  // Track is registered as a method so that it can be called by name, with the three fields beside
  // it as the object's data. The member pointer needs a single Track to refer to; an overload
  // would make it ambiguous and require a cast here.
  m.Class<AnalyticsSafariObjectTrackOnClick>("Velmoor.App.Safari.AnalyticsSafariObjectTrackOnClick")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("EventName", &AnalyticsSafariObjectTrackOnClick::EventName)
      .Field("PropertyName", &AnalyticsSafariObjectTrackOnClick::PropertyName)
      .Field("PropertyValue", &AnalyticsSafariObjectTrackOnClick::PropertyValue)
      .Method("Track", &AnalyticsSafariObjectTrackOnClick::Track);
}

void RegisterStates(Base::Reflection::ModuleBuilder& m) {
  // Marked abstract and given no default constructor, so this entry describes the shared members
  // but creates nothing. Every concrete state below adds its own entry with a constructor and
  // lists only what it declares itself, leaving the next state, the save switches and the start
  // and stop events to this one.
  m.Class<SafariState>("Velmoor.App.Safari.SafariState")
      .Base<Platform::ScriptableObject>()
      .Interface<Quarn::States::IState>()
      .Abstract()
      .Field("_guid", &SafariState::_guid)
      .Field("NextState", &SafariState::NextState)
      .Field("NextStateGUID", &SafariState::NextStateGUID)
      .Field("CameraRightBorder", &SafariState::CameraRightBorder)
      .Field("SaveOnStart", &SafariState::SaveOnStart)
      .Field("SaveOnStop", &SafariState::SaveOnStop)
      .Field("StopEventConditions", &SafariState::StopEventConditions)
      .Field("OnStartEvent", &SafariState::OnStartEvent)
      .Field("OnStopEvent", &SafariState::OnStopEvent)
      .Method("FireGlobalEvent", &SafariState::FireGlobalEvent);
  m.Class<GameStartSafariState>("Velmoor.App.Safari.GameStartSafariState")
      .Base<SafariState>()
      .DefaultConstructor();
  m.Class<LevelStartSafariState>("Velmoor.App.Safari.LevelStartSafariState")
      .Base<SafariState>()
      .DefaultConstructor()
      .Field("BellPressHint", &LevelStartSafariState::BellPressHint)
      .Field("TrainStartPosition", &LevelStartSafariState::TrainStartPosition);
  // Also the base of LevelEndSafariState, so a field added or renamed here affects both states.
  // The text "IsCameraAnchoredToTain" follows the member's spelling.
  m.Class<TrainRunningSafariState>("Velmoor.App.Safari.TrainRunningSafariState")
      .Base<SafariState>()
      .DefaultConstructor()
      .Field("TrainTargetPosition", &TrainRunningSafariState::TrainTargetPosition)
      .Field("MoveSmoothTime", &TrainRunningSafariState::MoveSmoothTime)
      .Field("IsCameraAnchoredToTain", &TrainRunningSafariState::IsCameraAnchoredToTain)
      .Field("IsFromStation", &TrainRunningSafariState::IsFromStation);
  m.Class<LoadCargoSafariState>("Velmoor.App.Safari.LoadCargoSafariState")
      .Base<SafariState>()
      .DefaultConstructor()
      .Field("ElephantOnTrainBubble", &LoadCargoSafariState::ElephantOnTrainBubble)
      .Field("ElephantOnHillBubble", &LoadCargoSafariState::ElephantOnHillBubble)
      .Field("TrainRunningToGameEndState", &LoadCargoSafariState::TrainRunningToGameEndState);
  // ElephantOnHillBubble also appears in the load state and in the panda state. It is a separate
  // member in each, not one inherited from SafariState, so a change to one has to be repeated in
  // the others where they should match.
  m.Class<UnloadCargoSafariState>("Velmoor.App.Safari.UnloadCargoSafariState")
      .Base<SafariState>()
      .DefaultConstructor()
      .Field("ElephantOnHillBubble", &UnloadCargoSafariState::ElephantOnHillBubble)
      .Field("NextStateDelay", &UnloadCargoSafariState::NextStateDelay);
  // Lists no fields because its base is TrainRunningSafariState, not SafariState directly; the
  // target position and smoothing time come from there. The base entry stands earlier in this
  // function.
  m.Class<LevelEndSafariState>("Velmoor.App.Safari.LevelEndSafariState")
      .Base<TrainRunningSafariState>()
      .DefaultConstructor();
  m.Class<UnloadPandaGameEndSafariState>("Velmoor.App.Safari.UnloadPandaGameEndSafariState")
      .Base<SafariState>()
      .DefaultConstructor()
      .Field("ElephantOnHillBubble", &UnloadPandaGameEndSafariState::ElephantOnHillBubble)
      .Field("NextStateDelay", &UnloadPandaGameEndSafariState::NextStateDelay);
}

void RegisterScreen(Base::Reflection::ModuleBuilder& m) {
  // Covers the public tuning values but not the flight flag or the home position, which are
  // private and change while the slot runs. A new item starts with the header's values: at
  // animSpeed 1000, a flight over a local distance of 500 takes 0.5 s.
  m.Class<CandyItem>("Velmoor.App.Safari.CandyItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("placeholder", &CandyItem::placeholder)
      .Field("candy", &CandyItem::candy)
      .Field("animSpeed", &CandyItem::animSpeed)
      .Field("easing", &CandyItem::easing)
      .Field("colorSpeed", &CandyItem::colorSpeed)
      .Field("scaleFrom", &CandyItem::scaleFrom)
      .Field("scaleTo", &CandyItem::scaleTo);
  // The slot pool, the waiting candies and the tip's state have no entry, as they are built up
  // while the screen runs. The tip's delays of 5 s and 0.6 s are compile-time constants and cannot
  // be set by name, whereas candiesDelay can. Of the public methods, only the two sound and button
  // handlers are exposed; the event handlers are reachable from C++ alone.
  m.Class<SafariGameScreen>("Velmoor.App.Safari.SafariGameScreen")
      .Base<AppScreen>()
      .DefaultConstructor()
      .Field("Bell", &SafariGameScreen::Bell)
      .Field("RestartButton", &SafariGameScreen::RestartButton)
      .Field("candyItemsContainer", &SafariGameScreen::candyItemsContainer)
      .Field("candyItemPrefab", &SafariGameScreen::candyItemPrefab)
      .Field("DragTipViewportX", &SafariGameScreen::DragTipViewportX)
      .Field("errorsText", &SafariGameScreen::errorsText)
      .Field("currentLevelText", &SafariGameScreen::currentLevelText)
      .Field("candiesDelay", &SafariGameScreen::candiesDelay)
      .Method("OnBackButtonClicked", &SafariGameScreen::OnBackButtonClicked)
      .Method("PlayCandyRewardSound", &SafariGameScreen::PlayCandyRewardSound);
  // PlaceReward is left out of the entry although it is public, so it can be called only from C++;
  // the two sound methods can be called by name. triggerForCatAnimation starts as "catCorrect" and
  // can be changed as data, but HintDelay is a constant and cannot.
  m.Class<LevelCompleteWindow>("Velmoor.App.Safari.LevelCompleteWindow")
      .Base<AppWindow>()
      .DefaultConstructor()
      .Field("candies", &LevelCompleteWindow::candies)
      .Field("placeholderPrefab", &LevelCompleteWindow::placeholderPrefab)
      .Field("rewardContainer", &LevelCompleteWindow::rewardContainer)
      .Field("catAnimator", &LevelCompleteWindow::catAnimator)
      .Field("triggerForCatAnimation", &LevelCompleteWindow::triggerForCatAnimation)
      .Field("firstSound", &LevelCompleteWindow::firstSound)
      .Field("secondSound", &LevelCompleteWindow::secondSound)
      .Field("_candyRewardSound", &LevelCompleteWindow::_candyRewardSound)
      .Field("_hintHand", &LevelCompleteWindow::_hintHand)
      .Method("PlaySecondSound", &LevelCompleteWindow::PlaySecondSound)
      .Method("PlayCandySound", &LevelCompleteWindow::PlayCandySound);
  // The starting values are a scale from 0.5 to 2.0, a duration of 2 s and a step of 0.2 s.
  // FireCompleteAfter is private and stays out of the entry.
  m.Class<RewardWindow>("Velmoor.App.Safari.RewardWindow")
      .Base<AppWindow>()
      .DefaultConstructor()
      .Field("gift", &RewardWindow::gift)
      .Field("startScale", &RewardWindow::startScale)
      .Field("endScale", &RewardWindow::endScale)
      .Field("animDuration", &RewardWindow::animDuration)
      .Field("delayStep", &RewardWindow::delayStep);
}

}  // namespace

// The helpers above are in an unnamed namespace, so this is the one way to reach them from
// outside. A new helper registers nothing until it is called here. Levels come before the
// configuration and states before the screen; no helper returns a result, so a caller gets no
// success value to test.
void RegisterSafariModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterLevels(module);
  RegisterAccounts(module);
  RegisterConfig(module);
  RegisterSave(module);
  RegisterGame(module);
  RegisterStates(module);
  RegisterScreen(module);
}

}  // namespace Velmoor::App::Safari::detail
