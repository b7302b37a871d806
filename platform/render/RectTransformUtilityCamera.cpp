/*
 * Converts screen points by meeting the camera's ray with the rect's plane. The containment test
 * calls the local conversion, which calls the world one, so a missed plane makes all three return
 * false.
 */
#include "platform/render/RectTransformUtilityCamera.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/render/Camera.h"

namespace Platform::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector3& worldPoint) {
  // The nullptr literal must stay: passing the empty handle on would call this same overload
  // again.
  if (!camera) return ScreenPointToWorldPointInRectangle(rect, screenPoint, nullptr, worldPoint);
  worldPoint = Vector3::Zero();
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // The plane has no edges, so hits beyond the rect succeed too; RectangleContainsScreenPoint
  // checks the edges.
  const Plane plane(rect->Rotation() * Vector3::Back(), rect->Position());
  float distance = 0;
  if (!plane.Raycast(ray, distance)) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector2& localPoint) {
  // Reset first, so a miss leaves zero and not the caller's old value.
  localPoint = Vector2::Zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect->InverseTransformPoint(world);
  return true;
}

bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  const Ref<Camera>& camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect->Rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint) {
  if (!camera) return WorldToScreenPoint(nullptr, worldPoint);
  return camera->WorldToScreenPoint(worldPoint);
}

}  // namespace Platform::RectTransformUtility
