/*
 * Walks a stroke's polyline by length to place stamps, as separate objects while it is drawn and
 * as one merged mesh at the end. Both ways share GenerateVisualPoints, whose progress is kept in
 * _lastMeshPointDist: live drawing carries it from call to call, while CreateBatchLine sets it
 * back to 0 and walks the whole stroke again. A stamp's turn depends only on its index, so equal
 * indices give equal turns in both.
 */
#include "games/common/strokes/Line.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/EngineUtil.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Common {

namespace {

Platform::Ref<Platform::MeshRenderer> NewMeshObject(
    const std::string& name, const Platform::Ref<Platform::Mesh>& mesh,
    const Platform::Ref<Platform::Material>& material, int sortingOrder) {
  auto object = Platform::GameObject::Create(name);
  StrokeGeometry::SetStrokeObjectLayer(object);
  object->AddComponent<Platform::MeshFilter>()->SetSharedMesh(mesh);
  auto renderer = object->AddComponent<Platform::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  renderer->SetSortingOrder(sortingOrder);
  return renderer;
}

}  // namespace

Line::Line(Platform::Ref<Platform::Transform> parentTransform, const Platform::Color& color,
           int index, StrokeStampStyle style)
    : Index(index),
      ParentTransform(std::move(parentTransform)),
      Color(color),
      style_(std::move(style)) {}

float Line::StampAngle(std::int32_t k) {
  // The product wraps like the 32-bit arithmetic the rotations were authored with.
  const auto square = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
  // Multiplying unsigned keeps the overflow defined, and the cast back lets the result go
  // negative. k = 1 gives 10000 mod 360 = 280 and k = 2 gives 40; k = 464 wraps to -2142007296 and
  // gives -96.
  const auto product = static_cast<std::int32_t>(square * 10000u);
  return static_cast<float>(product % 360);
}

// Every stroke's stamps refer to this one mesh, so a change to it would show in all of them.
const Platform::Ref<Platform::Mesh>& Line::QuadMesh() {
  static Platform::Ref<Platform::Mesh> quad;
  if (!quad) {
    quad = Platform::Mesh::Create();
    Quarn::Engine::GeometryUtil::CreateQuad(quad, -0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f,
                                            true);
  }
  return quad;
}

// Tinting a copy leaves the template's colour alone. Color and the mask are read only when the
// copy is made, so a later change to Color doesn't reach the material by itself.
const Platform::Ref<Platform::Material>& Line::Material() {
  if (!_material) {
    _material = Platform::Material::Create(style_.MaterialTemplate);
    if (!_material) _material = Platform::Material::Create(Platform::Ref<Platform::Shader>());
    _material->SetColor(Color);
    _material->SetInt("_StencilMask", style_.StencilMask);
  }
  return _material;
}

// Measures from the first point on each call, but returns only positions beyond the last stamp.
// With step 2 and points at x = 0, 3 and 5, the first segment gives x = 2; the second starts at
// distance 3, so the stamp due at 4 has t = 0.5 and lands at x = 4.
std::vector<Platform::Vector2> Line::GenerateVisualPoints() {
  std::vector<Platform::Vector2> result;
  const float step = style_.MeshPointStep;
  // A step of 0 would never move `next` on, and the inner loop would not end.
  if (step <= 0.0f || Points.size() < 2) return result;
  float d0 = 0.0f;
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const Platform::Vector2& p0 = Points[i - 1];
    const Platform::Vector2& p1 = Points[i];
    const float d1 = d0 + (p1 - p0).Magnitude();
    float next = _lastMeshPointDist + step;
    // Strictly greater: a stamp due exactly at the polyline's end waits until the stroke grows
    // past it.
    while (d1 > next) {
      _lastMeshPointDist = next;
      const float t = d1 > d0 ? std::clamp((next - d0) / (d1 - d0), 0.0f, 1.0f) : 0.0f;
      result.push_back(p0 + (p1 - p0) * t);
      next += step;
    }
    d0 = d1;
  }
  return result;
}

