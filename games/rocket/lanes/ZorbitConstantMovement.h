#pragma once
// Carries the flight's camera and rocket upward at Speed (a modifiable value: the scene sets its
// base, boosts add modifiers). Two speed visuals switch on the frame the speed crosses their
// thresholds: above SpeedBoost2Value the second, strictly between the two values the first.

#include <memory>

#include "framework/math/ModifiablePropertySingle.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Zorbit {

class ZorbitConstantMovement : public Platform::MonoBehaviour {
 public:
  ZorbitConstantMovement();

  // Base 0 until the scene sets it.
  const std::shared_ptr<Quarn::ModifiablePropertySingle>& Speed() const noexcept { return _speed; }

  float SpeedBoostValue = 3.1f;
  Platform::Ref<Platform::GameObject> SpeedBoost1;
  float SpeedBoost2Value = 4.1f;
  Platform::Ref<Platform::GameObject> SpeedBoost2;

 protected:
  void Update() override;

 private:
  std::shared_ptr<Quarn::ModifiablePropertySingle> _speed;
  bool _speedBoostOn1 = false;
  bool _speedBoostOn2 = false;
};

}  // namespace Velmoor::App::Zorbit
