#pragma once
// The cafe's screen controller: the exit and back buttons and the Cook command the cooking view
// listens to. Closing the window (the exit button) leaves the game.

#include <memory>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
// The base checks the informer class, which must be complete here.
#include "games/cafe/flow/CafeViewInformer.h"

namespace Velmoor::Cafe {

class CafeController;

class CafeViewController final : public App::WindowController<CafeViewInformer, CafeViewController> {
 public:
  CafeViewController(Platform::Ref<CafeViewInformer> view,
                     const std::shared_ptr<CafeController>& gameController);

  std::shared_ptr<CafeController> GameController() const { return _gameController.lock(); }
  Base::Event<CafeViewController&>& Cook() noexcept { return _cook; }

  void CommandCook();
  void OnBackButtonPressed();
  // The back button shown and the exit button hidden when true; the reverse when false.
  void SetBackButtonEnabled(bool enabled);

 private:
  std::weak_ptr<CafeController> _gameController;
  Base::Event<CafeViewController&> _cook;
};

}  // namespace Velmoor::Cafe
