#pragma once
// The user update (POST AppId + "/userservice/v3/user/" with the login record and the JWT):
// re-sends the user data after something changed and applies the returned user record like a
// login (the record stored, the A/B list taken when there is none, the child's age, the A/B
// sets, install details and ISP, push messaging). The user-properties update posts to the same
// address, with the header "ApplicationUserId", the named user properties of its parameters;
// its reply is not read.

#include "shell/backend/commands/RemoteCommandLoginBase.h"

namespace Velmoor::App {

class RemoteCommandUserUpdate : public RemoteCommandLoginBase {
 public:
  RemoteCommandUserUpdate() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

class RemoteCommandUserPropertiesUpdate : public RemoteCommandLoginBase {
 public:
  static constexpr std::string_view DifficultySetUserPropertyKey = "difficultySet";

  RemoteCommandUserPropertiesUpdate() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override {}
};

}  // namespace Velmoor::App
