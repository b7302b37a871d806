#pragma once
// Loading task that carries the campaign id of the stored install link to the backend (a forced
// user update), unless there is none or the account already holds it. Failures retry every 5 s
// plus a frame behind the trouble window until the id is on the server.

#include <memory>
#include <optional>
#include <string>

#include "shell/app/loading/LoadingRemoteDataTask.h"

namespace Velmoor::App {

class SendCampaignIdFromDynamicLinkTask final : public LoadingRemoteDataTask {
 public:
  SendCampaignIdFromDynamicLinkTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
                                    std::string name);

  bool IsCampaignIdSent() const;

 private:
  std::optional<std::string> CampaignId() const;
  Platform::Routine Run(RunContext context);
};

}  // namespace Velmoor::App
