#pragma once
// The city game's root controller over the root view. Its initialisation clones the city
// ("Citylife/Prefabs/City.prefab", a CityInformer) with its CityController, then, when there is
// no screen yet, the screen ("Assets/AssetBundle/Citylife/UI/CityView.prefab", a
// CitylifeViewInformer) with its CitylifeViewController, put into city mode: its exit leaves the
// game, its back returns from a placement to the city. Destroy: the city first (which ends a
// running mini-game), then the screen, then the root view. Main thread only.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeGameState.h"
// The base checks the informer class, which must be complete here.
#include "games/city/flow/CitylifeInformer.h"
#include "shell/app/gamestates/GameControllerBase.h"

namespace Velmoor::App::Citylife {

class CityController;
class CityInformer;
class CitylifeSelectableLevel;
class CitylifeViewController;

class CitylifeController final : public GameControllerBase<CitylifeInformer, CitylifeController,
                                                           CitylifeGameState, CitylifeGameContent> {
 public:
  static constexpr const char* CityViewPath = "Citylife/Prefabs/City.prefab";
  static constexpr const char* ScreenViewPath = "Assets/AssetBundle/Citylife/UI/CityView.prefab";

  CitylifeController(Platform::Ref<CitylifeInformer> informer,
                     const std::shared_ptr<CitylifeGameState>& gameState);
  ~CitylifeController() override;

  // The screen's controller; none before the screen arrived or without it.
  const std::shared_ptr<CitylifeViewController>& CityViewController() const noexcept {
    return _cityViewController;
  }
  // The city's controller; none before the city was made or without it.
  const std::shared_ptr<CityController>& City() const noexcept { return _city; }
  // The running state's configuration; none outside the game.
  Platform::Ref<CitylifeConfig> Config() const;

  // The configured mini-games, whatever the blueprint (empty without configuration).
  const std::vector<MiniGameConfig>& GetMinigamesForLevel(
      const Platform::Ref<CitylifeSelectableLevel>& level) const;
  // Forwards to the city's CommandStartMiniGame / CommandSelectBlueprint.
  void SetSelectedMinigame(const MiniGameConfig& entry);
  void CommandSetSelectedBlueprint(const Platform::Ref<CitylifeSelectableLevel>& blueprint);

  // For tests and for the state: the city made from this template (when none exists yet) and
  // the screen from that one; either may be none (logged).
  void CreateCity(const Platform::Ref<Platform::GameObject>& cityTemplate,
                  const Platform::Ref<Platform::GameObject>& screenTemplate);

  void Destroy() override;

 protected:
  void OnInitialized() override;

 private:
  void OnExitClicked();
  void OnBackClicked();

  std::shared_ptr<CitylifeViewController> _cityViewController;
  std::shared_ptr<CityController> _city;
  Base::Subscription _exitClicked;
  Base::Subscription _backClicked;
};

}  // namespace Velmoor::App::Citylife
