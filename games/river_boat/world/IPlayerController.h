#pragma once
// What the level chain, the chunks and the rewards ask of the boat.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::Lib::Spawning {
struct SpawnInfo;
}

namespace Velmoor::App::Common {
class CargoController;
class ICargoInformer;
}  // namespace Velmoor::App::Common

namespace Velmoor::App::Bamboo {

class IPlayerInformer;

class IPlayerController : public virtual IController {
 public:
  using CargoCreated = Base::Action<const std::shared_ptr<Common::CargoController>&>;
  using Cargo = std::vector<std::shared_ptr<Common::CargoController>>;

  // Replaces the boat's cargo with a level's. An info with an empty template leaves the boat
  // empty and calls nothing; otherwise onCargoCreated runs for each new cargo, in order.
  virtual void LoadLevel(const Lib::Spawning::SpawnInfo& info, CargoCreated onCargoCreated) = 0;
  // None when the view is not a cargo of this boat.
  virtual std::shared_ptr<Common::CargoController> GetControllerFor(
      const Platform::Ref<Common::ICargoInformer>& view) const = 0;
  // Asks the cat to stop paddling.
  virtual void Pause() = 0;
  // Stops the boat where it is; the go button then moves nothing.
  virtual void Block() = 0;
  virtual void Resume() = 0;
  // The go button held (true) or released (false).
  virtual void Move(bool enabled) = 0;
  virtual const Cargo& CargoControllers() const = 0;
  // Plays the view's game-end event.
  virtual void OnGameEnd() = 0;
  // The boat's view: the chain watches its position, a boat reward hangs under its BoatRoot.
  virtual const Platform::Ref<IPlayerInformer>& View() const = 0;
};

}  // namespace Velmoor::App::Bamboo
