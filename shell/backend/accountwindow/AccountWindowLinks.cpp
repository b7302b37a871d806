/*
 * Checks an address against the allow-list and passes it to the installed Opener, or to the
 * platform when none is set.
 */
#include "shell/backend/accountwindow/AccountWindowLinks.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/app/services/ExternalLinks.h"

namespace Velmoor::Rarerar::Account {

bool AccountWindowLinks::Open(const std::string& url) {
  if (!App::ExternalLinks::IsAllowed(url)) {
    // Cuts at the first '?' or '#', so fragments stay out of the log too; without either, the
    // whole address is logged.
    Quarn::LogUtil::LogError("[AccountWindow] refused to open '" +
                             url.substr(0, url.find_first_of("?#")) + "': not an allowed address");
    return false;
  }
  if (App::ExternalLinks::Opener)
    App::ExternalLinks::Opener(url);
  else
    Platform::Application::OpenURL(url);
  return true;
}

}  // namespace Velmoor::Rarerar::Account
