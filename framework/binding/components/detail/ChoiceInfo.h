#pragma once
// The choice bindings' selection and the texts of their authoring descriptions.

#include <string>

#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/detail/PropertyValue.h"

namespace UIBinding::Components::detail {

// The value of the first choice whose condition passes `test`, in order; else the default.
template <class Choices, class T, class Test>
const T& Chosen(const Choices& choices, const T& defaultValue, const Test& test) {
  for (const auto& choice : choices) {
    if (test(choice.Choice())) return choice.Value();
  }
  return defaultValue;
}

// The value in bold cyan markup ("null" for an absent value).
std::string ChoiceValueText(const std::optional<std::string>& text);

template <class T>
std::optional<std::string> ValueText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (Base::detail::kIsReference<T> || std::is_arithmetic_v<T> ||
                       std::is_enum_v<T> || ::Base::detail::HasPlainToString<T>) {
    return Base::detail::Text(value);
  } else {
    return Base::detail::ObjectText(value);
  }
}

// "\nWhen <condition> then Value:<value>" for each choice, then
// "\nIn all other cases value is <default>".
template <class Choices, class T>
std::string ChoicesInfo(const Choices& choices, const T& defaultValue,
                        const Base::Property<>* property) {
  std::string info;
  for (const auto& choice : choices) {
    info += "\nWhen " + choice.Choice().GetInfo(property) +
            " then Value:" + ChoiceValueText(ValueText(choice.Value()));
  }
  return info + "\nIn all other cases value is " + ChoiceValueText(ValueText(defaultValue));
}

}  // namespace UIBinding::Components::detail
