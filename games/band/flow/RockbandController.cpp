/*
 * Drives the band game between the level map and the stage, and decides which melody comes next.
 * StartLevel picks level and melody, and OnLevelStart builds scene and musicians and schedules the
 * curtains state. After that, StartNewSequence and StartConcert schedule the following inner
 * states, and OnSequencePlayEnded chooses between another melody, the next level and a waiting
 * caller. _currentLevel, _currentSequence and _currentMelodyIndex describe one choice together, so
 * the level has to be set before the melody. Progress is counted in _playerLevel and
 * _playerExperience and saved by WriteProgress.
 */
#include "games/band/flow/RockbandController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/map/NavigationPanelRockband.h"
#include "games/band/map/RockbandLevelSelectController.h"
#include "games/band/map/RockbandLevelSelectViewInformer.h"
#include "games/band/stage/CurtainsOpeningRockbandState.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandSceneInformer.h"
#include "games/band/stage/RockbandState.h"
#include "games/band/stage/RockbandView.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Rockband {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

std::string NameOf(const Platform::Ref<RockBandLevel>& level) {
  return level ? level->Name() : std::string();
}

}  // namespace

RockbandController::RockbandController(Platform::Ref<RockbandInformer> informer,
                                       const std::shared_ptr<RockbandGameState>& gameState)
    : GameControllerBase(std::move(informer), gameState) {}

RockbandController::~RockbandController() = default;

void RockbandController::OnInitialized() {}

Platform::Ref<RockBandConfig> RockbandController::Config() const {
  const auto state = GameState();
  return state ? state->Config() : Platform::Ref<RockBandConfig>();
}

std::shared_ptr<RockbandStateData> RockbandController::Data() const {
  const auto state = GameState();
  return state ? state->Data() : nullptr;
}

// Gives the panel only once CreateNavigationPanel has bound it to the view now shown. Before that,
// or after the view was replaced, callers get nullptr and skip their panel update.
NavigationPanelRockband* RockbandController::NavigationPanel() const {
  const auto state = GameState();
  if (!state || !state->View() || state->View() != _navigationView || !_isNavigationPanelReady)
    return nullptr;
  return state->View()->NavigationPanel().Get();
}

// ---- start ------------------------------------------------------------------------------------

void RockbandController::FillDifficultySet() {
  const Platform::Ref<RockBandConfig> config = Config();
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!config) return;
  std::optional<DifficultySetSetting> set;
  if (account) set = account->GetDifficultySetForContent(config->DifficultySetSettings());
  // Without an account (or a set for the age), the first set keeps the game playable.
  if (!set && !config->DifficultySetSettings().empty()) set = config->DifficultySetSettings().front();
  // With no set found the member keeps its value; StartLevel tries again while it is empty.
  if (set) _difficultySet = set->DifficultySet();
}

// Takes the saved progress and goes either to the stage or to the map. Level 1 with experience 0
// goes straight to the stage, even when bundles are missing, and the download then runs alongside.
// With any other progress, missing bundles lead to EnterMap, which waits for them behind a loading
// view.
void RockbandController::StartGame(std::int32_t playerLevel, std::int32_t experience) {
  FillDifficultySet();
  _playerLevel = playerLevel;
  _playerExperience = experience;
  const bool cached = IsLevelBundlesCached();
  const Platform::Ref<RockBandConfig> config = Config();
  if (!config) return;
  if (playerLevel == 1 && experience == 0) {
    if (!cached) DownloadBundles({});
  } else if (!cached) {
    EnterMap(std::nullopt);
    return;
  }
  std::string scene;
  const Platform::Ref<RockBandLevel> level =
      config->GetLevelAndSceneForPlayerLevel(_playerLevel, scene);
  StartLevel(scene, level, false, -1, {});
}

