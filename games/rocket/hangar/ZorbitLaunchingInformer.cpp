#include "games/rocket/hangar/ZorbitLaunchingInformer.h"

#include "games/rocket/hangar/ZorbitLaunchingController.h"

namespace Velmoor::App::Zorbit {

void ZorbitLaunchingInformer::Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& parts) {
  (void)parts;
}
void ZorbitLaunchingInformer::StartLaunching() {}
void ZorbitLaunchingInformer::StartRocketSound() {}
void ZorbitLaunchingInformer::EndLaunching() {
  if (auto controller = Controller()) controller->CommandLaunchCompleted();
}

}  // namespace Velmoor::App::Zorbit
