#pragma once
// The English game's hub: the inner state that shows the main window with the avatar and the
// carousel of locations.
//
// Start: closes the game's timed analytics event and opens a new one, makes the window
// controller, puts it into the layer "MainMenuLayer" with an AwardView, an EngineEventProxy and
// a ShakeController (4.4 s, 2 g), initialises the layer, leaves the game on the window's exit,
// runs the start queue (MainMenuStarter) and shows the window (its Start) when the queue is
// done, then fades the cover out.
//
// A tap on a tile (HandleMenuItemClicked): the first tap on an available tile plays the tile's
// start conversation (the last whose conditions hold) with the buttons locked and launches the
// location when it completes, at once when none applies; a second tap on the same tile launches
// at once; a coming-soon tile forgets the previous tap. The customization button opens the
// CustomizationGameState.
//
// Stop: fades the cover in; at its end disposes the layer and schedules the next state (the
// location or the customization) when one was chosen. An app that ends in the hub disposes the
// layer first (ServiceLayerKeeper), while the game's services its window releases are still there. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/state/WordvaleStateBase.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale {

class MainMenuStarter;
class MainMenuWindowController;

class WQkMainMenuState final : public WordvaleStateBase {
 public:
  static constexpr const char* MainMenuLayerId = "MainMenuLayer";

  WQkMainMenuState();
  ~WQkMainMenuState() override;
  std::optional<std::string> LogName() const override { return "WQkMainMenuState"; }

  // The hub window's events: every tap on a tile with its type and whether it is available.
  void HandleMenuItemClicked(MiniGameType type, bool isActive);
  void HandleCustomizationClicked();
  // The location's state for the type, then the hub ends. Cartoons and Songs have no state:
  // logged, and the hub stays.
  void LaunchMiniGame(MiniGameType type);
  // Every conversation of the window and its hint disposed, its buttons unlocked.
  void ClearMainMenuAndStopConversations();

  const std::shared_ptr<MainMenuWindowController>& MainMenu() const noexcept { return _mainMenu; }
  const std::shared_ptr<WordvaleStateBase>& NextState() const noexcept { return _nextState; }

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::shared_ptr<WordvaleStateBase> _nextState;
  std::shared_ptr<MainMenuWindowController> _mainMenu;
  std::optional<MiniGameType> _previousMenuItemClicked;
  std::shared_ptr<MainMenuStarter> _starter;
  // Disposes the layer when the app ends in the hub (ServiceLayerKeeper).
  Platform::Ref<Platform::GameObject> _keeper;
};

}  // namespace Velmoor::App::Wordvale
