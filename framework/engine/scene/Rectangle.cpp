/*
 * Builds and recolours meshes for filters on the same object. The two rectangle components write
 * into the filter's shared mesh, as does the colour component, so other filters that share it
 * change too. The polygon generator instead makes a new mesh each time and owns it until the next
 * one or its own destruction.
 */
#include "framework/engine/scene/Rectangle.h"

#include <cmath>
#include <vector>

#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/MeshHelper.h"
#include "framework/math/geometry/MeshUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace {

// The filter's shared mesh, one from the shared pool when it has none.
Platform::Ref<Platform::Mesh> MeshOf(Platform::Ref<Platform::MeshFilter>& filter,
                                     const Platform::Component& owner) {
  // The filter is looked up once and kept in the caller's field. The owner must have a MeshFilter,
  // as it is used below without a check.
  if (!filter) filter = owner.GetComponent<Platform::MeshFilter>();
  if (!filter->SharedMesh()) filter->SetSharedMesh(Quarn::Engine::GeometryUtil::GetMesh());
  return filter->SharedMesh();
}

}  // namespace

namespace Quarn::Components {

void Rectangle::Set(const Platform::Rect& rectangle) {
  _rectangle = rectangle;
  Generate();
}

void Rectangle::Set(const Platform::Rect& rectangle, const Platform::Rect& uv) {
  // Stored before the call below, which generates at once. The uv stays in force for later calls
  // that pass just a rectangle.
  _uv = uv;
  Set(rectangle);
}

void Rectangle::Generate() {
  Engine::GeometryUtil::CreateQuad(MeshOf(_meshFilter, *this), _rectangle.XMin(), _rectangle.XMax(),
                                   _rectangle.YMin(), _rectangle.YMax(), _uv.XMin(), _uv.XMax(),
                                   _uv.YMin(), _uv.YMax(), true);
}

}  // namespace Quarn::Components

void RoundDistortedRectangle::Generate() {
  const float centre = rectangle.Center().x, half = rectangle.Width() / 2.0f;
  const float shift = RoundShift;
  Quarn::Engine::GeometryUtil::CreateSlicedQuad(
      MeshOf(_meshFilter, *this), rectangle.XMin(), rectangle.XMax(), rectangle.YMin(),
      rectangle.YMax(), HorizontalSlices, VerticalSlices, uv.XMin(), uv.XMax(), uv.YMin(),
      uv.YMax(), true, [centre, half, shift](Platform::Vector3 v) {
        // Distance from the centre as a share of the half width: 0 in the middle, 1 at the sides.
        // A rectangle of zero width counts as side, which avoids dividing by zero.
        const float edge = half != 0.0f ? std::abs((v.x - centre) / half) : 1.0f;
        // For x from 0 to 4, a vertex at x 3 has edge 0.5 and rises by sin(45°), about 0.71 of the
        // shift; the centre rises by all of it and the sides stay put.
        v.y += std::sin((1.0f - edge) * 90.0f * 0.017453292f) * shift;
        return v;
      });
}

namespace Velmoor::Lib::Effects {

void PolygonCollider2DMeshGenerator::Awake() {
  if (!_collider2D) _collider2D = GetComponent<Platform::PolygonCollider2D>();
  if (!_meshFilter) _meshFilter = GetComponent<Platform::MeshFilter>();
}

void PolygonCollider2DMeshGenerator::Start() {
  if (Platform::Application::IsPlaying()) Regenerate();
}

void PolygonCollider2DMeshGenerator::Update() {
  // Outside play mode the mesh follows the collider on every update; in play mode just when the
  // flag is set.
  if (!Platform::Application::IsPlaying() || _updateMeshInRuntime) Regenerate();
}

void PolygonCollider2DMeshGenerator::OnDestroy() {
  if (_generated) Platform::Object::Destroy(_generated);
}

void PolygonCollider2DMeshGenerator::Regenerate() {
  // Without a collider or filter the mesh made earlier stays in place.
  if (!_collider2D || !_meshFilter) return;
  const Platform::Ref<Platform::Transform> transform = _collider2D->Transform();
  const Platform::Vector2 offset = _collider2D->Offset();
  std::vector<Platform::Vector2> world;
  for (const Platform::Vector2& p : _collider2D->Points()) {
    // The collider's offset is in local space, so it is added before the point is transformed to
    // world space.
    const Platform::Vector3 w = transform->TransformPoint({p.x + offset.x, p.y + offset.y, 0.0f});
    world.push_back({w.x, w.y});
  }
  // The mesh made last time is released, not left behind at every regeneration.
  Platform::Ref<Platform::Mesh> previous = _generated;
  _generated = Quarn::Engine::MeshHelper::CreatePolygonMesh2D(transform, world, true);
  // The filter gets the new mesh before the old one is destroyed, so it is not left holding a
  // destroyed mesh.
  _meshFilter->SetMesh(_generated);
  if (previous) Platform::Object::Destroy(previous);
}

}  // namespace Velmoor::Lib::Effects

void MeshVertexColorModifyer::Start() {
  _meshFilter = GetComponent<Platform::MeshFilter>();
  Apply();
}

void MeshVertexColorModifyer::LateUpdate() {
  const Platform::Color d(_vertexColor.r - _lastColor.r, _vertexColor.g - _lastColor.g,
                          _vertexColor.b - _lastColor.b, _vertexColor.a - _lastColor.a);
  // Compares squared distance, so the threshold is a colour difference of 0.00001: a change of
  // 0.001 in one channel gives 0.000001 and is applied.
  if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= 1e-10f) Apply();
}

void MeshVertexColorModifyer::Apply() {
  if (!_meshFilter || !_meshFilter->SharedMesh()) return;
  // Recorded only when there is a mesh to colour; until then a changed colour still differs, and
  // LateUpdate tries again.
  _lastColor = _vertexColor;
  Quarn::Engine::MeshUtil::SetAllVertexColors(_meshFilter->SharedMesh(), _vertexColor);
}
