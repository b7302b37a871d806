#pragma once
// A custom property over one stored setting: the property's value is the setting's value as
// JSON text. A change of the setting announces the source (so the container sends it), except a
// change written through SetPropertyValue, which is the server's own value coming back.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "shell/backend/remote/CustomPropertySourcesContainer.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::Rarerar::Remote {

template <class T>
class CustomPropertySource final : public ICustomPropertySource {
 public:
  CustomPropertySource(std::string propertyKey, std::string settingKey, T defaultValue = T{},
                       std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr)
      : propertyKey_(std::move(propertyKey)),
        setting_(std::make_shared<Quarn::Engine::Settings::StoredSetting<T>>(
            std::move(settingKey), std::move(defaultValue), std::move(storage))) {
    subscription_ = setting_->OnChanged().Subscribe([this](auto&, const auto&) {
      if (!writingFromServer_) valueChanged_.Raise(*this);
    });
  }
  ~CustomPropertySource() override { subscription_.Dispose(); }

  Base::Event<ICustomPropertySource&>& ValueChanged() override { return valueChanged_; }
  std::string PropertyKey() const override { return propertyKey_; }
  std::string PropertyValue() override {
    std::string text = Base::Json::Serialize(setting_->Value());
    Log("get", text);
    return text;
  }
  // JSON null writes T's default value; text that is not JSON of T throws and changes nothing
  // (the loader logs it with the property's name and goes on with the next one).
  void SetPropertyValue(const std::string& value) override {
    T read{};
    if (value != "null") read = Base::Json::Deserialize<T>(value);
    writingFromServer_ = true;
    setting_->SetValue(std::move(read));
    writingFromServer_ = false;
    Log("set", value);
  }

  Quarn::Engine::Settings::StoredSetting<T>& Setting() { return *setting_; }

 private:
  // Secret members (e-mail addresses among them) are masked.
  void Log(std::string_view what, const std::string& text) const {
    Quarn::LogUtil::Log("CustomPropertySource[" + propertyKey_ + "] " + std::string(what) + " '" +
                        RemoteCommandUtils::MaskJson(text) + "'");
  }

  std::string propertyKey_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<T>> setting_;
  Base::Event<ICustomPropertySource&> valueChanged_;
  Base::Subscription subscription_;
  bool writingFromServer_ = false;
};

}  // namespace Velmoor::Rarerar::Remote
