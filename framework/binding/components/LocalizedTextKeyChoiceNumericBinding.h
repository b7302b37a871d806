#pragma once
// Text ids picked by a number.
//
// LocalizedTextKeyChoiceNumericBinding sets the localised text's key from the chosen string s:
// _template formatted with s; with _valuesAsTemplate, s formatted with the property's text (when
// _passParameterValueInTemplate) or with _template; an empty format gives the argument itself.
// Set("template" or "", t) replaces _template and, once the binding is initialised, updates at
// once. KeyParameterizedChoiceNumericBinding hands the chosen string to the IKeyParameterized
// component on its own object under _key; KeyParameterizedBinding hands it the property's text.

#include <string>
#include <string_view>
#include <vector>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ChoiceNumericBinding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/IKeyParameterized.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/storage/localization/ILocalizedText.h"

namespace UIBinding::Components {

class LocalizedTextKeyChoiceNumericBinding
    : public detail::OwnComponent<ChoiceNumericBinding<std::string>,
                                  Quarn::Engine::Localization::ILocalizedText>,
      public IKeyParameterized {
 public:
  LocalizedTextKeyChoiceNumericBinding() = default;

  void SetValuesAsTemplate(bool value) noexcept { valuesAsTemplate_ = value; }
  void SetPassParameterValueInTemplate(bool value) noexcept {
    passParameterValueInTemplate_ = value;
  }
  void SetTemplate(std::string value) { template_ = std::move(value); }
  // The ids the binding can produce: the default, then each choice, without empty ones.
  std::vector<std::string> LocalizatorTids() const;
  void SetValue(const std::string& value) override;
  void Set(std::string_view key, const ::Base::Any& value) override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool valuesAsTemplate_ = false;
  bool passParameterValueInTemplate_ = false;
  std::string template_;
};

class KeyParameterizedBinding : public detail::OwnComponent<Base::Binding, IKeyParameterized> {
 public:
  KeyParameterizedBinding() = default;

  void SetKey(std::string key) { key_ = std::move(key); }
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string key_;
};

class KeyParameterizedChoiceNumericBinding
    : public detail::OwnComponent<ChoiceNumericBinding<std::string>, IKeyParameterized> {
 public:
  KeyParameterizedChoiceNumericBinding() = default;

  void SetKey(std::string key) { key_ = std::move(key); }
  void SetValue(const std::string& value) override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string key_;
};

}  // namespace UIBinding::Components
