/*
 * Turns triangulated polygons and outlines into vertex, uv and index entries, and hands the result
 * to a mesh. Writers append at the segments' Start positions and move them on, so several shapes
 * can share one buffer, each with its indices raised to its own vertices. The Fill variants rewind
 * first and zero the tail last, which is what the whole-array ToMesh relies on; ToMeshPure cuts
 * the arrays at Start instead. The band writer works one segment at a time, carrying direction and
 * distance from call to call.
 */
#include "framework/math/geometry/MeshBufferUtil.h"

#include <cmath>
#include <vector>

#include "base/Errors.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/render/Mesh.h"

namespace Quarn {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Checked, as array stores are.
template <class T>
T& At(Segment<T>& segment, std::int64_t index) {
  // The index counts from the beginning of the array, not from Start, and is 64-bit so that adding
  // an offset to a Start cannot wrap before the check.
  if (!segment.Array || index < 0 || index >= static_cast<std::int64_t>(segment.Array->size())) {
    throw Base::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return (*segment.Array)[static_cast<std::size_t>(index)];
}

// Vectors no longer than 1e-5 give zero, which avoids dividing by a length of 0.
Vector2 Normalized(Vector2 v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector2(0.0f, 0.0f);
}

// Meshes of more vertices than 16-bit indices reach get 32-bit indices.
void PrepareIndexFormat(Platform::Mesh& mesh, std::size_t vertexCount) {
  // 65535 vertices still fit, their highest index being 65534; one more switches the format. Call
  // it before the indices are set.
  if (vertexCount > 65535) mesh.SetIndexFormat(Platform::IndexFormat::UInt32);
}

// The points with every repeat of the point before dropped (and, closed, the trailing repeats
// of the first), so that no band segment has zero length.
std::vector<Vector2> DistinctInSequence(const Geometry::TriangulationShape& shape, bool closed) {
  std::vector<Vector2> points;
  for (const Vector2& p : shape.Points()) {
    // Each point is compared with the last one kept, so a run of repeats shrinks to one: A, A, B,
    // A becomes A, B, A, and closed A, B.
    if (points.empty() || p != points.back()) points.push_back(p);
  }
  while (closed && points.size() > 1 && points.back() == points.front()) points.pop_back();
  return points;
}

}  // namespace

void MeshBufferUtil::AddShape(MeshBuffer& meshBuffer,
                              const Geometry::TriangulationPolygon& polygon) {
  const std::int32_t n = polygon.PointCount();
  const std::int32_t h = polygon.HolePointCount();
  const std::vector<std::int32_t>& triangles = polygon.Triangles();
  // Room is made before the first write because At throws at the end of the array instead of
  // growing it.
  meshBuffer.EnsureCapacityFromStart(n + h, static_cast<std::int32_t>(triangles.size()));
  const std::int32_t start = meshBuffer.Verts.Start;
  const std::int32_t tStart = meshBuffer.Tris.Start;
  std::int64_t at = start;
  for (const Vector2& p : polygon.Points()) At(meshBuffer.Verts, at++) = {p.x, p.y, 0.0f};
  for (std::size_t j = 0; j < triangles.size(); ++j) {
    // Triangle indices count from the polygon's own first point: with 10 vertices already in the
    // buffer, 0, 1, 2 become 10, 11, 12.
    At(meshBuffer.Tris, tStart + static_cast<std::int64_t>(j)) = start + triangles[j];
  }
  // Hole points carry on at start + n, in hole order, directly behind the outline.
  for (std::int32_t k = 0; k < polygon.HolesCount(); ++k) {
    for (const Vector2& p : polygon.GetHole(k)->Points()) {
      At(meshBuffer.Verts, at++) = {p.x, p.y, 0.0f};
    }
  }
  // The positions move only once everything is written, so an exception from At leaves the polygon
  // outside the entries in use.
  meshBuffer.Verts.Start = start + n + h;
  meshBuffer.Tris.Start = tStart + static_cast<std::int32_t>(triangles.size());
}

MeshBuffer& MeshBufferUtil::AddShape(MeshBuffer& meshBuffer,
                                     const Geometry::TriangulationPolygonSet& set) {
  std::int32_t pointCount = 0, indexCount = 0;
  set.CalculatePointsAndTriangles(pointCount, indexCount);
  // Reserving the total once spares the arrays from growing again for each polygon; the inner
  // calls then find their room already there.
  meshBuffer.EnsureCapacityFromStart(pointCount, indexCount);
  for (const auto& polygon : set.Polygons()) AddShape(meshBuffer, *polygon);
  return meshBuffer;
}

MeshBuffer& MeshBufferUtil::FillShape(MeshBuffer& buffer,
                                      const Geometry::TriangulationPolygon& poly) {
  buffer.Reset();
  AddShape(buffer, poly);
  buffer.FillUnused();
  return buffer;
}

MeshBuffer& MeshBufferUtil::FillShape(MeshBuffer& buffer,
                                      const Geometry::TriangulationPolygonSet& set) {
  buffer.Reset();
  AddShape(buffer, set);
  buffer.FillUnused();
  return buffer;
}

void MeshBufferUtil::ToMesh(const MeshBuffer& buffer, const Platform::Ref<Platform::Mesh>& mesh) {
  // Clearing comes first so that indices of the old content never meet a shorter vertex list. The
  // index format then follows the full array length, not Start, since spare vertices are handed
  // over too.
  mesh->Clear();
  PrepareIndexFormat(*mesh, buffer.Verts.Array->size());
  mesh->SetVertices(*buffer.Verts.Array);
  mesh->SetTriangles(*buffer.Tris.Array);
  mesh->SetUv(*buffer.UVs.Array);
  mesh->RecalculateBounds();
}

void MeshBufferUtil::ToMesh(const MeshBuffer& buffer, const Platform::Ref<Platform::Mesh>& mesh,
                            const Segment<Platform::Color>& colors) {
  mesh->Clear();
  PrepareIndexFormat(*mesh, buffer.Verts.Array->size());
  mesh->SetVertices(*buffer.Verts.Array);
  mesh->SetTriangles(*buffer.Tris.Array);
  // The colours also go in whole, without regard to their Start, so the array should match the
  // vertex array in length.
  mesh->SetColors(std::span<const Platform::Color>(*colors.Array));
  mesh->SetUv(*buffer.UVs.Array);
  mesh->RecalculateBounds();
}

void MeshBufferUtil::ToMeshPure(const MeshBuffer& buffer,
                                const Platform::Ref<Platform::Mesh>& mesh) {
  mesh->Clear();
  // Start must lie between 0 and the array's length, as span's first requires. AddShape leaves the
  // uv Start alone, so after a FillShape the uv span is empty.
  auto first = [](const auto& segment) {
    return std::span(*segment.Array).first(static_cast<std::size_t>(segment.Start));
  };
  PrepareIndexFormat(*mesh, static_cast<std::size_t>(buffer.Verts.Start));
  mesh->SetVertices(first(buffer.Verts));
  mesh->SetTriangles(first(buffer.Tris));
  mesh->SetUv(first(buffer.UVs));
  mesh->RecalculateBounds();
}

// Nothing here grows the segments: the caller provides the room. An open line of n distinct points
// takes 2n vertices and 6(n − 1) indices, a closed one 2n + 2 and 6n; a closed square therefore
// needs 10 vertices and 24 indices.
void MeshBufferUtil::_addLineToBuffer(float halfWidth, float uCoef, float vMin, float vMax,
                                      Segment<Vector3>& verts, Segment<Vector2>& uvs,
                                      Segment<std::int32_t>& tris,
                                      const Geometry::TriangulationShape& shape, bool isClosed) {
  const std::vector<Vector2> points = DistinctInSequence(shape, isClosed);
  if (points.size() < 2) return;  // no segment to draw
  float u = 0.0f;
  const Vector2 first = points.front();
  const std::int32_t start = verts.Start;
  // A closed line enters its first point from the last one, so that corner is joined like the
  // others. An open line starts with its own first direction, which makes the angle 0 and the end
  // square.
  Vector2 lastDir = Normalized(isClosed ? first - points.back() : points[1] - points[0]);
  Vector2 point1 = first;
  for (std::size_t i = 1; i < points.size(); ++i) {
    _writeLineSegment(lastDir, point1, points[i], halfWidth, verts, uvs, tris, vMin, vMax, uCoef,
                      u);
    point1 = points[i];
  }
  if (isClosed) {
    _writeLineSegment(lastDir, points.back(), first, halfWidth, verts, uvs, tris, vMin, vMax, uCoef,
                      u);
    // The closing pair repeats the first pair's positions but needs vertices of its own, because
    // its u is the full length while the first pair's is 0.
    At(verts, verts.Start) = At(verts, start);
    At(verts, verts.Start + 1) = At(verts, start + 1);
  } else {
    const Vector2 last = points.back();
    const Vector2 e = last - points[points.size() - 2];
    const float length = e.Magnitude();
    // Turns the direction a quarter to the right: walking along (1, 0) gives (0, −1).
    const Vector2 nrm = length > 1e-5f ? Vector2(e.y, -e.x) / length : Vector2(0.0f, 0.0f);
    const Vector2 right = last + nrm * halfWidth, left = last - nrm * halfWidth;
    At(verts, verts.Start) = {right.x, right.y, 0.0f};
    At(verts, verts.Start + 1) = {left.x, left.y, 0.0f};
  }
  // Uvs are stored at the vertex index, so both Starts should be equal on entry. No indices
  // follow, as the last segment's quad already refers to this pair.
  At(uvs, verts.Start) = {u * uCoef, vMax};
  At(uvs, verts.Start + 1) = {u * uCoef, vMin};
  verts.Start += 2;
  uvs.Start += 2;
}

// Writes the vertex pair at point1 and a quad that reaches ahead to the pair at point2. That
// second pair comes from the next call or from the caller's closing step, so a segment must not be
// left as the last write. lastDir and u pass from one call to the next.
void MeshBufferUtil::_writeLineSegment(Vector2& lastDir, Vector2 point1, Vector2 point2,
                                       float halfWidth, Segment<Vector3>& verts,
                                       Segment<Vector2>& uvs, Segment<std::int32_t>& tris,
                                       float vMin, float vMax, float uCoef, float& u) {
  const Vector2 d = point2 - point1;
  const float len = d.Magnitude();
  // Equal points would divide by zero here, which is why the caller drops repeats beforehand.
  const Vector2 dir = d / len;
  const float angle = Vector2Util::SignedAngle(lastDir, dir);
  // Equals the cosine of half the turning angle. Dividing halfWidth by it lengthens the corner
  // offset so that the band keeps its width: for a quarter turn s is about 0.707, and a halfWidth
  // of 1 gives an offset of about 1.414.
  const float s = std::sin((3.1415927f - angle) * 0.5f);
  const Vector2 turn = dir - lastDir;
  const float turnLength = turn.Magnitude();
  Vector2 offset;
  // On a nearly straight line the difference of the directions is too short to point anywhere
  // reliably, so the plain perpendicular is used.
  if (std::abs(angle) < 0.01f || s == 1.0f || turnLength == 0.0f) {
    offset = Vector2(lastDir.y, -lastDir.x) * halfWidth;
  } else {
    // The difference of the directions points to the inside of the bend; the sign flips it for one
    // turning direction.
    offset = (turn / turnLength) * (halfWidth / s) * (angle >= 0.0f ? 1.0f : -1.0f);
  }
  lastDir = dir;
  const std::int32_t m = verts.Start;
  const Vector2 right = point1 + offset, left = point1 - offset;
  At(verts, m) = {right.x, right.y, 0.0f};
  At(verts, m + 1) = {left.x, left.y, 0.0f};
  At(uvs, m) = {u * uCoef, vMax};
  At(uvs, m + 1) = {u * uCoef, vMin};
  // Added after the uvs are written, because the pair at point1 carries the distance walked up to
  // that point.
  u += len;
  const std::int64_t t = tris.Start;
  // The triangles share the edge from m + 1 to m + 2 and have the same winding.
  const std::int32_t quad[6] = {m, m + 2, m + 1, m + 1, m + 2, m + 3};
  for (int j = 0; j < 6; ++j) At(tris, t + j) = quad[j];
  verts.Start += 2;
  tris.Start += 6;
  uvs.Start += 2;
}

}  // namespace Quarn
