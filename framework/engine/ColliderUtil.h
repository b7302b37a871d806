#pragma once
// A containment test for box colliders. Main thread only.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BoxCollider;
}

namespace Quarn::Engine {

struct ColliderUtil {
  // The point in the box's local space lies within its size on all three axes, faces included.
  static bool IsInsideBounds(const Platform::Ref<Platform::BoxCollider>& box,
                             const Platform::Vector3& worldPos);
};

}  // namespace Quarn::Engine
