/*
 * Puts one of two styles on a switch's parts, either when the listener that Init adds hears the
 * toggle change or when ChangeState calls the same handler.
 */
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"

#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {

void IOSStyleToggleComponent::Init() {
  if (!Toggle) return;
  Platform::Ref<IOSStyleToggleComponent> self(this);
  Toggle->OnValueChanged().AddListener([self](bool on) {
    if (self) self->HandleToggleValueChanged(on);
  });
}

void IOSStyleToggleComponent::HandleToggleValueChanged(bool on) {
  const ToggleStyle& style = on ? ToggleActiveStyle : ToggleInactiveStyle;
  if (ToggleBackground) ToggleBackground->SetColor(style.Color);
  // The knob's y is set to 0 on every change.
  if (ToggleItem) ToggleItem->SetAnchoredPosition({style.PosX, 0.0f});
  if (ToggleText) ToggleText->SetColor(style.TextColor);
}

}  // namespace Velmoor::App
