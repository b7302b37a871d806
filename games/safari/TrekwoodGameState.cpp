/*
 * Runs the safari game as one app state: it takes the configuration and scene from the content,
 * picks a level set by age, resumes the save and hands control to the in-game machine. A start
 * with a save goes from LoadGameScene through LoadGameState, OnGameStateDataLoaded and
 * ApplyGameState to StartGame; restarts tear the scene down and enter at LoadGameScene a frame
 * later. The account has to be loaded before the scene, because the age check may rewrite its file
 * and ApplyGameState copies the save into the current child. Background reads are tied to their
 * scene by _sceneGeneration and to this object by a weak pointer.
 */
#include "games/safari/TrekwoodGameState.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/SceneLoader.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/EngineTimeHelper.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/safari/AccountManager.h"
#include "games/safari/ISafariNeighbours.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariGameScreen.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/kit/InterfaceManager.h"
#include "games/safari/world/LocationData.h"
#include "games/safari/world/SafariObjectData.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/TriggeredObjectController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Safari {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// Set by the constructor and again by OnStart; OnStop and the destructor clear it only if it still
// points at them, so an older state going away does not unregister a newer one.
TrekwoodGameState* running = nullptr;

std::shared_ptr<SafariState> SharedState(const Platform::Ref<SafariState>& state) {
  if (!state) return nullptr;
  return std::dynamic_pointer_cast<SafariState>(state->shared_from_this());
}

}  // namespace

// The service lookup may come back empty, so each use of _neighbours below is checked first.
TrekwoodGameState::TrekwoodGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<ISafariNeighbours>()) {
  running = this;
}

TrekwoodGameState::~TrekwoodGameState() {
  if (running == this) running = nullptr;
}

TrekwoodGameState* TrekwoodGameState::Running() noexcept { return running; }

std::shared_ptr<SafariState> TrekwoodGameState::GameState() const {
  return _inGameSM ? _inGameSM->CurrentState() : nullptr;
}

std::string TrekwoodGameState::SaveFilePath() const {
  return TypedContent() ? TypedContent()->SaveFilePath() : std::string();
}

// ---- start and stop -----------------------------------------------------------------------

void TrekwoodGameState::OnStart() {
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const Platform::Ref<TrekwoodContent> content = TypedContent();
  if (content) _config = Quarn::Engine::AssetProvider::Get(content->_config);
  // LoadAccount dereferences _config, so the start ends here without one. _writer then stays null,
  // which makes SaveGameState do nothing.
  if (!_config) {
    LogUtil::LogError(*this, "The safari game has no configuration");
    Exit();
    return;
  }
  // Published before LoadAccount, so that code reaching the configuration through
  // SafariConfig::current() already finds this one.
  SafariConfig::SetCurrent(_config);
  // The game's screens and windows come from its content bundle.
  const std::weak_ptr<IState> alive = weak_from_this();
  // The loader is held outside this object and may be called late, so it locks the weak pointer
  // before reading a member. A path "X" is loaded as "Safari/X"; without the state or its bundle
  // the result is an empty Ref.
  BaseInterfaceManager::SetTemplateLoader([this, alive](const std::string& path) {
    Platform::Ref<Platform::GameObject> loaded;
    if (alive.lock() && ContentBundle)
      loaded = ContentBundle->LoadAsset<Platform::GameObject>(std::string(ContentFolder) + path);
    return loaded;
  });
  _writer = std::make_unique<SafariSaveWriter>();
  LoadAccount();
  if (const Platform::Ref<Platform::EventSystem> events = Platform::EventSystem::Current()) {
    _defaultEventSystem = events->GameObject();
    _defaultEventSystem->SetActive(false);
  }
  // Must stay last: without a save file the whole chain down to StartGame runs inside this call,
  // so the writer, the account and the template loader have to be ready.
  LoadGameScene(true);
}

// Init hands the store its configuration and default accounts ahead of the read. RestartScene
// repeats both steps because it has just destroyed the previous store.
void TrekwoodGameState::LoadAccount() {
  const Platform::Ref<AccountManager> store = AccountManager::Current();
  store->Init(*_config, _config->defaultUserAccount, _config->defaultChildAccount);
  store->LoadUserAccount();
}

void TrekwoodGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  TrackEnd();
  EventsManager::Clear();
  DestroyScene();
  AccountManager::DestoyWithGameObjectIfExists();
  // The exchange empties the member, so a second stop does not switch the object on again, and the
  // delayed callback holds its own reference instead of using this state.
  if (const Platform::Ref<Platform::GameObject> events = std::exchange(_defaultEventSystem, {})) {
    if (_neighbours)
      _neighbours->Wait(0.1f, [events] {
        // The object may have been destroyed during the wait.
        if (events) events->SetActive(true);
      });
    else
      events->SetActive(true);
  }
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
  SafariConfig::SetCurrent({});
  // The loader captures this state, so it must not stay installed after the stop.
  BaseInterfaceManager::SetTemplateLoader({});
  // A save read still under way compares its generation on the main thread; raising it here drops
  // the result even if something keeps this state alive.
  ++_sceneGeneration;
  if (running == this) running = nullptr;
}

// The camera goes first because it is reached through the controller, which belongs to the main
// scene. Emptying both references makes a second call, such as a stop in the middle of a restart,
// harmless.
void TrekwoodGameState::DestroyScene() {
  if (_locationController && _locationController->GameCamera())
    Quarn::Engine::EngineUtil::DestroyObject(_locationController->GameCamera()->GameObject());
  if (_mainScene) Quarn::Engine::EngineUtil::DestroyObject(_mainScene);
  _mainScene = {};
  _locationController = {};
}

// ---- the scene ------------------------------------------------------------------------------

std::int32_t TrekwoodGameState::AgeInMonths(std::optional<float> ageInYears) {
  // No stored age: the youngest band's age, as the app's own difficulty choice assumes.
  const float years = ageInYears.value_or(2.0f);
  // Converting infinity or NaN to an integer is undefined, so both end here.
  if (std::isinf(years) || std::isnan(years)) return 0;
  // Part years are cut off before multiplying: 3.9 years gives 36 months, not 46.
  return static_cast<std::int32_t>(std::trunc(years)) * 12;
}

std::optional<DifficultySet> TrekwoodGameState::GetDifficultySetByAge(std::int32_t ageInMonths) {
  TrekwoodGameState* state = Running();
  if (state == nullptr || !state->_neighbours) return std::nullopt;
  return GetDifficultySetByAge(state->_neighbours->DifficultySets(), ageInMonths);
}

std::optional<DifficultySet> TrekwoodGameState::GetDifficultySetByAge(
    const std::vector<DifficultySet>& sets, std::int32_t ageInMonths) {
  if (sets.empty()) return std::nullopt;
  // The comparison is strict and the first match wins, so the order of the sets matters. With
  // limits 36 and 60, an age of 35 takes the first set, 36 takes the second, and 60 matches
  // neither and falls through to the last.
  for (const DifficultySet& set : sets)
    if (set.MaxAgeInMonth > ageInMonths) return set;
  return sets.back();
}

void TrekwoodGameState::LoadGameScene(bool load) {
  ++_sceneGeneration;
  // A new machine for each scene, since the old one's states belong to the location that was
  // destroyed.
  _inGameSM = std::make_shared<Quarn::States::StateMachine<SafariState>>();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  const Platform::Ref<AccountManager> store = AccountManager::Current();
  const std::optional<DifficultySet> set =
      GetDifficultySetByAge(AgeInMonths(account ? account->ChildAgeSetted().Value() : std::nullopt));
  if (set && account) {
    const std::optional<std::int32_t> stored = account->DifficultySetId().Value();
    // A missing id counts as a change, so the first start writes a fresh account too. With 1
    // stored and set 2 chosen, the id becomes 2 and the account starts in set "2"; the next load
    // finds them equal and leaves the account alone. The location save is not touched here:
    // OnGameStateDataLoaded drops it when its set differs.
    if (!stored || *stored != set->Id) {
      account->DifficultySetId().SetValue(set->Id);
      // A new age band starts the safari progress afresh in the new set.
      const std::shared_ptr<UserAccount> fresh =
          SafariGameManager::FreshAccount(*_config, std::to_string(set->Id));
      try {
        AccountManager::SerializeToFile(fresh, store->UserAccountPath());
      } catch (const std::exception& error) {
        LogUtil::LogError(*this, std::string("Can't write the safari account: ") + error.what());
      }
      // The store still holds what LoadAccount read before the file was rewritten.
      store->LoadUserAccount();
    }
  }
  const Platform::Ref<TrekwoodContent> content = TypedContent();
  if (content)
    _mainScene = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
        content->_scene, Platform::Ref<Platform::Transform>{});
  if (!_mainScene) {
    LogUtil::LogError(*this, "The safari game has no scene");
    Exit();
    return;
  }
  _locationController = _mainScene->GetComponentInChildren<SafariLocationController>(true);
  if (!_locationController) LogUtil::LogError(*this, "The safari scene has no location controller");
  // With load false the scene is built but nothing starts; the caller has to apply a state itself,
  // as the debug menu does in its onRestarted callback.
  if (load) LoadGameState([this](const std::shared_ptr<SafariStateData>& data) {
    OnGameStateDataLoaded(data);
  });
}

