#pragma once
// A stored setting shown as a binding source: "Value" holds the setting's value when the source
// was made, "TextValue" its text, editable ("Name" is offered and never filled). Writing a text
// into TextValue converts it to the setting's type in the current culture and writes the setting,
// which saves it; Value and TextValue follow nothing afterwards. A text that does not convert
// reaches the writer of TextValue as the conversion error (TextValue keeps the text, the setting
// its value).
//
//   auto source = Bindit::Create<SettingSource<int>>(volumeSetting);

#include <memory>
#include <optional>
#include <string>

#include "framework/binding/Bindit.h"
#include "framework/binding/detail/PropertyValue.h"
#include "framework/storage/StoredSetting.h"

namespace UIBinding::Sources {

template <class T = void>
class SettingSource;

template <>
class SettingSource<void> : public Base::Bindit {
 public:
  const std::shared_ptr<Base::Property<std::optional<std::string>>> Name =
      std::make_shared<Base::Property<std::optional<std::string>>>();
  const std::shared_ptr<Base::Property<std::optional<std::string>>> TextValue =
      std::make_shared<Base::Property<std::optional<std::string>>>();

 protected:
  SettingSource() = default;
};

template <class T>
class SettingSource : public SettingSource<void> {
 public:
  using Setting = Quarn::Engine::Settings::StoredSetting<T>;

  const std::shared_ptr<Base::Property<T>> Value = std::make_shared<Base::Property<T>>();

  explicit SettingSource(std::shared_ptr<Setting> storedSetting)
      : storedSetting_(std::move(storedSetting)) {
    Value->SetValue(storedSetting_->Value());
    TextValue->SetValue(Base::detail::Text(Value->Value()));
    TextValue->OnValueChanged.Subscribe(
        [setting = std::weak_ptr<Setting>(storedSetting_)](Base::Property<>& text) {
          TextValueOnOnValueChanged(setting.lock(), text);
        });
  }

  // The value, then the fields of the registered base.
  void CollectProperties() override {
    CollectPropertiesOf(
        Base::WeakObject(std::static_pointer_cast<SettingSource<>>(shared_from_this())));
    if (Value->Name().empty()) Value->SetName("Value");
    MemberProperties().insert(MemberProperties().begin(), Value);
    Value->InitWithOwner(Base::WeakObject(shared_from_this()));
  }

 private:
  static void TextValueOnOnValueChanged(const std::shared_ptr<Setting>& setting,
                                        Base::Property<>& text) {
    if (!setting) return;
    const std::optional<std::string> value = text.ValueToString();
    if constexpr (Base::detail::kIsNullableText<T>) {
      setting->SetValue(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      setting->SetValue(value.value_or(std::string()));
    } else {
      setting->SetValue(Base::detail::FromText<T>(value));
    }
  }

  std::shared_ptr<Setting> storedSetting_;
};

}  // namespace UIBinding::Sources
