/*
 * Tests a world point in the box's own local space, so the box's rotation needs no handling here.
 */
#include "framework/engine/ColliderUtil.h"

#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"

namespace Quarn::Engine {

bool ColliderUtil::IsInsideBounds(const Platform::Ref<Platform::BoxCollider>& box,
                                  const Platform::Vector3& worldPos) {
  const Platform::Vector3 local = box->Transform()->InverseTransformPoint(worldPos);
  const Platform::Vector3 size = box->Size();
  // Shifts the box to span 0 to size: with size 2, center 1 and local 2, a is 2, on the face.
  const Platform::Vector3 a = local + size * 0.5f - box->Center();
  return a.x >= 0.0f && a.x <= size.x && a.y >= 0.0f && a.y <= size.y && a.z >= 0.0f &&
         a.z <= size.z;
}

}  // namespace Quarn::Engine