void TrekwoodGameState::LoadGameState(LoadedCallback onLoaded) {
  const Platform::Ref<TrekwoodContent> content = TypedContent();
  if (!content || !content->HasSaveFile()) {
    onLoaded(nullptr);
    return;
  }
  _loadingInProgress = true;
  const std::weak_ptr<IState> alive = weak_from_this();
  const std::uint64_t generation = _sceneGeneration;
  // The worker uses no member of this state: it owns the path and the callback, and only passes
  // the pointer on to the main-thread part, which checks that the state is alive first.
  std::thread([alive, generation, path = content->SaveFilePath(), onLoaded = std::move(onLoaded),
               this] {
    std::shared_ptr<SafariStateData> data = SafariSaveFile::DeserializeFile(path);
    Quarn::Threads::EngineMainThreadDispatcher::Enqueue(
        [alive, generation, data = std::move(data), onLoaded, this] {
          // The order matters, as the generation is a member and may be read only once the state
          // is known to live. A read begun under generation 3 is dropped if a restart has raised
          // it to 4.
          if (!alive.lock() || generation != _sceneGeneration) return;
          _loadingInProgress = false;
          onLoaded(data);
        });
  }).detach();
}

void TrekwoodGameState::OnGameStateDataLoaded(const std::shared_ptr<SafariStateData>& loaded) {
  std::shared_ptr<SafariStateData> data = loaded;
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  // A save from another set cannot go with this child's progress. After an age change from set "1"
  // to "2" the child is in "2" while the save still says "1", so the file is deleted and the game
  // starts as if there were no save.
  if (data && child && data->DifficultySetIndex != child->currentSetID) {
    if (const auto account = AppContentBase::Account(); account && TypedContent())
      TypedContent()->ClearSavedData(*account);
    data = nullptr;
  }
  _loadingInProgress = false;
  ApplyGameState(data);
}

