/*
 * Decides whether a world box can be visible to a camera and carries local boxes into world space.
 * A Frustum takes its planes from the camera's matrices once and can then test many boxes;
 * CameraSees builds a new one on each call that passes the layer mask.
 */
#include "platform/render/detail/Culling.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace Platform::detail {

Frustum::Frustum(const Camera& camera) {
  const Matrix4x4 m = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  // In clip space a visible point has x between -w and w, so row 3 plus row 0 is non-negative
  // inside the left plane. The planes stay unnormalised because Intersects needs only the sign.
  planes_[0] = r3 + r0;
  planes_[1] = r3 - r0;
  planes_[2] = r3 + r1;
  planes_[3] = r3 - r1;
  planes_[4] = r3 + r2;
  planes_[5] = r3 - r2;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  const Vector3 min = bounds.Min(), max = bounds.Max();
  for (const Vector4& p : planes_) {
    // The corner farthest along the plane's normal decides.
    const float x = p.x >= 0 ? max.x : min.x;
    const float y = p.y >= 0 ? max.y : min.y;
    const float z = p.z >= 0 ? max.z : min.z;
    // One plane with the whole box behind it is enough to reject. A box outside near an edge of
    // the volume may still pass.
    if (p.x * x + p.y * y + p.z * z + p.w < 0.0f) return false;
  }
  return true;
}

bool CameraSees(const Camera& camera, int layer, const Bounds& bounds) {
  // The mask with 31 keeps the shift in range: layer 33 tests bit 1.
  if ((static_cast<unsigned>(camera.CullingMask()) & (1u << (layer & 31))) == 0) return false;
  return Frustum(camera).Intersects(bounds);
}

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3 c = m.MultiplyPoint3x4(local.Center());
  const Vector3 e = local.Extents();
  // Absolute values stop rotated axes from cancelling out: a quarter turn about z takes extents
  // (2, 1, 0) to (1, 2, 0).
  const Vector3 extents(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                        std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                        std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
  Bounds world;
  world.SetCenter(c);
  world.SetExtents(extents);
  return world;
}

}  // namespace Platform::detail
