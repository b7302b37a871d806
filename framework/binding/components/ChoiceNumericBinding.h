#pragma once
// Choice bindings: the first configured choice whose number condition passes for the bound
// property's numeric reading (in array order, not the most specific) gives the value applied to
// the target, else the default; a property without a numeric reading applies nothing. The value
// is applied again on every update, equal or not. ChoiceNumericBinding<T, C> drives a component C
// of its own object, looked up when it wakes and again on an update while it is missing; without
// one an update does nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/ChoiceInfo.h"
#include "framework/binding/components/detail/ComponentChoice.h"

namespace UIBinding::Components {

template <class T>
class ValueChoice {
 public:
  ValueChoice() = default;
  ValueChoice(Base::CompareNumberValues choice, T value)
      : choice_(std::move(choice)), value_(std::move(value)) {}

  const Base::CompareNumberValues& Choice() const noexcept { return choice_; }
  const T& Value() const noexcept { return value_; }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues choice_;
  T value_{};
};

template <class T, class C = void>
class ChoiceNumericBinding;

template <class T>
class ChoiceNumericBinding<T, void> : public Base::BindingNumericBase {
 public:
  using Choices = std::vector<ValueChoice<T>>;

  Base::BindingMode AvailableMods() const override { return Base::BindingMode::FromSource; }
  void OnUpdateValue() override {
    const std::optional<float> number = Property()->ValueToFloat();
    if (!number) return;
    SetValue(detail::Chosen(valueChoices_, defaultValue_,
                            [&](const Base::CompareNumberValues& c) { return c.Check(number); }));
  }
  // The binding's effect on its target.
  virtual void SetValue(const T& value) = 0;
  // A readable description of the choices, for authoring tools.
  std::string GetInfoForChoices() const {
    return detail::ChoicesInfo(valueChoices_, defaultValue_, Property().get());
  }

  const T& DefaultValue() const noexcept { return defaultValue_; }
  void SetDefaultValue(T value) { defaultValue_ = std::move(value); }
  const Choices& ValueChoices() const noexcept { return valueChoices_; }
  void SetValueChoices(Choices choices) { valueChoices_ = std::move(choices); }

 protected:
  ChoiceNumericBinding() = default;

  T defaultValue_{};
  Choices valueChoices_;
};

template <class T, class C>
class ChoiceNumericBinding : public detail::ComponentChoice<ChoiceNumericBinding<T, void>, C> {
 protected:
  ChoiceNumericBinding() = default;
};

}  // namespace UIBinding::Components