namespace {

// The spawn suffix of a GUID (":3" of "carriage-elephant:3"); empty without one.
std::string SpawnSuffix(const std::string& guid) {
  // Only digits after the last colon count: "a:b:12" gives ":12", while "a", "a:" and "a:3x" give
  // an empty string.
  const std::size_t colon = guid.rfind(':');
  if (colon == std::string::npos || colon + 1 == guid.size()) return {};
  for (std::size_t i = colon + 1; i < guid.size(); ++i)
    if (guid[i] < '0' || guid[i] > '9') return {};
  return guid.substr(colon);
}

// The first GUID the saved location names that the scene does not have: a placed object's, or a
// parent that is neither in the scene nor spawned by the save. A spawned object brings its
// children along, their GUIDs taking its spawn suffix ("carriage-elephant-slot:0" inside
// "carriage-elephant:0"), so such a parent counts as spawned too. A save written for other
// objects (or one cut off while the level was being stored) cannot resume its level.
std::optional<std::string> MissingFromTheScene(const LocationData& location) {
  const Platform::Ref<GUIDStorage> registry = GUIDStorage::Current();
  if (!location.Objects) return std::nullopt;
  // Collected in a pass of their own, because a child may be listed before the spawned parent it
  // names.
  std::vector<std::string> spawned, suffixes;
  for (const auto& object : *location.Objects) {
    if (!object || !object->IsSpawned || !object->GUID) continue;
    spawned.push_back(*object->GUID);
    if (std::string suffix = SpawnSuffix(*object->GUID); !suffix.empty())
      suffixes.push_back(std::move(suffix));
  }
  const auto contains = [](const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  for (const auto& object : *location.Objects) {
    if (!object) continue;
    // Only placed objects are looked up, since spawned ones do not exist until the save is
    // applied.
    if (!object->IsSpawned && object->GUID && !registry->Contains(*object->GUID))
      return *object->GUID;
    if (!object->ParentGUID || registry->Contains(*object->ParentGUID)) continue;
    const std::string suffix = SpawnSuffix(*object->ParentGUID);
    // With only "carriage-elephant:0" spawned, a parent "carriage-elephant-slot:1" is reported, as
    // ":1" is not among the suffixes. A parent without a numeric suffix must be in the scene or be
    // spawned under its full GUID.
    if (!contains(spawned, *object->ParentGUID) && (suffix.empty() || !contains(suffixes, suffix)))
      return *object->ParentGUID;
  }
  return std::nullopt;
}

}  // namespace

void TrekwoodGameState::ApplyGameState(const std::shared_ptr<SafariStateData>& loaded) {
  SafariGameManager::Current()->StartUp();
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  std::shared_ptr<SafariStateData> data = loaded;
  const std::optional<std::string> missing =
      data && data->LocationData ? MissingFromTheScene(*data->LocationData) : std::nullopt;
  if (missing) {
    // The child's progress stays; the level it was in starts from its beginning.
    LogUtil::LogError(*this, "The safari save names objects the location does not have (" +
                                 *missing + "); the level starts afresh");
    // The record is shared with the caller, so the changes go to a copy. Without StateGUID and
    // LocationData the steps below skip the start state and the location, but still restore the
    // level, completed levels and candies.
    data = std::make_shared<SafariStateData>(*data);
    data->StateGUID.reset();
    data->LocationData = nullptr;
  }
  // Without a save the child keeps what the account holds, and the location begins at its
  // configured start state.
  if (data && child && _locationController) {
    child->currentSetID = data->DifficultySetIndex;
    child->currentLevelID = data->Level;
    // A list absent from the save becomes an empty one, replacing whatever the account had.
    child->completedLevels = data->CompletedLevels.value_or(std::vector<std::optional<std::string>>{});
    child->receivedCandies =
        data->ReceivedCandies.value_or(std::vector<std::optional<std::string>>{});
    child->candyRewardLevel = data->CandyRewardLevel;
    child->candiesCount = data->CandiesCount;
    Platform::Ref<SafariState> start;
    for (const Platform::Ref<SafariState>& state : _locationController->GameStates())
      if (state && data->StateGUID && state->GUID() == *data->StateGUID) {
        start = state;
        break;
      }
    // A save naming no state of this location resumes at the configured start state.
    if (start) {
      // StartGame asks the controller for its start state, so this call is what makes the saved
      // state run.
      _locationController->SetStartState(start);
      start->IsLoaded = true;
      start->PreloadState(*data);
    } else if (data->StateGUID) {
      LogUtil::LogError(*this, "The safari save names no state of the location: " + *data->StateGUID);
    }
    if (data->LocationData) _locationController->ApplyDataState(data->LocationData);
    const auto& rewards = _locationController->rewards();
    // Kept between 0 and the number of rewards: with five rewards, level 3 shows the first three,
    // level 9 all five and level -1 none.
    const std::size_t earned =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(data->CandyRewardLevel, 0)), rewards.size());
    for (std::size_t i = 0; i < earned; ++i) {
      if (!rewards[i]) continue;
      const auto triggered = rewards[i]->GetComponent<TriggeredObjectController>();
      // Asked after the saved location has been applied; a reward already triggered is left as it
      // is.
      if (!triggered || !triggered->IsTriggered()) rewards[i]->SetActive(true);
    }
  }
  if (_locationController) _locationController->InitializeLevelDependantObjects();
  StartGame();
}

void TrekwoodGameState::StartGame() {
  if (const auto ui = InterfaceManager::Current()) ui->ShowLevelUI();
  if (const Platform::Ref<SafariGameScreen> screen = SafariGameScreen::Current())
    screen->OnAccountLoaded({}, nullptr);
  if (!_locationController || !_inGameSM) return;
  if (const std::shared_ptr<SafariState> start = SharedState(_locationController->StartState()))
    _inGameSM->ScheduleState(start, true, Quarn::States::CanEnd::No);
}

// ---- restarts -------------------------------------------------------------------------------

void TrekwoodGameState::RestartGame(const std::string& levelSetId) {
  // Has to come before the restart, which destroys the account store and reads the account again.
  SafariGameManager::Current()->FullResetUserDataToSet(levelSetId);
  RestartGame(true, {});
}

void TrekwoodGameState::RestartGame(bool load, Callback onRestarted) {
  const std::string save = SaveFilePath();
  std::error_code error;
  // With the file gone, a restart with load true gets a null record and begins from the account's
  // own level.
  if (!save.empty() && std::filesystem::exists(save, error)) std::filesystem::remove(save, error);
  if (_neighbours) _neighbours->StartRoutine(RestartScene(load, std::move(onRestarted)));
}

