#pragma once
// The scene objects a stroke layer generates around its contours: the faint outlines and the
// stencil masks along them (clones of a line renderer template), the capsule colliders that
// catch the finger along a contour, the stencil fill over the drawing area, and the meshes of
// extra polygon areas. Also the layer's hit test: a 2D collider at the point, else the 3D collider
// under the pointer.

#include <span>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BoxCollider2D;
class Camera;
class CapsuleCollider;
class GameObject;
class LineRenderer;
class Material;
class MeshRenderer;
class PolygonCollider2D;
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Common {

struct StrokeGeometry {
  // The stencil value the fill writes over the whole drawing area, and what masks and strokes use.
  static constexpr int StencilFillValue = 255;
  static constexpr int StencilPathValue = 0;
  static constexpr const char* StrokeObjectLayerName = "HUD";

  // Puts the object on the "HUD" layer.
  static void SetStrokeObjectLayer(const Platform::Ref<Platform::GameObject>& object);

  // An active clone of `lineTemplate` under `parent` (world placement kept) through `points`
  // (the template's own without any), at the sorting order, its width multiplier times
  // widthScale and its material colour's alpha 0.
  static Platform::Ref<Platform::LineRenderer> GenerateContour(
      const Platform::Ref<Platform::LineRenderer>& lineTemplate,
      const Platform::Ref<Platform::Transform>& parent, std::span<const Platform::Vector3> points,
      int sortingOrder, float widthScale);

  // Capsules between consecutive points (none for fewer than two), each named baseName + " Line
  // Collider " + i, at the middle of its segment with its local z towards the segment's start,
  // as long as the segment, of this radius, on this object layer, under `parent`.
  static std::vector<Platform::Ref<Platform::CapsuleCollider>> GenerateColliders(
      const Platform::Ref<Platform::Transform>& parent, const std::string& baseName,
      std::span<const Platform::Vector3> points, float radius, int objectLayer);

  // The world rectangle of a box collider (x, y from its bottom-left corner).
  static Platform::Rect WorldRect(const Platform::Ref<Platform::BoxCollider2D>& collider);

  // "StencilFill_255" under `parent`: a Rectangle over `worldRect` drawn with an own copy of
  // `maskMaterial` whose "_StencilMask" is 255.
  static Platform::Ref<Platform::MeshRenderer> CreateStencilFill(
      const Platform::Ref<Platform::Transform>& parent, const Platform::Rect& worldRect,
      const Platform::Ref<Platform::Material>& maskMaterial, int sortingOrder);

  // The triangulated polygon of `shape` as a mesh object named `name` under `parent`, at the
  // shape's own local position, drawn with `material` (not copied), on object layer "HUD".
  static Platform::Ref<Platform::MeshRenderer> CreateShapeMesh(
      const Platform::Ref<Platform::Transform>& parent,
      const Platform::Ref<Platform::PolygonCollider2D>& shape,
      const Platform::Ref<Platform::Material>& material, const std::string& name, int sortingOrder);

  // An own copy of `material` on the renderer with "_StencilMask" set.
  static void SetStencilMaterial(const Platform::Ref<Platform::Renderer>& renderer,
                                 const Platform::Ref<Platform::Material>& material, int value);
  // The alpha of the renderer's own material colour.
  static void SetAlpha(const Platform::Ref<Platform::Renderer>& renderer, float alpha);
  static float Alpha(const Platform::Ref<Platform::Renderer>& renderer);

  // The object of the 2D collider at `worldPoint`, else of the 3D collider the camera's ray
  // through `screenPoint` hits first; none without either.
  static Platform::Ref<Platform::GameObject> GetRaycastedObject(
      const Platform::Ref<Platform::Camera>& camera, const Platform::Vector2& worldPoint,
      const Platform::Vector3& screenPoint);
};

}  // namespace Velmoor::App::Common