// Prepares the screen, chooses the melody and hands over to OnLevelStart. A rerun takes the melody
// at sceneMelodyIndex, or lets SetRerunLevelAndSequence choose when the index is -1 or beyond the
// scene's melodies; the level argument counts only outside a rerun. The callback is replaced on
// each call, so one still waiting from an earlier run is dropped without being called.
void RockbandController::StartLevel(const std::string& sceneName,
                                    const Platform::Ref<RockBandLevel>& level, bool isRerunMode,
                                    std::int32_t sceneMelodyIndex,
                                    MelodyCallback onMelodyComplete) {
  if (!_difficultySet) FillDifficultySet();
  _onMelodyComplete = std::move(onMelodyComplete);
  _isRerunMode = isRerunMode;
  const auto state = GameState();
  const Platform::Ref<RockBandConfig> config = Config();
  if (!state || !config) return;
  // The screen is created once and kept for later levels until CloseScreen clears it. It has to
  // exist before OnLevelStart, because the melody strip is bound to it there.
  if (!state->View()) {
    const auto neighbours = state->Neighbours();
    const Platform::Ref<Platform::GameObject> form =
        neighbours ? neighbours->CreateForm(config->View()) : Platform::Ref<Platform::GameObject>();
    const Platform::Ref<RockbandView> view =
        form ? form->GetComponent<RockbandView>() : Platform::Ref<RockbandView>();
    if (view) {
      if (view->SequencePanel()) view->SequencePanel()->Initialize(state);
      state->SetView(view);
    } else {
      LogUtil::LogError(*state, "The band configuration has no screen");
    }
  }
  if (isRerunMode && sceneMelodyIndex >= 0) {
    if (const auto* levels = config->GetLevelsForScene(sceneName)) {
      // sceneMelodyIndex counts through all levels of the scene in order, and first is the number
      // of melodies before the candidate. With levels of 3 and 4 melodies, index 5 fails 5 < 3,
      // first becomes 3, then 5 < 7 holds and the second level's melody 5 - 3 = 2 is taken.
      std::int32_t first = 0;
      for (const Platform::Ref<RockBandLevel>& candidate : *levels) {
        if (!candidate) continue;
        const auto count = static_cast<std::int32_t>(candidate->Sequences().size());
        if (sceneMelodyIndex < first + count) {
          _currentSceneName = sceneName;
          _currentLevel = candidate;
          SetCurrentSequence(candidate->Sequences()[static_cast<std::size_t>(sceneMelodyIndex - first)]);
          OnLevelStart(sceneName);
          return;
        }
        first += count;
      }
    }
  }
  // Set before the choice below, since SetRerunLevelAndSequence looks up the levels of
  // _currentSceneName.
  _currentSceneName = sceneName;
  if (isRerunMode) {
    SetRerunLevelAndSequence();
  } else {
    _currentLevel = level;
    // The started level's own first unsolved melody: the presentation, the strip and the
    // musician slots all read the melody in CurrentLevel.
    SetCurrentSequence(GetNextSequenceForLevel());
  }
  OnLevelStart(sceneName);
}

// Builds the stage for _currentLevel, which the caller must have chosen along with the melody. The
// previous inner state is ended before its musicians are destroyed, and the curtains state is
// scheduled only after the new musicians stand.
void RockbandController::OnLevelStart(const std::string& sceneName) {
  Tracker::TrackRockbandLevelStarted(_currentLevel ? _currentLevel->AnalyticID() : std::string());
  LoadScene(sceneName);
  const Platform::Ref<RockBandConfig> config = Config();
  if (_difficultySet && config)
    _difficultyLevelSetting =
        _difficultySet->LevelSettingAt(config->GetGlobalLevelIndex(_currentLevel));
  EndCurrentInnerState();
  DestroyMusicians();
  const auto self = std::dynamic_pointer_cast<RockbandController>(shared_from_this());
  if (_currentLevel && Informer()) {
    const Platform::Ref<Platform::Transform> root = Informer()->Transform();
    for (const MusicianInfo& slot : _currentLevel->Musicians()) {
      const Platform::Ref<Platform::GameObject> musicianTemplate = slot.Musician();
      const Platform::Ref<MusicianInformer> informerTemplate =
          musicianTemplate ? musicianTemplate->GetComponent<MusicianInformer>()
                           : Platform::Ref<MusicianInformer>();
      if (!informerTemplate) {
        LogUtil::LogError("A musician of level " + NameOf(_currentLevel) +
                                     " has no template on the device");
        // Empty entries keep both lists aligned with the level's slots, because steps address
        // musicians by slot number. If slot 1 has no template, the musician of slot 2 must still
        // be found at index 2.
        _musicians.emplace_back();
        _musicianControllers.emplace_back();
        continue;
      }
      const Platform::Ref<MusicianInformer> musician =
          Quarn::Engine::EngineUtil::Clone(informerTemplate, root);
      musician->Transform()->SetLocalPosition(slot.Position());
      if (_currentScene) musician->Transform()->SetParent(_currentScene->Transform(), true);
      auto controller = std::make_shared<MusicianController>(musician, &slot);
      controller->SetRockbandController(self);
      controller->Initialize();
      if (const auto renderer = musician->GameObject()->GetComponentInChildren<Platform::Renderer>())
        renderer->SetSortingOrder(100 - static_cast<int>(slot.Position().y));
      _musicians.push_back(musician);
      _musicianControllers.push_back(std::move(controller));
    }
  }
  if (_sceneController) _sceneController->OnLevelStarted();
  if (config) ScheduleInnerState(config->CurtainsOpeningState());
  const auto state = GameState();
  // A learning plan run plays without the melody strip, so a strip left on the screen is hidden
  // instead of bound.
  if (IsLearningPlanRun()) {
    if (state && state->View() && state->View()->NavigationPanel())
      state->View()->NavigationPanel()->Hide();
  } else {
    CreateNavigationPanel();
  }
}

