#pragma once
// MeshBufferUtil: fills a MeshBuffer from triangulated polygons and polygon sets, writes a band
// of width 2 × halfWidth along an outline, and copies a buffer into a mesh.
//
// AddShape appends at the buffer's write positions: outline points, then each hole's points, as
// (x, y, 0), and the polygon's triangle indices raised by the vertex start; the uvs are neither
// written nor advanced. A band writes two vertices per outline point (the first on the right of
// the walking direction) and six indices per segment; its points should be distinct in
// sequence: repeated ones are skipped.

#include <cstdint>

#include "framework/core/utilities/Segment.h"
#include "framework/math/geometry/MeshBuffer.h"
#include "framework/math/geometry/TriangulationPolygon.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Mesh;
}

namespace Quarn {

struct MeshBufferUtil {
  using Vector2 = Platform::Vector2;
  using Vector3 = Platform::Vector3;

  static void AddShape(MeshBuffer& meshBuffer, const Geometry::TriangulationPolygon& polygon);
  // Reserves room for the whole set first.
  static MeshBuffer& AddShape(MeshBuffer& meshBuffer, const Geometry::TriangulationPolygonSet& set);
  // Reset, AddShape, FillUnused.
  static MeshBuffer& FillShape(MeshBuffer& buffer, const Geometry::TriangulationPolygon& poly);
  static MeshBuffer& FillShape(MeshBuffer& buffer, const Geometry::TriangulationPolygonSet& set);
  // The whole arrays: vertices, triangles, uv; bounds recalculated.
  static void ToMesh(const MeshBuffer& buffer, const Platform::Ref<Platform::Mesh>& mesh);
  static void ToMesh(const MeshBuffer& buffer, const Platform::Ref<Platform::Mesh>& mesh,
                     const Segment<Platform::Color>& colors);
  // Only the first Start entries of each array.
  static void ToMeshPure(const MeshBuffer& buffer, const Platform::Ref<Platform::Mesh>& mesh);

  static void _addLineToBuffer(float halfWidth, float uCoef, float vMin, float vMax,
                               Segment<Vector3>& verts, Segment<Vector2>& uvs,
                               Segment<std::int32_t>& tris,
                               const Geometry::TriangulationShape& shape, bool isClosed);
  static void _writeLineSegment(Vector2& lastDir, Vector2 point1, Vector2 point2, float halfWidth,
                                Segment<Vector3>& verts, Segment<Vector2>& uvs,
                                Segment<std::int32_t>& tris, float vMin, float vMax, float uCoef,
                                float& u);
};

}  // namespace Quarn
