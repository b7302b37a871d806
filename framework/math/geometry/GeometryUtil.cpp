/*
 * Cuts outlines into triangles, writes vertex, uv and index data for flat quads, grids and strips,
 * and loads such data into engine meshes. The fill operations write into segments handed to them;
 * the mesh operations run a fill on segments, hand the backing arrays to the mesh and then, where
 * asked, have it recompute normals and bounds. State kept between calls sits in one lazily built
 * object: scratch segments, an index buffer, a mesh pool, the unit quad and the combine arrays. A
 * later call overwrites that scratch data, so it has to be used up before the next operation that
 * fills it. Triangulation copies its points first and works on positions in a counter-clockwise
 * order, turning them back into the caller's indices on output.
 */
#include "framework/math/geometry/GeometryUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/pools/ResourcePool.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/geometry/EarClippingRing.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Quarn::Engine {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// The engine's float epsilon: the smallest positive single-precision value.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
// Points to the side from which the clockwise triangles written below are seen with x to the right
// and y up; a change of winding needs a change here too.
constexpr Vector3 kNormal{0.0f, 0.0f, -1.0f};

// The z part of the 3D cross product: positive when b turns left from a, negative when it turns
// right, zero when they are parallel. For (1, 0) and (0, 1) it is 1.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The shoelace sum over points already copied. p trails q by one and starts at the last point, so
// the closing edge is counted. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 0 + 1 + 1 and gives
// 1; listed the other way round it gives -1. With no points n - 1 wraps around, but the loop body
// does not run.
float AreaOf(std::span<const Vector2> points) {
  float area = 0.0f;
  const std::size_t n = points.size();
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
    area += points[p].x * points[q].y - points[q].x * points[p].y;
  }
  return area * 0.5f;
}

// The class-wide buffers, made on first use and kept for the run.
struct Shared {
  std::vector<std::int32_t> indicesBuffer;
  // The sizes are exact, because whole arrays go to the mesh: 4 corners and 6 indices for one
  // quad, 8 corners and 3 × 6 = 18 indices for three columns that share their inner edges.
  Segment<Vector3> verts4{4}, norms4{4};
  Segment<Vector2> uvs4{4};
  Segment<std::int32_t> tris6{6};
  Segment<Vector3> verts8{8}, norms8{8};
  Segment<Vector2> uvs8{8};
  Segment<std::int32_t> tris18{18};
  // Left without an array, which the fills read as "write no normals". It exists as an object
  // because they take the normals by non-const reference.
  Segment<Vector3> nullVector3;
  Pooling::ResourcePool<Platform::Mesh> meshPool{
      [](Pooling::ResourcePool<Platform::Mesh>&) { return Platform::Mesh::Create(); }, 16, 0};
  Platform::Ref<Platform::Mesh> quadOne;
  // One array per number of sources: the combine call receives the entire array, so a spare slot
  // would be handed over as a source as well.
  std::array<Platform::CombineInstance, 1> instances1;
  std::array<Platform::CombineInstance, 2> instances2;
  std::array<Platform::CombineInstance, 3> instances3;
};

// A function-local static: the language makes its construction happen once, on the first call, but
// later use of the members has no lock.
Shared& S() {
  static Shared shared;
  return shared;
}

