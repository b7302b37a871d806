#pragma once
// Rich-text label bindings: the label's text is _format used as a composite format with the
// property's text as its only argument, or, with _typeFormatting, the value formatted by its own
// type with _format. RichTextBinding drives the label drawn in the scene, RichTextCanvasBinding
// the one drawn on a UI canvas.

#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"

namespace UIBinding::Components {

namespace detail {
// The label text of a text binding for the bound property.
std::string FormattedText(const Base::Property<>& property, const std::string& format,
                          bool typeFormatting);

template <class Label>
class RichTextLabelBinding : public OwnComponent<Base::Binding, Label> {
 public:
  void SetFormat(std::string format) { format_ = std::move(format); }
  void SetTypeFormatting(bool value) noexcept { typeFormatting_ = value; }
  void OnUpdateValue() override {
    if (this->component_) {
      this->component_->SetText(FormattedText(*this->Property(), format_, typeFormatting_));
    }
  }

 protected:
  RichTextLabelBinding() = default;

  bool typeFormatting_ = false;
  std::string format_ = "{0}";
};
}  // namespace detail

class RichTextBinding : public detail::RichTextLabelBinding<Platform::RichTextWorld> {
 public:
  RichTextBinding() = default;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class RichTextCanvasBinding : public detail::RichTextLabelBinding<Platform::RichTextUI> {
 public:
  RichTextCanvasBinding() = default;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
