/*
 * Supplies the Label-specific parts that DropdownBase calls to show captions and items.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/ui/text/Label.h"

namespace Platform {

void Dropdown::SetCaptionText(Ref<Label> label) {
  captionText_ = label;
  RefreshShownValue();
}

Ref<Graphic> Dropdown::CaptionTextGraphic() const { return captionText_; }
Ref<Graphic> Dropdown::ItemTextGraphic() const { return itemText_; }

void Dropdown::SetLabelText(Graphic& label, const std::string& text) const {
  // A graphic that is not a Label is left unchanged.
  if (auto* plain = dynamic_cast<Label*>(&label)) plain->SetText(text);
}

}  // namespace Platform