void RockbandController::LoadScene(const std::string& sceneName) {
  // StartLevel has already stored the name when it gets here, so after DestroyScene it is the
  // empty _currentScene that causes a load. The next level on the same stage finds both conditions
  // met and keeps the scene.
  if (sceneName == _currentSceneName && _currentScene) return;
  DestroyScene();
  _currentSceneName = sceneName;
  const Platform::Ref<RockBandConfig> config = Config();
  const SceneSetting* setting = config ? config->FindScene(sceneName) : nullptr;
  const Platform::Ref<Platform::GameObject> stageTemplate =
      setting ? setting->ScenePrefab() : Platform::Ref<Platform::GameObject>();
  const Platform::Ref<RockbandSceneInformer> sceneTemplate =
      stageTemplate ? stageTemplate->GetComponent<RockbandSceneInformer>()
                    : Platform::Ref<RockbandSceneInformer>();
  // On failure _currentScene stays empty and the level still starts; OnLevelStart checks the scene
  // and its controller before using them.
  if (!sceneTemplate || !Informer()) {
    LogUtil::LogError("Can not find prefab for scene " + sceneName);
    return;
  }
  const Platform::Ref<RockbandSceneInformer> scene =
      Quarn::Engine::EngineUtil::Clone(sceneTemplate, Informer()->Transform());
  _currentScene = scene;
  InitializeWithScene(scene);
}

void RockbandController::InitializeWithScene(const Platform::Ref<RockbandSceneInformer>& scene) {
  _currentScene = scene;
  const auto self = std::dynamic_pointer_cast<RockbandController>(shared_from_this());
  _sceneController = std::make_shared<RockbandSceneController>(self, scene);
  _sceneController->Initialize();
  // Puts a newly loaded scene in its non-celebrating condition; OnSequenceSuccess starts the
  // celebration later.
  _sceneController->EndCelebration();
}

// Once a scene controller exists, tearing down goes through it; the scene object is destroyed
// directly only when there is none. Calling this with no scene does nothing.
void RockbandController::DestroyScene() {
  if (_sceneController) {
    _sceneController->Destroy();
    _sceneController = nullptr;
  } else if (_currentScene) {
    Quarn::Engine::EngineUtil::DestroyObject(_currentScene->GameObject());
  }
  _currentScene = {};
}

// Stops each sample before destroying its musician. Both lists are cleared together because they
// share the slot index.
void RockbandController::DestroyMusicians() {
  for (const std::shared_ptr<MusicianController>& musician : _musicianControllers) {
    if (!musician) continue;
    musician->StopSample();
    musician->Destroy();
  }
  _musicianControllers.clear();
  _musicians.clear();
}

// ---- the melody strip -------------------------------------------------------------------------

void RockbandController::CreateNavigationPanel() {
  const auto state = GameState();
  if (!state || !state->View()) return;
  // Binds once per view. CloseScreen resets the flag and the view, so the next stage binds its new
  // panel.
  if (_isNavigationPanelReady && _navigationView == state->View()) return;
  const Platform::Ref<NavigationPanelRockband> panel = state->View()->NavigationPanel();
  const Platform::Ref<RockbandGameContent> content = GameContent();
  const Platform::Ref<RockBandConfig> config = Config();
  if (!panel || !content || !config) return;
  // View and flag are stored before the panel is initialized, so NavigationPanel() already answers
  // if the panel reports a centered melody during that call.
  _navigationView = state->View();
  _isNavigationPanelReady = true;
  _navigationCentered = panel->CenteredToItem.Subscribe(
      [this](const Platform::Ref<Sequence>& sequence) { OnNavigationCentered(sequence); });
  std::vector<Platform::Ref<Sequence>> melodies;
  for (const auto& [sequence, level] : config->GetSequencesForScene(_currentSceneName))
    melodies.push_back(sequence);
  // The state callback keeps its own copy of the name, so it goes on asking about the scene the
  // strip was filled for even if _currentSceneName changes.
  const std::string sceneName = _currentSceneName;
  panel->Initialize(
      *content, melodies,
      [this, sceneName](const Platform::Ref<Sequence>& melody, const Platform::Ref<Sequence>&) {
        const Platform::Ref<RockBandConfig> current = Config();
        const auto data = Data();
        if (!current || !data) return ItemState::Available;
        for (const auto& [sequence, level] : current->GetSequencesForScene(sceneName)) {
          if (sequence != melody) continue;
          // Solved melodies are stored under the level's name by their index in that level, the
          // same key ConferExperience writes. The index is therefore relative to the level, not to
          // the scene.
          return data->GetLevelData(level->Name())->IsGuessedMelody(level->IndexOf(melody))
                     ? ItemState::Completed
                     : ItemState::Available;
        }
        return ItemState::Available;
      },
      _currentSequence);
}

