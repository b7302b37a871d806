/*
 * Drives a visit to the alphabet game from loading its shared assets to tearing them down. OnStart
 * prepares bundle, configuration and scene; StartAlphabetGame then makes the view, and letters
 * reach CreateLevelController from there or through CreateController. That method sets up the view
 * controller, whose events come back to the Handle methods, which update the stored records or
 * leave the game. An exit action marks a plan step: with one, finishing reports to the plan, and
 * without one the game carries on or returns to the menu. CloseController must run before the view
 * is destroyed.
 */
#include "games/alphabet/AlphabetGameState.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/alphabet/IAlphabetNeighbours.h"
#include "games/alphabet/flow/AlphabetControllerInitArgs.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/levels/NavigationController.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Alphabet {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// A copy of the template made while "ABC-Scene" is the active scene, so that its root lands
// there; the active scene is given back afterwards.
Platform::Ref<Platform::GameObject> CloneIntoScene(ViewReference& reference,
                                                   const Platform::Scene& scene) {
  const Platform::Scene previous = Platform::SceneManager::GetActiveScene();
  Platform::SceneManager::SetActiveScene(scene);
  Platform::Ref<Platform::GameObject> copy =
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(reference, nullptr);
  Platform::SceneManager::SetActiveScene(previous);
  return copy;
}

}  // namespace

// The service is looked up once, here, so it has to be registered before the state is constructed.
// A null result is accepted at this point and dealt with in OnStart.
AlphabetGameState::AlphabetGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<IAlphabetNeighbours>()) {}

// The subscribed handlers capture this or a raw pointer to the navigation controller, so they are
// dropped before the members they use are destroyed.
AlphabetGameState::~AlphabetGameState() {
  _controllerSubscriptions.clear();
  _stripSubscriptions.clear();
}

Platform::Ref<App::NavigationPanel> AlphabetGameState::NavigationPanel() const {
  return _viewInformer ? _viewInformer->NavigationPanel() : Platform::Ref<App::NavigationPanel>();
}

// A level of another type becomes null in the cast and is logged by CreateLevelController. The
// empty exit action means that finishing the letter goes on to its objects instead of ending the
// visit.
void AlphabetGameState::CreateController(const Platform::Ref<SelectableLevel>& level) {
  CreateLevelController(level.As<AlphabetLevel>(), std::nullopt, {});
}

// Clears what the last letter left behind but keeps the controller and its subscriptions, so the
// next letter initialises the same one.
void AlphabetGameState::DeactivateController() {
  if (_alphabetViewController) _alphabetViewController->ClearOldObjects();
}

// Levels are compared by identity, not by ID, and the index counts within the filtered list of the
// current language. A level outside that list gives -1, which callers have to test for.
std::int32_t AlphabetGameState::GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const {
  for (std::size_t i = 0; i < _levels.size(); ++i)
    if (_levels[i].Get() == level.Get()) return static_cast<std::int32_t>(i);
  return -1;
}

// ---- start --------------------------------------------------------------------------------

void AlphabetGameState::OnStart() {
  // A failure of an earlier start must not block this one, as StartAlphabetGame refuses to run
  // while the flag is set.
  _abandoned = false;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // The cast gives null when the storage is of another type. The bookkeeping methods therefore
  // test _storage first, and the game stays playable without records.
  _storage = std::dynamic_pointer_cast<StorageController>(GetDataLevelStorage());
  _currentLanguage = GetContentLanguage().value_or("English");
  const Platform::Ref<AlphabetGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    Abandon(content ? "No IAlphabetNeighbours in the Permanent service layer"
                    : "The alphabet game has no content");
    return;
  }
  _contentCommonBundle = _neighbours->LoadBundle(content->ContentBundleName());
  _contentCommonBundleConfig = _neighbours->LoadCommonBundleConfig(_contentCommonBundle);
  // One test covers two failures; the message tells a bundle that did not load from a bundle
  // without its configuration.
  if (!_contentCommonBundleConfig) {
    Abandon(std::string(_contentCommonBundle ? "No common configuration " : "No common bundle ") +
            content->ContentBundleName() + ": " +
            std::string(AlphabetCommonBundleConfig::CommonBundleConfigPath));
    return;
  }

  _alphabetGameScene = Platform::SceneManager::CreateScene(std::string(SceneName));
  // A missing camera is logged, but the start goes on.
  if (!CloneIntoScene(_contentCommonBundleConfig->CameraPrefab, _alphabetGameScene))
    LogUtil::LogError(*this, "No camera in the common configuration");

  // A plan step brings its own letter through StartAlphabetGame, so the list stays unfilled here
  // and nothing is started yet.
  if (IsLearningPlanSubState()) return;
  _levels.clear();
  // Keeps the content's order while dropping null entries and other languages. With levels in
  // English, Spanish and English and the language English, two remain, at indexes 0 and 1.
  for (const Platform::Ref<AlphabetLevel>& level : content->Levels())
    if (level && level->Language == _currentLanguage) _levels.push_back(level);
  if (_levels.empty()) {
    Abandon("No alphabet level for the language " + _currentLanguage);
    return;
  }
  StartAlphabetGame(GetLastNotCompletedLevelSequentialID(), std::nullopt, {});
}

