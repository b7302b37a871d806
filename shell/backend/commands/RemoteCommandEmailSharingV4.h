#pragma once
// Registers an e-mail address with the id of the window it was entered in: POST
// "<application>/userservice/api/user/<user id>/window/<window id>/mails" with the JWT and a
// JSON array holding the address. The caller learns the outcome from IsDone.

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandEmailSharingV4 : public RemoteCommandV3Base {
 public:
  static constexpr const char* EmailParameterName = "email";
  static constexpr const char* WindowIdParameterName = "window_id";
  RemoteCommandEmailSharingV4() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override {}
};

}  // namespace Velmoor::Rarerar::Remote
