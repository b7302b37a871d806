#include "shell/backend/commands/RemoteCommandDeleteUser.h"

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

std::optional<Platform::Net::HttpRequest> RemoteCommandDeleteUser::CreateRequest() {
  const std::string url = RequestUrl(ServicePrefix() + "/userservice/api/v2/user/deactivate");
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "POST", true, true);
}

void RemoteCommandDeleteUser::ProcessCommand() {
  FunvaleRemoteCommandBase::ProcessCommand();
  Quarn::Service::ServiceContainer::ResetServices();
  Account()->Reset();
  Platform::Application::Quit();
}

}  // namespace Velmoor::App
