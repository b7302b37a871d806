#pragma once
// The launch pad's scene object: the rocket built from the chosen parts, the engine's roar and
// the launch animation. The animation calls StartRocketSound and, at its end, EndLaunching.

#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class Animator;
}

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightRocketComponent;
class ZorbitLaunchingController;
class ZorbitRocketItemConfig;

class ZorbitLaunchingInformer final : public MonoControllerInformerBase<ZorbitLaunchingController> {
 public:
  ZorbitLaunchingInformer() = default;

  void Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& parts);
  // The launch animation (trigger "Action").
  void StartLaunching();
  // Animation events.
  void StartRocketSound();
  void EndLaunching();

  // The template's fields.
  Platform::Ref<Quarn::Sound::AudioClipSound> RocketAudio;
  Platform::Ref<ZorbitFlightRocketComponent> Rocket;
  Platform::Ref<Platform::Animator> Animator;
};

}  // namespace Velmoor::App::Zorbit
