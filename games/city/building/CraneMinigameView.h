#pragma once
// The crane game's back/forward window: two buttons that undo and redo the last block.
// IsBackEnabled / IsForwardEnabled show or hide them; a click goes to the game through the
// controller's MinigameController (nothing while none is set).

#include <memory>

#include "platform/engine/GameObject.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Citylife {

class CraneCitylifeMinigameController;
class CraneMinigameViewController;

class CraneMinigameViewInformer final : public WindowInformer<CraneMinigameViewController> {
 public:
  bool IsBackEnabled() const;
  void SetIsBackEnabled(bool enabled);
  bool IsForwardEnabled() const;
  void SetIsForwardEnabled(bool enabled);

  void OnMinigameBackClicked();
  void OnMinigameForwardClicked();

  Platform::Ref<Platform::GameObject> _backButton;
  Platform::Ref<Platform::GameObject> _forwardButton;
};

class CraneMinigameViewController final
    : public WindowController<CraneMinigameViewInformer, CraneMinigameViewController> {
 public:
  void CommandMinigameBack();
  void CommandMinigameForward();

  std::weak_ptr<CraneCitylifeMinigameController> MinigameController;

 private:
  friend struct App::ControllerFactory;
  using WindowController::WindowController;
};

}  // namespace Velmoor::App::Citylife
