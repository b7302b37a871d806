/*
 * Runs a visit to the numbers game: OnStart prepares the configs, the level set and the scene, and
 * StartLevel opens the view. A level then goes through CreateLevelController, whose callbacks lead
 * to OnLevelCompleted and OnControllerExit, and from there to the next level, the menu or the
 * plan's exit action. _currentLevel and _controller describe the level in play and are replaced or
 * cleared on each change, so work that needs the old level has to come before TrackEnd. Callbacks
 * that may arrive late check that the state is alive and still the running one.
 */
#include "games/numbers/NumbersGameState.h"

#include <limits>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/INumbersNeighbours.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/LevelControllerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/levels/NavigationController.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Numbers {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// A bare pointer that owns nothing: the state constructed or started last sets it, and a state
// clears it only while it still points to itself.
NumbersGameState* running = nullptr;

}  // namespace

// A missing service is tolerated here; OnStart logs it and gives up.
NumbersGameState::NumbersGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<INumbersNeighbours>()) {
  running = this;
}

// Covers a state destroyed without OnStop: the subscribed handlers capture this and must not
// outlive it.
NumbersGameState::~NumbersGameState() {
  _stripSubscriptions.clear();
  _loadingClosed.Dispose();
  if (running == this) running = nullptr;
}

NumbersGameState* NumbersGameState::Running() noexcept { return running; }

const NumbersGeneralConfig& NumbersGameState::GeneralConfig() const {
  // Static, because the method returns a reference that has to stay valid after the call.
  static const NumbersGeneralConfig none;
  const Platform::Ref<NumbersGameContent> content = TypedContent();
  return content ? content->GeneralConfig() : none;
}

// Null without storage, so callers test the result before they read or write a record.
std::shared_ptr<NumbersLevelData> NumbersGameState::Record(std::int32_t levelId) const {
  return _storage ? _storage->Get(levelId) : nullptr;
}

// ---- start --------------------------------------------------------------------------------

void NumbersGameState::OnStart() {
  // The constructor set this already, but a state constructed since then would have taken the
  // pointer over.
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // The cast gives null for storage of another type; the game then still runs, but no progress is
  // read or written.
  _storage = std::dynamic_pointer_cast<StorageController>(GetDataLevelStorage());
  const Platform::Ref<NumbersGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    LogUtil::LogError(*this, content ? "No INumbersNeighbours in the Permanent service layer"
                                     : "The numbers game has no content");
    // A sub-state stays up instead of leaving: the plan's later StartLevel meets the same missing
    // part and answers false through the exit action it was given.
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  _levelSelectionConfig =
      Quarn::Engine::AssetProvider::Get(content->GeneralConfig_.LevelSelectionConfig);
  _contentBundleConfig =
      Quarn::Engine::AssetProvider::Get(content->GeneralConfig_.NumbersContentBundleConfigRef);
  if (!_levelSelectionConfig) LogUtil::LogError(*this, "No numbers level selection config");
  if (!_contentBundleConfig) LogUtil::LogError(*this, "No numbers content bundle config");

  // The set keeps its default value when there is no account, no selection config or no matching
  // setting. Its suffix decides the level list below, so this has to come first.
  _difficultySet = {};
  if (const auto account = AppContentBase::Account(); account && _levelSelectionConfig) {
    if (const std::optional<DifficultySetSetting> set =
            account->GetDifficultySetForContent(_levelSelectionConfig->DifficultySetSettings))
      _difficultySet = *set;
  }
  _levelsForDifficulty = content->GetLevelsWithSuffix(_difficultySet.DifficultySuffix);

  if (const Platform::Ref<Platform::GameObject> scene =
          Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
              content->NumbersGameScene, nullptr))
    _numbersScene = scene->GetComponent<NumbersRootInformer>();
  if (!_numbersScene) LogUtil::LogError(*this, "No numbers scene in the content");

  // The plan calls StartLevel itself; by now the level list is filled and the scene has been
  // cloned for it.
  if (IsLearningPlanSubState()) return;

  const Platform::Ref<NumbersLevelBase> level = GetLastNotCompletedLevelSequentialID();
  if (!level) {
    LogUtil::LogError(*this, "No numbers level for the difficulty set \"" +
                                 _difficultySet.DifficultySuffix + "\"; back to the menu");
    Exit();
    return;
  }
  const INumbersNeighbours::BundleQueryState query =
      _neighbours->GetBundlesQueryForLevel(*level, *content, false);
  if (query.IsDownloaded()) {
    StartLevel(level, {});
    return;
  }
  // The download's callbacks may come after the state is gone.
  const auto alive = weak_from_this();
  // Two checks are needed: the weak pointer covers a destroyed state, and running covers one that
  // was stopped but is still held by someone.
  _neighbours->StartDownloadQueryWithLoadingScreen(query, _loadingView, [this, alive, level] {
    if (alive.lock() && running == this) StartLevel(level, {});
  });
  if (!_loadingView) return;
  _loadingClosed = _loadingView->Closed().Subscribe([this, alive,
                                                     query](IWindowController& window) {
    if (!alive.lock() || running != this) return;
    const auto* loading = dynamic_cast<StandardLoadingViewController*>(&window);
    // Leaves the game only when the close was commanded and the bundles are still missing. The
    // captured query is a snapshot from before the download, so it is refreshed first; otherwise a
    // close just after the last bundle arrived would throw the child out.
    if (loading && loading->IsCloseCommanded() && !_neighbours->UpdateQuery(query).IsDownloaded())
      Exit();
  });
}

