#pragma once
// The drop-down of the rich-text labels (see DropdownBase). With MultiSelect the value is a bit
// mask of the chosen options (bit i: option i): clicking an item switches its bit and the list
// stays open, and the caption lists the chosen options' texts joined by ", " (empty when none is
// chosen).

#include "platform/ui/controls/DropdownBase.h"

namespace Platform {

class RichTextUI;

class RichTextDropdown : public DropdownBase {
 public:
  RichTextDropdown() = default;

  Ref<RichTextUI> CaptionText() const noexcept { return captionText_; }
  void SetCaptionText(Ref<RichTextUI> label);
  Ref<RichTextUI> ItemText() const noexcept { return itemText_; }
  void SetItemText(Ref<RichTextUI> label) { itemText_ = label; }
  bool MultiSelect() const noexcept { return multiSelect_; }
  void SetMultiSelect(bool value);

 protected:
  Ref<Graphic> CaptionTextGraphic() const override;
  Ref<Graphic> ItemTextGraphic() const override;
  void SetLabelText(Graphic& label, const std::string& text) const override;
  std::string CaptionFor() const override;
  bool IsChosen(int index) const override;
  void OnSelectItem(int index) override;
  int Normalize(int value) const override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  Ref<RichTextUI> captionText_;
  Ref<RichTextUI> itemText_;
  bool multiSelect_ = false;
};

}  // namespace Platform
