#pragma once
// Localised text key bindings: they choose the text id (Key) of the localised text component on
// their own object, or one named parameter of it, from properties of the view's source.
//
// LocalizedTextKeyBinding: the key is the property's text, or, with a _template, the template
// formatted with that text, where a format item "{0:U}" upper-cases and "{0:L}" lower-cases it
// ("{0:U}_title" with cat gives CAT_title). Set("template", t) replaces the template from the next
// update on (only when a template was designed). LocalizedTextKeyMultiBinding formats its template
// with the texts of all its properties ("{0}_{1}" with a and 2 gives a_2; an empty property slot
// gives the empty text); an empty template logs "_template is empty!" and keeps the key.
// LocalizedTextParameterBinding sets the named parameter _parameter to the text (through the
// template when there is one) without re-rendering at once.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/CultureInfo.h"
#include "base/Format.h"
#include "framework/binding/Binding.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/IKeyParameterized.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/storage/localization/ILocalizedText.h"

namespace UIBinding::Components {

namespace detail {
// `text` with every "{0}" replaced by "*".
std::string PatternOf(std::string text);
// The value's text (none as the empty text).
std::string TextOf(const ::Base::Any& value);

// A binding that sets the key of the localised text on its own object through a template, which
// Set("template", t) replaces from the next update on.
template <class B>
class TemplatedKey : public OwnComponent<B, Quarn::Engine::Localization::ILocalizedText>,
                     public IKeyParameterized {
 public:
  void SetTemplate(std::string value) { template_ = std::move(value); }
  // The template with "{0}" as "*": the ids the binding can produce.
  std::string TemplatePattern() const { return PatternOf(template_); }
  void Set(std::string_view key, const ::Base::Any& value) override {
    if (key == "template") currentTemplate_ = TextOf(value);
  }

 protected:
  TemplatedKey() = default;

  void Awake() override {
    OwnComponent<B, Quarn::Engine::Localization::ILocalizedText>::Awake();
    currentTemplate_ = template_;
  }

  std::string template_;
  std::string currentTemplate_;
};
}  // namespace detail

class LocalizedTextKeyBinding : public detail::TemplatedKey<Base::Binding> {
 public:
  // The formatter of the templates: the format U upper-cases a text argument, L lower-cases it
  // (in the current culture); other formats format as usual.
  class UpperOrLowerStringFormat final : public ::Base::ICustomFormatter {
   public:
    const UpperOrLowerStringFormat* GetFormat(const std::type_info& formatType) const {
      return formatType == typeid(::Base::ICustomFormatter) ? this : nullptr;
    }
    std::optional<std::string> Format(std::string_view format, const void* value,
                                      std::type_index type,
                                      const ::Base::CultureInfo& culture) const override;
  };

  static const UpperOrLowerStringFormat StringFormat;

  LocalizedTextKeyBinding() = default;

  void OnUpdateValue() override;

  // `format` with `text` through StringFormat.
  static std::string FormatTemplate(std::string_view format, const std::string& text);

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class LocalizedTextKeyMultiBinding : public detail::TemplatedKey<Base::MultiBinding> {
 public:
  LocalizedTextKeyMultiBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class LocalizedTextParameterBinding
    : public detail::OwnComponent<Base::Binding, Quarn::Engine::Localization::ILocalizedText> {
 public:
  LocalizedTextParameterBinding() = default;

  void SetParameter(std::string name) { parameter_ = std::move(name); }
  void SetTemplate(std::string value) { template_ = std::move(value); }
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string parameter_;
  std::string template_;
};

}  // namespace UIBinding::Components