Platform::Routine TrekwoodGameState::RestartScene(bool load, Callback onRestarted) {
  // Taken before the coroutine suspends: by the next frame the state may be gone, and no member
  // may be read until the pointer has been locked.
  const std::weak_ptr<IState> alive = weak_from_this();
  EventsManager::Clear();
  AccountManager::DestoyWithGameObjectIfExists();
  DestroyScene();
  co_await Platform::NextFrame{};
  if (!alive.lock() || !_config) co_return;
  LoadAccount();
  LoadGameScene(load);
  // With load true and a save on disk, the read is still under way at this point and the game has
  // not started.
  if (onRestarted) onRestarted();
}

void TrekwoodGameState::RestartLevel() {
  const Platform::Ref<TrekwoodContent> content = TypedContent();
  if (!content) return;
  std::error_code error;
  if (std::filesystem::exists(content->LevelStartSaveFilePath(), error)) {
    // The level-start copy itself stays, so the level can be restarted from the same point again.
    std::filesystem::copy_file(content->LevelStartSaveFilePath(), content->SaveFilePath(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) LogUtil::LogError(*this, "Can't restore the level start: " + error.message());
  } else if (const auto account = AppContentBase::Account()) {
    content->ClearSavedData(*account);
  }
  if (_neighbours) _neighbours->StartRoutine(RestartScene(true, {}));
}

void TrekwoodGameState::CommandExit() { Exit(); }

// ---- saves ----------------------------------------------------------------------------------

std::shared_ptr<SafariStateData> TrekwoodGameState::MakeStateData(
    const std::shared_ptr<SafariState>& resumeIn) const {
  auto data = std::make_shared<SafariStateData>();
  if (const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild()) {
    data->DifficultySetIndex = child->currentSetID;
    data->Level = child->currentLevelID;
    data->CompletedLevels = child->completedLevels;
    data->ReceivedCandies = child->receivedCandies;
    data->CandiesCount = child->candiesCount;
    data->CandyRewardLevel = child->candyRewardLevel;
  }
  if (resumeIn) data->StateGUID = resumeIn->GUID();
  // Data of another type casts to null, and ApplyGameState then skips the location.
  if (_locationController)
    data->LocationData = std::dynamic_pointer_cast<LocationData>(_locationController->GetData());
  // Runs last, over the complete record, because JSON has no way to write infinity or NaN.
  SafariSaveFile::ReplaceNonFinite(*data);
  return data;
}

void TrekwoodGameState::SaveGameState(const std::shared_ptr<SafariState>& resumeIn,
                                      const std::string& fileName,
                                      SafariSaveWriter::Written onWritten, bool copyToLevelStart) {
  if (!_writer) return;
  SafariSaveWriter::Request request;
  request.data = MakeStateData(resumeIn);
  request.path = fileName;
  if (copyToLevelStart && TypedContent()) request.copyPath = TypedContent()->LevelStartSaveFilePath();
  request.onWritten = std::move(onWritten);
  _writer->Save(std::move(request));
  HasNewSaveForServer = true;
}

std::shared_ptr<Rarerar::Data::IServerSerializableData> TrekwoodGameState::GetServerSerializableData(
    const std::string& savePath) {
  return std::make_shared<SafariServerSerializableData>(savePath);
}

// ---- analytics and the debug menu -----------------------------------------------------------

void TrekwoodGameState::TrackTimedEventStart(const std::string& levelId) {
  _currentLevel = levelId;
  Tracker::LogTimedEventStarted(TrackName());
}

void TrekwoodGameState::TrackEnd() {
  // _currentLevel also marks that an event is open, so a second call, or a stop before a level
  // began, logs nothing.
  if (!_currentLevel) return;
  Tracker::LogContentEnded(*this, {{"LevelID", *_currentLevel}});
  _currentLevel.reset();
}

void TrekwoodGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const std::shared_ptr<ContextDebugMenuGroup>& group = ContentDebugMenuGroup();
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  const SafariLevelsSet* set = child ? child->currentSet() : nullptr;
  if (!group || set == nullptr) return;
  const std::weak_ptr<IState> alive = weak_from_this();
  for (const Level& level : set->levels) {
    const std::string id = level.ID;
    group->AddButton(id, [this, alive, id](DebugButtonController&) {
      if (!alive.lock()) return;
      RestartGame(false, [this, alive, id] {
        if (!alive.lock()) return;
        // Fetched again because the restart has replaced the account store and the child with it.
        if (const std::shared_ptr<SafariUserAccount> current = SafariGameManager::currentChild()) {
          current->currentSetID = "0";
          current->currentLevelID = id;
        }
        // A null record leaves the level just chosen in place instead of overwriting it from a
        // save.
        ApplyGameState(nullptr);
      });
    });
  }
}

}  // namespace Velmoor::App::Safari
