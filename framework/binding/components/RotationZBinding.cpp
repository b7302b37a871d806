#include "framework/binding/components/RotationZBinding.h"

namespace UIBinding::Components {

void RotationZBinding::Apply() {
  const Platform::Vector3 angles = Transform()->EulerAngles();
  Transform()->SetEulerAngles({angles.x, angles.y, Property()->Value()});
}

}  // namespace UIBinding::Components