// Makes the melody the child scrolled to the current one. StartNewSequence itself centers the
// panel on the current melody, and the equality test stops that from starting the melody again.
void RockbandController::OnNavigationCentered(const Platform::Ref<Sequence>& sequence) {
  if (!sequence || sequence == _currentSequence) return;
  const Platform::Ref<RockBandConfig> config = Config();
  if (!config) return;
  for (const auto& [candidate, level] : config->GetSequencesForScene(_currentSceneName)) {
    if (candidate != sequence) continue;
    // The level goes first, because SetCurrentSequence looks up the melody's index in
    // _currentLevel.
    _currentLevel = level;
    break;
  }
  SetCurrentSequence(sequence);
  const auto state = GameState();
  const std::shared_ptr<RockbandState> current = state ? state->GameState() : nullptr;
  // While the curtains open the choice is only remembered. OnCurtainsOpeningEnded then calls
  // StartNewSequence, which keeps a melody that is already set.
  if (std::dynamic_pointer_cast<CurtainsOpeningRockbandState>(current)) return;
  StartNewSequence();
}

// ---- melody choice ----------------------------------------------------------------------------

void RockbandController::SetCurrentSequence(const Platform::Ref<Sequence>& sequence) {
  _currentSequence = sequence;
  _currentMelodyIndex = _currentLevel ? _currentLevel->IndexOf(sequence) : -1;
}

// Lists the unsolved melodies of the current scene, level by level in the configuration's order,
// each paired with its level. Without saved data every melody counts as unsolved; an unknown scene
// gives an empty list.
std::vector<std::pair<Platform::Ref<RockBandLevel>, Platform::Ref<Sequence>>>
RockbandController::GetUnsolved() const {
  std::vector<std::pair<Platform::Ref<RockBandLevel>, Platform::Ref<Sequence>>> pairs;
  const Platform::Ref<RockBandConfig> config = Config();
  const auto data = Data();
  const auto* levels = config ? config->GetLevelsForScene(_currentSceneName) : nullptr;
  if (!levels) return pairs;
  for (const Platform::Ref<RockBandLevel>& level : *levels) {
    if (!level) continue;
    if (!data) {
      for (const auto& sequence : level->Sequences()) pairs.emplace_back(level, sequence);
      continue;
    }
    for (const Platform::Ref<Sequence>& sequence : data->GetUnsolved(level))
      pairs.emplace_back(level, sequence);
  }
  return pairs;
}

Platform::Ref<Sequence> RockbandController::GetNextSequenceForLevelOrNull() const {
  if (!_currentLevel) return {};
  const auto data = Data();
  if (!data) return _currentLevel->Sequences().empty() ? Platform::Ref<Sequence>()
                                                        : _currentLevel->Sequences().front();
  // Returns in the first pass, so this takes the first unsolved melody; an empty list falls
  // through to the empty result.
  for (const Platform::Ref<Sequence>& sequence : data->GetUnsolved(_currentLevel)) return sequence;
  return {};
}

// Prefers the first unsolved melody. When all are solved it draws a random one other than the last
// played: with A, B and C and B just played, the draw is between A and C. The result is empty only
// when there is no level or its list offers nothing.
Platform::Ref<Sequence> RockbandController::GetNextSequenceForLevel() const {
  if (Platform::Ref<Sequence> unsolved = GetNextSequenceForLevelOrNull()) return unsolved;
  if (!_currentLevel) return {};
  const auto& sequences = _currentLevel->Sequences();
  // OnSequenceSuccess empties _currentSequence, so after a solved melody _lastSolvedSequence tells
  // which one to avoid.
  const Platform::Ref<Sequence>& played = _currentSequence ? _currentSequence : _lastSolvedSequence;
  std::vector<Platform::Ref<Sequence>> others;
  for (const auto& sequence : sequences)
    if (sequence != played) others.push_back(sequence);
  // A level of one melody keeps it: the child replays what there is.
  if (others.empty()) return sequences.empty() ? Platform::Ref<Sequence>() : sequences.front();
  // The list is not empty here, and the draw relies on Range leaving out its upper bound.
  return others[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(others.size())))];
}