// Writes are checked, as array stores are: a segment too short raises instead of overrunning.
template <class T>
T& At(Segment<T>& segment, std::int32_t index) {
  // The sum is made in 64 bits so that a large Start plus index cannot overflow before the check.
  // The limit is the size of the backing array, not the segment's Count, so a write past Count
  // that still fits the array is accepted and lands in whatever lies behind the segment.
  const std::int64_t at = std::int64_t{segment.Start} + index;
  if (!segment.Array || at < 0 || at >= static_cast<std::int64_t>(segment.Array->size())) {
    throw Base::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return (*segment.Array)[static_cast<std::size_t>(at)];
}

// Needs room for four vertices and six indices from each segment's own Start. Since every write is
// checked separately, a segment that is too short raises after the earlier elements have already
// been written.
void WriteQuadCorners(float xMin, float xMax, float yMin, float yMax, Segment<Vector3>& verts,
                      Segment<Vector3>& norms, Segment<std::int32_t>& tris) {
  At(verts, 0) = {xMin, yMin, 0.0f};
  At(verts, 1) = {xMin, yMax, 0.0f};
  At(verts, 2) = {xMax, yMin, 0.0f};
  At(verts, 3) = {xMax, yMax, 0.0f};
  if (norms.Array) {
    for (std::int32_t i = 0; i < 4; ++i) At(norms, i) = kNormal;
  }
  // Index values refer to the whole vertex array, so they are shifted by the vertex Start, while
  // their place depends on the Start of tris. That lets several quads share one array: with
  // verts.Start = 4 the values are 4, 5, 7, 4, 7, 6.
  const std::int32_t s = verts.Start;
  constexpr std::array<std::int32_t, 6> kQuad{0, 1, 3, 0, 3, 2};
  for (std::int32_t j = 0; j < 6; ++j) At(tris, j) = s + kQuad[static_cast<std::size_t>(j)];
}

// Takes the uvs in vertex order: bottom-left, top-left, bottom-right, top-right. Callers with
// another order must rearrange them first.
void WriteQuadUvs(Segment<Vector2>& uvs, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector2 uv3) {
  At(uvs, 0) = uv0;
  At(uvs, 1) = uv1;
  At(uvs, 2) = uv2;
  At(uvs, 3) = uv3;
}

void Recalculate(Platform::Mesh& mesh, bool update) {
  if (!update) return;
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

// Hands over the complete backing arrays, whatever Start and Count say. Vertices go first so that
// the indices refer to corners the mesh already has. Normals are not passed; they come from a
// recalculation or a separate call.
void Assign(Platform::Mesh& mesh, const Segment<Vector3>& verts, const Segment<Vector2>& uvs,
            const Segment<std::int32_t>& tris) {
  mesh.SetVertices(*verts.Array);
  mesh.SetUv(*uvs.Array);
  mesh.SetTriangles(*tris.Array);
}

// The instances live in the shared object and outlast the call, so a reference left in them would
// hold a source mesh until the next combine of the same size.
void Combine(const GeometryUtil::MeshRef& mesh, std::span<Platform::CombineInstance> instances,
             bool mergeSubMeshes) {
  mesh->CombineMeshes(instances, mergeSubMeshes);
  for (auto& instance : instances) instance.mesh = nullptr;  // no engine object kept alive
}

}  // namespace

// ---- polygons ----------------------------------------------------------------------------------

float GeometryUtil::Area(PointSource getPoint, std::int32_t pointsCount) {
  // Same sum as AreaOf, but it asks the source twice per edge, so each point is fetched two times;
  // a count of zero or less gives 0.
  float area = 0.0f;
  for (std::int32_t p = pointsCount - 1, q = 0; q < pointsCount; p = q++) {
    const Vector2 pv = getPoint(p), qv = getPoint(q);
    area += pv.x * qv.y - qv.x * pv.y;
  }
  return area * 0.5f;
}

// P must not lie to the right of any of the three edges. Zero counts as inside: for (0,0), (1,0),
// (0,1) and P = (0.5, 0) the products are 0.5, 0 and 0.5, so the result is true. For a clockwise
// triangle the signs turn round and inner points fail.
bool GeometryUtil::InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P) {
  return Cross(C - B, P - B) >= 0.0f && Cross(B - A, P - A) >= 0.0f && Cross(A - C, P - C) >= 0.0f;
}

// u, v and w are positions in V, and V holds the point indices. Corners are skipped by position,
// not by value, so a point that repeats a corner elsewhere in V still blocks the ear.
bool GeometryUtil::Snip(PointSource getPoint, std::int32_t u, std::int32_t v, std::int32_t w,
                        std::int32_t n, std::span<const std::int32_t> V) {
  const Vector2 A = getPoint(V[static_cast<std::size_t>(u)]);
  const Vector2 B = getPoint(V[static_cast<std::size_t>(v)]);
  const Vector2 C = getPoint(V[static_cast<std::size_t>(w)]);
  // With the smallest positive float as the limit, this rejects right turns and exactly straight
  // corners and accepts any left turn, however slight.
  if (kEpsilon > Cross(B - A, C - A)) return false;
  for (std::int32_t p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, getPoint(V[static_cast<std::size_t>(p)]))) return false;
  }
  return true;
}

