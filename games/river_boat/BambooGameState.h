#pragma once
// The river boat game's app state. It loads the configuration and the difficulty from the
// content bundle, opens the screen, and builds the world on every screen creation (start, then
// every replay): the world template with its camera and boat, the rewards, the screen controller
// and the level chain, run from the saved progress. It answers the screen's help requests with a
// silhouette of a free cargo and its container, and reports levels to analytics.
//
// Bad content (no difficulty in the bundle, a world or view template missing a part) is logged
// and the state goes back to the menu. What the state asks of the app goes through
// IBambooNeighbours, found in the service container's Permanent layer. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "games/river_boat/BambooGameContent.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/flow/BambooData.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/backend/data/ContentDataController.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App::Common {
class CargoController;
}

namespace Velmoor::App::Bamboo {

class BambooStateManager;
class BambooViewController;
class BambooViewInformer;
class IBambooNeighbours;
class IPlayerController;
class IRewardsController;
struct HelpPanelParams;

class BambooGameState final
    : public SaveableAndDownloadableGameContentBaseState<BambooGameState, BambooGameContent> {
 public:
  using DataController = Rarerar::Data::ContentDataController<BambooData>;

  BambooGameState();
  ~BambooGameState() override;

  // The river boat state that runs now; none outside the game. The chunks and the rewards read
  // the configuration through it.
  static BambooGameState* Running() noexcept;

  // The loaded configuration; none before the start or without one.
  const Platform::Ref<BambooConfig>& GameConfig() const noexcept { return _gameConfig; }
  const std::shared_ptr<DataController>& Data() const noexcept { return _data; }
  const Platform::Ref<BambooDifficulty>& Difficulty() const noexcept { return _difficulty; }
  const std::shared_ptr<BambooStateManager>& Manager() const noexcept { return _manager; }
  const std::shared_ptr<BambooViewController>& View() const noexcept { return _view; }
  const Platform::Ref<Platform::GameObject>& World() const noexcept { return _world; }
  const Platform::Ref<Platform::Camera>& WorldCamera() const noexcept { return _worldCamera; }
  const std::shared_ptr<IPlayerController>& Player() const noexcept { return _player; }
  const std::shared_ptr<IRewardsController>& Rewards() const noexcept { return _rewards; }
  const Platform::Ref<BambooLevel>& CurrentLevel() const noexcept { return _currentLevel; }

  // The drag tutorial for a free cargo (the first level's chunk asks for it).
  void ShowDragHelp();
  void TrackEnd() override;
  void InitDebugMenu() override;

  // The screen's buttons.
  void OnBackButtonClicked();
  void OnHelpButtonClicked();
  void OnResetButtonClicked();

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void LoadDifficulty();
  void CreateScreen();
  void BuildWorld(const Platform::Ref<BambooViewInformer>& view);
  void ClearWorld();
  // The lookup behind the help overlay and the drag tutorial; false without a free cargo.
  bool MakeHelpParams(std::shared_ptr<Common::CargoController>& cargo, HelpPanelParams& params);
  Platform::Ref<Platform::GameObject> MakeSilhouette(const Platform::Ref<Platform::GameObject>& cargo);
  // Logs the content fault and leaves for the menu.
  void Fail(const std::string& message);
  void Flush();

  std::shared_ptr<IBambooNeighbours> _neighbours;
  Platform::Ref<BambooLevel> _currentLevel;
  std::shared_ptr<BambooStateManager> _manager;
  std::shared_ptr<BambooViewController> _view;
  Platform::Ref<Platform::GameObject> _world;
  Platform::Ref<Platform::Camera> _worldCamera;
  std::shared_ptr<DataController> _data;
  Platform::Ref<BambooDifficulty> _difficulty;
  Platform::Ref<BambooConfig> _gameConfig;
  std::shared_ptr<IPlayerController> _player;
  std::shared_ptr<IRewardsController> _rewards;
  std::vector<Base::Subscription> _subscriptions;
  bool _failed = false;
};

}  // namespace Velmoor::App::Bamboo
