/*
 * Builds the scene objects around a stroke's contours and answers which object lies under the
 * pointer. The builders create or clone an object, parent it with its world placement kept, then
 * set its placement, material and sorting order, and return the component the caller goes on
 * working with. Stencil values are written to a material copy per renderer, while shape meshes
 * draw with the material they are given. No state is kept between calls; the caller holds what it
 * gets back.
 */
#include "games/common/strokes/StrokeGeometry.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/Rectangle.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/Triangulator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Common {

using Quarn::Engine::EngineUtil;
using Quarn::Engine::GeometryUtil;

void StrokeGeometry::SetStrokeObjectLayer(const Platform::Ref<Platform::GameObject>& object) {
  object->SetLayer(Platform::LayerMask::NameToLayer(StrokeObjectLayerName));
}

Platform::Ref<Platform::LineRenderer> StrokeGeometry::GenerateContour(
    const Platform::Ref<Platform::LineRenderer>& lineTemplate,
    const Platform::Ref<Platform::Transform>& parent, std::span<const Platform::Vector3> points,
    int sortingOrder, float widthScale) {
  auto line = EngineUtil::Clone(lineTemplate);
  line->Transform()->SetParent(parent, true);
  // Templates are kept switched off inside the template that holds them.
  line->GameObject()->SetActive(true);
  // Without points the clone keeps the template's line. The count is set first so that there is a
  // slot for each position handed over next.
  if (!points.empty()) {
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
  }
  line->SetSortingOrder(sortingOrder);
  // Scales the width the clone took from the template: a multiplier of 0.2 with widthScale 1.5
  // becomes 0.3.
  line->SetWidthMultiplier(line->WidthMultiplier() * widthScale);
  SetAlpha(line, 0.0f);
  return line;
}

std::vector<Platform::Ref<Platform::CapsuleCollider>> StrokeGeometry::GenerateColliders(
    const Platform::Ref<Platform::Transform>& parent, const std::string& baseName,
    std::span<const Platform::Vector3> points, float radius, int objectLayer) {
  std::vector<Platform::Ref<Platform::CapsuleCollider>> colliders;
  // A capsule needs a pair of points. Leaving here also keeps `size() - 1` from wrapping round on
  // an empty list.
  if (points.size() < 2) return colliders;
  colliders.reserve(points.size() - 1);
  // Starts at 1, so the number in the object's name is the index of the segment's end point and n
  // points give n - 1 capsules.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Platform::Vector3& a = points[i - 1];
    const Platform::Vector3& b = points[i];
    auto object = Platform::GameObject::Create(baseName + " Line Collider " + std::to_string(i));
    object->SetLayer(objectLayer);
    auto transform = object->Transform();
    // Parented before it is placed: position and rotation are then set in world space, so `points`
    // are world positions whatever the parent's transform.
    transform->SetParent(parent, true);
    const Platform::Vector3 middle = (a + b) * 0.5f;
    transform->SetPosition(middle);
    // For a = (0, 0, 0) and b = (2, 0, 0) the middle is (1, 0, 0), this vector is (-1, 0, 0) and
    // the capsule height is 2.
    const Platform::Vector3 towardsStart = a - middle;
    // Two equal points give a zero vector, which has no direction to look in; the rotation is then
    // left alone and the capsule has height 0.
    if (towardsStart.SqrMagnitude() > 0.0f)
      transform->SetRotation(Platform::Quaternion::LookRotation(towardsStart));
    auto capsule = object->AddComponent<Platform::CapsuleCollider>();
    capsule->SetHeight((b - a).Magnitude());
    capsule->SetRadius(radius);
    // Direction 2 is the local z axis, the one LookRotation has just turned along the segment.
    capsule->SetDirection(2);
    colliders.push_back(capsule);
  }
  return colliders;
}