// Callers return right after this call. In a plan step it just sets the flag and logs, since no
// exit action is known yet during OnStart; in the menu case it leaves the game itself.
void AlphabetGameState::Abandon(const std::string& reason) {
  _abandoned = true;
  // The plan hears of it through its exit action when it starts the step.
  if (IsLearningPlanSubState()) {
    LogUtil::LogError(*this, reason + "; the plan's step ends");
    return;
  }
  LogUtil::LogError(*this, reason + "; back to the menu");
  Exit();
}

void AlphabetGameState::StartAlphabetGame(const Platform::Ref<AlphabetLevel>& level,
                                          std::optional<std::string> minigameObject,
                                          ExitAction onCustomExit) {
  // This is where a plan learns that OnStart failed: the step ends as not completed. Without an
  // exit action there is nothing to do, because Abandon has already called Exit.
  if (_abandoned) {
    if (onCustomExit) onCustomExit(false);
    return;
  }
  if (!level) {
    // Only this step is lost: a later one of the same visit may have its letter.
    LogUtil::LogError(*this, "No alphabet level to start");
    if (onCustomExit)
      onCustomExit(false);
    else
      Exit();
    return;
  }
  Tracker::LogTimedEventStarted(TrackName());

  _viewInformer = _neighbours->CreateView(
      Quarn::Engine::AssetProvider::Get(_contentCommonBundleConfig->ViewInformer));
  if (!_viewInformer) {
    // Abandon does not call the exit action, so the plan is told separately on the next line.
    Abandon("No alphabet view in the common configuration");
    if (onCustomExit) onCustomExit(false);
    return;
  }
  // The button holds its own copy of the exit action and reports false, even when an object was
  // solved before. Leaving through the controller's BackToMainMenu event passes _isCompleted
  // instead.
  if (_viewInformer->BackButton)
    Quarn::Engine::EngineEventUtil::SetExclusiveCallback(
        _viewInformer->BackButton->OnClick(),
        [this, onCustomExit] { OnBackClicked(false, onCustomExit); });

  const Platform::Ref<App::NavigationPanel> strip = NavigationPanel();
  // A plan step has one fixed letter, so the strip is hidden and the controller is made directly.
  // The screen is uncovered after that, when the letter has been set up.
  if (IsLearningPlanSubState()) {
    if (strip) strip->GameObject()->SetActive(false);
    CreateLevelController(level, std::move(minigameObject), std::move(onCustomExit));
    _neighbours->UncoverScreen();
  } else {
    // With a strip, this branch does not start the letter itself: the strip gets it as its
    // starting level, and letters come in through CreateController.
    _navigationController = std::make_unique<NavigationController>(*this, _viewInformer);
    if (const auto account = AppContentBase::Account())
      _navigationController->FadeInOutTime = account->NavigationSettings().FadeInOutTime;
    if (strip) {
      // The handlers keep a raw pointer, so these subscriptions must not outlive the navigation
      // controller. OnStop clears them before it resets the controller.
      NavigationController* navigation = _navigationController.get();
      _stripSubscriptions.clear();
      _stripSubscriptions.push_back(strip->SwipeLevel.Subscribe(
          [navigation](const Platform::Ref<SelectableLevel>& next) { navigation->OnSwipe(next); }));
      _stripSubscriptions.push_back(strip->SwipeToNotLoadedLevel.Subscribe(
          [navigation](const Platform::Ref<SelectableLevel>& next) {
            navigation->OnSwipeToUnloaded(next);
          }));
      _stripSubscriptions.push_back(
          strip->LevelLoaded.Subscribe([navigation](const Platform::Ref<SelectableLevel>& loaded) {
            navigation->LevelLoaded(loaded);
          }));
      // The strip works with the base level type, and a vector of derived references does not
      // convert by itself, so the list is copied element by element.
      std::vector<Platform::Ref<SelectableLevel>> levels(_levels.begin(), _levels.end());
      strip->Initialize(
          *TypedContent(), levels,
          [this](const Platform::Ref<SelectableLevel>& item,
                 const Platform::Ref<SelectableLevel>&) {
            // The mark comes from the stored record at the time of the call; without storage or an
            // item the letter shows as available.
            return _storage && item && _storage->Get(item->ID())->Complited ? ItemState::Completed
                                                                            : ItemState::Available;
          },
          level,
          [](const NavigationPanel::Item& item, const Platform::Ref<SelectableLevel>& shown) {
            if (item && shown) item->Name->SetValue(shown->DisplayName());
          });
    } else {
      LogUtil::LogError(*this, "The alphabet view has no level strip");
      CreateLevelController(level, std::move(minigameObject), std::move(onCustomExit));
    }
  }
  // Sets the volume the content gives for this language; OnBackClicked puts it back to 1.
  _neighbours->EnableBackgroundSound(TypedContent()->GetLocalizedVolume({_currentLanguage}));
}

