#pragma once
// The settings alone (GET "ak/userservice/api/settings?platform=...&version=...&test=False" with
// the JWT): the server settings and the cross-promotion apps of the reply are stored. No part of
// the start-up uses it.

#include "shell/backend/commands/FunvaleRemoteCommandBase.h"

namespace Velmoor::App {

class RemoteCommandGetSettings : public FunvaleRemoteCommandBase {
 public:
  RemoteCommandGetSettings() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

}  // namespace Velmoor::App
