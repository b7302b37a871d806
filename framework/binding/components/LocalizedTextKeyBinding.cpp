#include "framework/binding/components/LocalizedTextKeyBinding.h"

#include <vector>

#include "base/Text.h"
#include "framework/binding/components/detail/Modes.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

namespace {

bool IsKeyForTemplate(std::string_view key) { return key == "template"; }

}  // namespace

std::string detail::PatternOf(std::string text) {
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 1)) {
    text.replace(at, 3, "*");
  }
  return text;
}

std::string detail::TextOf(const ::Base::Any& value) {
  if (!value.HasValue()) return {};
  if (const std::string* text = value.TryGet<std::string>()) return *text;
  const ::Base::CultureInfo& culture = ::Base::CultureInfo::CurrentCulture();
  if (const auto* number = value.TryGet<std::int32_t>())
    return ::Base::ToString(*number, {}, culture);
  if (const auto* number = value.TryGet<std::int64_t>())
    return ::Base::ToString(*number, {}, culture);
  if (const auto* number = value.TryGet<float>()) return ::Base::ToString(*number, {}, culture);
  if (const auto* number = value.TryGet<double>()) return ::Base::ToString(*number, {}, culture);
  if (const bool* flag = value.TryGet<bool>()) return *flag ? "True" : "False";
  return {};
}

const LocalizedTextKeyBinding::UpperOrLowerStringFormat LocalizedTextKeyBinding::StringFormat;

std::optional<std::string> LocalizedTextKeyBinding::UpperOrLowerStringFormat::Format(
    std::string_view format, const void* value, std::type_index type,
    const ::Base::CultureInfo& culture) const {
  std::optional<std::string> text;
  if (type == typeid(std::string)) {
    text = *static_cast<const std::string*>(value);
  } else if (type == typeid(std::optional<std::string>)) {
    text = *static_cast<const std::optional<std::string>*>(value);
  } else {
    return std::nullopt;  // formatted as usual
  }
  const std::string mode = ::Base::Text::ToUpperInvariant(format);
  if (mode == "U") return ::Base::Text::ToUpper(text.value_or(std::string()), culture);
  if (mode == "L") return ::Base::Text::ToLower(text.value_or(std::string()), culture);
  return text.value_or(std::string());
}

std::string LocalizedTextKeyBinding::FormatTemplate(std::string_view format,
                                                    const std::string& text) {
  return ::Base::Format(StringFormat, ::Base::CultureInfo::CurrentCulture(), format, text);
}

void LocalizedTextKeyBinding::Awake() {
  Binding::Awake();
  detail::FindOwn(*this, localizedText_);
  currentTemplate_ = template_;
}

std::string LocalizedTextKeyBinding::TemplatePattern() const {
  return detail::PatternOf(template_);
}

void LocalizedTextKeyBinding::OnUpdateValue() {
  if (!localizedText_) return;
  const std::string value = Property()->ValueToString().value_or(std::string());
  localizedText_->SetKey(template_.empty() ? value : FormatTemplate(currentTemplate_, value));
}

void LocalizedTextKeyBinding::Set(std::string_view key, const ::Base::Any& value) {
  if (IsKeyForTemplate(key)) currentTemplate_ = detail::TextOf(value);
}

void LocalizedTextKeyMultiBinding::Awake() {
  MultiBinding::Awake();
  detail::FindOwn(*this, localizedText_);
  currentTemplate_ = template_;
}

std::string LocalizedTextKeyMultiBinding::TemplatePattern() const {
  return detail::PatternOf(template_);
}

void LocalizedTextKeyMultiBinding::OnUpdateValue() {
  if (currentTemplate_.empty()) {
    Quarn::LogUtil::LogError(*this, "_template is empty!");
    return;
  }
  if (!localizedText_) return;
  std::vector<std::string> texts;
  texts.reserve(PropertiesIds().size());
  for (std::size_t i = 0; i < PropertiesIds().size(); ++i) {
    texts.push_back(GetPropertyValueAsString(static_cast<int>(i)).value_or(std::string()));
  }
  std::vector<::Base::detail::FormatArg> args;
  args.reserve(texts.size());
  for (const std::string& text : texts) args.push_back(::Base::detail::MakeFormatArg(text));
  localizedText_->SetKey(::Base::detail::FormatComposite(::Base::CultureInfo::CurrentCulture(),
                                                         nullptr, currentTemplate_, args));
}

void LocalizedTextKeyMultiBinding::Set(std::string_view key, const ::Base::Any& value) {
  if (IsKeyForTemplate(key)) currentTemplate_ = detail::TextOf(value);
}

void LocalizedTextParameterBinding::Awake() {
  Binding::Awake();
  detail::FindOwn(*this, localizedText_);
}

void LocalizedTextParameterBinding::OnUpdateValue() {
  if (!localizedText_) return;
  const std::string value = Property()->ValueToString().value_or(std::string());
  localizedText_->AddParameter(
      parameter_,
      template_.empty() ? value : LocalizedTextKeyBinding::FormatTemplate(template_, value), false);
}

}  // namespace UIBinding::Components