void RockbandController::SelectNewSequence() {
  if (_isRerunMode) {
    SetRerunLevelAndSequence();
  } else {
    SetCurrentSequence(GetNextSequenceForLevel());
  }
}

// Chooses level and melody for a rerun: the scene's first unsolved pair, or a random level and
// melody once all are solved. With no levels for the scene the current choice stays as it is.
void RockbandController::SetRerunLevelAndSequence() {
  const auto unsolved = GetUnsolved();
  if (!unsolved.empty()) {
    _currentLevel = unsolved.front().first;
    SetCurrentSequence(unsolved.front().second);
    return;
  }
  const Platform::Ref<RockBandConfig> config = Config();
  const auto* levels = config ? config->GetLevelsForScene(_currentSceneName) : nullptr;
  if (!levels || levels->empty()) return;
  const Platform::Ref<RockBandLevel> level =
      (*levels)[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(levels->size())))];
  // The old index belongs to the previous level and would rule out an unrelated melody of the new
  // one. At -1, SetRandomSequence looks for the last solved melody in the new level instead.
  if (level != _currentLevel) _currentMelodyIndex = -1;
  _currentLevel = level;
  SetRandomSequence();
}

void RockbandController::SetRandomSequence() {
  if (!_currentLevel || _currentLevel->Sequences().empty()) return;
  const int count = static_cast<int>(_currentLevel->Sequences().size());
  int index = Platform::Random::Range(0, count);
  const std::int32_t played =
      _currentMelodyIndex >= 0 ? _currentMelodyIndex : _currentLevel->IndexOf(_lastSolvedSequence);
  // A level of one melody keeps it.
  if (played >= 0 && count > 1)
    while (index == played) index = Platform::Random::Range(0, count);
  // The drawn index is stored directly, so it stays exact even if the level lists the same melody
  // twice, where IndexOf would give the first place.
  _currentMelodyIndex = index;
  _currentSequence = _currentLevel->Sequences()[static_cast<std::size_t>(index)];
}

// ---- the inner states -------------------------------------------------------------------------

void RockbandController::ScheduleInnerState(const Platform::Ref<Platform::ScriptableObject>& asset,
                                            std::optional<float> helpDelay) {
  const auto state = GameState();
  if (!state || !state->InGameSM() || !asset) return;
  // The state runs as a copy, so the help delay set below and whatever it changes while running
  // stay out of the configured asset.
  const Platform::Ref<Platform::ScriptableObject> copy = Platform::Object::Instantiate(asset);
  auto* raw = dynamic_cast<RockbandState*>(copy.Get());
  auto inner = raw ? std::dynamic_pointer_cast<RockbandState>(raw->shared_from_this())
                   : std::shared_ptr<RockbandState>();
  if (!inner) {
    LogUtil::LogError("A band inner state asset is not a band state");
    return;
  }
  // Without a value the copy keeps the delay it came with.
  if (helpDelay) inner->SetHelpDelay(*helpDelay);
  state->InGameSM()->ScheduleState(inner, true, Quarn::States::CanEnd::No);
}

// Ends the running inner state unless it has already ended, so teardown paths can call this
// without knowing what is running.
void RockbandController::EndCurrentInnerState() {
  const auto state = GameState();
  if (!state || !state->InGameSM()) return;
  if (const std::shared_ptr<RockbandState> current = state->InGameSM()->CurrentState();
      current && current->Status() != Quarn::States::StateStatus::Ended)
    current->End(false);
}

void RockbandController::OnCurtainsOpeningEnded() { StartNewSequence(); }

// Starts the preparation for the current melody. One already chosen by StartLevel or the strip is
// kept; after OnSequenceSuccess has cleared it, SelectNewSequence picks the next.
void RockbandController::StartNewSequence() {
  if (!_currentSequence) SelectNewSequence();
  for (const auto& musician : _musicianControllers)
    if (musician) musician->Reset();
  if (const Platform::Ref<RockBandConfig> config = Config())
    ScheduleInnerState(config->ConcertPreparationState());
  if (NavigationPanelRockband* panel = NavigationPanel()) panel->CenterToLevel(_currentSequence);
}