// Each failure ends in one of two ways: with an exit action the caller hears false, without one
// the state leaves the game.
void NumbersGameState::StartLevel(const Platform::Ref<NumbersLevelBase>& level,
                                  ExitAction onCustomExit) {
  const Platform::Ref<NumbersGameContent> content = TypedContent();
  if (!level || !content || !_neighbours) {
    LogUtil::LogError(*this, "No numbers level to start");
    if (onCustomExit)
      onCustomExit(false);
    else
      Exit();
    return;
  }
  // A plan that reuses the state plays its next level in the same view.
  if (!_view)
    _view =
        _neighbours->CreateView(Quarn::Engine::AssetProvider::Get(content->GeneralConfig_.View));
  if (!_view) {
    LogUtil::LogError(*this, "No numbers view in the general config");
    if (onCustomExit)
      onCustomExit(false);
    else
      Exit();
    return;
  }

  const Platform::Ref<App::NavigationPanel> strip = NavigationPanel();
  // The plan chooses the levels, so the strip is hidden. The fade is lifted last, once the
  // controller has been initialised, so the screen does not uncover a half-built level.
  if (IsLearningPlanSubState()) {
    if (strip) strip->GameObject()->SetActive(false);
    CreateLevelController(level, std::move(onCustomExit));
    _neighbours->FadeOutAll();
  } else if (!strip) {
    // The level can still be played alone; once it is completed, GoNext finds no strip and exits.
    LogUtil::LogError(*this, "The numbers view has no level strip");
    CreateLevelController(level, std::move(onCustomExit));
  } else {
    // This branch makes no level controller itself. The strip gets the starting level through
    // Initialize, and levels come back through CreateController, which passes no exit action.
    _navigationController = std::make_unique<NavigationController>(*this, _view);
    if (const auto account = AppContentBase::Account())
      _navigationController->FadeInOutTime = account->NavigationSettings().FadeInOutTime;
    // The handlers below capture bare pointers, so the subscriptions must be cleared before the
    // navigation controller or the view goes away, as OnStop does. They are made before Initialize
    // so that events it raises are heard.
    NavigationController* navigation = _navigationController.get();
    App::NavigationPanel* panel = strip.Get();
    _stripSubscriptions.clear();
    _stripSubscriptions.push_back(strip->SwipeLevel.Subscribe(
        [navigation](const Platform::Ref<SelectableLevel>& next) { navigation->OnSwipe(next); }));
    _stripSubscriptions.push_back(
        strip->LockedSelected.Subscribe([this, panel](const Platform::Ref<SelectableLevel>&) {
          // Choosing a locked level scrolls the strip back to the level in play.
          if (_currentLevel) panel->CenterToLevel(_currentLevel);
        }));
    _stripSubscriptions.push_back(strip->SwipeToNotLoadedLevel.Subscribe(
        [navigation](const Platform::Ref<SelectableLevel>& next) {
          navigation->OnSwipeToUnloaded(next);
        }));
    _stripSubscriptions.push_back(
        strip->LevelLoaded.Subscribe([navigation](const Platform::Ref<SelectableLevel>& loaded) {
          navigation->LevelLoaded(loaded);
        }));
    // A vector of derived references does not convert to one of base references, so the list is
    // copied element by element, in the same order.
    const std::vector<Platform::Ref<SelectableLevel>> levels(_levelsForDifficulty.begin(),
                                                             _levelsForDifficulty.end());
    strip->Initialize(
        *content, levels,
        [this](const Platform::Ref<SelectableLevel>& item, const Platform::Ref<SelectableLevel>&) {
          return GetItemState(item);
        },
        level);
  }
  EnableBackgroundSound();
}

