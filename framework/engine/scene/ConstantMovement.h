#pragma once
// ConstantMovement: moves its object by Speed world units per second, every frame.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::Lib::Util {

class ConstantMovement : public Platform::MonoBehaviour {
 public:
  ConstantMovement() = default;
  Platform::Vector3 Speed;

 protected:
  void Update() override;
};

}  // namespace Velmoor::Lib::Util
