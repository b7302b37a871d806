#pragma once
// Shows a property's text, through _format (a composite format, "{0}" by default), in the plain
// label on its own object, or, without one, in the plain input field there; the field's edits are
// written back into a string property. Neither direction echoes into the other.

#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/text/Label.h"

namespace UIBinding::Components {

class TextBinding : public Base::Binding {
 public:
  TextBinding() = default;

  void SetFormat(std::string format) { format_ = std::move(format); }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void FieldChanged(std::string text);

  Platform::Ref<Platform::Label> text_;
  Platform::Ref<Platform::InputField> inputField_;
  std::string format_ = "{0}";
  bool change_ = false;
  detail::WidgetListener<Platform::InputField, std::string> listener_;
};

}  // namespace UIBinding::Components
