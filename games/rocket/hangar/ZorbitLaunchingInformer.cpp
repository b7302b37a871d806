/*
 * Builds the rocket on the pad and links the launch animation to the controller: StartLaunching
 * fires the trigger, and the animation's last event comes back through EndLaunching.
 */
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"

#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/hangar/ZorbitLaunchingController.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Zorbit {

void ZorbitLaunchingInformer::Init(
    const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& parts) {
  if (Rocket) Rocket->Init(parts);
}

void ZorbitLaunchingInformer::StartLaunching() {
  // The text must match a trigger in the animator, or the animation does not start.
  if (Animator) Animator->SetTrigger("Action");
}

void ZorbitLaunchingInformer::StartRocketSound() {
  if (RocketAudio) Quarn::Sound::SoundUtil::PlayInstance(RocketAudio);
}

void ZorbitLaunchingInformer::EndLaunching() {
  if (auto controller = Controller()) controller->CommandLaunchCompleted();
}

}  // namespace Velmoor::App::Zorbit
