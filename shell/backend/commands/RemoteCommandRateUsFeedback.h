#pragma once
// The parent's rating and comment: POST ServicePrefix + "/stat/v1/comment" with the JWT and the
// command's parameters as one JSON object (the rate-us feedback fills "rating", "date",
// "feedback", "session" and "condition"). The reply carries nothing the app reads.

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandRateUsFeedback : public RemoteCommandV3Base {
 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override {}
};

}  // namespace Velmoor::Rarerar::Remote
