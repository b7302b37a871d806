/*
 * Places UI elements by anchors, pivots, edges and corners, and maps points and rectangles between
 * local, parent, world and screen space. It keeps no state of its own: setters write straight to
 * the element they are given. Presets are looked up by number in two constant tables, the corner
 * setters share PlaceCorner, and width and height changes go through SetSize. The canvas
 * conversions project a world point to the screen first, then turn that screen point into a local
 * point of a rectangle.
 */
#include "framework/engine/RectTransformUtil.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"

namespace Quarn::Engine {

using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using RectRef = RectTransformUtil::RectRef;

namespace {

struct AnchorPair {
  Vector2 min;
  Vector2 max;
};

// Indexed by the numeric value of AnchorPresets, so the rows must stay in enum order and a new
// preset needs its row at the same place. Equal min and max pin the element to one point;
// different values stretch it with the parent. HorStretchTop, 13, gives (0, 1) to (1, 1): the full
// parent width along its top edge.
constexpr AnchorPair kAnchors[] = {
    {{0.0f, 1.0f}, {0.0f, 1.0f}},  // TopLeft
    {{0.5f, 1.0f}, {0.5f, 1.0f}},  // TopCenter
    {{1.0f, 1.0f}, {1.0f, 1.0f}},  // TopRight
    {{0.0f, 0.5f}, {0.0f, 0.5f}},  // MiddleLeft
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // MiddleCenter
    {{1.0f, 0.5f}, {1.0f, 0.5f}},  // MiddleRight
    {{0.0f, 0.0f}, {0.0f, 0.0f}},  // BottomLeft
    {{0.5f, 0.0f}, {0.5f, 0.0f}},  // BottonCenter
    {{1.0f, 0.0f}, {1.0f, 0.0f}},  // BottomRight
    {{0.0f, 0.0f}, {0.0f, 0.0f}},  // BottomStretch: not used, its anchors stay
    {{0.0f, 0.0f}, {0.0f, 1.0f}},  // VertStretchLeft
    {{1.0f, 0.0f}, {1.0f, 1.0f}},  // VertStretchRight
    {{0.5f, 0.0f}, {0.5f, 1.0f}},  // VertStretchCenter
    {{0.0f, 1.0f}, {1.0f, 1.0f}},  // HorStretchTop
    {{0.0f, 0.5f}, {1.0f, 0.5f}},  // HorStretchMiddle
    {{0.0f, 0.0f}, {1.0f, 0.0f}},  // HorStretchBottom
    {{0.0f, 0.0f}, {1.0f, 1.0f}},  // StretchAll
};

// Indexed by PivotPresets in the same way; (0, 0) is the bottom-left corner and (1, 1) the
// top-right.
constexpr Vector2 kPivots[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                               {1.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};

void SetLocalXY(const RectRef& trans, float x, float y) {
  trans->SetLocalPosition({x, y, trans->LocalPosition().z});
}

// The pivot placed so that the corner at `corner` (0 or 1 per axis: left/bottom, right/top)
// stands at newPos.
void PlaceCorner(const RectRef& trans, const Vector2& newPos, const Vector2& corner) {
  const Rect r = trans->Rect();
  const Vector2 p = trans->Pivot();
  // The pivot lies (pivot - corner) × size away from the corner. With width 100, pivot x 0.5 and
  // the right corner wanted at 200, the pivot goes to 200 + (0.5 - 1) × 100 = 150, and the right
  // edge, 50 further, lands on 200.
  SetLocalXY(trans, newPos.x + (p.x - corner.x) * r.Width(),
             newPos.y + (p.y - corner.y) * r.Height());
}

}  // namespace

void RectTransformUtil::SetAnchor(const RectRef& source, AnchorPresets allign, int offsetX,
                                  int offsetY) {
  source->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  const auto index = static_cast<std::int32_t>(allign);
  // Numbers cast from outside the enum stop here as well, before the table is read; by then the
  // offset has already been applied.
  if (allign == AnchorPresets::BottomStretch || index < 0 ||
      index >= static_cast<std::int32_t>(std::size(kAnchors))) {
    return;
  }
  source->SetAnchorMin(kAnchors[index].min);
  source->SetAnchorMax(kAnchors[index].max);
}

void RectTransformUtil::SetPivot(const RectRef& source, PivotPresets preset) {
  const auto index = static_cast<std::int32_t>(preset);
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kPivots))) return;
  source->SetPivot(kPivots[index]);
}

// With both anchors on one point, the parent's size no longer stretches the element.
void RectTransformUtil::SetPivotAndAnchors(const RectRef& trans, const Vector2& aVec) {
  trans->SetPivot(aVec);
  trans->SetAnchorMin(aVec);
  trans->SetAnchorMax(aVec);
}

