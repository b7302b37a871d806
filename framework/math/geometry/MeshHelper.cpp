/*
 * Builds meshes from flat outlines by mapping the points into a transform's local space and
 * triangulating them. The quad and polygon builders that take a transform run through one routine,
 * which can replace a mesh's content or append to it, and add uvs afterwards from the finished
 * vertices. The inner shadow goes the longer way: it scales a copy of the outline, clips in
 * integer coordinates and passes the resulting paths to the path-based polygon builder. Points
 * must pass the range check before they are converted to integers.
 */
#include "framework/math/geometry/MeshHelper.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/geometry/Triangulator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"

namespace Quarn::Engine {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Clipping works in steps of 0.001: 1.2345 becomes 1234.
constexpr float kScale = 1000.0f;
// Integer points stay well inside the clipper's range.
constexpr float kLargest = 1.0e15f;

// The contents need no clearing between uses, since GetHalfBoxes assigns all four corners.
std::array<Vector2, 4>& HalfBoxTop() {
  static std::array<Vector2, 4> box;
  return box;
}
std::array<Vector2, 4>& HalfBoxBottom() {
  static std::array<Vector2, 4> box;
  return box;
}

// Must come before ToPath: casting a float that is not finite or does not fit the integer type is
// undefined. With the scale of 1000, coordinates have to stay below 1e12 in size.
bool Clippable(std::span<const Vector2> points) {
  return std::all_of(points.begin(), points.end(), [](const Vector2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) * kScale < kLargest &&
           std::abs(p.y) * kScale < kLargest;
  });
}

ClipperLib::Path ToPath(std::span<const Vector2> points) {
  ClipperLib::Path path;
  path.reserve(points.size());
  for (const Vector2& p : points) path.push_back(MeshHelper::ToIntPoint(p));
  return path;
}

// The points' bounding rectangle at z 0; no point raises Base::ArgumentOutOfRangeException.
template <class V>
Platform::Bounds Rectangle(std::span<const V> points) {
  if (points.empty()) throw Base::ArgumentOutOfRangeException("vertices");
  // The first point seeds both ends of each range, so outlines that lie far from the origin do not
  // get a rectangle stretched to 0.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const V& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  Platform::Bounds bounds;
  bounds.SetMinMax({minX, minY, 0.0f}, {maxX, maxY, 0.0f});
  return bounds;
}

// In the range 2 … 6 the value 3 gives 0.25; an empty range gives 0 instead of dividing by zero.
float Fraction(float value, float min, float max) {
  return max > min ? (value - min) / (max - min) : 0.0f;
}

}  // namespace

