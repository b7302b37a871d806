/*
 * Works out a text id from a chosen string and passes chosen strings or property texts on to other
 * bindings by key. ChoiceNumericBinding supplies the string to SetValue, which combines it with
 * template_ or the property's text; the KeyParameterized classes forward theirs through
 * IKeyParameterized::Set and do nothing without a target.
 */
#include "framework/binding/components/LocalizedTextKeyChoiceNumericBinding.h"

#include "base/CultureInfo.h"
#include "base/Format.h"
#include "framework/binding/components/LocalizedTextKeyBinding.h"

namespace UIBinding::Components {

namespace {

// The argument itself for an empty format.
std::string Formatted(const std::string& format, const std::string& argument) {
  if (format.empty()) return argument;
  return ::Base::Format(::Base::CultureInfo::CurrentCulture(), format, argument);
}

}  // namespace

std::vector<std::string> LocalizedTextKeyChoiceNumericBinding::LocalizatorTids() const {
  std::vector<std::string> ids;
  if (!defaultValue_.empty()) ids.push_back(detail::PatternOf(defaultValue_));
  for (const ValueChoice<std::string>& choice : valueChoices_) {
    if (!choice.Value().empty()) ids.push_back(detail::PatternOf(choice.Value()));
  }
  return ids;
}

void LocalizedTextKeyChoiceNumericBinding::SetValue(const std::string& value) {
  if (!component_) return;
  std::string key;
  if (!valuesAsTemplate_) {
    // The template is the format here: "item_{0}" with the chosen "sword" gives "item_sword".
    key = Formatted(template_, value);
  } else if (passParameterValueInTemplate_) {
    // The chosen string is the format: "level_{0}" with a property of 3 gives "level_3". An empty
    // choice gives the property's text itself.
    key = Formatted(value, Property()->ValueToString().value_or(std::string()));
  } else {
    key = Formatted(value, template_);
  }
  component_->SetKey(std::move(key));
}

void LocalizedTextKeyChoiceNumericBinding::Set(std::string_view key, const ::Base::Any& value) {
  if (!key.empty() && key != "template") return;
  template_ = detail::TextOf(value);
  // Before initialisation the new template is only stored, and a later SetValue picks it up.
  if (IsInitialized()) UpdateValue();
}

void KeyParameterizedBinding::OnUpdateValue() {
  if (IKeyParameterized* target = component_.Get()) {
    target->Set(key_, ::Base::Any::From(Property()->ValueToString().value_or(std::string())));
  }
}

void KeyParameterizedChoiceNumericBinding::SetValue(const std::string& value) {
  if (IKeyParameterized* target = component_.Get()) target->Set(key_, ::Base::Any::From(value));
}

}  // namespace UIBinding::Components
