/*
 * Each Start tests the device and its target, then overwrites the target's values with those set
 * on the component. The two scalers share one helper for the axes a mode leaves alone.
 */
#include "shell/app/widgets/layout/TabletComponents.h"

#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Velmoor::App {

namespace {

bool OnTablet() { return UiOrientationService::IsTablet(); }

// The scale for a mode that sets both axes, x only or y only.
Platform::Vector3 TabletScaleOf(const Platform::Vector3& current, float scale, bool x, bool y) {
  // The scale replaces the current one and isn't multiplied in: (0.8, 0.9, 1) with scale 1.2 and x
  // only becomes (1.2, 0.9, 1).
  return {x ? scale : current.x, y ? scale : current.y, 1.0f};
}

}  // namespace

void TabletLayoutComponent::Start() {
  if (!OnTablet() || !LayoutElement) return;
  // Only the field that belongs to the mode is applied; values in the other two are ignored.
  switch (CurrentMode) {
    case Mode::MinWidth:
      LayoutElement->SetMinWidth(MinWidth);
      break;
    case Mode::PreferredHeight:
      LayoutElement->SetPreferredHeight(PreferredHeight);
      break;
    case Mode::FlexibleWidth:
      LayoutElement->SetFlexibleWidth(FlexibleWidth);
      break;
  }
}

void TabletLayoutGroupComponent::Start() {
  if (OnTablet() && LayoutGroup) LayoutGroup->SetPadding(Padding);
}

void TabletPositionComponent::Start() {
  if (OnTablet() && RectTransform) RectTransform->SetAnchoredPosition(Position);
}

void TabletScalerComponent::Start() {
  if (!OnTablet() || !RectTransform) return;
  const Platform::Vector3 scale = RectTransform->LocalScale();
  // Read before the switch because the one-axis modes must write the other axis back unchanged.
  const Platform::Vector2 size = RectTransform->SizeDelta();
  switch (CMode) {
    case Mode::Scale:
      RectTransform->SetLocalScale(TabletScaleOf(scale, TabletScale, true, true));
      break;
    case Mode::Size:
      RectTransform->SetSizeDelta(Size);
      break;
    case Mode::ScaleAndSize:
      RectTransform->SetLocalScale(TabletScaleOf(scale, TabletScale, true, true));
      RectTransform->SetSizeDelta(Size);
      break;
    case Mode::ScaleX:
      RectTransform->SetLocalScale(TabletScaleOf(scale, TabletScale, true, false));
      break;
    case Mode::ScaleY:
      RectTransform->SetLocalScale(TabletScaleOf(scale, TabletScale, false, true));
      break;
    case Mode::SizeX:
      // With a current size of (300, 100) and Size (500, 40), this sets (500, 100).
      RectTransform->SetSizeDelta({Size.x, size.y});
      break;
    case Mode::SizeY:
      RectTransform->SetSizeDelta({size.x, Size.y});
      break;
  }
}

void TabletTransformScalerComponent::Start() {
  if (!OnTablet() || !Transform) return;
  const Platform::Vector3 scale = Transform->LocalScale();
  // Scale passes both tests and sets both axes; ScaleX fails the second and so sets x only, ScaleY
  // the first and sets y only.
  Transform->SetLocalScale(
      TabletScaleOf(scale, TabletScale, CMode != Mode::ScaleY, CMode != Mode::ScaleX));
}

}  // namespace Velmoor::App
