#include "framework/binding/components/TextBinding.h"

#include <optional>

#include "base/CultureInfo.h"
#include "base/Format.h"
#include "framework/binding/detail/FlagScope.h"

namespace UIBinding::Components {

void TextBinding::Awake() {
  Binding::Awake();
  if (!text_) text_ = GetComponent<Platform::Label>();
  if (text_) return;
  if (!inputField_) inputField_ = GetComponent<Platform::InputField>();
  if (!inputField_) return;
  // The field is listened to from waking on: a property is bound only later, at enabling, and
  // the edit handler itself writes only into a string property.
  listener_.Listen(inputField_, &Platform::InputField::OnValueChanged, this,
                   &TextBinding::FieldChanged);
}

void TextBinding::OnDestroy() {
  listener_.Stop();
  Binding::OnDestroy();
}

void TextBinding::OnUpdateValue() {
  if (change_) return;
  const Base::detail::FlagScope changing(change_);
  const std::string text = ::Base::Format(::Base::CultureInfo::CurrentCulture(), format_,
                                          Property()->ValueToString().value_or(std::string()));
  if (text_) {
    text_->SetText(text);
  } else if (inputField_) {
    inputField_->SetText(text);
  }
}

void TextBinding::FieldChanged(std::string text) {
  if (change_) return;
  const Base::detail::FlagScope changing(change_);
  const Base::PropertyPtr& property = Property();
  if (auto* nullable = dynamic_cast<Base::Property<std::optional<std::string>>*>(property.get())) {
    nullable->SetValue(std::optional<std::string>(std::move(text)));
  } else if (auto* plain = dynamic_cast<Base::Property<std::string>*>(property.get())) {
    plain->SetValue(std::move(text));
  }
}

}  // namespace UIBinding::Components
