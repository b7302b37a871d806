// The flight scene's hold on the rocket and on the flight run.

#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

// Sets the rocket up with its items, puts it on its current lane and passes its pick-ups on to the
// flight run. The lanes must be filled and the lane index set beforehand, since the x is read from
// them; y and z stay as they are.
void ZorbitFlightInformer::InitRocket(
    const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items) {
  if (Rocket) Rocket->Init(items);
  if (RocketTransform && !_linesXPositions.empty()) {
    Platform::Vector3 position = RocketTransform->Position();
    position.x = _linesXPositions[static_cast<std::size_t>(_currentRocketLineIndex)];
    RocketTransform->SetPosition(position);
  }
  if (!Rocket) return;
  Platform::Ref<ZorbitFlightInformer> self(this);
  Rocket->OnObjectPickedUpAction = [self](Platform::Ref<Platform::GameObject> target) {
    // The callback can outlive the scene or the run, so both are looked up again at every pick-up.
    if (!self) return;
    if (std::shared_ptr<ZorbitFlightController> run = self->Controller())
      run->CommandObjectPickedUp(target);
  };
}

float ZorbitFlightInformer::RocketDistance() const { return Rocket ? Rocket->GetDistance() : 0.0f; }

bool ZorbitFlightInformer::IsTutorialRun() const {
  std::shared_ptr<ZorbitFlightController> run = Controller();
  return run && run->IsTutorial();
}

}  // namespace Velmoor::App::Zorbit
