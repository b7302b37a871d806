#include "framework/binding/components/RichTextInputFieldBinding.h"

#include <exception>

#include "base/Format.h"
#include "framework/binding/detail/FlagScope.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

void RichTextInputFieldBinding::Awake() {
  Binding::Awake();
  detail::FindOwn(*this, inputField_);
  if (!inputField_ || !IsToSource()) return;
  Platform::Ref<RichTextInputFieldBinding> self(this);
  listener_ = [self](std::string text) {
    if (RichTextInputFieldBinding* live = self.Get()) live->FieldChanged(text);
  };
  inputField_->OnValueChanged().AddListener(listener_);
}

void RichTextInputFieldBinding::OnDestroy() {
  if (inputField_ && listener_) inputField_->OnValueChanged().RemoveListener(listener_);
  Binding::OnDestroy();
}

void RichTextInputFieldBinding::OnUpdateValue() {
  if (skipUpdatingValue_ || !inputField_) return;
  const Base::detail::FlagScope skipping(skipUpdatingValue_);
  inputField_->SetText(Property()->ValueToString().value_or(std::string()));
}

void RichTextInputFieldBinding::FieldChanged(const std::string& text) {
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
