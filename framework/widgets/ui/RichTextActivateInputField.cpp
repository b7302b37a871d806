/*
 * Two independent components adjust rich-text controls: one focuses an input field in Start, the
 * other changes a drop-down's canvas layer on click. Steps whose object or component is absent are
 * skipped.
 */
#include "framework/widgets/ui/RichTextActivateInputField.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/events/EventSystem.h"

namespace Quarn::Engine::UI {

void RichTextActivateInputField::Start() {
  if (const Platform::Ref<Platform::EventSystem> system = Platform::EventSystem::Current())
    system->SetSelectedGameObject(GameObject());
  if (const Platform::Ref<Platform::RichTextInputField> field =
          GetComponent<Platform::RichTextInputField>())
    field->ActivateInputField();
}

void RichText_DropdownFixLayer::Awake() { _dropdown = GetComponent<Platform::RichTextDropdown>(); }

void RichText_DropdownFixLayer::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
  if (!_dropdown) return;
  // The canvas is looked up on each click instead of being stored in Awake, so the one found is
  // whatever sits below the drop-down at that moment.
  if (const Platform::Ref<Platform::Canvas> canvas =
          _dropdown->GetComponentInChildren<Platform::Canvas>())
    canvas->SetSortingLayerName(sortingLayerName);
}

}  // namespace Quarn::Engine::UI
