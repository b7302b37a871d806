/*
 * Places the strip's children along x and works out where a child goes when it is carried round to
 * the other end.
 */
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

Platform::Vector3 HorizontalLoopLayoutGroup2D::CalculateChildLocalPosition(int index) const {
  return {_startX + _step * static_cast<float>(index), 0.0f, 0.0f};
}

float HorizontalLoopLayoutGroup2D::CalculateDelta(
    const Platform::Vector3& childLocalPosition) const {
  return childLocalPosition.x + _transform->LocalPosition().x;
}

// A positive sign moves the child left by the whole row's length, a negative one right: with
// _startX -4, 5 children and step 2, the last child at x = 4 goes to -6, one step before the
// first.
Platform::Vector3 HorizontalLoopLayoutGroup2D::CalculateNewChildLocalPosition(
    const Platform::Vector3& childLocalPosition, int sign) const {
  Platform::Vector3 position = childLocalPosition;
  position.x -= static_cast<float>(sign) * static_cast<float>(_childrenCount) * _step;
  return position;
}

}  // namespace Velmoor::App::Classroom
