#pragma once
// MeshHelper: new meshes from world-space quads and polygons (ear clipping), from paths of the
// polygon clipping library, and the inner-shadow band of a polygon. A world point p becomes the
// local vertex transform.InverseTransformPoint(p.x, p.y, z of the transform's world position).
// Clipping works on integer points: world units × 1000, truncated toward zero; points that are
// not finite or too large for it are refused with a logged error (an empty mesh).
//
// The two half-box scratch arrays are class-wide: main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <clipper.hpp>

#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Mesh;
class Transform;
}  // namespace Platform

namespace Quarn::Engine {

struct MeshHelper {
  using Vector2 = Platform::Vector2;
  using Vector3 = Platform::Vector3;
  using MeshRef = Platform::Ref<Platform::Mesh>;
  using TransformRef = Platform::Ref<Platform::Transform>;

  // Vertices from the points, triangles from their ear clipping; additive appends both (the new
  // indices raised by the old vertex count). Recalculates bounds.
  static void CreateVertexAndTrianglesFromPath2D(const MeshRef& mesh, const TransformRef& transform,
                                                 std::span<const Vector2> worldPoints,
                                                 bool additive);
  // Corners (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin): triangles 0, 1, 2, 2, 3, 0.
  static MeshRef CreateQuadMesh2D(const TransformRef& transform,
                                  const Platform::Bounds& worldBounds, bool assignUV);
  static MeshRef CreateQuadMesh2D(const Platform::Bounds& localBounds);
  // With assignUV the polygon spans 0 … 1 on both axes (0 on an axis without extent).
  static MeshRef CreatePolygonMesh2D(const TransformRef& transform,
                                     std::span<const Vector2> worldPoints, bool assignUV);
  // Each path in order, the first replacing, the others appended. With assignUV each uv is
  // min + (v − min) / (max − min). No path gives an empty mesh.
  static MeshRef CreatePolygonMesh2D(const TransformRef& transform, const ClipperLib::Paths& pathes,
                                     bool assignUV);
  static MeshRef CreateInnerShadowPolygonMesh2D(const TransformRef& transform,
                                                std::span<const Vector2> worldPoints, float scale,
                                                Vector2 offset);
  // The vertices' bounding rectangle at the first vertex's z. No vertex raises
  // Base::ArgumentOutOfRangeException.
  static Platform::Bounds GetBounds(std::span<const Vector3> vertices);
  // A box half as wide and half as tall as the points' bounding rectangle, on its centre.
  static Platform::Bounds GetBounds(std::span<const Vector2> vertices);
  // Two rectangles across the box's width from the height point.y: one up to the box top, one
  // down to its bottom.
  static void GetHalfBoxes(const Platform::Bounds& bounds, Vector2 point,
                           std::array<Vector2, 4>& bottomHalf, std::array<Vector2, 4>& topHalf);

  static ClipperLib::IntPoint ToIntPoint(Vector2 point);
  static Vector2 ToPoint(const ClipperLib::IntPoint& point);
};

}  // namespace Quarn::Engine