Platform::Rect StrokeGeometry::WorldRect(const Platform::Ref<Platform::BoxCollider2D>& collider) {
  // No collider gives an empty rectangle, which a caller can't tell from a collider of no size at
  // the origin.
  if (!collider) return {};
  Platform::Vector2 bottomLeft, topRight;
  GeometryUtil::GetWorldBounds(collider, bottomLeft, topRight);
  // Two corners become a corner and a size: (1, 2) and (4, 6) give x 1, y 2, width 3, height 4.
  return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

Platform::Ref<Platform::MeshRenderer> StrokeGeometry::CreateStencilFill(
    const Platform::Ref<Platform::Transform>& parent, const Platform::Rect& worldRect,
    const Platform::Ref<Platform::Material>& maskMaterial, int sortingOrder) {
  auto object = Platform::GameObject::Create("StencilFill_255");
  object->Transform()->SetParent(parent, true);
  Platform::Ref<Platform::MeshFilter> filter;
  Platform::Ref<Platform::MeshRenderer> renderer;
  // Fills in `filter` and `renderer`, so it has to run before the material and sorting order are
  // set on the renderer.
  EngineUtil::CreateMeshFilterWithMeshAndRenderer(object, filter, renderer);
  object->AddComponent<Quarn::Components::Rectangle>()->Set(worldRect);
  // Works on a copy, so the fill's value doesn't leak into other users of `maskMaterial`.
  SetStencilMaterial(renderer, maskMaterial, StencilFillValue);
  renderer->SetSortingOrder(sortingOrder);
  return renderer;
}

Platform::Ref<Platform::MeshRenderer> StrokeGeometry::CreateShapeMesh(
    const Platform::Ref<Platform::Transform>& parent,
    const Platform::Ref<Platform::PolygonCollider2D>& shape,
    const Platform::Ref<Platform::Material>& material, const std::string& name, int sortingOrder) {
  const std::vector<Platform::Vector2> polygon = shape->Points();
  std::vector<Platform::Vector3> points;
  points.reserve(polygon.size());
  // Keeps the polygon's order, because the triangle indices computed from `polygon` are used to
  // index these points.
  for (const auto& p : polygon) points.push_back({p.x, p.y, 0.0f});
  const std::vector<std::int32_t> triangles =
      Quarn::Engine::MeshGeneration::Triangulator(polygon).Triangulate();
  Platform::Ref<Platform::MeshRenderer> renderer;
  // The handle goes in empty and comes back set to the renderer of the new mesh, whose object is
  // then named and parented.
  GeometryUtil::CreateMeshIfNeeded(renderer, triangles, points, nullptr);
  renderer->SetSharedMaterial(material);
  renderer->SetSortingOrder(sortingOrder);
  auto object = renderer->GameObject();
  object->SetName(name);
  SetStrokeObjectLayer(object);
  object->Transform()->SetParent(parent, true);
  // Has to follow SetParent, which rewrites the local position to keep the world placement. The
  // mesh points are in the shape's own space, so the mesh needs the shape's local position to line
  // up with it.
  object->Transform()->SetLocalPosition(shape->Transform()->LocalPosition());
  return renderer;
}

void StrokeGeometry::SetStencilMaterial(const Platform::Ref<Platform::Renderer>& renderer,
                                        const Platform::Ref<Platform::Material>& material,
                                        int value) {
  auto own = Platform::Material::Create(material);
  // If no copy could be made, a material created from an empty shader handle takes its place, so
  // the calls below have an object to work on.
  if (!own) own = Platform::Material::Create(Platform::Ref<Platform::Shader>());
  own->SetInt("_StencilMask", value);
  renderer->SetMaterial(own);
}

// Reads the whole colour and writes it back with only the alpha changed, so the tint survives.
// Without a renderer or a material it does nothing.
void StrokeGeometry::SetAlpha(const Platform::Ref<Platform::Renderer>& renderer, float alpha) {
  if (!renderer) return;
  auto material = renderer->Material();
  if (!material) return;
  Platform::Color color = material->Color();
  color.a = alpha;
  material->SetColor(color);
}

// Gives 0 when there is no renderer or material, the same answer as for a fully transparent one.
float StrokeGeometry::Alpha(const Platform::Ref<Platform::Renderer>& renderer) {
  if (!renderer) return 0.0f;
  auto material = renderer->Material();
  return material ? material->Color().a : 0.0f;
}

Platform::Ref<Platform::GameObject> StrokeGeometry::GetRaycastedObject(
    const Platform::Ref<Platform::Camera>& camera, const Platform::Vector2& worldPoint,
    const Platform::Vector3& screenPoint) {
  // A ray of zero direction tests just the point itself.
  const Platform::RaycastHit2D hit2D =
      Platform::Physics2D::Raycast(worldPoint, Platform::Vector2{0.0f, 0.0f});
  // A 2D hit wins outright: the 3D test isn't run, even if a 3D collider lies nearer the camera.
  if (hit2D) return hit2D.Collider()->GameObject();
  if (!camera) return nullptr;
  Platform::RaycastHit hit;
  if (Platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit))
    return hit.Collider() ? hit.Collider()->GameObject() : nullptr;
  return nullptr;
}

}  // namespace Velmoor::App::Common