void NumbersGameState::EnableBackgroundSound() {
  // The volume depends on the language; OnStop sets it back to 1.
  if (_neighbours && TypedContent())
    _neighbours->EnableBackgroundSound(TypedContent()->GetLocalizedVolume({Language}));
}

// ---- levels -------------------------------------------------------------------------------

void NumbersGameState::CreateLevelController(const Platform::Ref<NumbersLevelBase>& level,
                                             ExitAction onCustomExit) {
  if (!level) return;
  Tracker::TrackNumbersLevelEnter(level->ID());
  Tracker::LogTimedEventStarted(TrackName());
  // The start is counted and saved before play begins, so even an abandoned level counts as
  // touched in MaxAvailableLevelSequentialID and opens the one after it.
  if (const std::shared_ptr<NumbersLevelData> record = Record(level->ID())) {
    record->LevelStartCount += 1;
    _storage->FlushBuffers();
  }
  // Comes after the start count, so an item state asked for from here on already sees the next
  // level as open.
  if (!IsLearningPlanSubState())
    if (const auto strip = NavigationPanel()) strip->UpdateNextItemAndTryToDownload();

  _currentLevel = level;
  // The old controller is closed before the new one is created, because both work on the same
  // view.
  CloseController();
  _controller = level->Create(_view);
  if (!_controller) {
    LogUtil::LogError(*this, "No controller for the numbers level " + level->Name());
    return;
  }
  // Cleared for each new controller; left set, it would make abandoning this level look like
  // completing it.
  _isCompleted = false;
  // A controller closed and replaced may still call; only the running one is heard.
  const LevelControllerBase* made = _controller.get();
  // Copied by value so that the completion callback does not depend on _currentLevel, which
  // TrackEnd clears.
  const std::int32_t levelId = level->ID();
  NumbersControllerInitArgs args(
      this, _numbersScene, level, GeneralConfig(),
      [this, made, onCustomExit](const Platform::Ref<Platform::CircleCollider2D>& targetCircle) {
        // The address in made is only compared, never dereferenced, so the callback does not keep
        // the controller alive.
        if (_controller.get() == made) OnControllerExit(targetCircle, onCustomExit);
      },
      TypedContent(),
      [this, made, levelId] {
        // The flag has to be set before the exit callback comes, since OnControllerExit reads it
        // to tell a finished level from an abandoned one.
        if (_controller.get() != made) return;
        _isCompleted = true;
        OnLevelCompleted(levelId);
      },
      _storage, _contentBundleConfig, _difficultySet, {Language});
  // Runs after _controller is assigned, so a callback made during Initialize already passes the
  // comparison with made.
  _controller->Initialize(args);
}

void NumbersGameState::OnLevelCompleted(std::int32_t levelId) {
  Tracker::TrackNumbersLevelCompleted(levelId);
  if (const std::shared_ptr<NumbersLevelData> record = Record(levelId)) {
    record->Complited = true;
    _storage->FlushBuffers();
  }
}

void NumbersGameState::OnControllerExit(
    const Platform::Ref<Platform::CircleCollider2D>& targetCircle, const ExitAction& onCustomExit) {
  if (onCustomExit) {
    // The flag and the action are copied first, and the level is closed before the action runs.
    // The action may start the plan's next level at once; closing afterwards would shut that new
    // controller instead.
    const bool completed = _isCompleted;
    const ExitAction exit = onCustomExit;
    OnExitLevel();
    exit(completed);
    return;
  }
  if (_isCompleted) {
    GoNextLevel(targetCircle);
    return;
  }
  TrackEnd();
  Exit();
}