void RockbandController::StartConcert() {
  const Platform::Ref<RockBandConfig> config = Config();
  if (!config) return;
  ScheduleInnerState(config->ConcertState(),
                     _currentLevel ? std::optional<float>(_currentLevel->HelpDelay()) : std::nullopt);
}

// Records the solved melody and counts one step of progress. It has to run before
// OnSequenceSuccess, which sets _currentMelodyIndex to -1 and would leave nothing to record.
void RockbandController::ConferExperience() {
  const auto state = GameState();
  const auto data = Data();
  if (data && _currentLevel)
    data->GetOrAddLevelData(_currentLevel->Name())->SetGuessed(_currentMelodyIndex);
  ++_playerExperience;
  // With a PlayCount of 3 and experience 2, this success makes 3, so the player level rises by one
  // and experience restarts at 0. _isStageCompleted is only a note for OnSequencePlayEnded, which
  // acts on it once playing has ended.
  if (_currentLevel && _playerExperience >= _currentLevel->PlayCount()) {
    _isStageCompleted = true;
    ++_playerLevel;
    _playerExperience = 0;
  }
  WriteProgress();
  // Melodies can run out before PlayCount is reached. The stage then counts as completed as well,
  // but _playerLevel stays where it is.
  if (!_isStageCompleted && !GetNextSequenceForLevelOrNull()) _isStageCompleted = true;
}

void RockbandController::WriteProgress() {
  const auto state = GameState();
  const auto data = Data();
  if (!state || !data) return;
  // A plan run records its melody but leaves the child's own progress as it was.
  if (!IsLearningPlanRun()) {
    data->Level = _playerLevel;
    data->Experience = _playerExperience;
  }
  // Flushed in a plan run too, since the melody marked by ConferExperience still has to be saved.
  state->Flush();
}

void RockbandController::OnSequenceSuccess() {
  // The strip item is updated first, while _currentSequence still names the solved melody.
  // Clearing it below makes StartNewSequence choose another one.
  if (NavigationPanelRockband* panel = NavigationPanel()) panel->UpdateItem(_currentSequence);
  _lastSolvedSequence = _currentSequence;
  _currentSequence = {};
  _currentMelodyIndex = -1;
  if (_sceneController) _sceneController->StartCelebration();
}

void RockbandController::CallMelodyCallback(bool result) {
  // The member is emptied before the call, so the callback runs at most once and may start a level
  // with a new callback without having it wiped afterwards.
  MelodyCallback callback = std::exchange(_onMelodyComplete, nullptr);
  if (callback) callback(result);
}

// Decides what follows a played melody. A rerun with a waiting caller reports to it and stops;
// otherwise a completed stage moves on to the next level, and anything else starts another melody.
void RockbandController::OnSequencePlayEnded(bool isWon, bool) {
  if (_isRerunMode && _onMelodyComplete) {
    CallMelodyCallback(isWon);
    return;
  }
  if (_isStageCompleted) {
    // Cleared before moving on, or the next level would end after its first melody.
    _isStageCompleted = false;
    OnLevelCompleted();
    return;
  }
  StartNewSequence();
}

void RockbandController::OnLevelCompleted() {
  // Tracked before _currentLevel is replaced, so the event carries the finished level's id.
  Tracker::TrackRockbandLevelCompleted(_currentLevel ? _currentLevel->AnalyticID() : std::string());
  const Platform::Ref<RockBandConfig> config = Config();
  if (!config) return;
  std::string scene;
  // ConferExperience has already raised _playerLevel where it was due, so this finds the level to
  // play next. On the same stage play goes on directly; a different scene leads to the map, which
  // is told which scene was completed.
  _currentLevel = config->GetLevelAndSceneForPlayerLevel(_playerLevel, scene);
  if (scene == _currentSceneName) {
    OnReadyToStartNextLevel();
    return;
  }
  _currentLevel = {};
  CommandEnterMap(_currentSceneName);
}

// Expects _currentLevel to hold the next level already, since the melody is chosen from it.
void RockbandController::OnReadyToStartNextLevel() {
  WriteProgress();
  SetCurrentSequence(GetNextSequenceForLevel());
  OnLevelStart(_currentSceneName);
}

// ---- the map, pause and exit ------------------------------------------------------------------

void RockbandController::CloseScreen() {
  const auto state = GameState();
  // The subscription ends before the view closes, so closing cannot reach OnNavigationCentered and
  // start a melody.
  _navigationCentered.Dispose();
  _isNavigationPanelReady = false;
  _navigationView = {};
  if (!state || !state->View()) return;
  state->View()->Close();
  state->SetView({});
}