void MeshHelper::CreateVertexAndTrianglesFromPath2D(const MeshRef& mesh,
                                                    const TransformRef& transform,
                                                    std::span<const Vector2> worldPoints,
                                                    bool additive) {
  // The 2D points have no depth of their own; the transform's world z places them in its plane
  // before they are taken to local space.
  const float z = transform->Position().z;
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;
  if (additive) {
    vertices = mesh->Vertices();
    triangles = mesh->Triangles();
  }
  const auto offset = static_cast<std::int32_t>(vertices.size());
  for (const Vector2& p : worldPoints)
    vertices.push_back(transform->InverseTransformPoint({p.x, p.y, z}));
  // The triangulator numbers worldPoints from 0, so appended triangles are shifted past the old
  // vertices: behind 4 of them, 0, 1, 2 become 4, 5, 6.
  for (const std::int32_t index : MeshGeneration::Triangulator(worldPoints).Triangulate()) {
    triangles.push_back(index + offset);
  }
  // The old triangles go first, since they could refer to vertices that a shorter new list no
  // longer has. The index format must be settled before the new indices arrive, and the vertices
  // before the triangles that use them.
  mesh->SetTriangles(std::span<const std::int32_t>{});
  if (vertices.size() > 65535) mesh->SetIndexFormat(Platform::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
}

MeshHelper::MeshRef MeshHelper::CreateQuadMesh2D(const TransformRef& transform,
                                                 const Platform::Bounds& worldBounds,
                                                 bool assignUV) {
  const Vector3 min = worldBounds.Min(), max = worldBounds.Max();
  const std::array<Vector2, 4> corners{
      Vector2{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
  MeshRef mesh = Platform::Mesh::Create();
  CreateVertexAndTrianglesFromPath2D(mesh, transform, corners, false);
  if (assignUV) {
    // Matches the corners one for one, which works because the vertices are appended in the order
    // of the points.
    const std::array<Vector2, 4> uv{Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetUv(uv);
  }
  return mesh;
}

// The bounds are already local, so no transform takes part and the vertices lie at z 0.
MeshHelper::MeshRef MeshHelper::CreateQuadMesh2D(const Platform::Bounds& localBounds) {
  const Vector3 min = localBounds.Min(), max = localBounds.Max();
  const std::array<Vector2, 4> corners{
      Vector2{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
  std::vector<Vector3> vertices;
  for (const Vector2& c : corners) vertices.push_back({c.x, c.y, 0.0f});
  MeshRef mesh = Platform::Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(MeshGeneration::Triangulator(corners).Triangulate());
  mesh->RecalculateBounds();
  return mesh;
}

MeshHelper::MeshRef MeshHelper::CreatePolygonMesh2D(const TransformRef& transform,
                                                    std::span<const Vector2> worldPoints,
                                                    bool assignUV) {
  MeshRef mesh = Platform::Mesh::Create();
  CreateVertexAndTrianglesFromPath2D(mesh, transform, worldPoints, false);
  // GetBounds throws on an empty list, so a mesh without vertices skips the uvs.
  if (assignUV && mesh->VertexCount() > 0) {
    const Platform::Bounds bounds = GetBounds(mesh->Vertices());
    const Vector3 min = bounds.Min(), max = bounds.Max();
    std::vector<Vector2> uv;
    for (const Vector3& v : mesh->Vertices()) {
      uv.push_back({Fraction(v.x, min.x, max.x), Fraction(v.y, min.y, max.y)});
    }
    mesh->SetUv(uv);
  }
  return mesh;
}

MeshHelper::MeshRef MeshHelper::CreatePolygonMesh2D(const TransformRef& transform,
                                                    const ClipperLib::Paths& pathes,
                                                    bool assignUV) {
  MeshRef mesh = Platform::Mesh::Create();
  // False for the first path only, so later paths add to the mesh instead of replacing it.
  bool additive = false;
  for (const ClipperLib::Path& path : pathes) {
    std::vector<Vector2> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) points.push_back(ToPoint(p));
    CreateVertexAndTrianglesFromPath2D(mesh, transform, points, additive);
    additive = true;
  }
  if (assignUV && mesh->VertexCount() > 0) {
    const Platform::Bounds bounds = GetBounds(mesh->Vertices());
    const Vector3 min = bounds.Min(), max = bounds.Max();
    std::vector<Vector2> uv;
    for (const Vector3& v : mesh->Vertices()) {
      // The fraction is shifted by the local minimum: with x from 2 to 6, an x of 3 gives 2.25.
      uv.push_back({min.x + Fraction(v.x, min.x, max.x), min.y + Fraction(v.y, min.y, max.y)});
    }
    mesh->SetUv(uv);
  }
  return mesh;
}

MeshHelper::MeshRef MeshHelper::CreateInnerShadowPolygonMesh2D(const TransformRef& transform,
                                                               std::span<const Vector2> worldPoints,
                                                               float scale, Vector2 offset) {
  // Checked here so that the exception names this method's own parameter; GetBounds would report
  // its own.
  if (worldPoints.empty()) throw Base::ArgumentOutOfRangeException("worldPoints");
  const Platform::Bounds b = GetBounds(worldPoints);
  const Vector2 c(b.Center().x, b.Center().y);
  std::vector<Vector2> inner;
  inner.reserve(worldPoints.size());
  // Scales about the centre, then shifts: with centre 10, scale 0.5 and offset 1, a coordinate of
  // 14 becomes 13.
  for (const Vector2& p : worldPoints) inner.push_back(offset + (c + (p - c) * scale));
  std::array<Vector2, 4>& bottom = HalfBoxBottom();
  std::array<Vector2, 4>& top = HalfBoxTop();
  GetHalfBoxes(b, c, bottom, top);
  // The scaled copy is tested as well, because scale and offset can carry it out of range while
  // the outline itself fits.
  if (!Clippable(worldPoints) || !Clippable(inner) || !Clippable(bottom) || !Clippable(top)) {
    LogUtil::LogError(
        "MeshHelper.CreateInnerShadowPolygonMesh2D: points must be finite and within ±1e12; "
        "the shadow is empty");
    return Platform::Mesh::Create();
  }
  const ClipperLib::Path path = ToPath(worldPoints), innerPath = ToPath(inner);
  ClipperLib::Paths result;
  for (const std::array<Vector2, 4>* half : {&bottom, &top}) {
    // A clipper keeps the paths it is given, so each half gets a new one. A half whose Execute
    // fails adds nothing, and the other still counts.
    ClipperLib::Clipper clipper;
    clipper.AddPath(path, ClipperLib::ptSubject, true);
    clipper.AddPath(innerPath, ClipperLib::ptClip, true);
    clipper.AddPath(ToPath(*half), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    if (clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftEvenOdd)) {
      result.insert(result.end(), solution.begin(), solution.end());
    }
  }
  return CreatePolygonMesh2D(transform, result, false);
}

// The rectangle's centre has z 0 and is rebuilt with the first vertex's z; the depth of the box
// stays 0 even if the vertices differ in z.
Platform::Bounds MeshHelper::GetBounds(std::span<const Vector3> vertices) {
  const Platform::Bounds box = Rectangle(vertices);
  return Platform::Bounds({box.Center().x, box.Center().y, vertices[0].z}, box.Size());
}

Platform::Bounds MeshHelper::GetBounds(std::span<const Vector2> vertices) {
  const Platform::Bounds box = Rectangle(vertices);
  // Unlike the overload for 3D vertices, this halves the size: points from 0 to 4 give a box from
  // 1 to 3.
  return Platform::Bounds(box.Center(), box.Size() * 0.5f);
}

// Both rectangles share the edge at point.y. With centre (0, 0), extents (2, 1) and point.y 0,
// bottomHalf covers y from 0 up to 1 and topHalf from 0 down to −1.
void MeshHelper::GetHalfBoxes(const Platform::Bounds& bounds, Vector2 point,
                              std::array<Vector2, 4>& bottomHalf, std::array<Vector2, 4>& topHalf) {
  const Vector3 c = bounds.Center(), e = bounds.Extents();
  const float left = c.x - e.x, right = c.x + e.x, top = c.y + e.y, bottom = c.y - e.y;
  bottomHalf = {Vector2{left, point.y}, {right, point.y}, {right, top}, {left, top}};
  topHalf = {Vector2{left, point.y}, {right, point.y}, {right, bottom}, {left, bottom}};
}

ClipperLib::IntPoint MeshHelper::ToIntPoint(Vector2 point) {
  return {static_cast<ClipperLib::cInt>(point.x * kScale),
          static_cast<ClipperLib::cInt>(point.y * kScale)};
}

// The way back does not restore what truncation dropped: 1.2349 returns as about 1.234.
Vector2 MeshHelper::ToPoint(const ClipperLib::IntPoint& point) {
  return {static_cast<float>(point.X) / kScale, static_cast<float>(point.Y) / kScale};
}

}  // namespace Quarn::Engine
