#pragma once
// The slow-reply test command of the debug menu: GET "gate/too_long_time_response" on the test
// gateway (the environment configuration's own address, apart from the end points), without
// content headers or token. The gateway answers later than the client waits, so the command goes
// the time-out road: one retry, then Error with a "connection_timeout" report. A reply that does
// come is ignored.

#include <memory>
#include <optional>

#include "shell/backend/remote/RemoteCommandV2Base.h"

namespace Velmoor::Rarerar::Remote {

class RemoteService;

class RemoteCommandConnectionTimeout : public RemoteCommandV2Base {
 public:
  static constexpr std::string_view Path = "gate/too_long_time_response";

  // Started on the service at the configured test gateway, with no parameters and no callback.
  static std::shared_ptr<RemoteCommandConnectionTimeout> StartAtTestGateway(RemoteService& service);

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override {}
};

}  // namespace Velmoor::Rarerar::Remote