void RectTransformUtil::SetAnchorPosX(const RectRef& source, float value) {
  source->SetAnchoredPosition({value, source->AnchoredPosition().y});
}

void RectTransformUtil::SetOffsetMaxY(const RectRef& transform, float y) {
  transform->SetOffsetMax({transform->OffsetMax().x, y});
}

void RectTransformUtil::SetLeft(const RectRef& rt, float left) {
  rt->SetOffsetMin({left, rt->OffsetMin().y});
}

void RectTransformUtil::SetBottom(const RectRef& rt, float bottom) {
  rt->SetOffsetMin({rt->OffsetMin().x, bottom});
}

// Offset max is measured from the upper right anchor and grows to the right, so an inset is
// negative: right 20 stores -20.
void RectTransformUtil::SetRight(const RectRef& rt, float right) {
  rt->SetOffsetMax({-right, rt->OffsetMax().y});
}

void RectTransformUtil::SetTop(const RectRef& rt, float top) {
  rt->SetOffsetMax({rt->OffsetMax().x, -top});
}

Vector2 RectTransformUtil::GetSize(const RectRef& trans) { return trans->Rect().Size(); }
float RectTransformUtil::GetWidth(const RectRef& trans) { return trans->Rect().Width(); }
float RectTransformUtil::GetHeight(const RectRef& trans) { return trans->Rect().Height(); }

void RectTransformUtil::SetSize(const RectRef& trans, const Vector2& newSize) {
  // The size change is split between the two sides by the pivot, which therefore stays in place.
  // From width 100 to 160 with pivot x 0.25, d.x is 60: the left edge moves out by 15 and the
  // right edge by 45. All inputs are read before the first write, because moving offset min
  // already changes the rect.
  const Vector2 d = newSize - trans->Rect().Size();
  const Vector2 pivot = trans->Pivot();
  const Vector2 offsetMin = trans->OffsetMin();
  const Vector2 offsetMax = trans->OffsetMax();
  trans->SetOffsetMin({offsetMin.x - d.x * pivot.x, offsetMin.y - d.y * pivot.y});
  trans->SetOffsetMax({offsetMax.x + d.x * (1.0f - pivot.x), offsetMax.y + d.y * (1.0f - pivot.y)});
}

// Passing the current height makes the vertical difference 0, so the top and bottom offsets keep
// their values.
void RectTransformUtil::SetWidth(const RectRef& trans, float newSize) {
  SetSize(trans, {newSize, trans->Rect().Height()});
}

void RectTransformUtil::SetHeight(const RectRef& trans, float newSize) {
  SetSize(trans, {trans->Rect().Width(), newSize});
}

void RectTransformUtil::SetPositionOfPivot(const RectRef& trans, const Vector2& newPos) {
  SetLocalXY(trans, newPos.x, newPos.y);
}

void RectTransformUtil::SetLeftBottomPosition(const RectRef& trans, const Vector2& newPos) {
  PlaceCorner(trans, newPos, {0, 0});
}

void RectTransformUtil::SetLeftTopPosition(const RectRef& trans, const Vector2& newPos) {
  PlaceCorner(trans, newPos, {0, 1});
}

void RectTransformUtil::SetRightBottomPosition(const RectRef& trans, const Vector2& newPos) {
  PlaceCorner(trans, newPos, {1, 0});
}

void RectTransformUtil::SetRightTopPosition(const RectRef& trans, const Vector2& newPos) {
  PlaceCorner(trans, newPos, {1, 1});
}

// The corner is taken in the element's own plane, local z 0; the matrix then applies position,
// rotation and scale, including those of its parents.
Vector3 RectTransformUtil::GetWorldBottomLeft(const RectRef& rectTransform) {
  const Rect r = rectTransform->Rect();
  return rectTransform->LocalToWorldMatrix().MultiplyPoint({r.XMin(), r.YMin(), 0.0f});
}

Vector3 RectTransformUtil::GetWorldTopRight(const RectRef& rectTransform) {
  const Rect r = rectTransform->Rect();
  return rectTransform->LocalToWorldMatrix().MultiplyPoint({r.XMax(), r.YMax(), 0.0f});
}

// Width and height are signed differences of two opposite corners, not a box around all four: an
// element turned half a circle around z gives negative sizes.
Rect RectTransformUtil::GetWorldRect(const RectRef& rectTransform) {
  const Vector3 bl = GetWorldBottomLeft(rectTransform);
  const Vector3 tr = GetWorldTopRight(rectTransform);
  return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}

