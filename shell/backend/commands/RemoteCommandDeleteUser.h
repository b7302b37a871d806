#pragma once
// Deactivates the user on the server (POST AppId + "/userservice/api/v2/user/deactivate" with the
// JWT, no body). On the reply every resettable service is reset, then the account, and the app
// quits.

#include "shell/backend/commands/FunvaleRemoteCommandBase.h"

namespace Velmoor::App {

class RemoteCommandDeleteUser : public FunvaleRemoteCommandBase {
 public:
  RemoteCommandDeleteUser() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

}  // namespace Velmoor::App
