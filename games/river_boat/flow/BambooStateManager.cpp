/*
 * Runs the river as a looping chain of chunks, each cloned from one template and tied to one
 * level. Three goal checkers follow the boat: the start point makes the prepared chunk current,
 * the pause point disposes of the chunk behind, and the block point holds the boat while its level
 * is unfinished. Completing a level releases the boat, lays the next chunk at the current end
 * point, arms the start checker and saves the progress. Gifts move from the chunks into one buffer
 * object, which travels on with the boat.
 */
#include "games/river_boat/flow/BambooStateManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/river_boat/flow/ChainRewards.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo {

namespace {

using Platform::Ref;
using Platform::Vector3;

constexpr const char* kLog = "[BambooStateManager] ";
// The go hint waits this long after a level, except after the first one.
constexpr float kGoHintDelay = 5.0f;

bool HasGift(const Lib::Spawning::SpawnInfo& info) {
  return info.Layout && !info.Prefabs.empty() && info.Prefabs.front();
}

}  // namespace

BambooStateManager::BambooStateManager() = default;

BambooStateManager::~BambooStateManager() {
  // The handlers capture this, so their subscriptions must end no later than the manager.
  for (Base::Subscription& subscription : _checkerSubscriptions) subscription.Dispose();
  _levelCompleteSubscription.Dispose();
}

BambooData& BambooStateManager::Data() const {
  static BambooData none;
  if (!_data) return none;
  const std::shared_ptr<BambooData>& data = _data->Data();
  return data ? *data : none;
}

void BambooStateManager::Flush() const {
  if (_data) _data->FlushBuffers();
}

IMonoInformer* BambooStateManager::PlayerView() const {
  if (!_player || !_player->View()) return nullptr;
  return _player->View().operator->();
}

// Lays out the first chunk and starts the chain. Meant for one call per manager: StartGame adds
// its subscriptions without clearing earlier ones, so a second run would handle each point twice.
void BambooStateManager::Run(std::shared_ptr<IPlayerController> player,
                             std::shared_ptr<IRewardsController> rewards,
                             std::shared_ptr<BambooViewController> view,
                             Platform::Ref<BambooDifficulty> difficulty,
                             Platform::Ref<BambooGameContent> content,
                             std::shared_ptr<DataController> data,
                             std::shared_ptr<Entry> contentBundle,
                             Platform::Ref<Platform::GameObject> chunkTemplate) {
  _player = std::move(player);
  _rewards = std::move(rewards);
  _view = std::move(view);
  _difficulty = std::move(difficulty);
  _content = std::move(content);
  _data = std::move(data);
  _contentBundle = std::move(contentBundle);
  _chunkTemplate = std::move(chunkTemplate);
  _levels = _difficulty ? _difficulty->Levels() : std::vector<Ref<BambooLevel>>();
  // Later code dereferences the levels unchecked, and the completion test in OnLevelComplete
  // counts them, so empty entries must go first.
  std::erase_if(_levels, [](const Ref<BambooLevel>& level) { return !level; });
  _maxLevelId = 0;
  for (const Ref<BambooLevel>& level : _levels) _maxLevelId = std::max(_maxLevelId, level->ID());
  const std::int32_t saved = Data().CurrentLevelId;
  _nextLevel = {};
  for (const Ref<BambooLevel>& level : _levels)
    if (level->ID() == saved) {
      _nextLevel = level;
      break;
    }
  // A saved level the difficulty lacks ("Level Up" past the end, a content update) starts the
  // river at the first level; the record follows at the next flush.
  if (!_nextLevel && !_levels.empty()) {
    Quarn::LogUtil::LogWarning(kLog + std::string("Saved level ") + std::to_string(saved) +
                               " is not in the difficulty: starting at level " +
                               std::to_string(_levels.front()->ID()));
    _nextLevel = _levels.front();
  }
  if (_disposed) return;
  if (!_nextLevel || !_player || !_chunkTemplate) {
    Quarn::LogUtil::LogError(kLog + std::string("No level, boat or chunk template: the river "
                                                "cannot be laid out"));
    return;
  }
  _nextScene = CreateScene(_nextLevel, _chunkTemplate->Transform()->Position());
  if (!_nextScene) return;
  _startPointChecker.Setup(PlayerView(), _nextScene->Informer()->StartPoint());
  // StartGame uses _nextScene and _difficulty unchecked: the scene was tested above, and a level
  // can only come from an existing difficulty.
  StartGame();
  // Raised last, once the first chunk, the restored rewards and the gift buffer exist; the early
  // returns above do not reach it.
  _enviromentConstructionComplied.Raise(*this);
}

