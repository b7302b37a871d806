/*
 * Runs the puzzle game from the loaded content to the closing of its view. OnStart gathers
 * languages, records, difficulty, visible levels and scenery, then starts a level itself unless it
 * runs inside a learning plan. StartPuzzleGame makes the view and either builds the board at once
 * or lets the level strip drive it through a NavigationController. One PuzzleController serves
 * successive levels until CloseController drops it. The board's back action leaves through
 * OnExitPuzzle, and OnStop releases what is left.
 */
#include "games/puzzle/PuzzleGameState.h"

#include <algorithm>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/puzzle/IPuzzleNeighbours.h"
#include "games/puzzle/board/PuzzleController.h"
#include "games/puzzle/board/PuzzleViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/levels/NavigationController.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Puzzle {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

constexpr const char* kNoSecondLanguage = "Empty";

// Any value other than Puzzle4X4 is reported as "3X3".
std::string DimensionName(PuzzleDimension dimension) {
  return dimension == PuzzleDimension::Puzzle4X4 ? "4X4" : "3X3";
}

}  // namespace

// The service may be missing, so _neighbours can be null; OnStart and StartPuzzleGame refuse to go
// on without it, and the other uses test it first.
PuzzleGameState::PuzzleGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<IPuzzleNeighbours>()) {}

// The handlers capture this and a raw NavigationController pointer, so they are dropped before any
// member is destroyed, whatever the order of declaration.
PuzzleGameState::~PuzzleGameState() { _subscriptions.clear(); }

// Null means no storage or no record for the level; callers read that as a level not yet
// completed.
std::shared_ptr<PuzzleLevelData> PuzzleGameState::Record(std::int32_t levelId) const {
  return _storage ? _storage->Get(levelId) : nullptr;
}

// ---- start --------------------------------------------------------------------------------

void PuzzleGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  _languages.clear();
  for (const std::optional<std::string>& language : GetContentLanguages())
    if (language && !language->empty()) _languages.push_back(*language);
  // Leaves at least one language in the list, whatever the content offers.
  if (_languages.empty()) _languages.push_back(Language.empty() ? "English" : Language);
  // A storage of another type casts to null; the game then still runs, but Record finds nothing
  // and no progress is kept.
  _storage = std::dynamic_pointer_cast<StorageController>(GetDataLevelStorage());
  const Platform::Ref<PuzzleGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    LogUtil::LogError(*this, content ? "No IPuzzleNeighbours in the Permanent service layer"
                                     : "The puzzle game has no content");
    // Inside a learning plan the state does not leave by itself. A later StartPuzzleGame meets the
    // same gap and reports it through its back action.
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  // Reset first, so that without a matching setting the defaults apply and not the set of an
  // earlier start.
  _difficultySet = {};
  if (const auto account = AppContentBase::Account())
    if (const std::optional<DifficultySetSetting> set = account->GetDifficultySetForContent(
            content->_puzzleGeneralConfig._difficultySetSettings))
      _difficultySet = *set;

  _levels.clear();
  for (const Platform::Ref<PuzzleLevel>& level : content->Levels())
    if (level && !level->IsHidden()) _levels.push_back(level);
  // This order decides which level is opened first and what GetIndexOfLevel returns. Levels with
  // equal indexes keep the content's order.
  std::stable_sort(_levels.begin(), _levels.end(),
                   [](const Platform::Ref<PuzzleLevel>& a, const Platform::Ref<PuzzleLevel>& b) {
                     return a->Index() < b->Index();
                   });

  // The state owns this copy, hands it to each board and destroys it in OnStop.
  _scenery = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
      content->_puzzleGameScene, nullptr);
  if (!_scenery) LogUtil::LogError(*this, "No puzzle scenery in the content");

  // Inside a learning plan the level comes from outside, through StartPuzzleGame.
  if (IsLearningPlanSubState()) return;
  const Platform::Ref<PuzzleLevel> level = GetLastNotCompletedLevelSequentialID();
  if (!level) {
    LogUtil::LogError(*this, "The puzzle has no visible level; back to the menu");
    Exit();
    return;
  }
  StartPuzzleGame(level, {});
}

