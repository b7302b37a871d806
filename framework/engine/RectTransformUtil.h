#pragma once
// Reading and placing rect transforms (UI elements) by their corners, anchors and pivots, and
// converting between world, screen and canvas spaces. Arguments are expected live. Main thread
// only.

#include <cstdint>

#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class Canvas;
}  // namespace Platform

namespace Quarn::Engine {

struct RectTransformUtil {
  // The anchors SetAnchor gives (BottomStretch keeps the anchors as they are).
  enum class AnchorPresets : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
  };
  // The pivot SetPivot gives; any other value leaves the pivot unchanged.
  enum class PivotPresets : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
  };
  using RectRef = Platform::Ref<Platform::RectTransform>;

  // Anchored position (offsetX, offsetY) first, then the preset's anchors.
  static void SetAnchor(const RectRef& source, AnchorPresets allign, int offsetX = 0,
                        int offsetY = 0);
  static void SetPivot(const RectRef& source, PivotPresets preset);
  // Pivot, anchor min and anchor max all set to the vector.
  static void SetPivotAndAnchors(const RectRef& trans, const Platform::Vector2& aVec);
  static void SetAnchorPosX(const RectRef& source, float value = 0.0f);
  static void SetOffsetMaxY(const RectRef& transform, float y);
  // Offset min x / y, offset max x / y (negated: a right or top inset).
  static void SetLeft(const RectRef& rt, float left);
  static void SetBottom(const RectRef& rt, float bottom);
  static void SetRight(const RectRef& rt, float right);
  static void SetTop(const RectRef& rt, float top);

  static Platform::Vector2 GetSize(const RectRef& trans);
  static float GetWidth(const RectRef& trans);
  static float GetHeight(const RectRef& trans);
  // Grows or shrinks the element around its pivot.
  static void SetSize(const RectRef& trans, const Platform::Vector2& newSize);
  static void SetWidth(const RectRef& trans, float newSize);
  static void SetHeight(const RectRef& trans, float newSize);

  // The local position of the pivot, or of a corner, at newPos (local z kept).
  static void SetPositionOfPivot(const RectRef& trans, const Platform::Vector2& newPos);
  static void SetLeftBottomPosition(const RectRef& trans, const Platform::Vector2& newPos);
  static void SetLeftTopPosition(const RectRef& trans, const Platform::Vector2& newPos);
  static void SetRightBottomPosition(const RectRef& trans, const Platform::Vector2& newPos);
  static void SetRightTopPosition(const RectRef& trans, const Platform::Vector2& newPos);

  // The own rect's corners through the local-to-world matrix.
  static Platform::Vector3 GetWorldBottomLeft(const RectRef& rectTransform);
  static Platform::Vector3 GetWorldTopRight(const RectRef& rectTransform);
  // x and y of the world corners.
  static Platform::Rect GetWorldRect(const RectRef& rectTransform);
  // From the world bottom-left and top-right corners (centre z 0).
  static Platform::Bounds GetWorldBounds(const RectRef& trans);
  // The second element's world corners in the first element's local space.
  static Platform::Rect GetLocalRect(const RectRef& rectTransform,
                                     const RectRef& rectTransformToGet);
  // The element's rectangle in its parent's anchor space.
  static Platform::Rect GetLocalRect(const RectRef& recTransform);
  // `rect` moved by the offset min and pivot terms, plus the anchor term when the parent carries a
  // live rect transform.
  static Platform::Rect GetRectInParentSpace(const RectRef& rectTransform,
                                             const Platform::Rect& rect);
  static Platform::Rect GetRectInParentSpace(const RectRef& rectTransform);

  // The world point through the camera to the screen, then into parentRect's local space (with
  // the camera when the canvas renders in camera space). No fallback camera.
  static Platform::Vector2 WorldPointToCanvasLocalRectTransformPoint(
      const Platform::Vector3& worldPoint, const Platform::Ref<Platform::Camera>& camera,
      const Platform::Ref<Platform::Canvas>& canvas, const RectRef& parentRect);
  // The world point as the canvas shows it, back in world space; camera defaults to the main one.
  static Platform::Vector3 WorldToUISpace(const Platform::Ref<Platform::Canvas>& parentCanvas,
                                          const Platform::Vector3& worldPos,
                                          Platform::Ref<Platform::Camera> camera = {});
  // As above, into parentRect, as a local point with z 0.
  static Platform::Vector3 WorldToLocalRectPos(const Platform::Ref<Platform::Canvas>& parentCanvas,
                                               const RectRef& parentRect,
                                               const Platform::Vector3& worldPos,
                                               Platform::Ref<Platform::Camera> camera = {});
};

}  // namespace Quarn::Engine