// Despite the name, this returns the first such level in list order: with levels 1 and 3
// completed, it is 2. A level without a record counts as not completed.
Platform::Ref<NumbersLevelBase> NumbersGameState::GetLastNotCompleted() const {
  for (const Platform::Ref<NumbersLevelBase>& level : _levelsForDifficulty) {
    const std::shared_ptr<NumbersLevelData> record = level ? Record(level->ID()) : nullptr;
    if (level && (!record || !record->Complited)) return level;
  }
  return {};
}

Platform::Ref<NumbersLevelBase> NumbersGameState::GetLastNotCompletedLevelSequentialID() const {
  if (Platform::Ref<NumbersLevelBase> level = GetLastNotCompleted()) return level;
  return _levelsForDifficulty.empty() ? Platform::Ref<NumbersLevelBase>()
                                      : _levelsForDifficulty.front();
}

std::int32_t NumbersGameState::MaxAvailableLevelSequentialID(std::int32_t& levelId) const {
  // First finds the highest SequentialID that was started or completed, then the smallest one
  // above it. With IDs 1, 2, 3 and 5 and levels 1 and 3 touched, best is 3 and the result is 5.
  // With nothing touched, best stays -1 and the lowest level is open.
  std::int32_t best = -1;
  levelId = -1;
  for (const Platform::Ref<NumbersLevelBase>& level : _levelsForDifficulty) {
    if (!level) continue;
    const std::shared_ptr<NumbersLevelData> record = Record(level->ID());
    const bool touched = record && (record->Complited || record->LevelStartCount > 0);
    if (touched && level->SequentialID() > best) {
      best = level->SequentialID();
      levelId = level->ID();
    }
  }
  const NumbersLevelBase* next = nullptr;
  for (const Platform::Ref<NumbersLevelBase>& level : _levelsForDifficulty)
    if (level && level->SequentialID() > best &&
        (next == nullptr || level->SequentialID() < next->SequentialID()))
      next = level.Get();
  // Nothing lies beyond the furthest touched level, so that level is the answer; for an empty set
  // both values stay -1.
  if (next == nullptr) return best;
  levelId = next->ID();
  return next->SequentialID();
}

ItemState NumbersGameState::GetItemState(const Platform::Ref<SelectableLevel>& level) const {
  if (!level) return ItemState::Locked;
  std::int32_t furthest = -1;
  // Levels below the limit that were skipped are Available too, since only the limit locks.
  if (level->SequentialID() > MaxAvailableLevelSequentialID(furthest)) return ItemState::Locked;
  const std::shared_ptr<NumbersLevelData> record = Record(level->ID());
  return record && record->Complited ? ItemState::Completed : ItemState::Available;
}

// ---- leaving a level ----------------------------------------------------------------------

void NumbersGameState::CloseController() {
  // Emptied before Close runs, so callbacks made while closing fail the comparison with made and
  // are ignored, and HasController is already false.
  const std::shared_ptr<LevelControllerBase> closed = std::exchange(_controller, nullptr);
  if (!closed) return;
  closed->Close();
  // The controller may be the caller (its exit callback): it goes once that call is over.
  Platform::Tweens::DelayedCall(0.0f, [closed] {});
}

void NumbersGameState::OnExitLevel() {
  TrackEnd();
  CloseController();
  if (_neighbours) _neighbours->PlayCloseSound();
}

void NumbersGameState::TrackEnd() {
  if (_currentLevel) Tracker::LogContentEnded(*this, {{"LevelID", _currentLevel->AnalyticsName()}});
  // Clearing the level makes a second call log nothing, as when OnStop follows an exit that was
  // already tracked.
  _currentLevel = nullptr;
}