// The walk over ring positions (the counter-clockwise order) instead of a shrinking index
// array: the same tries in the same order, each answered from the corners near its triangle.
bool GeometryUtil::Triangulate(PointSource getPoint, std::int32_t pointsCount,
                               std::vector<std::int32_t>& result) {
  // Cleared before the early return, so a reused list does not keep triangles of an earlier
  // polygon.
  result.clear();
  const std::int32_t n = pointsCount;
  if (n < 3) return true;
  std::vector<Vector2> source(static_cast<std::size_t>(n));
  // Each point is fetched once here; the tests below read the copies and do not go back to the
  // source.
  for (std::int32_t i = 0; i < n; ++i) source[static_cast<std::size_t>(i)] = getPoint(i);
  // Comparisons with NaN are false, so a NaN corner would pass the turn test and block no other
  // ear; it has to be stopped before the walk.
  for (const Vector2& p : source) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      LogUtil::LogError("GeometryUtil.Triangulate: a point is not finite; nothing is cut");
      return false;
    }
  }
  // Zero area takes the reversed branch like a clockwise outline. The walk then sees left turns as
  // convex in either case.
  const bool forward = AreaOf(source) > 0.0f;
  std::vector<std::int32_t> V(static_cast<std::size_t>(n));
  std::vector<Vector2> ordered(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    // V maps a walk position to the caller's index. For a clockwise outline of 4 points it is 3,
    // 2, 1, 0.
    V[static_cast<std::size_t>(i)] = forward ? i : n - 1 - i;
    ordered[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(V[i])];
  }
  Platform::EarClippingRing ring(ordered);
  // Two full rounds of tries without a cut are allowed; each cut resets the allowance to twice the
  // corners left. Starting u at the last position makes position 0 the first corner tried.
  std::int32_t count = 2 * n;
  std::int32_t u = n - 1;
  bool complete = true;
  while (ring.Count() > 2) {
    if (count-- <= 0) {
      complete = false;
      break;
    }
    // v is the tip being tried, u and w its neighbours among the corners still present.
    const std::int32_t v = ring.Next(u), w = ring.Next(v);
    const Vector2 A = ordered[static_cast<std::size_t>(u)];
    const Vector2 B = ordered[static_cast<std::size_t>(v)];
    const Vector2 C = ordered[static_cast<std::size_t>(w)];
    // The turn test runs first and spares the neighbour search for corners that cannot be ears.
    // The three corners themselves must be left out, since border points count as inside and would
    // reject every ear.
    const bool ear =
        !(kEpsilon > Cross(B - A, C - A)) && !ring.AnyNearTriangle(A, B, C, [&](int p) {
          return p != u && p != v && p != w &&
                 InsideTriangle(A, B, C, ordered[static_cast<std::size_t>(p)]);
        });
    if (!ear) {
      u = v;
      continue;
    }
    // Stored counter-clockwise for now and translated through V, so the caller gets its own
    // indices even when the walk ran backwards.
    result.insert(result.end(), {V[static_cast<std::size_t>(u)], V[static_cast<std::size_t>(v)],
                                 V[static_cast<std::size_t>(w)]});
    ring.Remove(v);
    count = 2 * ring.Count();
    // The walk goes on from w, so the next tip is the corner after it. In a counter-clockwise unit
    // square the first cut is 3, 0, 1 with tip 0; then u = 1 and the tip is 2, giving 1, 2, 3.
    u = w;
  }
  // Reversing the flat list turns each triple round, which makes the triangles clockwise, and also
  // puts the last cut first: 3, 0, 1, 1, 2, 3 becomes 3, 2, 1, 1, 0, 3.
  std::reverse(result.begin(), result.end());
  return complete;
}

// The return copies the buffer, so the caller's list survives the next call while the buffer keeps
// its capacity. The bool of the list form is not passed on; use that form to learn whether the cut
// was complete.
std::vector<std::int32_t> GeometryUtil::Triangulate(PointSource getPoint,
                                                    std::int32_t pointsCount) {
  std::vector<std::int32_t>& buffer = S().indicesBuffer;
  Triangulate(getPoint, pointsCount, buffer);
  return buffer;
}

