#pragma once
// Choice bindings by text: as the numeric choice bindings, with the property's text tested against
// each choice's text condition; a property without a text applies nothing (an empty text is a
// value like any other). They bind to any property.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/binding/BindingStringBase.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/ChoiceInfo.h"
#include "framework/binding/components/detail/ComponentChoice.h"

namespace UIBinding::Components {

template <class T, class C = void>
class ChoiceStringBinding;

template <class T>
class ChoiceStringBinding<T, void> : public Base::BindingStringBase {
 public:
  using Choice = Base::BindingStringBase::ValueChoice<T>;
  using Choices = std::vector<Choice>;

  void OnUpdateValue() override {
    const std::optional<std::string> text = Property()->ValueToString();
    if (!text) return;
    SetValue(detail::Chosen(valueChoices_, defaultValue_,
                            [&](const Base::CompareStringValues& c) { return c.Check(text); }));
  }
  virtual void SetValue(const T& value) = 0;

  const T& DefaultValue() const noexcept { return defaultValue_; }
  void SetDefaultValue(T value) { defaultValue_ = std::move(value); }
  const Choices& ValueChoices() const noexcept { return valueChoices_; }
  void SetValueChoices(Choices choices) { valueChoices_ = std::move(choices); }

 protected:
  ChoiceStringBinding() = default;

  T defaultValue_{};
  Choices valueChoices_;
};

template <class T, class C>
class ChoiceStringBinding : public detail::ComponentChoice<ChoiceStringBinding<T, void>, C> {
 protected:
  ChoiceStringBinding() = default;
};

}  // namespace UIBinding::Components
