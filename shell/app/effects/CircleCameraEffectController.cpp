/*
 * Turns a hole's bounds into the triangles of the mask around it. Draw gets two half boxes of the
 * view, subtracts the outline made by GetCirclePath from each, triangulates what is left and
 * writes it to the filter's shared mesh. The split matters: cutting the hole out of the undivided
 * view would give an outer and an inner path, and triangulating each path by itself would fill the
 * hole. Clipping and triangulation work in world space; the finished vertices alone are moved into
 * the filter's local space.
 */
#include "shell/app/effects/CircleCameraEffectController.h"

#include <array>
#include <clipper.hpp>
#include <cmath>

#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/MeshHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Velmoor::App {

namespace {

using Platform::Vector2;
using Platform::Vector3;

// The clipper takes integer points, so 1000 units to a world unit keep a resolution of 0.001.
constexpr double kUnits = 1000.0;

// Clearing the vectors keeps their capacity, so repeated draws of an animated hole need not grow
// them again.
struct Buffers {
  std::array<Vector2, 4> halfBoxTop;
  std::array<Vector2, 4> halfBoxBottom;
  ClipperLib::Paths bufferList;
  ClipperLib::Path bufferIntList;
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::vector<std::int32_t> indicesSub;
  std::array<float, 360> cachedSin{};
  std::array<float, 360> cachedCos{};
  bool tablesMade = false;
};

Buffers& Shared() {
  static Buffers buffers;
  return buffers;
}

// Cuts towards zero instead of rounding: 1.2345 becomes 1234 and -1.2345 becomes -1234.
ClipperLib::cInt ToUnits(double world) {
  return static_cast<ClipperLib::cInt>(std::trunc(world * kUnits));
}

}  // namespace

CircleCameraEffectController::CircleCameraEffectController(
    Platform::Ref<Platform::MeshFilter> meshFilter, Platform::Ref<Platform::Camera> camera)
    : _meshFilter(std::move(meshFilter)),
      _camera(std::move(camera)),
      _clipper(std::make_unique<ClipperLib::Clipper>()) {
  const Vector3 low = _camera->ViewportToWorldPoint({0, 0, 0});
  const Vector3 high = _camera->ViewportToWorldPoint({1, 1, 0});
  _cameraBounds.SetCenter(_camera->Transform()->Position());
  _cameraBounds.SetExtents((low - high) * 0.5f);
}

CircleCameraEffectController::~CircleCameraEffectController() = default;

// The tables hold one sine and cosine per whole degree, filled on the first call; the outline
// reads every fifth entry. With centre (2, 1) and extents (3, 3) the first point is (5000, 1000).
// Unequal extents give an ellipse.
const std::vector<ClipperLib::IntPoint>& CircleCameraEffectController::GetCirclePath(
    const Platform::Bounds& bounds) {
  Buffers& b = Shared();
  if (!b.tablesMade) {
    for (int d = 0; d < 360; ++d) {
      b.cachedSin[d] = std::sin(static_cast<float>(d) * 0.017453292f);
      b.cachedCos[d] = std::cos(static_cast<float>(d) * 0.017453292f);
    }
    b.tablesMade = true;
  }
  b.bufferIntList.clear();
  const Vector3 c = bounds.Center();
  const Vector3 e = bounds.Extents();
  for (int d = 0; d < 360; d += 5) {
    b.bufferIntList.emplace_back(ToUnits(c.x + e.x * b.cachedCos[d]),
                                 ToUnits(c.y + e.y * b.cachedSin[d]));
  }
  return b.bufferIntList;
}

void CircleCameraEffectController::Draw(const Platform::Bounds& bounds) {
  Buffers& b = Shared();
  _bounds = bounds;
  Platform::Ref<Platform::Mesh> mesh = _meshFilter->SharedMesh();
  // A filter without a mesh gets one on its first draw, and later draws rewrite it.
  if (!mesh) {
    mesh = Platform::Mesh::Create();
    _meshFilter->SetSharedMesh(mesh);
  }
  const Vector3 centre = _bounds.Center();
  Quarn::Engine::MeshHelper::GetHalfBoxes(_cameraBounds, Vector2(centre.x, centre.y),
                                          b.halfBoxBottom, b.halfBoxTop);
  const ClipperLib::Path& outline = GetCirclePath(_bounds);
  ClipperLib::Paths result;
  for (const std::array<Vector2, 4>* box : {&b.halfBoxBottom, &b.halfBoxTop}) {
    ClipperLib::Path subject;
    for (const Vector2& corner : *box) subject.emplace_back(ToUnits(corner.x), ToUnits(corner.y));
    // The clipper keeps its paths after Execute; without this the second half box would be clipped
    // together with the first.
    _clipper->Clear();
    _clipper->AddPath(subject, ClipperLib::ptSubject, true);
    _clipper->AddPath(outline, ClipperLib::ptClip, true);
    b.bufferList.clear();
    // A failed clip adds nothing, which leaves that half of the view without a mask.
    if (_clipper->Execute(ClipperLib::ctDifference, b.bufferList, ClipperLib::pftEvenOdd,
                          ClipperLib::pftEvenOdd))
      result.insert(result.end(), b.bufferList.begin(), b.bufferList.end());
  }
  b.vertices.clear();
  b.indices.clear();
  // Emptied before the new vertices arrive, so that old triangles cannot index past the end of a
  // shorter list.
  mesh->Clear();
  const Platform::Ref<Platform::Transform> transform = _meshFilter->Transform();
  int offset = 0;
  for (const ClipperLib::Path& polygon : result) {
    const auto count = static_cast<std::int32_t>(polygon.size());
    auto point = [&polygon](std::int32_t i) {
      return Vector2(static_cast<float>(polygon[i].X / kUnits),
                     static_cast<float>(polygon[i].Y / kUnits));
    };
    Quarn::Engine::GeometryUtil::Triangulate(point, count, b.indicesSub);
    for (const ClipperLib::IntPoint& p : polygon)
      b.vertices.push_back(transform->InverseTransformPoint(
          Vector3(static_cast<float>(p.X / kUnits), static_cast<float>(p.Y / kUnits), 0.0f)));
    // The triangulation numbers each polygon's points from 0: after a first polygon of 40 points,
    // index 3 of the second becomes 43.
    for (std::int32_t index : b.indicesSub) b.indices.push_back(index + offset);
    offset += count;
  }
  mesh->SetVertices(b.vertices);
  mesh->SetTriangles(b.indices);
  mesh->RecalculateBounds();
}

void CircleCameraEffectController::Hide() { _meshFilter->GameObject()->SetActive(false); }

}  // namespace Velmoor::App
