/*
 * Exchanges the account's stored user-properties record with the backend, one command loading it
 * and the other sending it. CreateRequest is the guard of both: without an address or an account
 * it yields no request, and ProcessCommand relies on that by using the account unchecked. Both
 * replies go through ReadReply, whose null ends the processing before the stored record is
 * touched.
 */
#include "shell/backend/commands/RemoteCommandUserPropertiesLoad.h"

#include <exception>

#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBaseWithUserProperties.h"
#include "shell/backend/commands/ReplyJson.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Remote {

using Quarn::LogUtil;

// The cast gives null when the registered account does not implement the interface; CreateRequest
// then builds no request.
RemoteCommandUserPropertiesLoad::RemoteCommandUserPropertiesLoad()
    : account_(std::dynamic_pointer_cast<Account::IAccountWithUserProperties>(
          Quarn::Service::IService::Get<Account::AccountBase>())) {}

std::optional<Platform::Net::HttpRequest> RemoteCommandUserPropertiesLoad::CreateRequest() {
  const std::string url = RequestUrl(ServicePrefix() + "/userservice/v3/user/properties");
  if (url.empty() || account_ == nullptr) return std::nullopt;
  return CreateHttpRequest(url, "GET", true, true);
}

std::shared_ptr<Account::UserProperties> RemoteCommandUserPropertiesLoad::ReadReply() {
  std::string error;
  if (const std::optional<nlohmann::json> json = ReplyJson::ReadObject(GetJsonResult(), error)) {
    try {
      return std::make_shared<Account::UserProperties>(
          Base::Json::FromJson<Account::UserProperties>(*json));
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  // Reached when the body is no JSON object and when no record can be built from it; error holds
  // the reason in both cases.
  FailParsing(error);
  return nullptr;
}

void RemoteCommandUserPropertiesLoad::ProcessCommand() {
  std::shared_ptr<Account::UserProperties> reply = ReadReply();
  if (!reply) return;
  auto& stored = account_->UserProperties();
  // Dates are compared for equality only, so a reply with an earlier date also replaces the stored
  // record.
  if (stored.Value() && stored.Value()->LastModifiedDate == reply->LastModifiedDate) {
    LogUtil::Log(*this, "User properties loaded " + reply->LastModifiedDate + " no update needed");
    return;
  }
  LogUtil::Log(*this, "User properties loaded " + reply->LastModifiedDate);
  // Stored before the announcement, so that listeners can already find the new record on the
  // account.
  stored.SetValue(reply);
  account_->UserPropertiesLoadedInvoke();
  std::shared_ptr<RemoteService> service = Service();
  if (!service || !reply->Data) return;
  for (const auto& [name, value] : *reply->Data) {
    auto source = service->CustomPropertySources().TryGet(name);
    if (!source) continue;
    // Caught per property, so one value that a source rejects does not keep the later ones from
    // being applied.
    try {
      source->SetPropertyValue(value);
    } catch (const std::exception& e) {
      LogUtil::LogError(*this,
                        "Exception reading " + name + " --> " + LogUtil::ToFullErrorMessage(e, 50));
    }
  }
}

std::optional<Platform::Net::HttpRequest> RemoteCommandUserPropertiesUpdate::CreateRequest() {
  const std::string url = RequestUrl(ServicePrefix() + "/userservice/v3/user/properties");
  if (url.empty() || AccountWithProperties() == nullptr) return std::nullopt;
  auto& stored = AccountWithProperties()->UserProperties();
  if (!stored.Value()) stored.SetValue(std::make_shared<Account::UserProperties>());
  bool changed = false;
  // SetString stands left of || so that it runs for every source. With the operands swapped, the
  // first source that changes the map would make changed true and the remaining ones would not be
  // written.
  if (std::shared_ptr<RemoteService> service = Service())
    for (const auto& source : service->CustomPropertySources().Sources())
      changed =
          stored.Value()->SetString(source->PropertyKey(), source->PropertyValue()) || changed;
  if (changed) stored.Save();
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, true);
  const auto& data = stored.Value()->Data;
  request.body = SerializeJson(data ? Base::Json::ToJson(*data) : nlohmann::ordered_json::object());
  return request;
}

void RemoteCommandUserPropertiesUpdate::ProcessCommand() {
  std::shared_ptr<Account::UserProperties> reply = ReadReply();
  if (!reply) return;
  LogUtil::Log(*this, "User properties update completed" + reply->LastModifiedDate);
  auto& stored = AccountWithProperties()->UserProperties();
  if (!stored.Value()) stored.SetValue(std::make_shared<Account::UserProperties>());
  // Only the date is taken over. A later load that returns the same date then finds it equal and
  // leaves the record alone.
  stored.Value()->LastModifiedDate = reply->LastModifiedDate;
  stored.Save();
}

}  // namespace Velmoor::Rarerar::Remote