void PuzzleGameState::StartPuzzleGame(const Platform::Ref<PuzzleLevel>& level, BackAction onBack) {
  const Platform::Ref<PuzzleGameContent> content = TypedContent();
  if (!level || !content || !_neighbours) {
    LogUtil::LogError(*this, "No puzzle level to start");
    // False tells the caller that the level was not completed; without a caller to tell, the state
    // itself exits.
    if (onBack)
      onBack(false);
    else
      Exit();
    return;
  }
  // Marks a level as open for TrackEnd, which sets it back to -1.
  _currentLevelId = level->ID();
  Tracker::TrackPuzzleLevelStarted(level->ID());
  Tracker::LogTimedEventStarted(TrackName());

  // A view is kept for later starts, but made anew if its game object has gone in the meantime.
  if (!_view || !_view->GameObject())
    _view = _neighbours->CreateView(
        Quarn::Engine::AssetProvider::Get(content->_puzzleGeneralConfig._viewInformer));
  if (!_view) {
    LogUtil::LogError(*this, "No puzzle view in the general config");
    if (onBack)
      onBack(false);
    else
      Exit();
    return;
  }
  if (_view->_backButton)
    Quarn::Engine::EngineEventUtil::SetExclusiveCallback(_view->_backButton->OnClick(),
                                                         [this] { Exit(); });

  const Platform::Ref<App::NavigationPanel> strip = NavigationPanel();
  if (IsLearningPlanSubState()) {
    if (strip) strip->GameObject()->SetActive(false);
    CreateLevelController(level, std::move(onBack));
    _neighbours->FadeOutAll();
  } else if (!strip) {
    // Without the strip the chosen level can still be played; there is just no way to switch to
    // another.
    LogUtil::LogError(*this, "The puzzle view has no level strip");
    CreateLevelController(level, std::move(onBack));
  } else {
    _navigationController = std::make_unique<NavigationController>(*this, _view);
    _navigationController->FadeInOutTime = 0.0f;
    // The handlers below keep this raw pointer, so none may be called once the controller is gone;
    // OnStop clears the subscriptions before it resets the controller.
    NavigationController* navigation = _navigationController.get();
    _subscriptions.clear();
    _subscriptions.push_back(strip->SwipeLevel.Subscribe(
        [navigation](const Platform::Ref<SelectableLevel>& next) { navigation->OnSwipe(next); }));
    _subscriptions.push_back(strip->SwipeToNotLoadedLevel.Subscribe(
        [navigation](const Platform::Ref<SelectableLevel>& next) {
          navigation->OnSwipeToUnloaded(next);
        }));
    _subscriptions.push_back(
        strip->LevelLoaded.Subscribe([navigation](const Platform::Ref<SelectableLevel>& loaded) {
          navigation->LevelLoaded(loaded);
        }));
    const std::vector<Platform::Ref<SelectableLevel>> levels(_levels.begin(), _levels.end());
    // Comes after the subscriptions, so that an event raised while the strip sets itself up
    // already finds its handler.
    strip->Initialize(
        *content, levels,
        [this](const Platform::Ref<SelectableLevel>& item, const Platform::Ref<SelectableLevel>&) {
          // A level without a record counts as Available, like one that was started but not
          // finished.
          const std::shared_ptr<PuzzleLevelData> record = item ? Record(item->ID()) : nullptr;
          return record && record->Complited ? ItemState::Completed : ItemState::Available;
        },
        level);
  }
  EnableBackgroundSound();
}

void PuzzleGameState::EnableBackgroundSound() {
  if (_neighbours && TypedContent())
    _neighbours->EnableBackgroundSound(TypedContent()->GetLocalizedVolume(_languages));
}

