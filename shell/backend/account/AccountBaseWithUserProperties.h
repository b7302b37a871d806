#pragma once
// Accounts that keep the backend's user-properties record ("Account.UserProperties": the
// properties by name with the server's last modification date), which the core user-properties
// commands read and write. The app's account is not one of them.

#include <memory>

#include "base/Event.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::Account {

class IAccountWithUserProperties {
 public:
  virtual ~IAccountWithUserProperties() = default;
  virtual Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Account::UserProperties>>&
  UserProperties() = 0;
  virtual Base::Event<>& UserPropertiesLoaded() = 0;
  // Logs "UserPropertiesLoaded!" and raises UserPropertiesLoaded.
  virtual void UserPropertiesLoadedInvoke() = 0;
};

template <class TUserData>
class AccountBaseWithUserProperties : public AccountBaseOf<TUserData>,
                                      public IAccountWithUserProperties {
 public:
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Account::UserProperties>>& UserProperties()
      override {
    return *userProperties_;
  }
  Base::Event<>& UserPropertiesLoaded() override { return userPropertiesLoaded_; }
  void UserPropertiesLoadedInvoke() override {
    Quarn::LogUtil::Log(*this, "UserPropertiesLoaded!");
    userPropertiesLoaded_.Raise();
  }

 protected:
  AccountBaseWithUserProperties()
      : userProperties_(this->template MakeSetting<std::shared_ptr<Account::UserProperties>>(
            "Account.UserProperties")) {}

 private:
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Account::UserProperties>>>
      userProperties_;
  Base::Event<> userPropertiesLoaded_;
};

}  // namespace Velmoor::Rarerar::Account
