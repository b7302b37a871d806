/*
 * Resizes a rect so that its width divided by its height matches a set ratio. Setters, enabling
 * and the size and parent callbacks all lead to UpdateRect, which writes the rect at once;
 * disabling queues a layout rebuild instead.
 */
#include "platform/ui/layout/AspectRatioFitter.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (aspectMode_ == mode) return;
  aspectMode_ = mode;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // Clamped before the comparison, so a repeated zero or negative ratio counts as unchanged.
  ratio = std::max(0.001f, ratio);
  if (aspectRatio_ == ratio) return;
  aspectRatio_ = ratio;
  UpdateRect();
}

Vector2 AspectRatioFitter::GetParentSize() const {
  auto* parent = detail::KindCast<Platform::RectTransform>(Transform()->Parent().Get());
  return parent != nullptr ? parent->Rect().Size() : Vector2::Zero();
}

float AspectRatioFitter::GetSizeDeltaToProduceSize(float size, int axis) const {
  Platform::RectTransform* rect = OwnRect();
  // The anchors already give the rect their span of the parent, so the delta is only the rest: a
  // wanted 300 in a parent of 400 with anchors 0 and 1 gives -100.
  return size - GetParentSize()[axis] * (rect->AnchorMax()[axis] - rect->AnchorMin()[axis]);
}

void AspectRatioFitter::UpdateRect() {
  Platform::RectTransform* rect = OwnRect();
  if (!IsActive() || rect == nullptr || updating_) return;
  // The rect's own change event comes back here; one update at a time.
  updating_ = true;
  switch (aspectMode_) {
    case AspectMode::None:
      break;
    case AspectMode::HeightControlsWidth: {
      const float width = rect->Rect().Height() * aspectRatio_;
      if (rect->Rect().Width() != width)
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, width);
      break;
    }
    case AspectMode::WidthControlsHeight: {
      const float height = rect->Rect().Width() / aspectRatio_;
      if (rect->Rect().Height() != height)
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
      break;
    }
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      // Leaves by break, not return, so that updating_ is still cleared below.
      if (!detail::KindCast<Platform::RectTransform>(Transform()->Parent().Get())) break;
      rect->SetAnchorMin(Vector2::Zero());
      rect->SetAnchorMax(Vector2::One());
      rect->SetAnchoredPosition(Vector2::Zero());
      Vector2 sizeDelta = Vector2::Zero();
      const Vector2 parentSize = GetParentSize();
      // True when the height must be adjusted; the other side keeps a zero delta and fills the
      // parent. For a 400 x 200 parent and ratio 1, FitInParent sets the width to 200, while
      // EnvelopeParent sets the height to 400.
      if ((parentSize.y * aspectRatio_ < parentSize.x) ^ (aspectMode_ == AspectMode::FitInParent)) {
        sizeDelta.y = GetSizeDeltaToProduceSize(parentSize.x / aspectRatio_, 1);
      } else {
        sizeDelta.x = GetSizeDeltaToProduceSize(parentSize.y * aspectRatio_, 0);
      }
      rect->SetSizeDelta(sizeDelta);
      break;
    }
  }
  updating_ = false;
}

void AspectRatioFitter::OnEnable() {
  UIBehaviour::OnEnable();
  UpdateRect();
}

void AspectRatioFitter::OnDisable() {
  UIBehaviour::OnDisable();
  LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
}

}  // namespace Platform
