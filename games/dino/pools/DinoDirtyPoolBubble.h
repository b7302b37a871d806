#pragma once
// One big mud bubble of the dirty pool. Its life:
//
//   Activate()   grows in the pool, held still, collider off; 3 or 4 pushes drawn
//   Launch()     takes off; physics on 2 s later; dies by itself 20 s after the launch
//   Click()      (a tap while flying) pushes it aside; the tap after the last push pops it
//   OnDeath      the death animation; its event DestroyAfterDeath removes the bubble 0.1 s later
//
// Timers are delayed tweens on real time. Main thread only.

#include <cstdint>

#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace Platform

namespace Velmoor::App::Dino {

namespace detail {
void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);
}

class DinoDirtyPoolBubble final : public Platform::MonoBehaviour {
 public:
  static constexpr float kGrowDelay = 0.2f;
  static constexpr float kPhysicsDelay = 2.0f;
  static constexpr float kLifeTime = 20.0f;
  static constexpr float kDestroyDelay = 0.1f;

  DinoDirtyPoolBubble() = default;

  void Activate();
  void Launch();
  // The tap on the flying bubble (bound to its tap area).
  void Click();
  // The death animation's event.
  void DestroyAfterDeath();

  std::int32_t ClickCounter() const noexcept { return _clickCounter; }
  bool Launched() const noexcept { return _launched; }
  bool Dead() const noexcept { return _dead; }

  // The template's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Rigidbody> _rigidbody;
  Platform::Ref<Platform::Collider> _sphereCollider;
  Platform::Ref<Platform::AudioSource> _tapBubbleAudioSource;
  Platform::Ref<Platform::AudioSource> _tapAndKillBubbleAudioSource;

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);

  void OnDeath();
  void HoldStill();

  std::int32_t _clickCounter = 0;
  bool _launched = false;
  bool _dead = false;
  Platform::Tween _growTween;
  Platform::Tween _releaseTween;
  Platform::Tween _delayedDestroy;
  Platform::Tween _removeTween;
};

}  // namespace Velmoor::App::Dino
