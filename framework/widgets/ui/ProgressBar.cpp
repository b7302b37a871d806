/*
 * Scales the mask from a width stored once in Awake, leaving its height alone.
 */
#include "framework/widgets/ui/ProgressBar.h"

#include "platform/engine/RectTransform.h"

namespace Velmoor::App::Components::UI {

void ProgressBar::Awake() {
  if (const auto rect = Transform().As<Platform::RectTransform>())
    _barMaskWidth = rect->SizeDelta().x;
}

void ProgressBar::Update() {
  if (!_barMaskTransform) return;
  // Width 200 at fill 0.25 gives 50; the value is not clamped here.
  _barMaskTransform->SetSizeDelta({_fillAmount * _barMaskWidth, _barMaskTransform->SizeDelta().y});
}

}  // namespace Velmoor::App::Components::UI
