#pragma once
// Whether a camera sees a world box: the box meets the camera's view volume (between its clip
// planes) and the object's layer is in the camera's culling mask.

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector4.h"

namespace Platform {
class Camera;
}

namespace Platform::detail {

// The six planes of a camera's view volume, taken once for many tests.
class Frustum {
 public:
  explicit Frustum(const Camera& camera);
  bool Intersects(const Bounds& bounds) const;

 private:
  Vector4 planes_[6];
};

bool CameraSees(const Camera& camera, int layer, const Bounds& bounds);

// The world box around a local box placed by an affine matrix (the box of its eight corners).
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace Platform::detail