// The inner angles add up to (n - 2) · π, shared equally: 4 corners give 2 · 3.141593 / 4, about
// 1.5708.
float GeometryUtil::GetAngleOfPolygon(std::int32_t angleCount) {
  return static_cast<float>(angleCount - 2) * 3.141593f / static_cast<float>(angleCount);
}

// ---- quad fills --------------------------------------------------------------------------------

void GeometryUtil::FillQuad(float xMin, float xMax, float yMin, float yMax, float uMin, float uMax,
                            float vMin, float vMax, Segment<Vector3>& verts,
                            Segment<Vector3>& norms, Segment<Vector2>& uvs,
                            Segment<std::int32_t>& tris) {
  WriteQuadCorners(xMin, xMax, yMin, yMax, verts, norms, tris);
  WriteQuadUvs(uvs, {uMin, vMin}, {uMin, vMax}, {uMax, vMin}, {uMax, vMax});
}

void GeometryUtil::FillQuad(float xMin, float xMax, float yMin, float yMax, float uMin, float uMax,
                            float vMin, float vMax, Segment<Vector3>& verts, Segment<Vector2>& uvs,
                            Segment<std::int32_t>& tris) {
  FillQuad(xMin, xMax, yMin, yMax, uMin, uMax, vMin, vMax, verts, S().nullVector3, uvs, tris);
}

void GeometryUtil::FillQuad(Vector2 min, Vector2 max, Vector2 uMin, Vector2 uMax,
                            Segment<Vector3>& verts, Segment<Vector3>& /*norms*/,
                            Segment<Vector2>& uvs, Segment<std::int32_t>& tris) {
  // uMin and uMax are whole uv points: their x values become the u range and their y values the v
  // range. (0, 0.5) and (1, 1) give u 0 … 1 and v 0.5 … 1.
  FillQuad(min.x, max.x, min.y, max.y, uMin.x, uMax.x, uMin.y, uMax.y, verts, uvs, tris);
}

void GeometryUtil::FillQuad(float xMin, float xMax, float yMin, float yMax, Vector2 uv0,
                            Vector2 uv1, Vector2 uv2, Vector2 uv3, Segment<Vector3>& verts,
                            Segment<Vector3>& norms, Segment<Vector2>& uvs,
                            Segment<std::int32_t>& tris) {
  WriteQuadCorners(xMin, xMax, yMin, yMax, verts, norms, tris);
  // The parameters run round the outline while vertex 2 is bottom-right and vertex 3 top-right, so
  // the last two change places.
  WriteQuadUvs(uvs, uv0, uv1, uv3, uv2);
}

void GeometryUtil::FillQuad(float xMin, float xMax, float yMin, float yMax, Vector2 uv0,
                            Vector2 uv1, Vector2 uv2, Vector2 uv3, Segment<Vector3>& verts,
                            Segment<Vector2>& uvs, Segment<std::int32_t>& tris) {
  FillQuad(xMin, xMax, yMin, yMax, uv0, uv1, uv2, uv3, verts, S().nullVector3, uvs, tris);
}

void GeometryUtil::FillQuad(float xMin, float xMax, float yMin, float yMax, Segment<Vector3>& verts,
                            Segment<std::int32_t>& tris) {
  WriteQuadCorners(xMin, xMax, yMin, yMax, verts, S().nullVector3, tris);
  // Overwrites the shared uvs even when the caller brought its own vertex segment; the CreateQuad
  // without uv ranges relies on this for its zero uvs.
  WriteQuadUvs(S().uvs4, {}, {}, {}, {});
}

// ---- quad meshes -------------------------------------------------------------------------------

void GeometryUtil::CreateQuad(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                              float uMin, float uMax, float vMin, float vMax,
                              bool updateBoundAndNormals) {
  Shared& s = S();
  FillQuad(xMin, xMax, yMin, yMax, uMin, uMax, vMin, vMax, s.verts4, s.norms4, s.uvs4, s.tris6);
  Assign(*mesh, s.verts4, s.uvs4, s.tris6);
  Recalculate(*mesh, updateBoundAndNormals);
}

