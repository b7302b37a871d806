#pragma once
// The panda's view as its controller reads it: its animator with the gift's reactor and slot
// disabler, the skeleton, the sounds, the dream bubble, the bird of the game end, and taps.

#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class Animator;
class AudioSource;
class GameObject;
class PointerEventData;
class SkeletonAnimator;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Animation {
class AnimatorStateReactorBehaviour;
class SkeletonSlotDisablerBehaviour;
struct DelayedEngineEvent;
}  // namespace Velmoor::Lib::Animation

namespace Velmoor::App::Bamboo {

struct PandaSounds {
  // Two sounds each; a shorter list gives what it has (none when empty).
  using Pair = std::vector<Platform::Ref<Platform::AudioSource>>;

  Platform::Ref<Platform::AudioSource> GiftOpenSound;
  Platform::Ref<Platform::AudioSource> GiftGlowSound;
  Platform::Ref<Platform::AudioSource> GiftFlySound;
  Platform::Ref<Platform::AudioSource> CargoOkSound;
  Platform::Ref<Platform::AudioSource> CargoWrongSound;
  Pair YesSounds;
  Pair NoSounds;
  Pair HurraySounds;

  // The first sound 70 % of the time, the second 30 % (the engine's random).
  static Platform::Ref<Platform::AudioSource> GetRandomSound(const Pair& sounds);
};

struct GameEndSettings {
  // Seconds, ignoring the time scale.
  float PandaJoyStartTime = 1.0f;
  float BirdFlyStartTime = 0.0f;
  float BirdFlyDuration = 0.0f;
  Platform::Ref<Platform::Transform> BirdTarget;
  Platform::Ref<Platform::Transform> BirdTransform;
  Platform::Ref<Platform::Animator> BirdAnimator;
};

class IPandaInformer : public virtual IMonoInformer {
 public:
  using ClickEvent = Base::Event<const Platform::PointerEventData&>;

  // The view's scene object, which a controller's Destroy destroys.
  virtual Platform::Ref<Platform::GameObject> GameObject() const = 0;
  virtual Platform::Ref<Platform::Animator> Animator() const = 0;
  // Marks the moment of the gift animation at which the gift is handed over.
  virtual std::shared_ptr<Lib::Animation::AnimatorStateReactorBehaviour> GiftReactor() const = 0;
  // Names the skeleton slots that draw the gift.
  virtual std::shared_ptr<Lib::Animation::SkeletonSlotDisablerBehaviour> GiftSlotsDisabler()
      const = 0;
  virtual Platform::Ref<Platform::SkeletonAnimator> SkeletonAnimator() const = 0;
  // World start point of the reward flight: the panda's position plus the editor offset.
  virtual Platform::Vector3 RewardPosition() const = 0;
  virtual const Bamboo::PandaSounds& PandaSounds() const = 0;
  virtual Platform::Ref<Platform::GameObject> DreamBubble() const = 0;
  virtual ClickEvent& Click() = 0;
  virtual const Bamboo::GameEndSettings& GameEndSettings() const = 0;
  virtual std::vector<Lib::Animation::DelayedEngineEvent>& OnGameEnd() = 0;
};

}  // namespace Velmoor::App::Bamboo
