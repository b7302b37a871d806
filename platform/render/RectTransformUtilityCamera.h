#pragma once
// The camera overloads of the rect-transform screen conversions (the ones without a camera are in
// platform/engine/RectTransformUtility.h). An empty camera handle behaves as no camera: screen x, y
// are world x, y.

#include "platform/engine/RectTransformUtility.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Camera;

namespace RectTransformUtility {

// The point where the camera's ray through the screen point meets the rect's plane, in the rect's
// local space; false when the ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector3& worldPoint);
bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  const Ref<Camera>& camera);
// The camera's screen point of a world point (x, y only).
Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint);

}  // namespace RectTransformUtility
}  // namespace Platform