void GeometryUtil::CreateQuad(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                              bool updateBoundAndNormals) {
  Shared& s = S();
  FillQuad(xMin, xMax, yMin, yMax, s.verts4, s.tris6);
  mesh->SetVertices(*s.verts4.Array);
  mesh->SetNormals(*s.norms4.Array);
  mesh->SetUv(*s.uvs4.Array);
  mesh->SetTriangles(*s.tris6.Array);
  Recalculate(*mesh, updateBoundAndNormals);
}

void GeometryUtil::CreateQuad(const MeshRef& mesh, Vector2 min, Vector2 max, Vector2 uvMin,
                              Vector2 uvMax, bool updateBoundAndNormals) {
  Shared& s = S();
  FillQuad(min, max, uvMin, uvMax, s.verts4, s.norms4, s.uvs4, s.tris6);
  Assign(*mesh, s.verts4, s.uvs4, s.tris6);
  Recalculate(*mesh, updateBoundAndNormals);
}

void GeometryUtil::CreateQuad(Platform::Ref<Platform::GameObject>& rectangleObject,
                              const std::string& name, float xMin, float xMax, float yMin,
                              float yMax) {
  MeshRef mesh;
  if (rectangleObject) {
    Platform::Ref<Platform::MeshFilter> filter =
        rectangleObject->GetComponent<Platform::MeshFilter>();
    // An object passed in must already carry a mesh filter; a missing mesh on it is made below.
    mesh = filter->SharedMesh();
    if (mesh) {
      // The old triangles have to go before four vertices are set, as indices of a larger mesh
      // would point past them.
      mesh->Clear();
    } else {
      mesh = Platform::Mesh::Create();
      filter->SetSharedMesh(mesh);
    }
  } else {
    rectangleObject = Platform::GameObject::Create(name);
    Platform::Ref<Platform::MeshFilter> filter;
    Platform::Ref<Platform::MeshRenderer> renderer;
    EngineUtil::CreateMeshFilterWithMeshAndRenderer(rectangleObject, filter, renderer);
    mesh = filter->SharedMesh();
  }
  CreateQuad(mesh, xMin, xMax, yMin, yMax, 0.0f, 1.0f, 0.0f, 1.0f, true);
}

// Every caller gets the same mesh, so changing it or handing it to ReturnMesh would affect all of
// its users.
GeometryUtil::MeshRef GeometryUtil::QuadOne() {
  Shared& s = S();
  if (!s.quadOne) {
    s.quadOne = GetMesh();
    CreateQuad(s.quadOne, -0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, true);
  }
  return s.quadOne;
}

void GeometryUtil::CreateQuad3(const MeshRef& mesh, float xMin, float xMax, float yMin, float yMax,
                               float x1, float x2, float minU, float maxU, float minV, float maxV,
                               float u1, float u2) {
  Shared& s = S();
  CreateQuad3(xMin, xMax, yMin, yMax, x1, x2, minU, maxU, minV, maxV, u1, u2, s.verts8, s.norms8,
              s.uvs8, s.tris18);
  Assign(*mesh, s.verts8, s.uvs8, s.tris18);
  mesh->RecalculateBounds();
}

void GeometryUtil::CreateQuad3(float xMin, float xMax, float yMin, float yMax, float x1, float x2,
                               float minU, float maxU, float minV, float maxV, float u1, float u2,
                               Segment<Vector3>& verts, Segment<Vector3>& norms,
                               Segment<Vector2>& uvs, Segment<std::int32_t>& tris) {
  // Four vertical lines bound the three columns; line c owns vertices 2c (bottom) and 2c + 1
  // (top). Separate x and u cuts let the outer columns keep their look while the middle stretches:
  // x 0, 10, 90, 100 with u 0, 0.25, 0.75, 1. The cuts are expected in rising order, which is not
  // checked.
  const std::array<float, 4> xs{xMin, x1, x2, xMax};
  const std::array<float, 4> us{minU, u1, u2, maxU};
  for (std::int32_t column = 0; column < 4; ++column) {
    const auto c = static_cast<std::size_t>(column);
    At(verts, 2 * column) = {xs[c], yMin, 0.0f};
    At(verts, 2 * column + 1) = {xs[c], yMax, 0.0f};
    At(uvs, 2 * column) = {us[c], minV};
    At(uvs, 2 * column + 1) = {us[c], maxV};
  }
  if (norms.Array) {
    for (std::int32_t i = 0; i < 8; ++i) At(norms, i) = kNormal;
  }
  // The single-quad pattern 0, 1, 3, 0, 3, 2 three times, shifted by 0, 2 and 4, because
  // neighbouring columns share two vertices.
  constexpr std::array<std::int32_t, 18> kColumns{0, 1, 3, 0, 3, 2, 2, 3, 5,
                                                  2, 5, 4, 4, 5, 7, 4, 7, 6};
  for (std::int32_t j = 0; j < 18; ++j) {
    At(tris, j) = verts.Start + kColumns[static_cast<std::size_t>(j)];
  }
}

