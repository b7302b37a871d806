/*
 * Builds localised text keys and parameters out of property values. On an update a binding reads
 * its property as text, taking a missing text as empty, runs it through its template and hands the
 * result to the text component. The key bindings format with currentTemplate_, which Awake copies
 * from template_ and Set replaces, while the parameter binding uses template_ directly.
 * FormatTemplate serves the two single-property bindings and brings in the case-changing
 * formatter; the multi-binding formats without it.
 */
#include "framework/binding/components/LocalizedTextKeyBinding.h"

#include <vector>

#include "base/Text.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

std::string detail::PatternOf(std::string text) {
  // The search resumes one past the inserted star, so the loop moves on and ends: "a_{0}_{0}"
  // becomes "a_*_*".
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
  // A held type that none of the tests above matches reads like no value at all.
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
    // An optional without a string still counts as text: it comes out as the empty string below,
    // not as nullopt, which would hand the argument back to the usual formatting.
    text = *static_cast<const std::optional<std::string>*>(value);
  } else {
    return std::nullopt;  // formatted as usual
  }
  // Upper-casing the format first lets u and l work like U and L. With another format, or none,
  // the text is returned unchanged.
  const std::string mode = ::Base::Text::ToUpperInvariant(format);
  if (mode == "U") return ::Base::Text::ToUpper(text.value_or(std::string()), culture);
  if (mode == "L") return ::Base::Text::ToLower(text.value_or(std::string()), culture);
  return text.value_or(std::string());
}

std::string LocalizedTextKeyBinding::FormatTemplate(std::string_view format,
                                                    const std::string& text) {
  return ::Base::Format(StringFormat, ::Base::CultureInfo::CurrentCulture(), format, text);
}

void LocalizedTextKeyBinding::OnUpdateValue() {
  if (!component_) return;
  const std::string value = Property()->ValueToString().value_or(std::string());
  component_->SetKey(template_.empty() ? value : FormatTemplate(currentTemplate_, value));
}

void LocalizedTextKeyMultiBinding::OnUpdateValue() {
  // Tested before the component, so the error is logged even when there is no text component to
  // set.
  if (currentTemplate_.empty()) {
    Quarn::LogUtil::LogError(*this, "_template is empty!");
    return;
  }
  if (!component_) return;
  std::vector<std::string> texts;
  texts.reserve(PropertiesIds().size());
  for (std::size_t i = 0; i < PropertiesIds().size(); ++i) {
    texts.push_back(GetPropertyValueAsString(static_cast<int>(i)).value_or(std::string()));
  }
  std::vector<::Base::detail::FormatArg> args;
  args.reserve(texts.size());
  // The arguments are made only after texts is complete, so the strings neither move nor die while
  // args is in use.
  for (const std::string& text : texts) args.push_back(::Base::detail::MakeFormatArg(text));
  component_->SetKey(::Base::detail::FormatComposite(::Base::CultureInfo::CurrentCulture(), nullptr,
                                                     currentTemplate_, args));
}

void LocalizedTextParameterBinding::OnUpdateValue() {
  if (!component_) return;
  const std::string value = Property()->ValueToString().value_or(std::string());
  component_->AddParameter(
      parameter_,
      template_.empty() ? value : LocalizedTextKeyBinding::FormatTemplate(template_, value), false);
}

}  // namespace UIBinding::Components
