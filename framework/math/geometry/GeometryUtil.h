#pragma once
// GeometryUtil: polygons and simple meshes in the x/y plane (z = 0, y up).
//
// Polygon half: ear clipping of a simple polygon given as an indexed point source. The walk
// takes the outline counter-clockwise, tries the corner after the last try (after a cut, the
// corner that followed the cut one), and cuts a corner when it turns left and no other corner
// lies in or on its triangle; the result lists every triangle clockwise. A polygon that crosses
// itself, repeats a point or lies on one line ends when 2 × n tries in a row find nothing: the
// triangles found so far are kept (clockwise too) and the list form returns false.
//
// Mesh half: quads (single, three columns, sliced grids bent by a distortion), triangle strips,
// cubes, mesh combining, and shared fixed-size buffers so that rebuilding a quad allocates
// nothing. A quad's vertices are 0 = (xMin, yMin), 1 = (xMin, yMax), 2 = (xMax, yMin),
// 3 = (xMax, yMax); its triangles 0, 1, 3 and 0, 3, 2 (clockwise); normals (0, 0, -1). Fill
// operations write at each segment's Start and use verts.Start + i as index values; a normal
// segment without an array wants no normals.
//
// Main thread only: the shared index buffer, segments and combine arrays are not guarded, and no
// operation may be re-entered from a point source.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/reflection/FunctionRef.h"
#include "framework/core/utilities/Segment.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BoxCollider2D;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Platform

namespace Quarn::Engine {

struct GeometryUtil {
  using Vector2 = Platform::Vector2;
  using Vector3 = Platform::Vector3;
  using PointSource = Base::Reflection::FunctionRef<Vector2(std::int32_t)>;
  using MeshRef = Platform::Ref<Platform::Mesh>;

  // ---- polygons -------------------------------------------------------------------------------

  // Half the sum of prev.x·cur.y − prev.y·cur.x: positive for a counter-clockwise outline.
  static float Area(PointSource getPoint, std::int32_t pointsCount);
  // P inside or on the border of the counter-clockwise triangle A, B, C.
  static bool InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P);
  // Whether positions u, v, w of the working index array V (its first n entries) form an ear.
  static bool Snip(PointSource getPoint, std::int32_t u, std::int32_t v, std::int32_t w,
                   std::int32_t n, std::span<const std::int32_t> V);
  // Clears `result` and fills it with triangle indices. False when the guard ran out (or a
  // point is not finite: logged, nothing cut). Fewer than three points: empty, true, without
  // asking the source.
  static bool Triangulate(PointSource getPoint, std::int32_t pointsCount,
                          std::vector<std::int32_t>& result);
  // The list form into the shared buffer, returned as a new array.
  static std::vector<std::int32_t> Triangulate(PointSource getPoint, std::int32_t pointsCount);
  // The inner angle of a regular polygon, in radians.
  static float GetAngleOfPolygon(std::int32_t angleCount);

  // ---- quad fills -----------------------------------------------------------------------------

  static void FillQuad(float xMin, float xMax, float yMin, float yMax, float uMin, float uMax,
                       float vMin, float vMax, Segment<Vector3>& verts, Segment<Vector3>& norms,
                       Segment<Vector2>& uvs, Segment<std::int32_t>& tris);
  static void FillQuad(float xMin, float xMax, float yMin, float yMax, float uMin, float uMax,
                       float vMin, float vMax, Segment<Vector3>& verts, Segment<Vector2>& uvs,
                       Segment<std::int32_t>& tris);
  // Corners and uv corners as 2D points; `norms` is not written.
  static void FillQuad(Vector2 min, Vector2 max, Vector2 uMin, Vector2 uMax,
                       Segment<Vector3>& verts, Segment<Vector3>& norms, Segment<Vector2>& uvs,
                       Segment<std::int32_t>& tris);
  // Corner uvs bottom-left, top-left, top-right, bottom-right.
  static void FillQuad(float xMin, float xMax, float yMin, float yMax, Vector2 uv0, Vector2 uv1,
                       Vector2 uv2, Vector2 uv3, Segment<Vector3>& verts, Segment<Vector3>& norms,
                       Segment<Vector2>& uvs, Segment<std::int32_t>& tris);
  static void FillQuad(float xMin, float xMax, float yMin, float yMax, Vector2 uv0, Vector2 uv1,
                       Vector2 uv2, Vector2 uv3, Segment<Vector3>& verts, Segment<Vector2>& uvs,
                       Segment<std::int32_t>& tris);
  // Positions and indices; four zero uvs into the shared Uvs4.
  static void FillQuad(float xMin, float xMax, float yMin, float yMax, Segment<Vector3>& verts,
                       Segment<std::int32_t>& tris);

