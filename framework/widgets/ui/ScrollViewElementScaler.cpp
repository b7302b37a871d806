/*
 * Resizes the children of a scroll view as they travel through its viewport. Awake finds the
 * components and subscribes one measuring pass to the scroll position; that pass sets each child's
 * scale from the curve and then drives the layout group by hand.
 */
#include "framework/widgets/ui/ScrollViewElementScaler.h"

#include "framework/engine/RectTransformUtil.h"
#include "framework/math/MathUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Quarn::Engine::UI {

void ScrollViewElementScaler::Awake() {
  _layoutGroup = GetComponentInChildren<Platform::LayoutGroup>();
  _scrollRect = GetComponent<Platform::ScrollRect>();
  if (_scrollRect) {
    const Platform::Ref<ScrollViewElementScaler> self(this);
    // The handler tests its reference first, because the scroll view can raise the event when this
    // component is gone.
    _scrollRect->OnValueChanged().AddListener([self](Platform::Vector2) {
      if (self) self->UpdateSizes();
    });
  }
  UpdateSizes();
}

void ScrollViewElementScaler::Start() { UpdateSizes(); }

void ScrollViewElementScaler::UpdateSizes() {
  if (!_scrollRect || !_scrollRect->Content()) return;
  const Platform::Rect viewport = RectTransformUtil::GetWorldRect(_scrollRect->ViewRect());
  const Platform::Ref<Platform::RectTransform> content = _scrollRect->Content();
  for (int i = 0; i < content->ChildCount(); ++i) {
    const Platform::Ref<Platform::RectTransform> child =
        content->GetChild(i).As<Platform::RectTransform>();
    if (!child) continue;
    const Platform::Rect rect = RectTransformUtil::GetWorldRect(child);
    // With a viewport from y 100 and 400 high, a centre at 300 gives 0.5. Children outside the
    // viewport take the curve's value at the nearer end.
    const float t = _isVertical ? (rect.Center().y - viewport.YMin()) / viewport.Height()
                                : (rect.Center().x - viewport.XMin()) / viewport.Width();
    const float s = _scaleCurve.Evaluate(MathUtil::Clamp(t, 0.0f, 1.0f));
    child->SetLocalScale({s, s, s});
  }
  if (!_layoutGroup) return;
  // On each axis the input is calculated before it is applied, since placing the children uses
  // those totals.
  if (_scrollRect->Horizontal()) _layoutGroup->CalculateLayoutInputHorizontal();
  if (_scrollRect->Vertical()) _layoutGroup->CalculateLayoutInputVertical();
  if (_scrollRect->Horizontal()) _layoutGroup->SetLayoutHorizontal();
  if (_scrollRect->Vertical()) _layoutGroup->SetLayoutVertical();
}

}  // namespace Quarn::Engine::UI
