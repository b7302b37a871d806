/*
 * Ties a feeding view to its guest and to the cafe's screen. Initialization follows the cafe
 * controller to the game and its screen, and holds a Cook subscription with an empty handler until
 * Destroy.
 */
#include "games/cafe/flow/FeedingMiniGameCafeController.h"

#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewController.h"

namespace Velmoor::Cafe {

FeedingMiniGameCafeController::FeedingMiniGameCafeController(
    Platform::Ref<FeedingMiniGameCafeInformer> view,
    const std::shared_ptr<Cafe::CafeController>& controller,
    Platform::Ref<Cafe::CafeCharacterDescriptor> guest)
    : ControllerInformerBase(std::move(view)),
      _cafeController(controller),
      _characterDescriptor(std::move(guest)) {}

FeedingMiniGameCafeController::~FeedingMiniGameCafeController() = default;

void FeedingMiniGameCafeController::OnInitialized() {
  const auto controller = CafeController();
  // Each step of the chain may yield null, and the first that does leaves _cook unset.
  const auto game = controller ? controller->GameState() : nullptr;
  const auto screen = game ? game->ViewController() : nullptr;
  // The pot button has nothing to cook while the guest eats.
  if (screen) _cook = screen->Cook().Subscribe([](CafeViewController&) {});
}

void FeedingMiniGameCafeController::Destroy() {
  // The subscription is released before the base destroys the view, the same order as in the
  // cooking controller.
  _cook.Dispose();
  ControllerInformerBase::Destroy();
}

}  // namespace Velmoor::Cafe