std::shared_ptr<BambooSceneController> BambooStateManager::CreateScene(
    const Ref<BambooLevel>& level, const Vector3& origin) {
  const Ref<Platform::GameObject> chunk = Platform::Object::Instantiate(_chunkTemplate);
  chunk->Transform()->SetPosition(origin);
  chunk->SetName("BambooLevel" + std::to_string(level->ID()));
  const Ref<BambooSceneInformer> informer = chunk->GetComponent<BambooSceneInformer>();
  if (!informer) {
    Quarn::LogUtil::LogError(kLog + std::string("The chunk template has no BambooSceneInformer"));
    Quarn::Engine::EngineUtil::DestroyObject(chunk);
    return nullptr;
  }
  auto scene = ControllerFactory::Create<BambooSceneController>(informer.As<Platform::Component>());
  // The third argument tells whether the level is already passed: with MaxLevelId 3, level 2 is
  // and level 3 is not.
  scene->Init(chunk, level, level->ID() < Data().MaxLevelId, _player, _rewards, _view);
  return scene;
}

void BambooStateManager::StartGame() {
  _checkerSubscriptions.push_back(
      _startPointChecker.GoalReached().Subscribe([this] { OnStartPoint(); }));
  _checkerSubscriptions.push_back(
      _pausePointChecker.GoalReached().Subscribe([this] { OnPausePoint(); }));
  _checkerSubscriptions.push_back(
      _blockPointChecker.GoalReached().Subscribe([this] { OnBlockPoint(); }));
  SpawnRestoredRewards(_difficulty->InitialRewardSpawnInfo);
  const std::int32_t maxLevelId = Data().MaxLevelId;
  for (const Ref<BambooLevel>& level : _levels) {
    // Stops at the first level not yet passed, which relies on ascending IDs: with MaxLevelId 3
    // the gifts of levels 0, 1 and 2 return.
    if (level->ID() >= maxLevelId) break;
    const Ref<BambooLevelResources> resources = level->Resources();
    if (resources && HasGift(resources->RewardSpawnInfo))
      SpawnRestoredRewards(resources->RewardSpawnInfo);
  }
  _giftBuffer = Platform::GameObject::Create("GiftBuffer");
  // The restored rewards were spawned in the first chunk, which is disposed of later, so they move
  // to the buffer now.
  CollectGifts(_nextScene);
}

void BambooStateManager::SpawnRestoredRewards(const Lib::Spawning::SpawnInfo& info) {
  const Ref<Lib::Spawning::SpawnSystem>& spawns = _nextScene->Informer()->RewardSpawns();
  if (!spawns || !info.Layout) {
    if (!info.Layout && !info.Prefabs.empty())
      Quarn::LogUtil::LogError(kLog + std::string("Layout wasn't selected for provided SpawnInfo"));
    return;
  }
  for (const Ref<Platform::GameObject>& reward : spawns->Load(&info, false))
    if (reward && _rewards) ChainRewards::CreateRestored(*_rewards, reward);
}

void BambooStateManager::CollectGifts(const std::shared_ptr<BambooSceneController>& scene) {
  if (!scene || !_giftBuffer || !scene->Informer()) return;
  const Ref<Lib::Spawning::SpawnSystem>& spawns = scene->Informer()->RewardSpawns();
  if (!spawns || !spawns->Container()) return;
  const Ref<Platform::Transform> container = spawns->Container();
  // Reparenting takes a child out of the container and shifts the indices of the rest, so the list
  // is copied before anything moves.
  std::vector<Ref<Platform::Transform>> children;
  for (int i = 0; i < container->ChildCount(); ++i) children.push_back(container->GetChild(i));
  for (const Ref<Platform::Transform>& child : children)
    child->SetParent(_giftBuffer->Transform(), true);
}

void BambooStateManager::OnStartPoint() {
  // The old chunk is handed to _previousScene before _currentScene is overwritten, or OnPausePoint
  // could not dispose of it.
  _previousScene = std::move(_currentScene);
  _currentScene = std::move(_nextScene);
  _nextScene = nullptr;
  _currentScene->Activate(_player);
  _levelCompleteSubscription.Dispose();
  _levelCompleteSubscription =
      _currentScene->LevelComplete().Subscribe([this] { OnLevelComplete(); });
  _blockPointChecker.Setup(PlayerView(), _currentScene->Informer()->BlockPoint());
  _pausePointChecker.Setup(PlayerView(), _currentScene->Informer()->PausePoint());
  // _nextLevel still names the chunk just reached and must be taken over before it moves on to the
  // following level.
  _currentLevel = _nextLevel;
  _levelStarted.Raise(_currentLevel);
  _nextLevel = NextOf(_currentLevel);
  _levelComplete = false;
  // Moves the gifts by the length of the chunk just left: if it began at x 100 and ended at 140,
  // the shift set in OnLevelComplete is 40.
  if (_giftBuffer)
    _giftBuffer->Transform()->SetPosition(_giftBuffer->Transform()->Position() + _giftBufferShift);
  if (_rewards) ChainRewards::Reload(*_rewards);
}

