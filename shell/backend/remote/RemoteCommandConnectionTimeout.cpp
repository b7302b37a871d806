/*
 * Sends a plain GET to the configured test gateway and leaves the outcome to the base class, since
 * a successful reply has nothing to apply.
 */
#include "shell/backend/remote/RemoteCommandConnectionTimeout.h"

#include "shell/app/Config.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Remote {

std::shared_ptr<RemoteCommandConnectionTimeout> RemoteCommandConnectionTimeout::StartAtTestGateway(
    RemoteService& service) {
  Platform::Ref<App::Config> config = App::Config::Instance();
  std::string gateway =
      config && config->EnvConfig() ? config->EnvConfig()->TestGatewayUrl() : std::string();
  return service.CreateAndStartRemoteCommand<RemoteCommandConnectionTimeout>({}, {},
                                                                             std::move(gateway));
}

std::optional<Platform::Net::HttpRequest> RemoteCommandConnectionTimeout::CreateRequest() {
  const std::string url = RequestUrl(Path);
  // Without a usable origin there is no request, and Start then logs an error and ends the command
  // as Canceled.
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "GET", false, false);
}

}  // namespace Velmoor::Rarerar::Remote