// ---- levels -------------------------------------------------------------------------------

void PuzzleGameState::CreateLevelController(const Platform::Ref<PuzzleLevel>& level,
                                            BackAction onBack) {
  if (!level) return;
  // Stands before the early return below, so the strip is brought up to date even when the level
  // is already on the board.
  if (!IsLearningPlanSubState())
    if (const auto strip = NavigationPanel()) strip->UpdateNextItemAndTryToDownload();
  // Asking again for the level on the board changes nothing; otherwise the start would be counted
  // twice and the board set up afresh.
  if (_controller && _currentLevel.Get() == level.Get()) return;

  _currentLevel = level;
  if (const std::shared_ptr<PuzzleLevelData> record = Record(level->ID())) {
    record->LevelStartCount += 1;
    _storage->FlushBuffers();
  }
  std::vector<std::string> languages = _languages;
  // {"English", "Empty"} becomes {"English"}. Only the local copy is cut; _languages, used for the
  // music volume, stays whole.
  if (languages.size() > 1 && languages[1] == kNoSecondLanguage) languages.resize(1);

  // Made once and then set up again for each level. The two subscriptions belong inside this
  // block, as adding them at every level would refresh the strip's item several times per event.
  if (!_controller) {
    _controller = std::make_shared<PuzzleController>(_view);
    const bool menu = !IsLearningPlanSubState();
    const auto refresh = [this, menu](const Platform::Ref<PuzzleLevel>& changed) {
      if (!menu) return;
      if (const auto strip = NavigationPanel())
        strip->UpdateItem(Platform::Ref<SelectableLevel>(changed));
    };
    _subscriptions.push_back(_controller->OnCompleted().Subscribe(refresh));
    _subscriptions.push_back(_controller->OnReset().Subscribe(refresh));
  }

  PuzzleControllerInitArgs args;
  args.IsLearningPlanSubState = IsLearningPlanSubState();
  args.Neighbours = _neighbours;
  args.PuzzleScene = _scenery;
  args.Level = level;
  args.Config = TypedContent() ? TypedContent()->_puzzleGeneralConfig : PuzzleGeneralConfig{};
  args.Storage = _storage;
  const std::int32_t levelId = level->ID();
  // The board may be replaced while a tap or a tween still holds its action.
  const std::weak_ptr<PuzzleController> board = _controller;
  // The action is stored in the arguments the controller receives, so it holds the controller
  // weakly; a strong reference could keep the two alive through each other. An action left from a
  // closed or replaced board finds no match with _controller and does nothing.
  args.BackToMainMenu = [this, levelId, onBack, board] {
    const std::shared_ptr<PuzzleController> running = board.lock();
    if (!running || running != _controller) return;
    // Read before OnExitPuzzle, which closes the board.
    const bool completed = running->IsCompleted();
    OnExitPuzzle(levelId);
    if (onBack)
      onBack(completed);
    else
      Exit();
  };
  args.GameContent = TypedContent();
  args.Languages = std::move(languages);
  args.DifficultySet = _difficultySet;
  _controller->Initialize(std::move(args));
}

void PuzzleGameState::CloseController() {
  // Emptied before Close, so that a call coming back in during it finds no controller and returns
  // early.
  const std::shared_ptr<PuzzleController> closed = std::exchange(_controller, nullptr);
  _currentLevel = nullptr;
  if (!closed) return;
  closed->Close();
  // The controller may be the caller (its back action): it goes once that call is over.
  Platform::Tweens::DelayedCall(0.0f, [closed] {});
}

