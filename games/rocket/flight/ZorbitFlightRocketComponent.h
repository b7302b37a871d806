#pragma once
// The rocket the child steers in the flight (and the one on the launch pad, which only calls
// Init). Init builds it from the chosen part templates, top part first, stacked joint to joint
// with the engine at the rocket's own position; GetDistance is how far it has flown since Init;
// the shield bubble grows and shrinks in 0.4 s; every 3D trigger contact goes to
// OnObjectPickedUpAction with the other collider's scene object. Lane changes are the flight
// scene's; the rocket rides on the scene's camera mover. Main thread only.

#include <vector>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/IPhysicsMessages.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Zorbit {

class ZorbitRocketItem;
class ZorbitRocketItemConfig;

class ZorbitFlightRocketComponent final : public Platform::MonoBehaviour,
                                          public Platform::IPhysicsMessages {
 public:
  static constexpr float ShieldDuration = 0.4f;
  static constexpr float HiddenScale = 0.01f;
  static constexpr float ShieldBelowTop = 0.4f;

  ZorbitFlightRocketComponent() = default;

  void Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items);
  float GetDistance() const;
  void ShowShield();
  void HideShield();
  const Platform::Ref<Platform::Collider2D>& Collider2D() const noexcept { return _collider2D; }

  Base::Action<Platform::Ref<Platform::GameObject>> OnObjectPickedUpAction;

  void OnTriggerEnter(Platform::Ref<Platform::Collider> other) override;

  const std::vector<Platform::Ref<ZorbitRocketItem>>& Parts() const noexcept { return _parts; }
  bool IsShieldShown() const noexcept { return _shieldShown; }
  bool IsShieldShowing() const noexcept { return _shiedShowing; }
  bool IsShieldHiding() const noexcept { return _shiedHiding; }

  // Serialized fields.
  Platform::Ref<Platform::Collider2D> _collider2D;
  Platform::Ref<Platform::GameObject> Shield;

 private:
  void CreateParts(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items);
  void UpdateRocket();

  std::vector<Platform::Ref<ZorbitRocketItem>> _parts;
  Platform::Vector3 _defaultShieldScale;
  Platform::Vector3 _startPosition;
  bool _shiedShowing = false;
  bool _shiedHiding = false;
  bool _shieldShown = false;
  Platform::Tween _shieldTweener;
};

}  // namespace Velmoor::App::Zorbit