// Leaves the stage. Musicians are destroyed before the scene because they are parented to it. A
// rerun with a waiting caller ends in its callback with false, as not won, and the map is not
// opened.
void RockbandController::CommandEnterMap(const std::optional<std::string>& completedSceneName) {
  // Leaving the stage while paused must not leave the map frozen.
  if (_isPaused) CommandPauseGame();
  for (const auto& musician : _musicianControllers)
    if (musician) musician->StopSample();
  DestroyMusicians();
  DestroyScene();
  EndCurrentInnerState();
  CloseScreen();
  if (_isRerunMode && _onMelodyComplete) {
    CallMelodyCallback(false);
    return;
  }
  EnterMap(completedSceneName);
}

// Opens the map at once when the bundles are there, otherwise after a download behind a loading
// view. The scene name is captured by copy because the download can finish long after this call
// returns.
void RockbandController::EnterMap(const std::optional<std::string>& completedSceneName) {
  if (IsLevelBundlesCached()) {
    CreateMapView(completedSceneName);
    return;
  }
  const auto state = GameState();
  const auto neighbours = state ? state->Neighbours() : nullptr;
  // A loading view already up is reused, so only one has to be closed later.
  if (neighbours && !_standardLoadingView) _standardLoadingView = neighbours->ShowLoadingView();
  DownloadBundles([this, completedSceneName] {
    const auto current = GameState();
    const auto neighbours = current ? current->Neighbours() : nullptr;
    if (neighbours && _standardLoadingView) neighbours->CloseLoadingView(_standardLoadingView);
    _standardLoadingView = nullptr;
    // Asked again rather than assumed: the map opens only if the query now reports the bundles as
    // downloaded.
    if (IsLevelBundlesCached()) CreateMapView(completedSceneName);
  });
}

void RockbandController::CreateMapView(const std::optional<std::string>& completedSceneName) {
  const auto state = GameState();
  const Platform::Ref<RockBandConfig> config = Config();
  const auto neighbours = state ? state->Neighbours() : nullptr;
  if (!config || !neighbours) return;
  const Platform::Ref<Platform::GameObject> form = neighbours->CreateForm(config->LevelSelectView());
  const Platform::Ref<RockbandLevelSelectViewInformer> view =
      form ? form->GetComponent<RockbandLevelSelectViewInformer>()
           : Platform::Ref<RockbandLevelSelectViewInformer>();
  if (!view) {
    LogUtil::LogError("The band configuration has no level map");
    return;
  }
  _mapController = std::make_shared<RockbandLevelSelectController>(view);
  _mapController->Initialize(*this, completedSceneName);
  // The map brings its own camera, so the UI camera is switched off and the HUD is drawn through
  // the map's. CommandStartLevel and Destroy undo both.
  neighbours->SetUICameraActive(false);
  neighbours->SetHudCanvasWorldCamera(view->Camera());
}

void RockbandController::CommandStartLevel(const std::string& sceneName,
                                           std::int32_t sceneMelodyIndex) {
  // The member is emptied first, while the local pointer keeps the map controller alive until its
  // Destroy has returned.
  if (const std::shared_ptr<RockbandLevelSelectController> map = std::exchange(_mapController, nullptr))
    map->Destroy();
  const auto state = GameState();
  if (const auto neighbours = state ? state->Neighbours() : nullptr) {
    neighbours->SetUICameraActive(true);
    neighbours->SetHudCanvasWorldCamera({});
  }
  const Platform::Ref<RockBandConfig> config = Config();
  if (!config) return;
  // A scene other than the one the player has reached is a rerun of the chosen melody. The
  // player's own scene continues the normal course, where the melody index is not used and the
  // first unsolved melody is played.
  if (config->GetSceneNameForPlayerLevel(_playerLevel) != sceneName) {
    StartLevel(sceneName, {}, true, sceneMelodyIndex, {});
    return;
  }
  std::string scene;
  const Platform::Ref<RockBandLevel> level =
      config->GetLevelAndSceneForPlayerLevel(_playerLevel, scene);
  StartLevel(scene, level, false, -1, {});
}

void RockbandController::CommandExitGame() {
  if (_isPaused) {
    _isPaused = false;
    // The time scale is global and would outlast this game, so it is restored before leaving.
    Platform::Time::SetTimeScale(1.0f);
  }
  if (const auto state = GameState()) state->Exit();
}

