/*
 * Compares the object's x with last frame's and turns it by the difference.
 */
#include "classroom/activities/base/ClassroomAppleRotator.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Classroom {

void ClassroomAppleRotator::Update() {
  const auto transform = Transform();
  const float x = transform->Position().x;
  const float d = x - _previousX;
  // With _speedCoef 90, a move of 0.5 turns it 45 degrees.
  if (d != 0.0f)
    transform->Rotate(Platform::Vector3(0.0f, 0.0f, d * _speedCoef), Platform::Space::Self);
  _previousX = x;
}

}  // namespace Velmoor::App::Classroom
