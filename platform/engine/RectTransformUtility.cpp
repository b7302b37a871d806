/*
 * Maps screen points onto a rect by casting a ray along z at the rect's plane. The hit test builds
 * on the local conversion, which builds on the world conversion, so a missed plane makes all three
 * return false.
 */
#include "platform/engine/RectTransformUtility.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"

namespace Platform::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        std::nullptr_t, Vector3& worldPoint) {
  // Set before the test, so a miss leaves zero in the output.
  worldPoint = Vector3::Zero();
  // Without a camera the ray starts in front of everything and looks into the screen.
  Ray ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::Forward());
  // The normal is the rect's own back direction, so rotated rects are hit on their tilted plane.
  Plane plane(rect->Rotation() * Vector3::Back(), rect->Position());
  float distance = 0;
  if (!plane.Raycast(ray, distance)) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        std::nullptr_t camera, Vector2& localPoint) {
  localPoint = Vector2::Zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect->InverseTransformPoint(world);
  return true;
}

bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  std::nullptr_t camera) {
  Vector2 local;
  // Both sides are in pivot-relative local space, so rotation and scale need no handling here.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect->Rect().Contains(local);
}

Vector2 WorldToScreenPoint(std::nullptr_t, const Vector3& worldPoint) {
  return {worldPoint.x, worldPoint.y};
}

}  // namespace Platform::RectTransformUtility
