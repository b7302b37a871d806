#include "games/rocket/hangar/ZorbitLandingInformer.h"

#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"

namespace Velmoor::App::Zorbit {

void ZorbitLandingInformer::Init(const Platform::Ref<ZorbitSelectableLevel>& level) { (void)level; }
void ZorbitLandingInformer::PlayStart() {}
void ZorbitLandingInformer::PlayJump() {}
void ZorbitLandingInformer::PlayFlag() {}
void ZorbitLandingInformer::PlayRewardAudio() {}
void ZorbitLandingInformer::PlayLandingSound() {}
void ZorbitLandingInformer::OnSoundWinPlayEnded() {
  if (auto controller = Controller()) controller->CommandShowReward();
}
void ZorbitLandingInformer::ShowRewardBox(const Platform::Ref<ZorbitRocketItemConfig>& part) {
  (void)part;
}
void ZorbitLandingInformer::OnDestroy() {}

}  // namespace Velmoor::App::Zorbit
