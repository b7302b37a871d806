/*
 * Holds the two label references and hands them to DropdownBase as Graphics, so that the base can
 * fill texts without knowing Label.
 */
#pragma once
// The engine's plain drop-down: caption and item texts in Labels (see DropdownBase).

#include "platform/ui/controls/DropdownBase.h"

namespace Platform {

class Label;

class Dropdown : public DropdownBase {
 public:
  Dropdown() = default;

  Ref<Label> CaptionText() const noexcept { return captionText_; }
  void SetCaptionText(Ref<Label> label);
  Ref<Label> ItemText() const noexcept { return itemText_; }
  void SetItemText(Ref<Label> label) { itemText_ = label; }

 protected:
  Ref<Graphic> CaptionTextGraphic() const override;
  Ref<Graphic> ItemTextGraphic() const override;
  // The base calls this for the caption and for each list item that has a text.
  void SetLabelText(Graphic& label, const std::string& text) const override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  Ref<Label> captionText_;
  Ref<Label> itemText_;
};

}  // namespace Platform