void AlphabetGameState::CreateLevelController(const Platform::Ref<AlphabetLevel>& level,
                                              std::optional<std::string> minigameObject,
                                              ExitAction onCustomExit) {
  if (!level) {
    LogUtil::LogError(*this, "The level strip chose no alphabet level");
    return;
  }
  // Set before the controller is touched, because the event handlers and the strip's container
  // interface read the current letter from here.
  _currentLevel = level;
  if (_storage) {
    // Counts a start for each call that has a letter, also when creating the controller fails
    // further down.
    _storage->Get(level->ID())->LevelStartCount += 1;
    _storage->FlushBuffers();
  }
  if (!IsLearningPlanSubState())
    if (const auto strip = NavigationPanel()) strip->UpdateNextItemAndTryToDownload();

  // Created for the first letter and reused for later ones until CloseController drops it. So
  // _isCompleted and _onCustomExit keep their values while letters are switched on the same
  // controller.
  if (!_alphabetViewController && _viewInformer) {
    // A failed creation is logged and leaves the pointer null, which ends the method below instead
    // of passing the exception to the caller.
    try {
      _alphabetViewController = ControllerFactory::Create<AlphabetViewController>(_viewInformer);
    } catch (const std::exception& error) {
      LogUtil::LogError(*this, std::string("No alphabet view controller: ") + error.what());
    }
    if (_alphabetViewController) {
      _isCompleted = false;
      // Copied rather than moved, as onCustomExit is still tested for ForceDrawing below.
      _onCustomExit = onCustomExit;
      SubscribeController();
    }
  }
  if (!_alphabetViewController) return;

  AlphabetControllerInitArgs args;
  args.GameState = this;
  args.ContentCommonBundle = _contentCommonBundle;
  args.ContentCommonBundleConfig = _contentCommonBundleConfig;
  args.GameContent = TypedContent();
  args.Level = level;
  args.Config = TypedContent()->GeneralConfig();
  // True for a plan step, which comes with an exit action, and false for letters chosen in the
  // strip.
  args.ForceDrawing = static_cast<bool>(onCustomExit);
  args.ForceObject = std::move(minigameObject);
  _alphabetViewController->Initialize(args);
}

// Needs _alphabetViewController to be set, since it is dereferenced at once. Old subscriptions are
// cleared first so that an event is not handled twice.
void AlphabetGameState::SubscribeController() {
  AlphabetViewController& controller = *_alphabetViewController;
  _controllerSubscriptions.clear();
  _controllerSubscriptions.push_back(
      controller.LetterMiniGameStarted().Subscribe([this] { HandleLetterMiniGameStarted(); }));
  _controllerSubscriptions.push_back(
      controller.LetterMiniGameCompleted().Subscribe([this] { HandleLetterMiniGameCompleted(); }));
  _controllerSubscriptions.push_back(controller.ObjectMiniGameSolved().Subscribe(
      [this](std::int32_t objectId) { HandleObjectMiniGameSolved(objectId); }));
  _controllerSubscriptions.push_back(controller.ObjectMiniGameStoryEnded().Subscribe(
      [this](std::int32_t objectId) { HandleObjectMiniGameStoryEnded(objectId); }));
  _controllerSubscriptions.push_back(
      controller.ObjectMiniGameReset().Subscribe([this] { HandleObjectMiniGameReset(); }));
  _controllerSubscriptions.push_back(
      controller.BackToMainMenu().Subscribe([this] { HandleBackToMainMenu(); }));
}

