/*
 * Refresh detects a changed safe area and ApplySafeArea turns the stored one into rect offsets.
 * The delayed path calls ApplySafeArea directly, so it works even when the area has not changed.
 */
#include "framework/widgets/ui/PinToSafeArea.h"

#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Engine::UI {

void PinToSafeArea::Start() { Refresh(); }

void PinToSafeArea::OnRectTransformDimensionsChange() {
  if (IsActiveAndEnabled()) Refresh();
}

void PinToSafeArea::Refresh() {
  const Platform::Rect safe = Platform::Screen::SafeArea();
  if (safe == lastSafeArea) return;
  // Stored before applying, because changing the offsets can raise the dimensions callback again;
  // the nested Refresh then finds the same area and stops.
  lastSafeArea = safe;
  ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
  if (!parentRectTransform) parentRectTransform = GetComponentInParent<Platform::RectTransform>();
  if (!parentRectTransform) return;
  const Platform::Rect safe = lastSafeArea;
  const float screenWidth = static_cast<float>(Platform::Screen::Width());
  const float screenHeight = static_cast<float>(Platform::Screen::Height());
  // Converts pixels to layout units: width 540 on a 1080-pixel screen gives 0.5, so a 60-pixel
  // bottom margin becomes an offset of 30.
  const float f = parentRectTransform->Rect().Width() / screenWidth;
  Platform::RectTransform* rect = OwnRect();
  rect->SetOffsetMin({safe.XMin() * f, safe.YMin() * f});
  rect->SetOffsetMax({-(screenWidth - safe.XMax()) * f, -(screenHeight - safe.YMax()) * f});
}

void PinToSafeArea::UpdateFromEditor() {
  if (!Platform::Application::IsPlaying()) return;
  // The component may be destroyed during the delay, so the reference is tested again when the
  // call fires.
  const Platform::Ref<PinToSafeArea> self(this);
  Platform::Tweens::DelayedCall(0.1f, [self] {
    if (self) self->ApplySafeArea();
  });
}

}  // namespace Quarn::Engine::UI
