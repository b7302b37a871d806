/*
 * Shows a drop-down through rich-text labels and, with multi-select on, reads the base's integer
 * value as a bit mask instead of an option index. Caption, choice, click and normalising branch on
 * that flag and otherwise use DropdownBase. Switching the flag keeps the stored number and redraws
 * the caption.
 */
#include "platform/ui/controls/RichTextDropdown.h"

#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/controls/Toggle.h"

namespace Platform {

namespace {
bool HasBit(int mask, int index) {
  // The range check comes first because shifting by a negative count or by 32 and more is
  // undefined; the unsigned cast covers bit 31.
  return index >= 0 && index < 32 && ((static_cast<unsigned>(mask) >> index) & 1u) != 0;
}
}  // namespace

void RichTextDropdown::SetCaptionText(Ref<RichTextUI> label) {
  captionText_ = label;
  RefreshShownValue();
}

void RichTextDropdown::SetMultiSelect(bool value) {
  if (multiSelect_ == value) return;
  multiSelect_ = value;
  RefreshShownValue();
}

Ref<Graphic> RichTextDropdown::CaptionTextGraphic() const { return captionText_; }
Ref<Graphic> RichTextDropdown::ItemTextGraphic() const { return itemText_; }

void RichTextDropdown::SetLabelText(Graphic& label, const std::string& text) const {
  if (auto* rich = dynamic_cast<RichTextUI*>(&label)) rich->SetText(text);
}

std::string RichTextDropdown::CaptionFor() const {
  if (!multiSelect_) return DropdownBase::CaptionFor();
  std::string caption;
  for (std::size_t i = 0; i < Options().size(); ++i) {
    if (!HasBit(Value(), static_cast<int>(i))) continue;
    if (!caption.empty()) caption += ", ";
    caption += Options()[i].text;
  }
  return caption;
}

bool RichTextDropdown::IsChosen(int index) const {
  return multiSelect_ ? HasBit(Value(), index) : DropdownBase::IsChosen(index);
}

void RichTextDropdown::OnSelectItem(int index) {
  if (!multiSelect_) {
    DropdownBase::OnSelectItem(index);
    return;
  }
  if (index < 0 || index >= 32) return;
  const unsigned bit = 1u << index;
  const unsigned mask = static_cast<unsigned>(Value());
  // With options 0 and 2 chosen the value is 5: clicking option 2 gives 1, clicking option 1 gives
  // 7.
  SetValue(static_cast<int>(HasBit(Value(), index) ? mask & ~bit : mask | bit));
}

int RichTextDropdown::Normalize(int value) const {
  return multiSelect_ ? value : DropdownBase::Normalize(value);
}

}  // namespace Platform
