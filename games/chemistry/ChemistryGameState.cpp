/*
 * Runs one session of the game: OnStart fetches the saves, clones the scene and connects the
 * events of the root screen and the controller to the handlers here, and OnStop takes it all down
 * again. The handlers keep the save and the timed analytics event in step with the element on
 * screen, with _levelID marking whether an event is running. Changes to the game record are made
 * on StateData and written by FlushGame, while element records are changed and saved in one call
 * on the level storage.
 */
#include "games/chemistry/ChemistryGameState.h"

#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Chemistry {

namespace {

using Quarn::LogUtil;
using StateTracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

// The volume getters take a list of languages, so the current one is wrapped in a list of one,
// with English when none is set.
std::vector<std::string> CurrentLanguageNames() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return {language ? language->Name() : std::string("English")};
}

}  // namespace

// Covers a state destroyed without OnStop; after OnStop the list is empty and nothing happens
// here.
ChemistryGameState::~ChemistryGameState() {
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
}

void ChemistryGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  _levelStorage = std::dynamic_pointer_cast<ChemistryLevelStorage>(GetDataLevelStorage());
  _gameStorage = std::dynamic_pointer_cast<ChemistryStateStorage>(GetDataStorage());
  // Logged but not fatal. Without the level storage copper counts as not completed, so a start
  // outside the learning plan opens copper.
  if (!_levelStorage || !_gameStorage)
    LogUtil::LogError(*this, "The chemistry game has no save data for the account");
  const Platform::Ref<ChemistryGameContent> content = TypedContent();
  const Platform::Ref<Platform::GameObject> scene =
      content ? Quarn::Engine::AssetProvider::Get(content->ScenePrefab())
              : Platform::Ref<Platform::GameObject>();
  // The check is made on the template, before anything is cloned or subscribed, so this way out
  // leaves nothing of its own to take down.
  if (!scene || !scene->GetComponent<ChemistryRootInformer>()) {
    LogUtil::LogError(*this, std::string("The chemistry game's scene ") +
                                 (content ? content->ScenePrefab().Path() : std::string()) +
                                 (scene ? " has no ChemistryRootInformer" : " is missing") +
                                 "; back to the menu");
    Exit();
    return;
  }
  _chemistryGameScene = Platform::Object::Instantiate(scene);
  _rootInformer = _chemistryGameScene->GetComponent<ChemistryRootInformer>();
  // The subscriptions hold only a weak handle, so they do not keep the state alive, and the raw
  // pointer is used only after the handle shows that the state still exists.
  const auto alive = weak_from_this();
  const auto onId = [this, alive](void (ChemistryGameState::*handler)(std::int32_t)) {
    return [this, alive, handler](std::int32_t id) {
      if (alive.lock()) (this->*handler)(id);
    };
  };
  // The handlers are connected before Init runs at the end, so events raised while the first
  // screen opens are not lost.
  _subscriptions.push_back(_rootInformer->ElementEntered.Subscribe(
      onId(&ChemistryGameState::RootInformer_ElementEntered)));
  _subscriptions.push_back(_rootInformer->ElementExited.Subscribe(
      onId(&ChemistryGameState::RootInformer_ElementExited)));

  ChemistryGameControllerArgs args;
  args.RootInformer = _rootInformer;
  args.Levels = content->Levels();
  // A copy taken at start: elements completed later reach the save through OnLevelCompleted, not
  // this list.
  args.CompletedLevels = CompletedLevelIds();
  const std::vector<std::string> languages = CurrentLanguageNames();
  args.DefaultThemeVolume = content->GetDefaultMusicVolume(languages);
  args.WhenStoryTalkingThemeVolume = content->GetWhenStoryTalkingMusicVolume(languages);
  _controller = std::make_shared<ChemistryGameController>(std::move(args));
  _subscriptions.push_back(_controller->Exit.Subscribe([this, alive] {
    if (alive.lock()) BackToMainMenu();
  }));
  _subscriptions.push_back(
      _controller->LevelCompleted.Subscribe(onId(&ChemistryGameState::OnLevelCompleted)));
  _subscriptions.push_back(
      _controller->MinigameStarted.Subscribe(onId(&ChemistryGameState::OnMinigameStarted)));

  // The order of the cases matters: a learning plan start ignores the save, and copper not yet
  // completed wins over a saved element. With copper completed and a record of true and 8, Init
  // gets (true, 8); without a record it gets (false, -1).
  bool startFromLaboratory = false;
  std::int32_t elementId = -1;
  if (IsLearningPlanSubState()) {
    startFromLaboratory = false;
  } else if (!HasCompletedCuprum()) {
    startFromLaboratory = true;
    elementId = CopperId;
  } else if (const std::shared_ptr<ChemistryStateData> data = StateData()) {
    startFromLaboratory = data->StartFromLaboratory;
    elementId = data->LaboratoryElementId;
  }
  // The local handle keeps the controller alive until Init returns, even if an event raised inside
  // it leads to OnStop, which empties the member.
  const std::shared_ptr<ChemistryGameController> controller = _controller;
  controller->Init(startFromLaboratory, elementId);
}

