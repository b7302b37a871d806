#pragma once
// The user login: POST ServicePrefix + "/userservice/v3/user/" with the device's description (the
// login record, FillRequestData) and the user record of type TUserData back, which becomes the
// account's stored record. The record's members:
//   "deviceId" (the device id enciphered, RemoteCommandUtils::Encrypt), "isClientGeneratedId",
//   "appVersion", "language" (the current language's name), "store", "actualInternalCampaignId"
//   (the campaign of the stored install link), "deviceProperties" ("osFamily", "osVersion",
//   "model", "idfv", "adid", "android_id", and "af_id" with a stored attribution id),
//   "iadProperties", "analyticProperties" ("link_source", "link_sub" of a stored link source).
// Members without a value are sent as null. A reply that is no user record ends in ParsingError
// and stores nothing.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/commands/ReplyJson.h"
#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

namespace detail {
// The login record's members (the ones shared by every login-family command).
nlohmann::json LoginRecord(Account::AccountBase& account, Account::AuthInfoProvider& authInfo);
}  // namespace detail

template <class TUserData>
class RemoteCommandUserLogin : public RemoteCommandV3Base {
 public:
  RemoteCommandUserLogin()
      : account_(std::dynamic_pointer_cast<Account::AccountBaseOf<TUserData>>(
            Quarn::Service::IService::Get<Account::AccountBase>())) {}

 protected:
  // None when the registered account keeps another kind of user record.
  const std::shared_ptr<Account::AccountBaseOf<TUserData>>& AccountOfUser() const {
    return account_;
  }

  std::optional<Platform::Net::HttpRequest> CreateRequest() override {
    const std::string url = RequestUrl(ServicePrefix() + "/userservice/v3/user/");
    if (url.empty() || !account_) return std::nullopt;
    Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
    nlohmann::json data;
    FillRequestData(data);
    request.body = SerializeJson(data);
    return request;
  }
  virtual void FillRequestData(nlohmann::json& data) {
    data = detail::LoginRecord(*account_, *AuthInfo());
  }
  void ProcessCommand() override {
    ReadAccessToken();
    std::optional<std::shared_ptr<TUserData>> user = ReadUser();
    if (user) account_->UserServerData().SetValue(std::move(*user));
  }
  // The reply's user record; none with ParsingError set when it cannot be read.
  std::optional<std::shared_ptr<TUserData>> ReadUser() {
    std::string error;
    std::optional<nlohmann::json> json = ReplyJson::ReadObject(GetJsonResult(), error);
    if (json) {
      try {
        return std::make_shared<TUserData>(Base::Json::FromJson<TUserData>(*json));
      } catch (const std::exception& e) {
        error = e.what();
      }
    }
    FailParsing(error);
    return std::nullopt;
  }
  virtual bool AddIAdProperties() const { return false; }

 private:
  std::shared_ptr<Account::AccountBaseOf<TUserData>> account_;
};

// The same command under its own name, for later updates of the user.
template <class TUserData>
class RemoteCommandUserUpdate : public RemoteCommandUserLogin<TUserData> {};

}  // namespace Velmoor::Rarerar::Remote
