/*
 * Announces pointer entry to its own listeners before the base button reacts to it.
 */
#include "framework/widgets/ui/ButtonWithEvents.h"

namespace Quarn::Engine::UI {

void ButtonWithEvents::OnPointerEnter(Platform::PointerEventData& eventData) {
  onPointerEnter.Invoke(eventData.Share<Platform::PointerEventData>());
  Button::OnPointerEnter(eventData);
}

}  // namespace Quarn::Engine::UI