void ChemistryGameState::OnStop() {
  // Comes before the bundles are unloaded, because the element's name is looked up in the content.
  TrackEnd();
  // Disposed before the controller and scene go, so nothing raised during teardown reaches the
  // handlers. An ElementExited at this point would save (false, -1) and lose the laboratory to
  // reopen next time.
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  // The member is emptied before Destroy runs, so code that asks for the controller meanwhile
  // finds none.
  if (const std::shared_ptr<ChemistryGameController> controller =
          std::exchange(_controller, nullptr))
    controller->Destroy();
  if (_chemistryGameScene) Platform::Object::Destroy(_chemistryGameScene);
  _chemistryGameScene = nullptr;
  _rootInformer = nullptr;
  const auto neighbours = FindChemistryNeighbours();
  if (neighbours && TypedContent()) neighbours->UnloadGameContentBundles(*TypedContent());
  if (neighbours) neighbours->EnableBackgroundSound(1.0f);
  SaveableAndDownloadableGameContentBaseState::OnStop();
}

void ChemistryGameState::StartMiniGame(const Platform::Ref<ChemistryLevel>& level,
                                       Base::Action<bool> onBack) {
  // There is no root screen before the start, after a failed one or after the stop. The callback
  // still gets its answer, so the caller is not left waiting.
  if (!_rootInformer) {
    LogUtil::LogError(*this, "The chemistry game has not started: no experiment to open");
    if (onBack) onBack(false);
    return;
  }
  _rootInformer->CommandTableNotCompletedItemClicked(level, std::move(onBack));
}

bool ChemistryGameState::HasCompletedCuprum() const {
  if (!_levelStorage) return false;
  for (const auto& row : _levelStorage->Levels())
    if (row.LevelId == CopperId && row.Data && row.Data->Complited) return true;
  return false;
}

bool ChemistryGameState::IsNextButtonShowed(const ChemistryLevel& level) const {
  return _levelStorage && _levelStorage->Get(level.ID())->IsNextShowed;
}

void ChemistryGameState::SetIsNextButtonShowed(const ChemistryLevel& level, bool value) {
  if (!_levelStorage) return;
  _levelStorage->GetLevelDataAndSave(
      level.ID(),
      [value](const std::shared_ptr<ChemistryLevelData>& record) { record->IsNextShowed = value; });
}

void ChemistryGameState::OnSelectElementInTable(std::int32_t levelId) {
  const std::shared_ptr<ChemistryStateData> data = StateData();
  if (!data) return;
  // StartFromLaboratory is left as it is. After leaving an element it is false, so centring 8
  // makes the next ordinary start pass (false, 8) once copper is completed.
  data->LaboratoryElementId = levelId;
  FlushGame();
}

void ChemistryGameState::RootInformer_ElementEntered(std::int32_t levelId) {
  // ElementEntered and MinigameStarted both lead here, so the same element can be reported twice
  // in one visit; the second report must not start the timed event again.
  if (levelId == _levelID) return;
  StateTracker::LogTimedEventStarted(TrackName());
  _levelID = levelId;
  if (const std::shared_ptr<ChemistryStateData> data = StateData()) {
    data->StartFromLaboratory = true;
    data->LaboratoryElementId = levelId;
    FlushGame();
  }
}

void ChemistryGameState::RootInformer_ElementExited(std::int32_t) {
  if (const std::shared_ptr<ChemistryStateData> data = StateData()) {
    data->StartFromLaboratory = false;
    data->LaboratoryElementId = -1;
    FlushGame();
  }
  // Also sets _levelID back to -1; otherwise entering the same element again would be taken for a
  // repeat and ignored.
  TrackEnd();
}

void ChemistryGameState::OnLevelCompleted(std::int32_t levelId) {
  // Reported even without a level storage, and again when an element already completed is caught
  // once more.
  StateTracker::TrackChemistryLevelCompleted(levelId);
  if (!_levelStorage) return;
  _levelStorage->GetLevelDataAndSave(
      levelId, [](const std::shared_ptr<ChemistryLevelData>& record) { record->Complited = true; });
}

void ChemistryGameState::OnMinigameStarted(std::int32_t levelId) {
  RootInformer_ElementEntered(levelId);
}

void ChemistryGameState::TrackEnd() {
  // Makes repeated calls harmless: when an exit is followed by OnStop, the second call finds -1
  // and logs nothing. An element that cannot be found still ends its event, with an empty name.
  if (_levelID >= 0) {
    const Platform::Ref<ChemistryGameContent> content = TypedContent();
    const Platform::Ref<ChemistryLevel> level =
        content ? content->GetLevelById(_levelID) : Platform::Ref<ChemistryLevel>();
    StateTracker::LogContentEnded(*this,
                                  {{"Element", level ? level->AnalyticsName() : std::string()}});
  }
  _levelID = -1;
}

void ChemistryGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  if (TypedContent()) CreateDebugMenu(TypedContent()->Levels(), _levelStorage);
}

std::shared_ptr<ChemistryStateData> ChemistryGameState::StateData() const {
  return _gameStorage ? _gameStorage->Data() : nullptr;
}

void ChemistryGameState::FlushGame() {
  if (_gameStorage) _gameStorage->FlushBuffers();
}

std::vector<std::int32_t> ChemistryGameState::CompletedLevelIds() const {
  std::vector<std::int32_t> ids;
  if (!_levelStorage) return ids;
  for (const auto& row : _levelStorage->GetCompetedLevels()) ids.push_back(row.LevelId);
  return ids;
}

}  // namespace Velmoor::App::Chemistry
