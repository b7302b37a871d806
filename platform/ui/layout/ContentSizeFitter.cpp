/*
 * Fits a rect to its own minimum or preferred layout size, separately for each axis. Changed
 * settings, enabling and size changes only queue a rebuild; the size itself is written when
 * SetLayoutHorizontal and SetLayoutVertical are called, both through HandleSelfFittingAlongAxis.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Platform {

namespace {
// Sets the size only when it differs, so that a fitted rect does not re-announce itself and
// queue yet another layout pass.
void SetSizeIfChanged(RectTransform& rect, int axis, float size) {
  const Platform::Rect r = rect.Rect();
  if ((axis == 0 ? r.Width() : r.Height()) == size) return;
  rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}
}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (horizontalFit_ == mode) return;
  horizontalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (verticalFit_ == mode) return;
  verticalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode fitting = axis == 0 ? horizontalFit_ : verticalFit_;
  Platform::RectTransform* rect = OwnRect();
  if (fitting == FitMode::Unconstrained || rect == nullptr) return;
  // Unconstrained has returned above, so whatever is not MinSize here is PreferredSize.
  const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                 : LayoutUtility::GetPreferredSize(rect, axis);
  SetSizeIfChanged(*rect, axis, size);
}

void ContentSizeFitter::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
}

void ContentSizeFitter::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  UIBehaviour::OnDisable();
  // Queued directly, because the IsActive test in SetDirty could drop the request while the
  // component is being disabled.
  LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
}

}  // namespace Platform
