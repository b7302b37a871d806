#pragma once
// Asks the backend to e-mail the worksheets to an address: GET ServicePrefix +
// "/userservice/api/user/subscription/printout/?email=<address, URL-escaped>" with the content
// headers, the JWT and the token headers. The reply carries nothing the app reads: success is the
// Done status alone. The address travels only in the query, which no log line or dump shows.

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::App::Parents {

class SendPrintoutRemoteCommand : public Rarerar::Remote::RemoteCommandV3Base {
 public:
  static constexpr const char* EmailKey = "Email";
  static constexpr const char* Path = "/userservice/api/user/subscription/printout/";

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override {}
};

}  // namespace Velmoor::App::Parents
