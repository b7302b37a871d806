#pragma once
// The e-mail account's server record: POST "auth/v5/account/resolve_subscriptions" with the
// account e-mail, the user id, the e-mail account's project key and the device id; the reply
// becomes AccountV3's stored record, then onboarding re-reads the user.

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

class GetAccountV3DataRemoteCommand : public RemoteCommandV3Base {
 public:
  GetAccountV3DataRemoteCommand() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

// The app's variant, started by the app's remote service.
class FunvaleRemoteCommandGetAccountV3Data : public GetAccountV3DataRemoteCommand {
 public:
  FunvaleRemoteCommandGetAccountV3Data() = default;
};

}  // namespace Velmoor::Rarerar::Remote
