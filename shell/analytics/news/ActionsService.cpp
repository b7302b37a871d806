/*
 * Dispatches a link to the first handler whose prefix it starts with, passing the link and the
 * caller's reference on. Prefixes registered before Initialize are tried ahead of the two web
 * ones.
 */
#include "shell/analytics/news/ActionsService.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"

namespace Velmoor::Rarerar::News {

void ActionsService::Initialize() {
  const Handler openInBrowser = [](const std::string& url, const std::string&) {
    Platform::Application::OpenURL(url);
  };
  RegisterAction("http://", openInBrowser);
  RegisterAction("https://", openInBrowser);
}

std::optional<std::string> ActionsService::LogName() const {
  return Quarn::LogUtil::CreateLogPrefix("ActionsService");
}

void ActionsService::RegisterAction(std::string prefix, Handler handler) {
  actions_.emplace_back(std::move(prefix), std::move(handler));
}

void ActionsService::InvokeAction(const std::string& url, const std::string& reference) {
  for (const auto& [prefix, handler] : actions_) {
    if (url.compare(0, prefix.size(), prefix) == 0) {
      handler(url, reference);
      return;
    }
  }
  Quarn::LogUtil::LogError(*this, "Action handler for '" + url + "' not defined");
}

}  // namespace Velmoor::Rarerar::News