void PuzzleGameState::OnExitPuzzle(std::int32_t levelId) {
  Tracker::TrackPuzzleLevelQuit(levelId);
  // Must come before CloseController, which clears the _currentLevel that the report prefers.
  TrackEnd();
  if (_neighbours) {
    _neighbours->EnableBackgroundSound(1.0f);
    _neighbours->PlayCloseSound();
  }
  CloseController();
  // Unloaded only after the board that shows the level's content has been closed.
  if (_neighbours && TypedContent()) _neighbours->UnloadLevelContentBundles(*TypedContent());
}

void PuzzleGameState::TrackEnd() {
  // -1 means no level is open or its end was already reported, so a second call sends nothing.
  if (_currentLevelId < 0) return;
  // The level on the board: the strip may have moved on from the one the view opened with.
  Platform::Ref<PuzzleLevel> level = _currentLevel ? _currentLevel : GetLevel(_currentLevelId);
  if (level) {
    const std::shared_ptr<PuzzleLevelData> record = Record(level->ID());
    Tracker::LogContentEnded(
        *this, {{"PuzzleName", level->AnalyticsName()},
                {"PuzzleSize",
                 DimensionName(record ? record->PuzzleDimension : PuzzleDimension::Puzzle3X3)}});
  }
  _currentLevelId = -1;
}

// Searches the visible levels only, so a hidden level's id gives an empty reference.
Platform::Ref<PuzzleLevel> PuzzleGameState::GetLevel(std::int32_t id) const {
  for (const Platform::Ref<PuzzleLevel>& level : _levels)
    if (level && level->ID() == id) return level;
  return {};
}

// With levels A, B and C in order and only A completed, this gives B. With all three completed it
// starts over at A, and with no visible levels it returns an empty reference.
Platform::Ref<PuzzleLevel> PuzzleGameState::GetLastNotCompletedLevelSequentialID() const {
  for (const Platform::Ref<PuzzleLevel>& level : _levels) {
    const std::shared_ptr<PuzzleLevelData> record = Record(level->ID());
    if (!record || !record->Complited) return level;
  }
  return _levels.empty() ? Platform::Ref<PuzzleLevel>() : _levels.front();
}

// ---- the level container ------------------------------------------------------------------

Platform::Ref<App::NavigationPanel> PuzzleGameState::NavigationPanel() const {
  return _view ? _view->NavigationPanel() : Platform::Ref<App::NavigationPanel>();
}

// No back action is passed, so leaving a board opened this way ends in Exit.
void PuzzleGameState::CreateController(const Platform::Ref<SelectableLevel>& level) {
  CreateLevelController(level.As<PuzzleLevel>(), {});
}

void PuzzleGameState::DeactivateController() {
  // Only the hand goes; the controller stays, to be set up again by the next
  // CreateLevelController.
  if (_controller) _controller->HideHand();
}

// Compares the objects themselves, not their ids; -1 stands for a level outside the visible list.
std::int32_t PuzzleGameState::GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const {
  for (std::size_t i = 0; i < _levels.size(); ++i)
    if (_levels[i].Get() == level.Get()) return static_cast<std::int32_t>(i);
  return -1;
}

// ---- stop ---------------------------------------------------------------------------------

void PuzzleGameState::OnStop() {
  // Handlers go first because they point at the navigation controller and this state. The board is
  // closed next, while the view and scenery it was given still exist.
  _subscriptions.clear();
  CloseController();
  _navigationController.reset();
  if (_view) Quarn::Engine::EngineUtil::DestroyWithGameObject(_view);
  _view = nullptr;
  if (_scenery) Quarn::Engine::EngineUtil::DestroyObject(_scenery);
  _scenery = nullptr;
  if (_neighbours && TypedContent()) {
    // The game's bundles are unloaded after the view and scenery made from their templates have
    // been told to go.
    _neighbours->UnloadGameContentBundles(*TypedContent());
    _neighbours->EnableBackgroundSound(1.0f);
  }
  SaveableAndDownloadableGameContentBaseState::OnStop();
}

void PuzzleGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  CreateDebugMenu(_levels, _storage);
}

}  // namespace Velmoor::App::Puzzle
