#pragma once
// Geometry between a collider's local plane and the physics world: a transform's 2D pose, the
// affine map from a collider into a body's frame, and the final shapes (validated, so that Box2D
// never sees a degenerate one). Physics module only.

#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/physics/2d/detail/Physics2DSlots.h"

namespace Platform {
class Transform;
}

namespace Platform::detail {

struct Pose2D {
  float x = 0, y = 0, angle = 0;  // radians
  bool valid = true;              // all finite
};

// Position in the plane and rotation about z (from the transform's x axis).
Pose2D PoseOf(const Transform& transform);
// The map from the plane of `matrix` (a transform's local-to-world) into the frame of a body at
// (x, y) turned by `angle`.
Affine2D RelativeAffine(const Matrix4x4& matrix, float x, float y, float angle);
Affine2D WorldAffine(const Matrix4x4& matrix);

// The shapes mapped by `affine`: circles (radius scaled by the larger axis scale), convex
// counter-clockwise polygons of 3..8 corners, edges; capsules come out as two circles and a box.
// Shapes that the map makes degenerate are left out.
std::vector<Primitive2D> TransformShapes(const std::vector<Primitive2D>& local,
                                         const Affine2D& affine);

// Convex hull (counter-clockwise) of the points with those closer than Box2D's welding distance
// merged; empty when fewer than three corners or no area remain.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

}  // namespace Platform::detail