void NumbersGameState::GoNextLevel(const Platform::Ref<Platform::CircleCollider2D>& targetCircle) {
  // Has to precede GoNext, which clears _currentLevel through OnExitLevel; the completed level's
  // item would otherwise not be refreshed.
  if (const auto strip = NavigationPanel(); strip && _currentLevel)
    strip->UpdateItem(_currentLevel);
  if (!targetCircle || !_neighbours) {
    GoNext();
    return;
  }
  const Platform::Vector2 offset = targetCircle->Offset();
  // The collider's offset is in its own local space, while the fade takes world coordinates.
  const Platform::Vector3 centre =
      targetCircle->Transform()->TransformPoint(Platform::Vector3(offset.x, offset.y, 0.0f));
  const float r = targetCircle->Radius();
  const Platform::Bounds bounds(centre, Platform::Vector3(2.0f * r, 2.0f * r, 0.0f));
  const auto alive = weak_from_this();
  _neighbours->FadeInAllWithCircleEffect(
      _numbersScene ? _numbersScene->NumbersCamera : Platform::Ref<Platform::Camera>(), bounds,
      [this, alive] {
        // The fade takes time, and the state may have been stopped or destroyed before the screen
        // is covered.
        if (!alive.lock() || running != this) return;
        GoNext();
        if (_neighbours) _neighbours->FadeOutAll();
      });
}

void NumbersGameState::GoNext() {
  // The finished level is closed first on each path, whether a next level follows or the game is
  // left.
  OnExitLevel();
  const auto strip = NavigationPanel();
  if (!GetLastNotCompleted() || !strip) {
    Exit();
    return;
  }
  // The last level of the strip has no next one: the child would be left without a level.
  const std::int32_t index = GetIndexOfLevel(strip->SelectedLevel());
  // With five levels, index 4 gives 4 + 1 >= 5 and exits, even if earlier levels are still open.
  // The index is -1 when the selected level is not in this set.
  if (index < 0 || index + 1 >= static_cast<std::int32_t>(_levelsForDifficulty.size())) {
    Exit();
    return;
  }
  strip->OnClickNext();
}

// ---- the level container ------------------------------------------------------------------

Platform::Ref<App::NavigationPanel> NumbersGameState::NavigationPanel() const {
  return _view ? _view->NavigationPanel() : Platform::Ref<App::NavigationPanel>();
}

void NumbersGameState::CreateController(const Platform::Ref<SelectableLevel>& level) {
  // The empty exit action makes OnControllerExit move on to the next level or leave the game,
  // instead of reporting to a plan.
  CreateLevelController(level.As<NumbersLevelBase>(), {});
}

void NumbersGameState::DeactivateController() {
  // Hides only the hand; the controller stays in place and its callbacks are still heard.
  if (_controller) _controller->HideHand();
}

std::int32_t NumbersGameState::GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const {
  // Compares identity, not IDs, so the strip has to hold the very objects of this list.
  for (std::size_t i = 0; i < _levelsForDifficulty.size(); ++i)
    if (_levelsForDifficulty[i].Get() == level.Get()) return static_cast<std::int32_t>(i);
  return -1;
}

// ---- stop ---------------------------------------------------------------------------------

void NumbersGameState::CloseControllers() {
  // The controller works on the view, so it closes first. Clearing _view lets a later StartLevel
  // create a new one.
  CloseController();
  if (_view) Quarn::Engine::EngineUtil::DestroyWithGameObject(_view);
  _view = nullptr;
}

void NumbersGameState::OnStop() {
  // Subscriptions go first, so that nothing raised during the teardown reaches the navigation
  // controller or this state.
  _stripSubscriptions.clear();
  _loadingClosed.Dispose();
  TrackEnd();
  CloseControllers();
  _navigationController.reset();
  if (_neighbours) _neighbours->EnableBackgroundSound(1.0f);
  if (_numbersScene) Quarn::Engine::EngineUtil::DestroyWithGameObject(_numbersScene);
  _numbersScene = nullptr;
  // Comes after the view and the scene are destroyed, because the scene was cloned from the game's
  // content.
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
  SaveableAndDownloadableGameContentBaseState::OnStop();
  // A newer state may have taken the pointer over already, and it must keep it.
  if (running == this) running = nullptr;
}

void NumbersGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  CreateDebugMenu(_levelsForDifficulty, _storage);
}

}  // namespace Velmoor::App::Numbers