// ---- the controller's events --------------------------------------------------------------

Platform::Ref<AlphabetLevel> AlphabetGameState::CurrentAlphabetLevel() const {
  return _currentLevel.As<AlphabetLevel>();
}

void AlphabetGameState::HandleLetterMiniGameStarted() {
  if (const auto level = CurrentAlphabetLevel())
    Tracker::LogAlphabetLetterGameStarted(_currentLanguage, level->ID(), level->DisplayName());
}

// The exit action decides what follows. Without one the letter's objects are shown on the same
// controller; with one the controller is closed and the step reported as completed.
void AlphabetGameState::HandleLetterMiniGameCompleted() {
  if (const auto level = CurrentAlphabetLevel())
    Tracker::TrackAlphabetLevelCompleted(_currentLanguage, level->ID(), level->DisplayName());
  if (!_onCustomExit) {
    if (_alphabetViewController) _alphabetViewController->ShowObjects();
    return;
  }
  CloseController();
  // The action runs from a local copy because it may start another step. With the controller
  // already closed, that step creates a new one and overwrites _onCustomExit while the old action
  // is still running.
  const ExitAction exit = _onCustomExit;
  exit(true);
}

void AlphabetGameState::HandleObjectMiniGameSolved(std::int32_t objectId) {
  // Set before the checks below, so replaying a letter that is already completed still counts when
  // BackToMainMenu reports the result. The records and the analytics are left alone in that case.
  _isCompleted = true;
  const auto level = CurrentAlphabetLevel();
  if (!level || !_storage || _storage->Get(level->ID())->Complited) return;
  Tracker::LogAlphabetLetterGuessedCorrectly(_currentLanguage, level->ID(), level->DisplayName());
  UpdateCompletionLevelData(_currentLevel, objectId);
}

void AlphabetGameState::HandleObjectMiniGameStoryEnded(std::int32_t) {
  if (IsLearningPlanSubState() || !_currentLevel || !_storage) return;
  if (!_storage->Get(_currentLevel->ID())->Complited) return;
  const std::int32_t index = GetIndexOfLevel(_currentLevel);
  // Leaves after the last letter. With three letters, index 2 gives 3 >= 3 and exits, while index
  // 1 gives 2 >= 3 and stays. A letter outside the list has index -1 and is ruled out first.
  if (index >= 0 && index + 1 >= static_cast<std::int32_t>(_levels.size())) Exit();
}

void AlphabetGameState::HandleObjectMiniGameReset() {
  if (_currentLevel) ResetCompletionLevelData(_currentLevel->ID());
}

void AlphabetGameState::HandleBackToMainMenu() {
  // Logged before leaving, because TrackEnd needs _currentLevel and the exit action may replace it
  // with another letter.
  TrackEnd();
  const ExitAction exit = _onCustomExit;
  OnBackClicked(_isCompleted, exit);
}

// ---- completion bookkeeping ---------------------------------------------------------------

void AlphabetGameState::UpdateCompletionLevelData(const Platform::Ref<SelectableLevel>& level,
                                                  std::int32_t objectId) {
  if (!level || !_storage) return;
  const std::shared_ptr<AlphabetLevelData> record = _storage->Get(level->ID());
  // An unset list means that no object was solved yet. For a letter with objects 4, 7 and 9 and
  // the list {4, 7}, solving 7 again returns without a write, while solving 9 completes the
  // letter.
  if (!record->PlayedSampleIds) {
    record->PlayedSampleIds = std::vector<std::int32_t>{objectId};
  } else {
    std::vector<std::int32_t>& ids = *record->PlayedSampleIds;
    if (std::find(ids.begin(), ids.end(), objectId) != ids.end()) return;
    ids.push_back(objectId);
  }
  // Has to come after the ID was added, since the check reads the same stored record.
  if (IsAllSamplesPlayed(level->ID())) {
    record->Complited = true;
    if (const auto strip = NavigationPanel()) strip->UpdateItem(level);
  }
  _storage->FlushBuffers();
}

