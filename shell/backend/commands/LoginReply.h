#pragma once
// The replies of the app's settings commands: the settings record ("platform", "version",
// "test", "deviceSettings": the server settings, "crossPromoApps") and the login reply (the
// start-up's too: "settings" and "user"). A body is read only when it is such a record: a JSON
// object of at most ReplyJson::MaxReplyBytes whose "settings" and "user" are objects (the login
// reply needs both) and whose members have the types of the records.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/account/UserServerData.h"

namespace Velmoor::App {

struct SettingsData {
  std::string platform;                                                        // "platform"
  std::string version;                                                         // "version"
  bool test = false;                                                           // "test"
  std::shared_ptr<ServerSettings> deviceSettings;                              // "deviceSettings"
  std::optional<std::vector<Rarerar::Account::CrossPromoApp>> crossPromoApps;  // "crossPromoApps"
};

struct GetSettingsAndLoginResponseData {
  std::shared_ptr<SettingsData> settings;  // "settings"
  std::shared_ptr<UserServerData> user;    // "user"
};

struct LoginReply {
  // None with `error` set for a body that is not a login reply.
  static std::optional<GetSettingsAndLoginResponseData> Read(std::string_view body,
                                                             std::string& error);
  // The settings record alone (the settings command's reply).
  static std::optional<SettingsData> ReadSettings(std::string_view body, std::string& error);
};

}  // namespace Velmoor::App