void GeometryUtil::CreateSlicedQuad(const MeshRef& mesh, float xMin, float xMax, float yMin,
                                    float yMax, std::int32_t slicesHorizontal,
                                    std::int32_t slicesVertical, float uMin, float uMax, float vMin,
                                    float vMax, bool updateBoundAndNormals,
                                    const std::function<Vector3(Vector3)>& distortion) {
  const std::int32_t h = slicesHorizontal, v = slicesVertical;
  Segment<Vector3> verts((h + 2) * (v + 2));
  Segment<Vector2> uvs((h + 2) * (v + 2));
  Segment<std::int32_t> tris((6 * h + 6) * (v + 1));
  Segment<Vector3> noNormals;
  FillQuadSliced(xMin, xMax, yMin, yMax, h, v, uMin, uMax, vMin, vMax, verts, noNormals, uvs, tris);
  // An empty function object tests false and would throw if called. Bending comes before the
  // recalculation so that normals and bounds follow the bent shape.
  if (distortion) {
    // The fill has set Count to the grid's real number of vertices, so the spare room in the array
    // is not passed to the function.
    for (std::int32_t i = verts.Start; i < verts.Count; ++i) {
      Vector3& vertex = (*verts.Array)[static_cast<std::size_t>(i)];
      vertex = distortion(vertex);
    }
  }
  Assign(*mesh, verts, uvs, tris);
  Recalculate(*mesh, updateBoundAndNormals);
}

void GeometryUtil::FillQuadSliced(float xMin, float xMax, float yMin, float yMax,
                                  std::int32_t slicesHorizontal, std::int32_t slicesVertical,
                                  float uMin, float uMax, float vMin, float vMax,
                                  Segment<Vector3>& verts, Segment<Vector3>& norms,
                                  Segment<Vector2>& uvs, Segment<std::int32_t>& tris) {
  const std::int32_t h = slicesHorizontal, v = slicesVertical;
  const float xStep = (xMax - xMin) / static_cast<float>(h);
  const float uStep = (uMax - uMin) / static_cast<float>(h);
  const float yStep = (yMax - yMin) / static_cast<float>(v);
  const float vStep = (vMax - vMin) / static_cast<float>(v);
  std::int32_t i = 0;
  float y = yMin, vv = vMin;
  for (std::int32_t j = 0; j <= v; ++j) {
    float x = xMin, u = uMin;
    for (std::int32_t k = 0; k <= h; ++k) {
      // Vertices run row by row from the bottom, h + 1 to a row. With h = 2 and v = 1, row 0 holds
      // 0, 1, 2 and row 1 holds 3, 4, 5.
      const std::int32_t b = j * (h + 1) + k;
      At(verts, b) = {x, y, 0.0f};
      if (norms.Array) At(norms, b) = kNormal;
      At(uvs, b) = {u, vv};
      // Each vertex closes the cell to its right in the row below, so the bottom row and the last
      // column add none. For h = 2 and b = 3 the indices are 0, 3, 4, 0, 4, 1, clockwise like a
      // single quad.
      if (j > 0 && k < h) {
        for (const std::int32_t index : {b - h - 1, b, b + 1, b - h - 1, b + 1, b - h}) {
          At(tris, i++) = index;
        }
      }
      x += xStep;
      u += uStep;
    }
    y += yStep;
    vv += vStep;
  }
  verts.Count = (h + 1) * (v + 1);
  tris.Count = 6 * h * v;
}

