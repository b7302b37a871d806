/*
 * Derives a UI rectangle and its local position from stored anchors, pivot, anchored position and
 * size delta, measured against the parent's rect. Reads recompute from those fields, so nothing
 * derived is stored in them. Setters write the fields and then either call Changed(), which also
 * raises the event and walks down to stretched children, or only Invalidate() when just the
 * position moved.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace Platform {

namespace {
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

Rect RectTransform::ParentRect() const {
  auto* parent = detail::KindCast<RectTransform>(ParentTransform());
  return parent != nullptr ? parent->Rect() : Platform::Rect();
}

// Where the anchors sit in the parent's rect; between split anchors, the pivot picks the point.
Vector2 RectTransform::AnchorReference(const Platform::Rect& parent) const {
  // With a parent spanning -100 to 100, anchors at 0.25 and 0.75 and a pivot of 0.5, x is -100 +
  // 200 * 0.5 = 0.
  return {
      parent.XMin() + parent.Width() * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
      parent.YMin() + parent.Height() * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector3 RectTransform::ComputeLocalPosition() const {
  Vector2 reference = AnchorReference(ParentRect());
  return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, z_};
}

// Inverse of ComputeLocalPosition: both must subtract or add the same reference, or a stored
// position would read back shifted.
void RectTransform::StoreLocalPosition(const Vector3& position) {
  Vector2 reference = AnchorReference(ParentRect());
  anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
  z_ = position.z;
}

Rect RectTransform::Rect() const {
  Platform::Rect parent = ParentRect();
  // Under a 200 wide parent, anchors 0 and 1 with a size delta of -20 give a width of 180. Equal
  // anchors cancel the parent term, leaving the size delta.
  float width = parent.Width() * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float height = parent.Height() * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * width, -pivot_.y * height, width, height};
}

void RectTransform::Changed() {
  Invalidate();
  dimensionsChanged_.Raise();
  for (auto& child : gameObject_->children_) {
    auto* rect = detail::KindCast<RectTransform>(child->transform_);
    // Only split anchors make a child's size depend on this rect, so the walk stops at children
    // whose anchors coincide.
    if (rect != nullptr && !Same(rect->anchorMin_, rect->anchorMax_)) rect->Changed();
  }
}

void RectTransform::SetAnchorMin(const Vector2& value) {
  if (Same(anchorMin_, value)) return;
  anchorMin_ = value;
  Changed();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
  if (Same(anchorMax_, value)) return;
  anchorMax_ = value;
  Changed();
}

void RectTransform::SetPivot(const Vector2& value) {
  if (Same(pivot_, value)) return;
  pivot_ = value;
  Changed();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  if (Same(anchoredPosition_, value)) return;
  anchoredPosition_ = value;
  // Moving alters neither this size nor any child's size, so the event and the walk are skipped.
  Invalidate();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  anchoredPosition_ = {value.x, value.y};
  z_ = value.z;
  Invalidate();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
  if (Same(sizeDelta_, value)) return;
  sizeDelta_ = value;
  Changed();
}

Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
  // Moves one corner and keeps the other. With pivot 0.5, position 0 and size 100, setting -30
  // gives offset 20, size 80 and position 10, so OffsetMax stays 50.
  Vector2 offset = value - OffsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_);
  Changed();
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  Vector2 offset = value - OffsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, pivot_);
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Platform::Rect r = Rect();
  return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0),
          Vector3(r.XMax(), r.YMax(), 0), Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Platform::Rect parent = ParentRect();
  float parentSize = i == 0 ? parent.Width() : parent.Height();
  // Solves the size formula of Rect() for the size delta.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  // The inset points inward, hence the minus at the far edge: inset 10, size 50, pivot 0.5 gives
  // -35 from the right, so the right side lies at -10.
  anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  Changed();
}

}  // namespace Platform