// Each call flips the pause. Shared sounds, musician samples and the time scale are switched
// together, so new sound sources need to follow _isPaused here as well.
void RockbandController::CommandPauseGame() {
  _isPaused = !_isPaused;
  RockbandState::PauseAllSounds(_isPaused);
  for (const auto& musician : _musicianControllers)
    if (musician) musician->PauseSample(_isPaused);
  Platform::Time::SetTimeScale(_isPaused ? 0.0f : 1.0f);
}

void RockbandController::CommandPlayMusician(const std::shared_ptr<MusicianController>& musician) {
  PlayMusicianCommanded.Raise(musician);
}

// Goes from step to slot to the musician on stage. The result is also empty for a slot whose
// template was missing in OnLevelStart, so callers have to test it.
Platform::Ref<MusicianInformer> RockbandController::GetMusicianInformer(std::size_t step) const {
  if (!_currentSequence || step >= _currentSequence->PlaySequence().size()) return {};
  const std::int32_t slot = _currentSequence->PlaySequence()[step].Index();
  if (slot < 0 || static_cast<std::size_t>(slot) >= _musicians.size()) return {};
  return _musicians[static_cast<std::size_t>(slot)];
}

std::shared_ptr<MusicianController> RockbandController::GetMusicianController(
    std::size_t step) const {
  if (!_currentSequence || step >= _currentSequence->PlaySequence().size()) return nullptr;
  const std::int32_t slot = _currentSequence->PlaySequence()[step].Index();
  if (slot < 0 || static_cast<std::size_t>(slot) >= _musicianControllers.size()) return nullptr;
  return _musicianControllers[static_cast<std::size_t>(slot)];
}

// ---- bundles ----------------------------------------------------------------------------------

bool RockbandController::IsLevelBundlesCached() {
  const auto state = GameState();
  const auto neighbours = state ? state->Neighbours() : nullptr;
  const Platform::Ref<RockbandGameContent> content = GameContent();
  if (!neighbours || !content) return false;
  _levelBundlesQueryState = _levelBundlesQueryState
                                ? neighbours->UpdateQuery(*_levelBundlesQueryState)
                                : neighbours->GetBundlesQuery(*content, content->LevelBundles());
  return _levelBundlesQueryState->IsDownloaded();
}

void RockbandController::DownloadBundles(std::function<void()> onCompleted) {
  const auto state = GameState();
  const auto neighbours = state ? state->Neighbours() : nullptr;
  if (!neighbours) return;
  // Called for its side effect of creating the query; the answer is not needed.
  if (!_levelBundlesQueryState) IsLevelBundlesCached();
  // A failed download behind the map's overlay leaves the game, as one behind a stage does:
  // the overlay cannot be closed by the child.
  auto onError = [this] {
    const auto current = GameState();
    // With no loading view up, as in the download StartGame runs beside the first level, a failure
    // changes nothing here and play goes on. A second call after the view was closed returns here
    // too.
    if (!current || !_standardLoadingView) return;
    if (const auto neighbours = current->Neighbours())
      neighbours->CloseLoadingView(_standardLoadingView);
    _standardLoadingView = nullptr;
    current->Exit();
  };
  // A false result means the download did not start, so the error path is run by hand.
  if (!neighbours->StartDownloadQueryWithConnectionCheck(*_levelBundlesQueryState,
                                                         std::move(onCompleted), onError))
    onError();
}

// Can be reached without CommandExitGame or CommandStartLevel, so it restores the time scale and
// both cameras itself. The subscription is disposed before the stage is torn down, and the
// informer's object goes last because musicians and scene were created under it.
void RockbandController::Destroy() {
  const auto state = GameState();
  if (_isPaused) {
    _isPaused = false;
    Platform::Time::SetTimeScale(1.0f);
  }
  if (const auto neighbours = state ? state->Neighbours() : nullptr) {
    neighbours->SetUICameraActive(true);
    neighbours->SetHudCanvasWorldCamera({});
    if (_standardLoadingView) neighbours->CloseLoadingView(_standardLoadingView);
  }
  _standardLoadingView = nullptr;
  for (const auto& musician : _musicianControllers)
    if (musician) musician->StopSample();
  if (const std::shared_ptr<RockbandLevelSelectController> map = std::exchange(_mapController, nullptr))
    map->Destroy();
  _navigationCentered.Dispose();
  DestroyMusicians();
  DestroyScene();
  if (Informer()) Quarn::Engine::EngineUtil::DestroyObject(Informer()->GameObject());
}

}  // namespace Velmoor::App::Rockband
