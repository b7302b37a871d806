#pragma once
// Screen-point conversions for rect transforms. These are the overloads without a camera (a
// screen-space overlay, where screen x, y are world x, y); the camera overloads belong with the
// camera.

#include <cstddef>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class RectTransform;

namespace RectTransformUtility {

// The point where the screen ray meets the rect's plane, in the rect's local space; false when
// the ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        std::nullptr_t camera, Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        std::nullptr_t camera, Vector3& worldPoint);
bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  std::nullptr_t camera = nullptr);
Vector2 WorldToScreenPoint(std::nullptr_t camera, const Vector3& worldPoint);

}  // namespace RectTransformUtility
}  // namespace Platform
