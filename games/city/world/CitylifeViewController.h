#pragma once
// The city screen's controller: what the city controller asks of the screen (city mode, the
// blueprint choice, the mini-game choice or the start of the only mini-game with a view template)
// and the panel's choices passed back to it. Exit and back raise ExitClicked and BackClicked,
// which the root controller routes (leave the game, back to the city). Main thread only.

#include <memory>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CitylifeController;
class CitylifeSelectableLevel;
class CitylifeViewInformer;
struct MiniGameConfig;

class CitylifeViewController final
    : public WindowController<CitylifeViewInformer, CitylifeViewController> {
 public:
  ~CitylifeViewController() override = default;

  Base::Event<CitylifeViewController&> ExitClicked;
  Base::Event<CitylifeViewController&> BackClicked;

  std::shared_ptr<CitylifeController> GetCitylifeController() const {
    return _citylifeController.lock();
  }
  // The root controller; the screen keeps only a weak reference to it.
  void Initialize(const std::shared_ptr<CitylifeController>& controller);
  using WindowController::Initialize;

  void SetCityMode();
  void SetBlueprintsMode(const Platform::Ref<BuildingPlacement>& placement);
  // Of the configured mini-games those with a view template: exactly one starts at once,
  // otherwise the panel shows every entry.
  void CommandShowMinigamesOrStartOne(const Platform::Ref<BuildingPlacement>& placement);
  void CommandSelectMinigame(const MiniGameConfig& entry);
  // The city controller takes the blueprint, then the mini-games of its selected placement.
  void CommandSelectBlueprint(const Platform::Ref<CitylifeSelectableLevel>& blueprint);
  void CommandExit();
  void CommandBack();

 private:
  friend struct App::ControllerFactory;
  explicit CitylifeViewController(Platform::Ref<CitylifeViewInformer> informer);

  std::weak_ptr<CitylifeController> _citylifeController;
};

}  // namespace Velmoor::App::Citylife
