#include "framework/binding/components/RichTextInputFieldBinding.h"

#include <exception>

#include "base/Format.h"
#include "framework/binding/detail/FlagScope.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

void RichTextInputFieldBinding::Awake() {
  OwnComponent::Awake();
  if (IsToSource()) {
    listener_.Listen(component_, &Platform::RichTextInputField::OnValueChanged, this,
                     &RichTextInputFieldBinding::FieldChanged);
  }
}

void RichTextInputFieldBinding::OnDestroy() {
  listener_.Stop();
  OwnComponent::OnDestroy();
}

void RichTextInputFieldBinding::OnUpdateValue() {
  if (skipUpdatingValue_ || !component_) return;
  const Base::detail::FlagScope skipping(skipUpdatingValue_);
  component_->SetText(Property()->ValueToString().value_or(std::string()));
}

void RichTextInputFieldBinding::FieldChanged(std::string text) {
  if (skipUpdatingValue_) return;
  const Base::detail::FlagScope skipping(skipUpdatingValue_);
  const Base::PropertyPtr& property = Property();
  if (!property) return;
  try {
    property->TrySetAsString(text);
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(*this,
                             ::Base::Format("Can not convert to property {0} type! Error",
                                            property->ValueToString().value_or(std::string())) +
                                 Quarn::LogUtil::ToFullStackTrace(error, 50));
  }
}

}  // namespace UIBinding::Components
