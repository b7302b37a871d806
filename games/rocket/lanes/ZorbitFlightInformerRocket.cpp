// The flight scene's hold on the rocket.

#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

void ZorbitFlightInformer::InitRocket(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items) {
  (void)items;
  if (RocketTransform && !_linesXPositions.empty()) {
    Platform::Vector3 position = RocketTransform->Position();
    position.x = _linesXPositions[static_cast<std::size_t>(_currentRocketLineIndex)];
    RocketTransform->SetPosition(position);
  }
}

float ZorbitFlightInformer::RocketDistance() const { return 0.0f; }

bool ZorbitFlightInformer::IsTutorialRun() const { return false; }

}  // namespace Velmoor::App::Zorbit