// Can be called again as Points grows, adding only the new stamps. The first point gets none here,
// since the walk begins one step in.
void Line::GenerateDrawingLine(int sortingOrder) {
  for (const Platform::Vector2& position : GenerateVisualPoints())
    CreatePoint(position, sortingOrder);
}

void Line::CreatePoint(const Platform::Vector2& pos, int sortingOrder) {
  auto renderer = NewMeshObject("Point", QuadMesh(), Material(), sortingOrder);
  auto transform = renderer->GameObject()->Transform();
  transform->SetParent(ParentTransform, true);
  transform->SetPosition({pos.x, pos.y, style_.Depth});
  // Scale and rotation are set after parenting, which keeps the world pose and so may rewrite the
  // local values.
  transform->SetLocalScale({style_.Width, style_.Width, style_.Width});
  transform->SetLocalRotation(
      Platform::Quaternion::Euler({0.0f, 0.0f, StampAngle(_generatedPointsCount)}));
  MeshRenderers.push_back(renderer);
  ++_generatedPointsCount;
}

// The batch is built from Points and not from the live stamps, so these can be destroyed right
// after it.
void Line::CompleteDrawing(int sortingOrder) {
  CreateBatchLine(sortingOrder);
  Quarn::Engine::EngineUtil::ClearAndDestroyGameObjects(MeshRenderers);
}

void Line::CreateBatchLine(int sortingOrder, const Platform::Vector2& offset, float scale) {
  std::vector<Platform::Vector2> positions;
  // The walk leaves out the start, so it is added here; a stroke of a single point thus still
  // becomes one stamp.
  if (!Points.empty()) positions.push_back(Points.front());
  _lastMeshPointDist = 0.0f;
  for (const Platform::Vector2& p : GenerateVisualPoints()) positions.push_back(p);

  const Platform::Vector3 stampScale{style_.Width, style_.Width, style_.Width};
  std::vector<Platform::CombineInstance> instances;
  instances.reserve(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    // Stamps at x = 0, 2 and 4 with offset 10 and scale 0.5 land at 10, 11 and 12, closer together
    // but equally large.
    const Platform::Vector2 placed = offset + positions[k] * scale;
    const Platform::Vector3 world{placed.x, placed.y, 0.0f};
    Platform::Vector3 local =
        ParentTransform ? ParentTransform->InverseTransformPoint(world) : world;
    local.z += style_.Depth;
    const auto rotation =
        Platform::Quaternion::Euler({0.0f, 0.0f, StampAngle(static_cast<std::int32_t>(k))});
    instances.push_back({QuadMesh(), 0, Platform::Matrix4x4::TRS(local, rotation, stampScale)});
  }
  auto mesh = Platform::Mesh::Create();
  mesh->CombineMeshes(instances, true, true);

  Renderer =
      NewMeshObject("Drawline batched " + std::to_string(Index), mesh, Material(), sortingOrder);
  auto transform = Renderer->GameObject()->Transform();
  transform->SetParent(ParentTransform, true);
  // The mesh's positions are already relative to the parent, so the object has to sit at the
  // parent's origin or the stroke would be shifted.
  transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Line::SetDrawingLayer(int sortingOrder) {
  if (Renderer) Renderer->SetSortingOrder(sortingOrder);
  for (const auto& stamp : MeshRenderers)
    if (stamp) stamp->SetSortingOrder(sortingOrder);
}

void Line::SetTransitionToDrawing(float factor) {
  if (!Renderer) return;
  const float v = std::clamp(factor, 0.0f, 1.0f);
  // Scales the stored Color and not the material's current one, so repeated calls don't add up and
  // a factor of 1 restores the full colour.
  Renderer->SharedMaterial()->SetColor(
      Platform::Color{Color.r * v, Color.g * v, Color.b * v, Color.a * v});
}

void Line::Destroy() {
  if (Renderer) Quarn::Engine::EngineUtil::DestroyWithGameObject(Renderer);
  Renderer = nullptr;
  for (const auto& stamp : MeshRenderers)
    if (stamp) Quarn::Engine::EngineUtil::DestroyWithGameObject(stamp);
  MeshRenderers.clear();
}

}  // namespace Velmoor::App::Common
