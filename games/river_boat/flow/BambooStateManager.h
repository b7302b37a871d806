#pragma once
// The level chain: the river as a row of chunks along x, one per level, at most three alive
// (previous, current, next). From the boat's position it makes a chunk current (start point),
// stops the paddling (pause point), stops the boat and lets the panda receive cargo (block
// point), lays the next chunk out at the current one's end when the level is complete, and ends
// the game in the finale chunk. It writes the saved progress and keeps the gifts earned so far
// beside the river (in "GiftBuffer", which travels one chunk length per level).
//
// A saved CurrentLevelId naming no level starts the chain at the first level of the list; the
// record is corrected at the next flush.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "games/river_boat/flow/BambooData.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/flow/GoalChecker.h"
#include "shell/app/ui/Informers.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Bamboo {

class BambooGameContent;
class BambooSceneController;
class BambooViewController;
class IPlayerController;
class IRewardsController;

}  // namespace Velmoor::App::Bamboo

namespace Velmoor::App::Common {
class CargoController;
class IContainerController;
}  // namespace Velmoor::App::Common

namespace Velmoor::App::Bamboo {

class BambooStateManager : public std::enable_shared_from_this<BambooStateManager> {
 public:
  using DataController = Rarerar::Data::ContentDataController<BambooData>;
  using Entry = BambooLevel::Entry;

  BambooStateManager();
  ~BambooStateManager();
  BambooStateManager(const BambooStateManager&) = delete;
  BambooStateManager& operator=(const BambooStateManager&) = delete;

  Base::Event<bool>& AllowInputChanged() noexcept { return _allowInputChanged; }
  Base::Event<BambooStateManager&>& EnviromentConstructionComplied() noexcept {
    return _enviromentConstructionComplied;
  }
  Base::Event<bool>& BoatPaused() noexcept { return _boatPaused; }
  Base::Event<const Platform::Ref<BambooLevel>&>& LevelStarted() noexcept { return _levelStarted; }
  Base::Event<const Platform::Ref<BambooLevel>&>& LevelCompleted() noexcept {
    return _levelCompleted;
  }

  // Starts the chain; once. `chunkTemplate` is the configuration's BambooScene.
  void Run(std::shared_ptr<IPlayerController> player, std::shared_ptr<IRewardsController> rewards,
           std::shared_ptr<BambooViewController> view, Platform::Ref<BambooDifficulty> difficulty,
           Platform::Ref<BambooGameContent> content, std::shared_ptr<DataController> data,
           std::shared_ptr<Entry> contentBundle, Platform::Ref<Platform::GameObject> chunkTemplate);

  // The current chunk's free cargo and a container that accepts it; both empty without one.
  void GetFirstEmptyCargoAndContainer(std::shared_ptr<Common::CargoController>& cargo,
                                      std::shared_ptr<Common::IContainerController>& container);

  void Dispose();

  // For tests and the benchmark.
  const Platform::Ref<BambooLevel>& CurrentLevel() const noexcept { return _currentLevel; }
  const Platform::Ref<BambooLevel>& NextLevel() const noexcept { return _nextLevel; }
  const std::shared_ptr<BambooSceneController>& CurrentScene() const noexcept {
    return _currentScene;
  }
  const std::shared_ptr<BambooSceneController>& NextScene() const noexcept { return _nextScene; }
  const std::shared_ptr<BambooSceneController>& PreviousScene() const noexcept {
    return _previousScene;
  }
  const Platform::Ref<Platform::GameObject>& GiftBuffer() const noexcept { return _giftBuffer; }
  bool IsLevelComplete() const noexcept { return _levelComplete; }

 private:
  // A clone of the chunk template at `origin`, named after the level and set up for it.
  std::shared_ptr<BambooSceneController> CreateScene(const Platform::Ref<BambooLevel>& level,
                                                     const Platform::Vector3& origin);
  // The level after `level` in list order, the first after the last.
  Platform::Ref<BambooLevel> NextOf(const Platform::Ref<BambooLevel>& level) const;
  IMonoInformer* PlayerView() const;
  void StartGame();
  void CollectGifts(const std::shared_ptr<BambooSceneController>& scene);
  void SpawnRestoredRewards(const Lib::Spawning::SpawnInfo& info);
  void OnStartPoint();
  void OnPausePoint();
  void OnBlockPoint();
  void OnLevelComplete();
  void GameEnd();
  BambooData& Data() const;
  void Flush() const;

  Base::Event<bool> _allowInputChanged;
  Base::Event<BambooStateManager&> _enviromentConstructionComplied;
  Base::Event<bool> _boatPaused;
  Base::Event<const Platform::Ref<BambooLevel>&> _levelStarted;
  Base::Event<const Platform::Ref<BambooLevel>&> _levelCompleted;

  std::shared_ptr<BambooSceneController> _previousScene;
  std::shared_ptr<BambooSceneController> _currentScene;
  std::shared_ptr<BambooSceneController> _nextScene;
  Base::Subscription _levelCompleteSubscription;

  std::shared_ptr<IPlayerController> _player;
  std::shared_ptr<IRewardsController> _rewards;
  std::shared_ptr<BambooViewController> _view;
  Platform::Ref<BambooGameContent> _content;
  Platform::Ref<Platform::GameObject> _chunkTemplate;

  GoalChecker _blockPointChecker;
  GoalChecker _startPointChecker;
  GoalChecker _pausePointChecker;
  std::vector<Base::Subscription> _checkerSubscriptions;

  Platform::Ref<BambooLevel> _currentLevel;
  Platform::Ref<BambooLevel> _nextLevel;

  std::shared_ptr<DataController> _data;
  Platform::Ref<BambooDifficulty> _difficulty;
  // The difficulty's levels in list order, none left out.
  std::vector<Platform::Ref<BambooLevel>> _levels;
  std::shared_ptr<Entry> _contentBundle;

  Platform::Ref<Platform::GameObject> _giftBuffer;
  Platform::Vector3 _giftBufferShift;
  std::int32_t _maxLevelId = 0;
  bool _levelComplete = false;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Bamboo
