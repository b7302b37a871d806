/*
 * Bounds-checked component access and stepwise movement for the 4D vector.
 */
#include "platform/engine/math/Vector4.h"

#include "base/Errors.h"

namespace Platform {

float& Vector4::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw Base::IndexOutOfRangeException("Invalid Vector4 index!");
  }
}

// The const_cast only reuses the switch above; returning by value keeps a const vector
// unchangeable through this overload.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
  const Vector4 to = target - current;
  const float sqDist = to.SqrMagnitude();
  // A zero distance must return here even for a negative step, or the division below would be by
  // zero. A negative step otherwise moves away from the target.
  if (sqDist == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

}  // namespace Platform