Ref<BambooLevel> BambooStateManager::NextOf(const Ref<BambooLevel>& level) const {
  // Wraps at the end: with five levels, index 4 leads to (4 + 1) % 5 = 0. A level not in the list
  // leads to the first.
  for (std::size_t i = 0; i < _levels.size(); ++i)
    if (_levels[i] == level) return _levels[(i + 1) % _levels.size()];
  return _levels.empty() ? Ref<BambooLevel>() : _levels.front();
}

void BambooStateManager::OnPausePoint() {
  if (_previousScene) {
    _previousScene->Dispose();
    _previousScene = nullptr;
  }
  // A level finished before this point lets the boat sail on with input allowed; otherwise the
  // boat pauses and input is reported as not allowed.
  if (!_levelComplete && _player) _player->Pause();
  _allowInputChanged.Raise(_levelComplete);
}

void BambooStateManager::OnBlockPoint() {
  if (_view) _view->HideGoButtonHint();
  if (!_currentScene) return;
  Quarn::LogUtil::Log("[BambooStateManager] The boat stops at level " +
                      std::to_string(_currentLevel ? _currentLevel->ID() : -1));
  _currentScene->BeginPandaGiveItems();
  if (!_levelComplete && _player) {
    _player->Block();
    _boatPaused.Raise(true);
    if (const auto view = _player->View(); view && view->Transform())
      view->Transform()->SetPosition(_currentScene->Informer()->BlockPoint());
  }
  // Arriving is enough to end the game on the finale; its level need not be complete.
  if (_currentLevel && _currentLevel->ID() == _maxLevelId) GameEnd();
}

void BambooStateManager::OnLevelComplete() {
  if (!_currentScene || !_currentLevel) return;
  _levelCompleted.Raise(_currentLevel);
  BambooData& data = Data();
  // True for the level before the finale: with five levels, IDs 0 to 4, level 3 gives 3 + 2 = 5.
  // Completion is thus stored before the boat reaches the finale.
  if (!data.IsCompleted &&
      static_cast<std::int32_t>(_levels.size()) == _currentLevel->ID() + 2) {
    data.IsCompleted = true;
    Flush();
  }
  // The pause and block handlers read this flag to decide whether to stop the boat, so it is set
  // before the boat resumes.
  _levelComplete = true;
  if (_player) _player->Resume();
  _boatPaused.Raise(false);
  if (_view) _view->ShowGoButtonHint(_currentLevel->ID() == 0 ? 0.0f : kGoHintDelay);
  _allowInputChanged.Raise(true);
  if (_nextLevel) {
    _nextScene = CreateScene(_nextLevel, _currentScene->Informer()->EndPoint());
    if (_nextScene) _startPointChecker.Setup(PlayerView(), _nextScene->Informer()->StartPoint());
  }
  if (_currentLevel->ID() == _maxLevelId) data.MaxLevelId = _maxLevelId + 1;
  if (_nextLevel) data.CurrentLevelId = _nextLevel->ID();
  // Raises MaxLevelId but does not lower it: finishing level 1 again with a maximum of 4 makes
  // level 2 current and leaves the 4.
  if (data.MaxLevelId < data.CurrentLevelId) data.MaxLevelId = data.CurrentLevelId;
  Flush();
  CollectGifts(_currentScene);
  _giftBufferShift =
      _currentScene->Informer()->EndPoint() - _currentScene->Informer()->Transform()->Position();
}

void BambooStateManager::GameEnd() {
  if (_player) _player->OnGameEnd();
  if (_view) _view->OnGameEnd();
  if (_currentScene) _currentScene->OnGameEnd();
  BambooData& data = Data();
  data.IsCompleted = true;
  // With both IDs at 0 the next start begins the river anew with only the initial rewards;
  // IsCompleted alone remembers that the game was finished.
  data.CurrentLevelId = 0;
  data.MaxLevelId = 0;
  Flush();
}

void BambooStateManager::GetFirstEmptyCargoAndContainer(
    std::shared_ptr<Common::CargoController>& cargo,
    std::shared_ptr<Common::IContainerController>& container) {
  cargo = nullptr;
  container = nullptr;
  if (_currentScene) _currentScene->GetFirstEmptyCargoAndContainerCoords(cargo, container);
}

void BambooStateManager::Dispose() {
  _disposed = true;
  // Stopped before the chunks go, so no point is reported for a disposed one.
  _startPointChecker.Stop();
  _pausePointChecker.Stop();
  _blockPointChecker.Stop();
  if (_giftBuffer) Quarn::Engine::EngineUtil::DestroyObject(_giftBuffer);
  _giftBuffer = {};
  for (std::shared_ptr<BambooSceneController>* scene :
       {&_currentScene, &_previousScene, &_nextScene}) {
    if (*scene) (*scene)->Dispose();
    *scene = nullptr;
  }
}

}  // namespace Velmoor::App::Bamboo