Platform::Bounds RectTransformUtil::GetWorldBounds(const RectRef& trans) {
  const auto corners = trans->GetWorldCorners();
  // The corners run clockwise from the bottom left, so index 2 is the top right, diagonally
  // opposite index 0.
  const Vector3& bl = corners[0];
  const Vector3& tr = corners[2];
  Platform::Bounds bounds;
  bounds.SetCenter({(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, 0.0f});
  // Extents are half sizes: corners (0, 0) and (10, 4) give centre (5, 2) and extents (5, 2).
  bounds.SetExtents((tr - bl) * 0.5f);
  return bounds;
}

Rect RectTransformUtil::GetLocalRect(const RectRef& rectTransform,
                                     const RectRef& rectTransformToGet) {
  const auto& toLocal = rectTransform->WorldToLocalMatrix();
  // Each corner goes from the second element's space to world and from there into the first
  // element's, so the two need not share a parent.
  const Vector3 a = toLocal.MultiplyPoint(GetWorldBottomLeft(rectTransformToGet));
  const Vector3 b = toLocal.MultiplyPoint(GetWorldTopRight(rectTransformToGet));
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect RectTransformUtil::GetLocalRect(const RectRef& recTransform) {
  const Rect r = recTransform->Rect();
  const Vector2 anchored = recTransform->AnchoredPosition();
  const Vector2 pivot = recTransform->Pivot();
  // Steps back from the pivot to the lower left corner: anchored x 50, width 200 and pivot x 0.5
  // give x -50. The result is relative to the anchor point, not to a parent corner.
  return {anchored.x - r.Width() * pivot.x, anchored.y - r.Height() * pivot.y, r.Width(),
          r.Height()};
}

Rect RectTransformUtil::GetRectInParentSpace(const RectRef& rectTransform, const Rect& rect) {
  const Vector2 pivot = rectTransform->Pivot();
  const Vector2 offsetMin = rectTransform->OffsetMin();
  // Rect coordinates count from the pivot, so the pivot's own position is added. For x -50, width
  // 100, pivot x 0.5 and offset min x 10, the shift is 60 and the result starts at 10.
  Vector2 shift{offsetMin.x + rect.Width() * pivot.x, offsetMin.y + rect.Height() * pivot.y};
  if (const auto parent = rectTransform->Parent().As<Platform::RectTransform>()) {
    const Rect parentRect = parent->Rect();
    const Vector2 anchorMin = rectTransform->AnchorMin();
    // Moves the origin from the anchor to the parent's lower left corner: anchor min x 0.5 in a
    // parent 400 wide adds 200, turning the 10 above into 210.
    shift = shift + Vector2{anchorMin.x * parentRect.Width(), anchorMin.y * parentRect.Height()};
  }
  return {rect.X() + shift.x, rect.Y() + shift.y, rect.Width(), rect.Height()};
}

Rect RectTransformUtil::GetRectInParentSpace(const RectRef& rectTransform) {
  return GetRectInParentSpace(rectTransform, rectTransform->Rect());
}

Vector2 RectTransformUtil::WorldPointToCanvasLocalRectTransformPoint(
    const Vector3& worldPoint, const Platform::Ref<Platform::Camera>& camera,
    const Platform::Ref<Platform::Canvas>& canvas, const RectRef& parentRect) {
  const Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
  // In the other render modes an empty camera reference is passed to the second conversion, while
  // the projection to the screen still uses the given camera.
  const bool cameraSpace = canvas->RenderMode() == Platform::RenderMode::ScreenSpaceCamera;
  Vector2 local;
  Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      parentRect, screen, cameraSpace ? camera : Platform::Ref<Platform::Camera>(), local);
  return local;
}

Vector3 RectTransformUtil::WorldToUISpace(const Platform::Ref<Platform::Canvas>& parentCanvas,
                                          const Vector3& worldPos,
                                          Platform::Ref<Platform::Camera> camera) {
  // The reference is a by-value parameter, so the caller's own stays as it was.
  if (!camera) camera = Platform::Camera::Main();
  const Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(camera, worldPos);
  const auto canvasRect = parentCanvas->Transform().As<Platform::RectTransform>();
  Vector2 local;
  // Two cameras may take part: the one above projects the world point, and the canvas's own reads
  // the screen point back.
  Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      canvasRect, screen, parentCanvas->WorldCamera(), local);
  // The local point belongs to the canvas rectangle, so the same canvas transform must bring it
  // back to world space.
  return parentCanvas->Transform()->TransformPoint({local.x, local.y, 0.0f});
}

Vector3 RectTransformUtil::WorldToLocalRectPos(const Platform::Ref<Platform::Canvas>& parentCanvas,
                                               const RectRef& parentRect, const Vector3& worldPos,
                                               Platform::Ref<Platform::Camera> camera) {
  if (!camera) camera = Platform::Camera::Main();
  const Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(camera, worldPos);
  Vector2 local;
  Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      parentRect, screen, parentCanvas->WorldCamera(), local);
  // Stays in parentRect's space, unlike WorldToUISpace, so it suits the local position of a child
  // whose anchor reference is that rectangle's pivot.
  return {local.x, local.y, 0.0f};
}

}  // namespace Quarn::Engine
