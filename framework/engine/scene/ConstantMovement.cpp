#include "framework/engine/scene/ConstantMovement.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Lib::Util {

void ConstantMovement::Update() {
  Transform()->SetPosition(Transform()->Position() + Speed * Platform::Time::DeltaTime());
}

}  // namespace Velmoor::Lib::Util