// Finds the letter in the content rather than in _levels, which a plan step does not fill. A
// missing letter or storage gives false; a letter without objects gives true.
bool AlphabetGameState::IsAllSamplesPlayed(std::int32_t levelId) {
  const auto content = TypedContent();
  const Platform::Ref<AlphabetLevel> level = content ? content->GetLevelById(levelId) : nullptr;
  if (!level || !_storage) return false;
  const std::optional<std::vector<std::int32_t>>& played = _storage->Get(levelId)->PlayedSampleIds;
  for (const AlphabetLevelObject& object : level->Objects) {
    if (!played || std::find(played->begin(), played->end(), object.ID) == played->end())
      return false;
  }
  return true;
}

void AlphabetGameState::ResetCompletionLevelData(std::int32_t levelId) {
  if (!_storage) return;
  const std::shared_ptr<AlphabetLevelData> record = _storage->Get(levelId);
  record->PlayedSampleIds.reset();
  // Must be cleared along with the list: HandleObjectMiniGameSolved ignores completed letters, so
  // a leftover flag would keep replayed objects from being recorded.
  record->Complited = false;
  record->LetterMinigameCompleted = false;
  _storage->FlushBuffers();
}

// Walks the list in order: with the first letter completed and the second open, the second is
// returned. Without storage no letter counts as completed, so the first one is returned.
Platform::Ref<AlphabetLevel> AlphabetGameState::GetLastNotCompletedLevelSequentialID() {
  if (_levels.empty()) return {};
  for (const Platform::Ref<AlphabetLevel>& level : _levels)
    if (!_storage || !_storage->Get(level->ID())->Complited) return level;
  return _levels.front();
}

// ---- leaving ------------------------------------------------------------------------------

void AlphabetGameState::CloseController() {
  // Dropped before Close, so that closing cannot call back into the handlers.
  _controllerSubscriptions.clear();
  // The member is emptied before Close runs, so HasController is already false then and a second
  // call does nothing. OnStop relies on this after OnBackClicked has closed the controller.
  if (const std::shared_ptr<AlphabetViewController> controller =
          std::exchange(_alphabetViewController, nullptr))
    controller->Close();
}

void AlphabetGameState::OnBackClicked(bool isCompleted, const ExitAction& onCustomExit) {
  if (_neighbours) {
    _neighbours->PlayCloseSound();
    _neighbours->EnableBackgroundSound(1.0f);
  }
  CloseController();
  // A plan step ends here: the plan decides what comes next, so neither Exit nor the unloading of
  // the level bundles runs.
  if (onCustomExit) {
    onCustomExit(isCompleted);
    return;
  }
  if (_neighbours && TypedContent()) _neighbours->UnloadLevelBundles(*TypedContent());
  Exit();
}

void AlphabetGameState::OnStop() {
  _stripSubscriptions.clear();
  // A start abandoned before the scene was created has no scene to unload. The callback captures
  // the service and the content by copy instead of this, so it does not depend on the state still
  // existing.
  if (_neighbours && _alphabetGameScene.IsLoaded()) {
    // The bundles go once nothing of the scene uses them.
    _neighbours->UnloadScene(_alphabetGameScene,
                             [neighbours = _neighbours, content = TypedContent()] {
                               if (content) neighbours->UnloadGameBundles(*content);
                             });
  }
  CloseController();
  // Comes after CloseController, so the controller can still reach its view while closing.
  if (_viewInformer) Quarn::Engine::EngineUtil::DestroyWithGameObject(_viewInformer);
  _viewInformer = nullptr;
  _navigationController.reset();
  SaveableAndDownloadableGameContentBaseState::OnStop();
}

// Clears the current letter after logging, so a second call logs nothing. The name is looked up in
// the content by ID and is empty when the letter is not found.
void AlphabetGameState::TrackEnd() {
  if (_currentLevel) {
    const auto content = TypedContent();
    const Platform::Ref<AlphabetLevel> level =
        content ? content->GetLevelById(_currentLevel->ID()) : nullptr;
    Tracker::LogContentEnded(*this, {{"LetterName", level ? level->DisplayName() : ""}});
  }
  _currentLevel = nullptr;
}

void AlphabetGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  CreateDebugMenu(_levels, _storage);
}

}  // namespace Velmoor::App::Alphabet
