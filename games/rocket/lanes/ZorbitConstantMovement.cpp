/*
 * Moves its object up by speed times frame time, then compares that same speed with two thresholds
 * to toggle the visuals. The two flags carry each range's state between frames, so objects are
 * touched only on a change.
 */
#include "games/rocket/lanes/ZorbitConstantMovement.h"

#include "framework/core/utilities/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

ZorbitConstantMovement::ZorbitConstantMovement()
    : _speed(std::make_shared<Quarn::ModifiablePropertySingle>()) {}

void ZorbitConstantMovement::Update() {
  const float speed = _speed->Value();
  Platform::Ref<Platform::Transform> transform = Transform();
  Platform::Vector3 position = transform->Position();
  position.y += speed * Platform::Time::DeltaTime();
  transform->SetPosition(position);

  using Quarn::Util;
  switch (Util::CheckSwitch(speed > SpeedBoost2Value, _speedBoostOn2)) {
    case Util::Switch::On:
      if (SpeedBoost2) SpeedBoost2->SetActive(true);
      if (SpeedBoost1) SpeedBoost1->SetActive(false);
      break;
    case Util::Switch::Off:
      if (SpeedBoost2) SpeedBoost2->SetActive(false);
      break;
    case Util::Switch::Pass:
      break;
  }
  // With the defaults, 3.5 shows the first visual and 4.5 only the second; falling back to 3.5
  // hides the second and shows the first again. At exactly SpeedBoost2Value neither range holds.
  const bool inFirstRange = speed > SpeedBoostValue && speed < SpeedBoost2Value;
  switch (Util::CheckSwitch(inFirstRange, _speedBoostOn1)) {
    case Util::Switch::On:
      if (SpeedBoost1) SpeedBoost1->SetActive(true);
      break;
    case Util::Switch::Off:
      if (SpeedBoost1) SpeedBoost1->SetActive(false);
      break;
    case Util::Switch::Pass:
      break;
  }
}

}  // namespace Velmoor::App::Zorbit
