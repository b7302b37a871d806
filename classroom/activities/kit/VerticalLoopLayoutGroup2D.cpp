/*
 * Does the y arithmetic of a vertical strip whose children can be moved from one end to the other.
 */
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

Platform::Vector3 VerticalLoopLayoutGroup2D::CalculateChildLocalPosition(int index) const {
  return {0.0f, _startY + _step * static_cast<float>(index), 0.0f};
}

float VerticalLoopLayoutGroup2D::CalculateDelta(
    const Platform::Vector3& childLocalPosition) const {
  return childLocalPosition.y + _transform->LocalPosition().y;
}

// The jump is the length of the whole strip: with 5 children 2 apart, sign 1 takes y from 6 to −4.
Platform::Vector3 VerticalLoopLayoutGroup2D::CalculateNewChildLocalPosition(
    const Platform::Vector3& childLocalPosition, int sign) const {
  Platform::Vector3 position = childLocalPosition;
  position.y -= static_cast<float>(sign) * static_cast<float>(_childrenCount) * _step;
  return position;
}

}  // namespace Velmoor::App::Classroom