  // ---- quad meshes (vertices first, then the named arrays; "recalculate": normals, bounds) ----

  static void CreateQuad(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                         float uMin, float uMax, float vMin, float vMax,
                         bool updateBoundAndNormals);
  // Zero uvs; the normals are the shared Norms4 as they are.
  static void CreateQuad(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                         bool updateBoundAndNormals);
  static void CreateQuad(const MeshRef& mesh, Vector2 min, Vector2 max, Vector2 uvMin,
                         Vector2 uvMax, bool updateBoundAndNormals);
  // Into the caller's object (its filter's mesh, emptied) or a new object named `name` with a
  // mesh filter, a new mesh and a renderer, stored in `rectangleObject`.
  static void CreateQuad(Platform::Ref<Platform::GameObject>& rectangleObject,
                         const std::string& name, float xMin, float xMax, float yMin, float yMax);
  // The shared unit quad (−0.5 … 0.5, uv 0 … 1), made on first use or after it was destroyed.
  static MeshRef QuadOne();

  // Three columns cut at x1 and x2; recalculates only the bounds.
  static void CreateQuad3(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                          float x1, float x2, float minU, float maxU, float minV, float maxV,
                          float u1, float u2);
  static void CreateQuad3(float xMin, float xMax, float yMin, float yMax, float x1, float x2,
                          float minU, float maxU, float minV, float maxV, float u1, float u2,
                          Segment<Vector3>& verts, Segment<Vector3>& norms, Segment<Vector2>& uvs,
                          Segment<std::int32_t>& tris);
  static void CreateSlicedQuad(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                               std::int32_t slicesHorizontal, std::int32_t slicesVertical,
                               float uMin, float uMax, float vMin, float vMax,
                               bool updateBoundAndNormals,
                               const std::function<Vector3(Vector3)>& distortion = {});
  // Sets verts.Count and tris.Count; index values count from 0.
  static void FillQuadSliced(float xMin, float xMax, float yMin, float yMax,
                             std::int32_t slicesHorizontal, std::int32_t slicesVertical, float uMin,
                             float uMax, float vMin, float vMax, Segment<Vector3>& verts,
                             Segment<Vector3>& norms, Segment<Vector2>& uvs,
                             Segment<std::int32_t>& tris);

  // ---- other meshes -----------------------------------------------------------------------------

  static MeshRef GetMesh();
  // Empties the mesh and keeps it for GetMesh; none is ignored.
  static void ReturnMesh(const MeshRef& mesh);
  static MeshRef GetOrCreateMesh(const Platform::Ref<Platform::MeshFilter>& meshFilter);
  static MeshRef GetOrCreateMesh(const Platform::Ref<Platform::GameObject>& obj);
  static MeshRef CreateMeshIfNeeded(Platform::Ref<Platform::MeshRenderer>& meshRenderer,
                                    std::span<const std::int32_t> triangles,
                                    std::span<const Vector3> points,
                                    const Platform::Ref<Platform::Material>& material);
  // Six indices per vertex pair after the first, from array position 6; the array holds 6 per
  // pair.
  static void CreateTrianglesStrip(std::span<std::int32_t> triangles, std::int32_t vertsCount);
  static std::vector<std::int32_t> GenerateTriangleLine(std::int32_t vertCount);
  static MeshRef CreateCube(float size);
  static void CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                            const Platform::Matrix4x4& transform1, bool mergeSubMeshes);
  static void CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                            const Platform::Matrix4x4& transform1, const MeshRef& mesh2,
                            const Platform::Matrix4x4& transform2, bool mergeSubMeshes);
  static void CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                            const Platform::Matrix4x4& transform1, const MeshRef& mesh2,
                            const Platform::Matrix4x4& transform2, const MeshRef& mesh3,
                            const Platform::Matrix4x4& transform3, bool mergeSubMeshes);
  static void GetWorldBounds(const Platform::Ref<Platform::BoxCollider2D>& collider,
                             Vector2& bottomLeft, Vector2& topRight);
  static void GetLocalSize(const Platform::Ref<Platform::BoxCollider2D>& collider,
                           Vector2 bottomLeft, Vector2 topRight, Vector2& size, Vector2& offset);

  // The shared quad segments (copies sharing the arrays).
  static Segment<Vector3> Verts4();
  static Segment<Vector3> Norms4();
  static Segment<Vector2> Uvs4();
  static Segment<std::int32_t> Tris6();
};

}  // namespace Quarn::Engine