// ---- other meshes ------------------------------------------------------------------------------

GeometryUtil::MeshRef GeometryUtil::GetMesh() { return S().meshPool.Get(); }

// The caller must drop its own use of the mesh, including any filter showing it, because GetMesh
// may hand it out again.
void GeometryUtil::ReturnMesh(const MeshRef& mesh) {
  if (!mesh) return;
  mesh->Clear();
  S().meshPool.Return(mesh);
}

// Whatever the filter's mesh held is lost on both paths, so the caller has to fill it again. A
// mesh taken from the pool stays on the filter and is found there next time.
GeometryUtil::MeshRef GeometryUtil::GetOrCreateMesh(
    const Platform::Ref<Platform::MeshFilter>& meshFilter) {
  MeshRef mesh = meshFilter->SharedMesh();
  if (!mesh) {
    mesh = GetMesh();
    mesh->Clear();
    meshFilter->SetSharedMesh(mesh);
    return mesh;
  }
  mesh->Clear();
  return mesh;
}

GeometryUtil::MeshRef GeometryUtil::GetOrCreateMesh(
    const Platform::Ref<Platform::GameObject>& obj) {
  return GetOrCreateMesh(obj->GetComponent<Platform::MeshFilter>());
}

// meshRenderer is input and output: when empty it receives the renderer of a new object, and
// passing it again reuses that object's mesh. The material is applied only on creation; later
// calls ignore it.
GeometryUtil::MeshRef GeometryUtil::CreateMeshIfNeeded(
    Platform::Ref<Platform::MeshRenderer>& meshRenderer, std::span<const std::int32_t> triangles,
    std::span<const Vector3> points, const Platform::Ref<Platform::Material>& material) {
  MeshRef mesh;
  if (meshRenderer) {
    mesh = meshRenderer->GetComponent<Platform::MeshFilter>()->SharedMesh();
  } else {
    Platform::Ref<Platform::MeshFilter> filter;
    EngineUtil::CreateMeshFilterWithMeshAndRenderer(Platform::GameObject::Create(""), filter,
                                                    meshRenderer);
    meshRenderer->SetSharedMaterial(material);
    mesh = Platform::Mesh::Create();
    filter->SetSharedMesh(mesh);
  }
  mesh->SetVertices(points);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  return mesh;
}

// Vertices come in pairs, and each step joins pair k - 1 to pair k. With 4 vertices it writes 2,
// 1, 0, 3, 1, 2 at positions 6 to 11; with 2 or fewer it writes nothing. The count should be even,
// since the highest index used is one above the last even one. The span's length is the caller's
// duty.
void GeometryUtil::CreateTrianglesStrip(std::span<std::int32_t> triangles,
                                        std::int32_t vertsCount) {
  std::size_t at = 6;
  for (std::int32_t k = 1; 2 * k < vertsCount; ++k, at += 6) {
    const std::int32_t a = 2 * k;
    const std::array<std::int32_t, 6> pair{a, a - 1, a - 2, a + 1, a - 1, a};
    std::copy(pair.begin(), pair.end(), triangles.subspan(at, 6).begin());
  }
}

std::vector<std::int32_t> GeometryUtil::GenerateTriangleLine(std::int32_t vertCount) {
  // vertCount counts pairs, not single vertices. Negative values become 0 before the cast, which
  // would otherwise ask for a huge array. The first six entries stay 0 and form two triangles
  // without area; for 3 pairs, 12 of the 18 entries are filled.
  std::vector<std::int32_t> triangles(static_cast<std::size_t>(std::max(vertCount, 0)) * 6);
  CreateTrianglesStrip(triangles, vertCount * 2);
  return triangles;
}

// size is half the edge: CreateCube(1) reaches from -1 to 1 on each axis. The faces share eight
// corners, and a corner has just one normal, so the shading is not flat per face. The mesh is new,
// not taken from the pool.
GeometryUtil::MeshRef GeometryUtil::CreateCube(float size) {
  const float s = size, a = -size;
  const std::array<Vector3, 8> vertices{Vector3{a, a, a}, {a, s, a}, {s, s, a}, {s, a, a},
                                        {s, a, s},        {s, s, s}, {a, s, s}, {a, a, s}};
  const std::array<Vector2, 8> uv{Vector2{0, 0}, {1, 0}, {0, 1}, {1, 0},
                                  {0, 0},        {1, 0}, {0, 1}, {1, 0}};
  constexpr std::array<std::int32_t, 36> kFaces{0, 1, 3, 1, 2, 3, 3, 2, 5, 3, 5, 4,
                                                5, 2, 1, 5, 1, 6, 3, 4, 7, 3, 7, 0,
                                                0, 7, 6, 0, 6, 1, 4, 5, 6, 4, 6, 7};
  MeshRef mesh = Platform::Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(kFaces);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

void GeometryUtil::CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                                 const Platform::Matrix4x4& transform1, bool mergeSubMeshes) {
  auto& instances = S().instances1;
  instances[0] = {mesh1, 0, transform1};
  Combine(mesh, instances, mergeSubMeshes);
}

void GeometryUtil::CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                                 const Platform::Matrix4x4& transform1, const MeshRef& mesh2,
                                 const Platform::Matrix4x4& transform2, bool mergeSubMeshes) {
  auto& instances = S().instances2;
  instances[0] = {mesh1, 0, transform1};
  instances[1] = {mesh2, 0, transform2};
  Combine(mesh, instances, mergeSubMeshes);
}

void GeometryUtil::CombineMeshes(const MeshRef& mesh, const MeshRef& mesh1,
                                 const Platform::Matrix4x4& transform1, const MeshRef& mesh2,
                                 const Platform::Matrix4x4& transform2, const MeshRef& mesh3,
                                 const Platform::Matrix4x4& transform3, bool mergeSubMeshes) {
  auto& instances = S().instances3;
  instances[0] = {mesh1, 0, transform1};
  instances[1] = {mesh2, 0, transform2};
  instances[2] = {mesh3, 0, transform3};
  Combine(mesh, instances, mergeSubMeshes);
}

// Only two opposite corners are transformed, so the names fit as long as the transform does not
// rotate or mirror the box. Offset (1, 0) and size (2, 4) give the local corners (2, 2) and (0,
// -2).
void GeometryUtil::GetWorldBounds(const Platform::Ref<Platform::BoxCollider2D>& collider,
                                  Vector2& bottomLeft, Vector2& topRight) {
  const Vector2 offset = collider->Offset(), half = collider->Size() * 0.5f;
  const Platform::Ref<Platform::Transform> transform = collider->Transform();
  const Vector3 top = transform->TransformPoint({offset.x + half.x, offset.y + half.y, 0.0f});
  topRight = {top.x, top.y};
  const Vector3 bottom = transform->TransformPoint({offset.x - half.x, offset.y - half.y, 0.0f});
  bottomLeft = {bottom.x, bottom.y};
}

void GeometryUtil::GetLocalSize(const Platform::Ref<Platform::BoxCollider2D>& collider,
                                Vector2 bottomLeft, Vector2 topRight, Vector2& size,
                                Vector2& offset) {
  const Platform::Ref<Platform::Transform> transform = collider->Transform();
  // The difference of two transformed points cancels the translation and leaves the scale: under a
  // scale of 2, world corners 4 apart give a size of 2. Only the size depends on the corners; the
  // offset is set to zero whatever they are.
  const Vector3 d = transform->InverseTransformPoint({topRight.x, topRight.y, 0.0f}) -
                    transform->InverseTransformPoint({bottomLeft.x, bottomLeft.y, 0.0f});
  size = {d.x, d.y};
  offset = {0.0f, 0.0f};
}

// What these segments hold lasts only until the next quad is built through the shared buffers.
Segment<Vector3> GeometryUtil::Verts4() { return S().verts4; }
Segment<Vector3> GeometryUtil::Norms4() { return S().norms4; }
Segment<Vector2> GeometryUtil::Uvs4() { return S().uvs4; }
Segment<std::int32_t> GeometryUtil::Tris6() { return S().tris6; }

}  // namespace Quarn::Engine
